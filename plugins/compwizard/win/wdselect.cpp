/*
 * Lets the user pick a template from a list while a picture of the current choice is shown.
 * InitDialog fills the list in the order of packageTemplates, so a list position is a template
 * index, and ControlCommand stores it in chosenTemplate, which outlives the dialog.
 * ShowTemplatePicture owns the bitmap exchange for this dialog and the template dialogs.
 */
#include "wdselect.h"

#include "NProgram.h"
#include "packagecommands.h"

void ShowTemplatePicture(HWND dialog, int id, int index) {
  HBITMAP picture = nullptr;
  if (index >= 0 && index < templateCount && currentProgram)
    picture = LoadBitmapA(currentProgram->GetInstance(), MAKEINTRESOURCEA(packageTemplates[index].bitmap));
  LRESULT old = SendDlgItemMessageA(dialog, id, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture));
  // STM_SETIMAGE hands back the bitmap it replaces, and the caller has to delete it or it leaks.
  if (old) DeleteObject(reinterpret_cast<HGDIOBJ>(old));
}

WDSelect::WDSelect() : NDialog(dialogId), list(listId, this, nullptr) {}

void WDSelect::InitDialog() {
  NDialog::InitDialog();
  for (const PackageTemplate& t : packageTemplates)
    SendDlgItemMessageA(hWnd, listId, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t.name));
  if (chosenTemplate < 0 || chosenTemplate >= templateCount) chosenTemplate = 0;
  list.SetCurSel(chosenTemplate);
  ShowPicture();
}

void WDSelect::ControlCommand(NControl* control, int code, long) {
  if (control != &list || code != 1) return;
  const int i = static_cast<int>(SendDlgItemMessageA(hWnd, listId, LB_GETCURSEL, 0, 0));
  // With nothing selected LB_GETCURSEL gives -1, and the earlier choice stays.
  if (i >= 0 && i < templateCount) chosenTemplate = i;
  ShowPicture();
}

bool WDSelect::WmDestroy() {
  // Done before the base class tears down, while the control can still give its bitmap back.
  ShowTemplatePicture(hWnd, pictureId, -1);
  return NDialog::WmDestroy();
}

void WDSelect::ShowPicture() { ShowTemplatePicture(hWnd, pictureId, chosenTemplate); }
