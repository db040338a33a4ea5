/*
 * Runs the pad dialog over choices kept at file level, to which the radio and number controls are
 * bound. A click on a kind or shape, and OK, first call StoreControls, because ShowFields and the
 * build read the choices and not the controls.
 */
#include "wdmaster.h"

#include "padcommands.h"

namespace {

int kindChoice = 0;
int shapeChoice = 0;
double valueChoice[padValueCount] = {};

}  // namespace

WDMaster::WDMaster(DPrtPic& part, const char* command)
    : NDialog(dialogId), kind(kindButtons, this, 3, &kindChoice), shape(shapeButtons, this, 3, &shapeChoice),
      captions{{labels, this}, {labels + 1, this}, {labels + 2, this}, {labels + 3, this}, {labels + 4, this}},
      values{{fields, this, &valueChoice[0]},
             {fields + 1, this, &valueChoice[1]},
             {fields + 2, this, &valueChoice[2]},
             {fields + 3, this, &valueChoice[3]},
             {fields + 4, this, &valueChoice[4]}},
      part(part), command(command) {}

void WDMaster::InitDialog() {
  // The base goes first, since ShowFields needs the windows of the controls.
  NDialog::InitDialog();
  ShowFields();
}

void WDMaster::ShowFields() {
  for (int i = 0; i < padValueCount; ++i) {
    const char* caption = PadCaption(shapeChoice, kindChoice, i);
    // A hidden label keeps its text.
    if (caption) captions[i].SetText(caption);
    // The flags make SetWindowPos ignore the zero position and size, so only visibility changes.
    const UINT show = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | (caption ? SWP_SHOWWINDOW : SWP_HIDEWINDOW);
    SetWindowPos(captions[i].GetHWND(), nullptr, 0, 0, 0, 0, show);
    SetWindowPos(values[i].GetHWND(), nullptr, 0, 0, 0, 0, show);
  }
}

void WDMaster::ControlCommand(NControl* control, int code, long) {
  if ((control == &kind || control == &shape) && code == 0) {
    StoreControls();
    ShowFields();
  }
}

void WDMaster::CmOk() {
  StoreControls();
  BuildPadStackAction(part, command, kindChoice, shapeChoice, valueChoice);
  // Reached only after the build returns, so an exception from it skips the close.
  End(1);
}
