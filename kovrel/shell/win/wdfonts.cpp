// The font dialogs work on DFontManager::man directly.
#include "wdfonts.h"

#include <cstring>

#include "dfontmanager.h"
#include "wdlayers.h"

namespace {
DFontManager& Fonts() { return DFontManager::man; }

int Message(HWND owner, const char* text) { return MessageBoxA(owner, text, "Ошибка!", MB_OK); }

// Returns 1 so that GDI goes on to the next family; the catch keeps a C++ exception from unwinding
// through the system's enumeration code.
int CALLBACK AddFace(const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM list) {
  try {
    SendMessageA(reinterpret_cast<HWND>(list), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(font->lfFaceName));
  } catch (...) {
  }
  return 1;
}

void CopyName(char* dst, const char* src) {
  // strncpy writes no terminator when the source fills the count, so the last byte is set by hand;
  // longer names are cut to nameSize - 1 characters.
  std::strncpy(dst, src ? src : "", DFont::nameSize - 1);
  dst[DFont::nameSize - 1] = 0;
}
}  // namespace

// ---- WFontTable

WFontTable::WFontTable(HWND h) : NGridWindow(h) {
  flags = fixedRow;
  // Row 0 is the heading, so font n sits in row n + 1 and the grid needs one row more than there
  // are fonts.
  SetDimensions(2, Fonts().Count() + 1);
}

const char* WFontTable::GetCellText(int col, int row) {
  if (row == 0) return col == 0 ? "Название шрифта" : "Файл шрифта или обозначение";
  DFont* font = Fonts().GetFont(row - 1);
  if (!font) return "";
  return col == 0 ? font->name : font->face;
}

void WFontTable::SetCellText(int col, int row, const char* text) {
  DFont* font = row > 0 ? Fonts().GetFont(row - 1) : nullptr;
  if (font && col == 0) CopyName(font->name, text);
}

int WFontTable::GetCellFormat(int, int row) {
  return DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | (row == 0 ? DT_CENTER : DT_LEFT);
}

void WFontTable::ChooseFace(int row) {
  DFont* font = row > 0 ? Fonts().GetFont(row - 1) : nullptr;
  if (!font) return;
  NCommon::NString face(font->face);
  WDFaceSelect choice(&face);
  NWindow owner(GetAncestor(hWnd, GA_ROOT));
  if (choice.Execute(&owner, currentProgram) == 1) {
    // The modal dialog runs its own message loop, so the entry is looked up again by number
    // instead of reusing the earlier pointer.
    font = Fonts().GetFont(row - 1);
    if (font) CopyName(font->face, face.Text());
  }
  Invalidate(true);
}

bool WFontTable::WmRButtonDown(WPARAM, LPARAM lParam) {
  int col = 0, row = 0;
  PointToCell(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)), col, row);
  if (col == 1) ChooseFace(row);
  return true;
}

bool WFontTable::WmUser0(WPARAM, LPARAM) {
  SetDimensions(2, Fonts().Count() + 1);
  Invalidate(true);
  return true;
}

bool WFontTable::WmUser1(WPARAM, LPARAM) {
  int row = curRow;
  if (row < 1 || row - 1 >= Fonts().Count()) return true;
  HWND owner = GetParent(hWnd);
  if (Fonts().Count() == 1) {
    Message(owner, "Единственный шрифт нельзя удалять!");
    return true;
  }
  if (FontInUse(row - 1)) {
    Message(owner, "Шрифт содержит информацию, удалять нельзя.");
    return true;
  }
  Fonts().DeleteFont(row - 1);
  SetDimensions(2, Fonts().Count() + 1);
  // Deleting the bottom font leaves curRow past the end: with three fonts and curRow 3, two remain
  // and curRow becomes 2.
  if (curRow > Fonts().Count()) curRow = Fonts().Count();
  Invalidate(true);
  return true;
}

bool WFontTable::WmUser2(WPARAM, LPARAM) {
  ChooseFace(curRow);
  return true;
}

// ---- WDFaceSelect

WDFaceSelect::WDFaceSelect(NCommon::NString* face) : NDialog(resourceId), face(face), list(listId, this) {}

void WDFaceSelect::InitDialog() {
  NDialog::InitDialog();
  HDC dc = GetDC(hWnd);
  EnumFontFamiliesA(dc, nullptr, AddFace, reinterpret_cast<LPARAM>(list.ItemWindow()));
  ReleaseDC(hWnd, dc);
  // -1 starts the search at the top; a face with no matching row leaves nothing selected, and CmOk
  // then refuses to close.
  if (face) list.Send(LB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(face->Text()));
}

void WDFaceSelect::CmOk() {
  int at = static_cast<int>(list.Send(LB_GETCURSEL));
  if (at < 0) {
    Message(hWnd, "Выберите шрифт или укажите встроенный!");
    return;
  }
  char text[LF_FACESIZE + 1] = "";
  // LB_GETTEXT takes no buffer size, so the length is checked first: 32 characters and the
  // terminator just fill the 33 bytes.
  if (list.Send(LB_GETTEXTLEN, at) <= LF_FACESIZE) list.Send(LB_GETTEXT, at, reinterpret_cast<LPARAM>(text));
  if (face) face->Assign(text);
  End(1);
}

bool WDFaceSelect::WmCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == vectorId) {
    if (face) face->Assign(DFontManager::vectorFace);
    // Ends with the same code as OK, so ChooseFace stores the vector face like a listed one.
    End(1);
    return true;
  }
  return NDialog::WmCommand(wParam, lParam);
}

// ---- WDFonts

WDFonts::WDFonts() : NDialog(resourceId), grid(gridId, this) { RegisterTableClasses(); }

bool WDFonts::WmCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case 468: {
      DFont font = {};
      CopyName(font.name, "Шрифт без имени");
      CopyName(font.face, DFontManager::vectorFace);
      Fonts().AddFont(font);
      // WM_USER makes the grid resize to the longer table; the two codes below delete the current
      // font and choose its face there.
      grid.Send(WM_USER);
      return true;
    }
    case 477: grid.Send(WM_USER + 1); return true;
    case 580: grid.Send(WM_USER + 2); return true;
    default: return NDialog::WmCommand(wParam, lParam);
  }
}
