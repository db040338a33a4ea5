/*
 * Edits the param text of one container: InitDialog loads it into the edit control, and CmOk alone
 * writes it back, before the base class handles OK.
 */
#include "wdeditparam.h"

WDEditParam::WDEditParam(DContainerPic* container)
    : NDialog(resourceId), edit(editId, this), programs(programsId, this), container(container) {
  if (!container) throw NCommon::NError(17, "wdeditparam.cpp");
}

void HideProgramsButton(NControl& button) {
  SetWindowPos(button.GetHWND(), nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
}

void WDEditParam::InitDialog() {
  NDialog::InitDialog();
  HideProgramsButton(programs);
  edit.SetText(container->param.Text());
}

void WDEditParam::CmOk() {
  NCommon::NString text;
  edit.GetText(text);
  container->param = text.Text();
  NDialog::CmOk();
}
