/*
 * Copies a filled rectangle and draws it through the context from its two corners and line
 * properties; a failed allocation in the copy is raised as an NError.
 */
#include "dfillrectpic.h"

#include <new>

#include "dcontext.h"

int DFillRectPic::GetObjType() { return otFillRect; }

DBasePic* DFillRectPic::Copy() {
  DFillRectPic* copy = new (std::nothrow) DFillRectPic(p1, p2, lineProp);
  if (!copy) throw NCommon::NError(0, "DFillRectPic::Copy");
  return copy;
}

void DFillRectPic::Draw(DContext& context) { context.DrawFillRect(p1, p2, lineProp); }
