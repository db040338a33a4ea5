/*
 * Edits a caller's string in place: InitDialog shows it, and CmOk alone writes it back; the button
 * hiding is shared with WDEditParam.
 */
#include "wdeditremark.h"

#include "wdeditparam.h"

WDEditRemark::WDEditRemark(NCommon::NString* remark)
    : NDialog(resourceId), edit(editId, this), programs(programsId, this), remark(remark) {
  if (!remark) throw NCommon::NError(0, "WDEditRemark");
}

void WDEditRemark::InitDialog() {
  NDialog::InitDialog();
  HideProgramsButton(programs);
  edit.SetText(remark->Text());
}

void WDEditRemark::CmOk() {
  NCommon::NString text;
  edit.GetText(text);
  remark->Assign(text.Text());
  NDialog::CmOk();
}
