#include "wdmask.h"

#include "denvir.h"

namespace {
// The profile keeps its flags as bytes holding 0 or 1.
bool* Flag(DEnvir* e, uint8_t DEnvir::*field) {
  if (!e) throw NCommon::NError(0, "WDMask: нет параметров среды");
  return reinterpret_cast<bool*>(&(e->*field));
}
}  // namespace

WDMask::WDMask(DEnvir* envir)
    : NDialog(resourceId), components(componentsId, this, Flag(envir, &DEnvir::componentsUnmasked)),
      nets(netsId, this, Flag(envir, &DEnvir::netsUnmasked)),
      graphics(graphicsId, this, Flag(envir, &DEnvir::graphicsUnmasked)) {}
