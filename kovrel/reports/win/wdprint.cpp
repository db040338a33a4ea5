/*
 * Runs a print dialog that edits a settings record and the printer's DEVMODE, and ends with a code
 * for cancel, print or picking an area. Opening it loads the controls, then the printer's page
 * size, then a suggested orientation and last the scale, because the later steps need the results
 * of the earlier ones. Changes then pass through ControlCommand, which refreshes the dependent
 * controls and recomputes the scale while the fit method is chosen. Confirming or picking stores
 * the controls first and then writes copies and orientation to the printer.
 */
#include "wdprint.h"

#include <windows.h>

#include "NMemory.h"
#include "NPrinter.h"
#include "dprintlayout.h"
#include "wprinttarget.h"

// All zero means fit to the page and the whole document until something else is chosen.
PrintSettings PrintSettings::current = {};

const char* const WDPrint::noPrinter =
    "Принтеры не установлены. Воспользуйтесь пунктом Настройка, Принтеры в меню Пуск.";

// copiesEdit is given no variable, since the number lives in DEVMODE and is moved by ShowPrinter
// and StorePrinter.
WDPrint::WDPrint(NPrinter* printer, PrintSettings* settings, WPrintTarget* target)
    : NDialog(resourceId), printer(printer), settings(settings), target(target), orientation(0), copies(1),
      ready(false), method(methodId, this, 2, &settings->method), what(whatId, this, 3, &settings->what),
      orient(orientId, this, 2, &orientation), scale(scaleId, this, &settings->scale),
      x1(areaId, this, &settings->area[0]), y1(areaId + 1, this, &settings->area[1]),
      x2(areaId + 2, this, &settings->area[2]), y2(areaId + 3, this, &settings->area[3]),
      stroke(strokeId, this, &settings->textStroke), copiesEdit(copiesId, this, nullptr, 1, 1000),
      thin(thinId, this, &settings->thinWidth, 0, 1000), copiesSpin(copiesSpinId, this, &copiesEdit) {}

void WDPrint::InitDialog() {
  orientation = settings->landscape ? 1 : 0;
  LoadControls();
  // The bitmaps are loaded before ShowPrinter, which already shows one of them.
  portrait.LoadBitmap(portraitBitmap, currentProgram);
  landscape.LoadBitmap(landscapeBitmap, currentProgram);
  if (!ShowPrinter()) return;
  Enable();
  SuggestOrientation();
  FitScale();
}

bool WDPrint::Landscape() { return orient.GetCur() == 1; }

bool WDPrint::ShowPrinter() {
  NLockMemory<DEVMODEA> mode(*printer);
  if (!mode->dmDeviceName[0]) {
    MessageBoxA(GetHWND(), noPrinter, "Ошибка!", MB_OK);
    End(cancelled);
    return false;
  }
  // The device name may fill its array without a terminating zero, hence the extra character.
  char name[CCHDEVICENAME + 1] = {};
  memcpy(name, mode->dmDeviceName, CCHDEVICENAME);
  SetDlgItemTextA(GetHWND(), deviceId, name);
  if (mode->dmCopies < 0)
    copiesEdit.SetText("-");
  else
    copiesEdit.SetInt(mode->dmCopies);
  bool wide = mode->dmOrientation != DMORIENT_PORTRAIT;
  orient.SetCur(wide ? 1 : 0);
  ShowPicture();
  int w = 0, h = 0;
  target->PageSize(&*mode, w, h);
  // The size is kept as portrait: a landscape sheet of 297 by 210 is stored as 210 by 297, and
  // FitScale turns it back.
  settings->pageWidthP = wide ? h : w;
  settings->pageHeightP = wide ? w : h;
  // FitScale does nothing until this is set, so it must come before the call.
  ready = true;
  FitScale();
  return true;
}

void WDPrint::StorePrinter() {
  NLockMemory<DEVMODEA> mode(*printer);
  int n = copiesEdit.GetInt(true);
  mode->dmCopies = static_cast<short>(n < 1 ? 1 : n > 1000 ? 1000 : n);
  bool wide = Landscape();
  mode->dmOrientation = wide ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
  settings->landscape = wide ? 1 : 0;
}

void WDPrint::StoreAll() {
  StoreControls();
  // StoreControls has just filled thinWidth from its edit, so the range is enforced after it.
  if (settings->thinWidth < 0) settings->thinWidth = 0;
  if (settings->thinWidth > 1000) settings->thinWidth = 1000;
  StorePrinter();
}

void WDPrint::Enable() {
  HWND h = GetHWND();
  EnableWindow(GetDlgItem(h, scaleId), method.GetCur() == PrintSettings::exact);
  bool window = what.GetCur() == PrintSettings::whatWindow;
  for (int i = 0; i < 4; ++i) EnableWindow(GetDlgItem(h, areaId + i), window);
  EnableWindow(GetDlgItem(h, pickId), window);
  EnableWindow(GetDlgItem(h, whatId + PrintSettings::whatSelection), settings->selector != nullptr);
}

void WDPrint::SuggestOrientation() {
  const double* a = settings->area;
  orient.SetCur(
      DPrintLayout::SuggestLandscape(a[0], a[1], a[2], a[3], settings->pageWidthP, settings->pageHeightP) ? 1 : 0);
  ShowPicture();
}

void WDPrint::FitScale() {
  if (!ready || method.GetCur() != PrintSettings::fit) return;
  bool wide = Landscape();
  int w = wide ? settings->pageHeightP : settings->pageWidthP;
  int h = wide ? settings->pageWidthP : settings->pageHeightP;
  // The corners come from the edits and not from settings, so typed values count before they are
  // stored.
  double s = DPrintLayout::FitScale(x1.GetFloat(), y1.GetFloat(), x2.GetFloat(), y2.GetFloat(), w, h);
  scale.SetFloat(s);
}

void WDPrint::ShowPicture() {
  NBitMap& b = Landscape() ? landscape : portrait;
  SendDlgItemMessageA(GetHWND(), pictureId, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(b.GetHandle()));
}

void WDPrint::ShowArea() {
  x1.SetFloat(settings->area[0]);
  y1.SetFloat(settings->area[1]);
  x2.SetFloat(settings->area[2]);
  y2.SetFloat(settings->area[3]);
}

void WDPrint::ControlCommand(NControl* control, int code, long) {
  if (!control) {
    if (code == propertiesId) {
      // Storing first hands the current copies and orientation to the printer's setup; ShowPrinter
      // then reads back what was changed there.
      StorePrinter();
      printer->Setup(this);
      ShowPrinter();
    } else if (code == pickId) {
      StoreAll();
      End(pick);
    }
    return;
  }
  if (control == &method) {
    Enable();
    FitScale();
  } else if (control == &what) {
    int w = what.GetCur();
    if (w == PrintSettings::whatWhole)
      for (int i = 0; i < 4; ++i) settings->area[i] = settings->whole[i];
    else if (w == PrintSettings::whatSelection)
      for (int i = 0; i < 4; ++i) settings->area[i] = settings->selection[i];
    Enable();
    // FitScale reads the edits, so ShowArea must fill them first.
    ShowArea();
    FitScale();
  } else if (control == &orient) {
    ShowPicture();
    FitScale();
  } else if ((control == &x1 || control == &y1 || control == &x2 || control == &y2) && code == EN_CHANGE) {
    FitScale();
  }
}

void WDPrint::CmOk() {
  StoreAll();
  End(print);
}
