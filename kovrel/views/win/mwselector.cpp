/*
 * Ties a copy iterator to a window and answers its net question from the profile, after the dialog
 * where that is still wanted.
 */
#include "mwselector.h"

#include "denvir.h"
#include "wdnetunion.h"

namespace {
// Called from the initializer list, so a null owner throws before the iterator exists.
NWindow* Checked(NWindow* owner) {
  if (!owner) throw NCommon::NError(0, "WinCopyIterator::WinCopyIterator");
  return owner;
}
}  // namespace

WinCopyIterator::WinCopyIterator(DSelectorPic& target, DOwnerPic* destination, NWindow* owner, DPoint offset)
    : DNetCopyIterator(target, destination, offset), owner(Checked(owner)) {}

int WinCopyIterator::AskNetRule() {
  DEnvir* envir = DEnvir::envir;
  if (!envir) return defaultNames;
  if (!envir->noNetUnionQuestion) {
    WDNetUnion dialog(envir);
    dialog.Execute(owner, currentProgram);
  }
  return envir->netUnionMode;
}
