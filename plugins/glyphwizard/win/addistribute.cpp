/*
 * Keeps the state of the distribution in the three list boxes themselves: InitDialog fills the
 * middle one from the pin list, the buttons move one entry at a time, and CmOk turns the outer two
 * into rows through SetSideRows. The pin list is only read here. ReadFitterReport is the step
 * before, filling the list the dialog is then made with.
 */
#include "addistribute.h"

#include <string>
#include <vector>

#include "NFileOpenSave.h"
#include "glyphcommands.h"
#include "symbolcreator.h"

namespace {

std::vector<std::string> Entries(NListBoxControl& list) {
  std::vector<std::string> names;
  // On failure LB_GETCOUNT returns LB_ERR, which is -1, and the result is simply empty.
  const int n = static_cast<int>(SendMessageA(list.GetHWND(), LB_GETCOUNT, 0, 0));
  for (int i = 0; i < n; ++i) {
    NCommon::NString text;
    list.GetItemText(text, i);
    names.push_back(text.Text());
  }
  return names;
}

}  // namespace

ADDistribute::ADDistribute(APinList& pins)
    : NDialog(dialogId), left(leftList, this, nullptr), middle(middleList, this, nullptr),
      right(rightList, this, nullptr), pins(&pins) {}

void ADDistribute::InitDialog() {
  NDialog::InitDialog();
  for (const APinInfo& pin : *pins)
    SendMessageA(middle.GetHWND(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(pin.name.Text()));
}

void ADDistribute::MoveSelected(NListBoxControl& from, NListBoxControl& to) {
  // LB_ERR, a negative value, means that nothing is selected.
  const int at = static_cast<int>(SendMessageA(from.GetHWND(), LB_GETCURSEL, 0, 0));
  if (at < 0) return;
  NCommon::NString text;
  // The text is fetched before the deletion, after which the index no longer stands for this
  // entry.
  from.GetItemText(text, at);
  SendMessageA(from.GetHWND(), LB_DELETESTRING, at, 0);
  SendMessageA(to.GetHWND(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.Text()));
}

bool ADDistribute::WmCommand(WPARAM wParam, LPARAM lParam) {
  // The low word is the control's id. Ids other than the four move buttons go to the base class.
  switch (LOWORD(wParam)) {
    case toLeft: MoveSelected(middle, left); return true;
    case toRight: MoveSelected(middle, right); return true;
    case backFromLeft: MoveSelected(left, middle); return true;
    case backFromRight: MoveSelected(right, middle); return true;
    default: return NDialog::WmCommand(wParam, lParam);
  }
}

// Entries still in the middle list become no row on either side.
void ADDistribute::CmOk() {
  SetSideRows(pinLeft, Entries(left));
  SetSideRows(pinRight, Entries(right));
  NDialog::CmOk();
}

std::string ReadFitterReport(APinList& pins, NWindow* parent) {
  NFileOpenSave dialog("Файл отчета", "*.rpt|*.rpt|", nullptr, OFN_FILEMUSTEXIST, parent, currentProgram);
  // Cancelling returns the same empty text as success, with pins untouched.
  if (!dialog.ExecuteOpen()) return std::string();
  return ReadPinFile(pins, dialog.FileName());
}
