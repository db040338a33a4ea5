#include "ddatabasepic.h"

#include <new>

int DDataBasePic::GetObjType() { return otDataBase; }

DBasePic* DDataBasePic::Copy() {
  DDataBasePic* copy = nullptr;
  try {
    copy = new DDataBasePic(name, param.Text());
  } catch (const std::bad_alloc&) {
    throw NCommon::NError(errNoMemory, "dtextdocpic");
  }
  try {
    CopyContentTo(*copy);
  } catch (...) {
    DBasePic::Dispose(copy);
    throw;
  }
  return copy;
}
