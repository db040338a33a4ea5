/*
 * Runs a wizard's dialogs over a part: the open one, emptied first, or a new one that stays in the
 * result only when confirmed.
 */
#include "partcommands.h"

#include "ExpKovrel.h"
#include "KovObj.h"
#include "NDef.h"
#include "viewlink.h"

void EditPartCommand(DSelectResultEx& result, ViewLink* view, const PartDialog& dialog, const char* source) {
  if (!result.object) return;
  if (result.object->GetObjType() != otPrt) throw NCommon::NError(__LINE__, source);
  auto* part = static_cast<DPrtPic*>(result.object);
  EmptyView(view);
  if (dialog(*part)) FitView(view);
}

void NewPartCommand(DSelectResultEx& result, ViewLink* view, const PartDialog& dialog, const char* source) {
  if (result.object) return;
  auto* part = dynamic_cast<DPrtPic*>(DBasePic::Build(otPrt, nullptr));
  if (!part) throw NCommon::NError(__LINE__, source);
  // The dialog already sees the part as the result's object. The cancel and exception paths both
  // clear that pointer before deleting, so the result is not left pointing at a deleted part.
  result.object = part;
  result.ownsObject = 0;
  bool done = false;
  try {
    done = dialog(*part);
  } catch (...) {
    result.object = nullptr;
    delete part;
    throw;
  }
  if (done) {
    FitView(view);
    return;
  }
  result.object = nullptr;
  delete part;
}
