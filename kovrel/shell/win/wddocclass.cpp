// WDDocClass: the two report kinds in list 509.
#include "wddocclass.h"

WDDocClass::WDDocClass(int* kind) : NDialog(resourceId), list(listId, this, kind), kind(kind) {}

void WDDocClass::InitDialog() {
  list.Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Перечень элементов"));
  list.Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Полный список элементов"));
  NDialog::InitDialog();
}

void WDDocClass::CmOk() {
  // StoreControls has to come first, so that the test sees the list's current choice in *kind; a
  // negative value returns before End and the dialog stays open.
  StoreControls();
  if (*kind < 0) {
    MessageBoxA(hWnd, "Выберите тип документа!", "Ошибка!", MB_OK | MB_ICONERROR);
    return;
  }
  End(1);
}
