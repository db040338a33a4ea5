/*
 * Binds a group of three radio buttons and a check box directly to fields of the environment
 * block.
 */
#include "wdnetunion.h"

#include "denvir.h"

namespace {
DEnvir* Checked(DEnvir* e) {
  if (!e) throw NCommon::NError(0, "WDNetUnion: нет параметров среды");
  return e;
}
}  // namespace

// mode is declared before noAsk, so Checked rejects a null envir before noAsk dereferences it.
WDNetUnion::WDNetUnion(DEnvir* envir)
    : NDialog(resourceId), mode(keepId, this, 3, reinterpret_cast<int*>(&Checked(envir)->netUnionMode)),
      noAsk(noAskId, this, reinterpret_cast<bool*>(&envir->noNetUnionQuestion)) {}
