/*
 * Shows the titles of the masters in a list box and runs the selected one, with the dialog as its
 * parent window. The list position serves as the index into the masters' vector, so the two must
 * keep the same order. The buttons for adding and removing only show a message.
 */
#include "wdapplet.h"

#include "ExpKovrel.h"

namespace {
const char* const errorCaption = "Ошибка!";
}

WDApplet::WDApplet(NCommon::NPointerVector<DBMaster>* masters)
    : NDialog(resourceId), masters(masters), list(listId, this, nullptr) {}

void WDApplet::InitDialog() {
  NDialog::InitDialog();
  if (!masters) return;
  // A null master or title still gets an empty row, or the later rows would run the wrong master.
  for (DBMaster* m : *masters) list.Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(m && m->title ? m->title : ""));
}

void WDApplet::CmOk() {
  // "Запустить" keeps the dialog open.
  int at = static_cast<int>(list.Send(LB_GETCURSEL));
  // LB_GETCURSEL gives -1 when nothing is selected.
  if (at < 0 || !masters || at >= masters->Count()) {
    MessageBoxA(hWnd, "Выберите программу!", errorCaption, MB_OK);
    return;
  }
  if (DBMaster* m = (*masters)[at]) m->Run(this);
}

bool WDApplet::WmCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case addId:
      MessageBoxA(hWnd, "Дополнительные программы добавляются специальной программой установки этих программ!",
                  errorCaption, MB_OK);
      return true;
    case removeId:
      MessageBoxA(hWnd, "Дополнительные программы удаляются специальной программой удаления этих программ!",
                  errorCaption, MB_OK);
      return true;
    default: return NDialog::WmCommand(wParam, lParam);
  }
}
