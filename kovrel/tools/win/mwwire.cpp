/*
 * Puts the wire mode's questions to the user and turns the answers into plain values.
 * ChooseNetName runs WDUnion, which keeps its own copies of both names and leaves 1 or 2 in
 * choice; the two confirmations are Yes/No boxes.
 */
#include "mwwire.h"

#include <cstdio>

#include "NWindow.h"

const char* const WDUnion::assign = "Присвоить имя %s";
const char* const WinWireMode::unionQuestion = "Объединять две цепи в одну?";
const char* const WinWireMode::sheetsQuestion = "Переименовывать в остальных листах?";

namespace {

const char* const attention = "Внимание!";

// Without an owner the box has no parent window. Anything but Yes counts as no.
bool AskYes(NProcedWindow* owner, const char* question) {
  HWND parent = owner ? owner->GetHWND() : nullptr;
  return MessageBoxA(parent, question, attention, MB_YESNO) == IDYES;
}

}  // namespace

// ---- WDUnion

WDUnion::WDUnion(const char* first, const char* second)
    : NDialog(resourceId), first(first), second(second), choice(0) {}

void WDUnion::InitDialog() {
  NDialog::InitDialog();
  char text[64];
  // The label is cut to 63 characters and a terminator if it would not fit.
  std::snprintf(text, sizeof text, assign, first.Text());
  SetDlgItemTextA(GetHWND(), firstId, text);
  std::snprintf(text, sizeof text, assign, second.Text());
  SetDlgItemTextA(GetHWND(), secondId, text);
  // The first name is preselected, so pressing OK at once gives 1.
  CheckRadioButton(GetHWND(), firstId, secondId, firstId);
}

void WDUnion::CmOk() {
  choice = IsDlgButtonChecked(GetHWND(), secondId) == BST_CHECKED ? 2 : 1;
  NDialog::CmOk();
}

// ---- WinWireMode

WinWireMode::WinWireMode(DViewer* viewer, DOwnerPic* sheet, NProcedWindow* owner)
    : DWireMode(viewer, sheet), owner(owner) {}

int WinWireMode::ChooseNetName(const char* first, const char* second) {
  WDUnion dialog(first, second);
  // 0 means the dialog was not confirmed, so it must stay distinct from both choices.
  return dialog.Execute(owner, currentProgram) == 1 ? dialog.choice : 0;
}

bool WinWireMode::ConfirmUnion() { return AskYes(owner, unionQuestion); }

bool WinWireMode::ConfirmRenameSheets() { return AskYes(owner, sheetsQuestion); }
