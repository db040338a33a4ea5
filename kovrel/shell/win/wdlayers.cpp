// The layer dialogs work on DLayerManager::man directly; deletions ask every
// open project first and leave no journal that could undo behind the renumbering.
#include "wdlayers.h"

#include <commdlg.h>

#include <cstdio>
#include <cstring>

#include "KovObj.h"
#include "dfontmanager.h"
#include "dlayermanager.h"
#include "dundo.h"
#include "wdfonts.h"
#include "wdoptions.h"

namespace {
// Indexed by layer state. Each text is padded to four characters, because Measure and WmPaint pass
// a fixed length of 4.
const char* const stateTexts[3] = {"ОТКЛ", "ВКЛ ", "РЕД "};

struct UseFinder : DownIterator {
  UseFinder(int number, bool font) : number(number), font(font), used(false) {}
  bool OnLeaf(DBasePic* object) override {
    if (auto* g = dynamic_cast<DGraphObjectPic*>(object))
      used = font ? !g->CanDelFont(number) : !g->CanDelLayer(number);
    // used is overwritten by each graphic object visited, so the walk has to end at the first hit;
    // a later object could otherwise set it back to false.
    return !used;
  }
  int number;
  bool font;
  bool used;
};

bool InUse(int number, bool font) {
  UseFinder finder(number, font);
  NCommon::NPointerVector<DProjectPic>& open = DProjectPic::OpenProjects();
  for (int i = 0; i < open.Count() && !finder.used; ++i) finder(open[i]);
  return finder.used;
}

void ResetJournals() {
  NCommon::NPointerVector<DProjectPic>& open = DProjectPic::OpenProjects();
  for (int i = 0; i < open.Count(); ++i)
    if (DUndo* undo = open[i]->GetUndo()) undo->Reset();
}

int Message(HWND owner, const char* text, const char* caption = "Ошибка!") {
  return MessageBoxA(owner, text, caption, MB_OK);
}

DLayerManager& Layers() { return DLayerManager::man; }

}  // namespace

// The dialog a table window sits in owns the dialogs it opens.
NWindow TopOwner(HWND child) { return NWindow(GetAncestor(child, GA_ROOT)); }

bool LayerInUse(int layer) { return InUse(layer, false); }
bool FontInUse(int font) { return InUse(font, true); }

// The static objects are constructed, and the classes registered, on the first call only. The
// dialog constructors call this because a dialog's controls can be created only from classes that
// already exist.
void RegisterTableClasses() {
  HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
  static NWindowClass<WLayerList> layerList("LayerListKovrel", arrow, nullptr, 0, nullptr, 0, currentProgram,
                                            currentErrorHandler);
  static NWindowClass<WFontTable> fontTable("FontListKovrel", arrow, nullptr, 0,
                                            static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)), 0, currentProgram,
                                            currentErrorHandler);
  static NWindowClass<PairLayerTable> pairTable("DPairLayerTable", arrow, nullptr, 0,
                                                static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)), 0, currentProgram,
                                                currentErrorHandler);
}

// ---- WLayerList

WLayerList::WLayerList(HWND h)
    : NProcedWindow(h), firstRow(0), shownRow(-1), visibleRows(1), rowHeight(16), nameWidth(0), stateWidth(0) {
  Measure();
}

// Sets the column layout that WmPaint draws and WmLButtonDown tests: name, state text, then a
// colour square as wide as a row is high. With a client area of 200 by 100, rows 13 high and a
// state text 30 wide, nameWidth is 200 - 30 - 13 = 157 and visibleRows is 100 / 13 = 7.
void WLayerList::Measure() {
  HDC dc = GetDC(hWnd);
  // The same font as in WmPaint, or the measured state width and row height would not fit the
  // drawn text.
  HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  SIZE size = {};
  GetTextExtentPoint32A(dc, stateTexts[0], 4, &size);
  SelectObject(dc, old);
  ReleaseDC(hWnd, dc);
  rowHeight = size.cy > 0 ? size.cy : 16;
  stateWidth = size.cx;
  int w = 0, h = 0;
  GetClientSize(w, h);
  nameWidth = w - stateWidth - rowHeight;
  if (nameWidth < 0) nameWidth = 0;
  visibleRows = h / rowHeight;
  if (visibleRows < 1) visibleRows = 1;
}

bool WLayerList::WmSize(WPARAM, LPARAM) {
  Measure();
  // A new height changes the scroll page, though firstRow may be the same, so the next paint is
  // made to set the bar again.
  shownRow = -1;
  Invalidate(false);
  return true;
}

bool WLayerList::WmPaint(WPARAM, LPARAM) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hWnd, &ps);
  int w = 0, h = 0;
  GetClientSize(w, h);
  // Everything is drawn into a bitmap and copied to the window in one step, so no half-painted
  // rows or blank background flash up.
  HDC mem = CreateCompatibleDC(dc);
  HBITMAP bmp = CreateCompatibleBitmap(dc, w > 0 ? w : 1, h > 0 ? h : 1);
  HGDIOBJ oldBmp = SelectObject(mem, bmp);
  HGDIOBJ oldFont = SelectObject(mem, GetStockObject(DEFAULT_GUI_FONT));
  RECT all = {0, 0, w, h};
  FillRect(mem, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetBkMode(mem, TRANSPARENT);
  int count = Layers().Count();
  for (int r = firstRow, y = 0; r < count && y < h; ++r, y += rowHeight) {
    DLayer* layer = Layers().GetLayer(r);
    RECT name = {2, y, nameWidth, y + rowHeight};
    DrawTextA(mem, layer->name, -1, &name, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
    int state = layer->GetState();
    TextOutA(mem, nameWidth, y, stateTexts[state >= 0 && state < 3 ? state : 0], 4);
    RECT square = {nameWidth + stateWidth, y, nameWidth + stateWidth + rowHeight, y + rowHeight};
    HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(layer->color));
    FillRect(mem, &square, brush);
    DeleteObject(brush);
  }
  BitBlt(dc, 0, 0, w, h, mem, 0, 0, SRCCOPY);
  // The bitmap has to be deselected before DeleteObject, since GDI does not delete one still
  // selected into a device context.
  SelectObject(mem, oldFont);
  SelectObject(mem, oldBmp);
  DeleteObject(bmp);
  DeleteDC(mem);
  EndPaint(hWnd, &ps);
  if (shownRow != firstRow) {
    SCROLLINFO si = {};
    si.cbSize = sizeof si;
    // SIF_DISABLENOSCROLL greys the bar instead of hiding it when all rows fit, so the client
    // width behind nameWidth stays the same.
    si.fMask = SIF_ALL | SIF_DISABLENOSCROLL;
    si.nMin = 0;
    si.nMax = count > 0 ? count - 1 : 0;
    si.nPage = static_cast<UINT>(visibleRows);
    si.nPos = firstRow;
    SetScrollInfo(hWnd, SB_VERT, &si, TRUE);
    shownRow = firstRow;
  }
  return true;
}

bool WLayerList::WmLButtonDown(WPARAM, LPARAM lParam) {
  int x = static_cast<short>(LOWORD(lParam)), y = static_cast<short>(HIWORD(lParam));
  // With rows 13 high and firstRow 5, a click at y = 40 gives 40 / 13 + 5 = 8. Negative y is
  // tested separately because division truncates towards zero, and -5 would count as the first
  // visible row.
  int r = y / rowHeight + firstRow;
  if (y < 0 || r >= Layers().Count()) return true;
  DLayer* layer = Layers().GetLayer(r);
  if (x < nameWidth) {
    NCommon::NString name(layer->name);
    WDEditLayer edit(&name);
    NWindow owner = TopOwner(hWnd);
    if (edit.Execute(&owner, currentProgram) == 1) Layers().SetLayerName(r, name.Text());
  } else if (x < nameWidth + stateWidth) {
    Layers().NextState(r);
  } else {
    CHOOSECOLORA cc = {};
    cc.lStructSize = sizeof cc;
    cc.hwndOwner = GetAncestor(hWnd, GA_ROOT);
    cc.rgbResult = static_cast<COLORREF>(layer->color);
    cc.lpCustColors = GetCustomColors();
    cc.Flags = CC_RGBINIT;
    if (ChooseColorA(&cc)) Layers().GetLayer(r)->color = static_cast<int32_t>(cc.rgbResult);
  }
  Invalidate(false);
  return true;
}

void WLayerList::SetFirst(int row) {
  int count = Layers().Count();
  // The order of the two limits matters: with no layers the first gives -1 and the second brings
  // it back to 0.
  if (row > count - 1) row = count - 1;
  if (row < 0) row = 0;
  firstRow = row;
  Invalidate(false);
}

bool WLayerList::WmVScroll(WPARAM wParam, LPARAM) {
  switch (LOWORD(wParam)) {
    case SB_LINEUP: SetFirst(firstRow - 1); break;
    case SB_LINEDOWN: SetFirst(firstRow + 1); break;
    case SB_PAGEUP: SetFirst(firstRow - visibleRows); break;
    case SB_PAGEDOWN: SetFirst(firstRow + visibleRows); break;
    case SB_TOP: SetFirst(0); break;
    case SB_BOTTOM: SetFirst(Layers().Count() - 1); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: SetFirst(static_cast<short>(HIWORD(wParam))); break;
    default: break;
  }
  return true;
}

bool WLayerList::WmUser0(WPARAM, LPARAM) {
  firstRow = 0;
  // The row count may have changed while firstRow was 0 already, so -1 forces the next paint to
  // set the scroll range again.
  shownRow = -1;
  Invalidate(false);
  return true;
}

// ---- PairLayerTable

PairLayerTable::PairLayerTable(HWND h) : NGridWindow(h) {
  flags = fixedRow;
  SetDimensions(2, Layers().Count() + 1);
}

const char* PairLayerTable::GetCellText(int col, int row) {
  if (row == 0) return col == 0 ? "Слой" : "Парный слой";
  if (row - 1 >= Layers().Count()) return "";
  DLayer* layer = Layers().GetLayer(row - 1);
  if (col == 0) return layer->name;
  // A pair number outside the table, such as -1, counts as no pair, so it is never used as an
  // index.
  if (layer->pair < 0 || layer->pair >= Layers().Count()) return "Нет пары";
  return Layers().GetLayer(layer->pair)->name;
}

int PairLayerTable::GetCellFormat(int, int row) {
  return DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | (row == 0 ? DT_CENTER : DT_LEFT);
}

bool PairLayerTable::WmRButtonDown(WPARAM, LPARAM lParam) {
  int col = 0, row = 0;
  PointToCell(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)), col, row);
  if (col != 1 || row < 1 || row - 1 >= Layers().Count()) return true;
  int layer = row - 1;
  int pair = Layers().GetLayer(layer)->pair;
  WDSelectLayer choice(&pair);
  // Cancel leaves the layer unpaired.
  NWindow owner = TopOwner(hWnd);
  if (choice.Execute(&owner, currentProgram) != 1) pair = -1;
  // A layer cannot be its own pair: choosing layer 3 for layer 3 stores -1, as does any negative
  // choice.
  Layers().SetPair(layer, pair >= 0 && pair != layer ? pair : -1);
  Invalidate(true);
  return true;
}

bool PairLayerTable::WmUser0(WPARAM, LPARAM) {
  SetDimensions(2, Layers().Count() + 1);
  Invalidate(true);
  return true;
}

// ---- small dialogs

WDEditLayer::WDEditLayer(NCommon::NString* text) : NDialog(resourceId), name(404, this, text) {}

WDSelectLayer::WDSelectLayer(int* index) : NDialog(resourceId), list(listId, this, index) {}

void WDSelectLayer::InitDialog() {
  for (int i = 0; i < Layers().Count(); ++i)
    list.Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Layers().GetLayer(i)->name));
  NDialog::InitDialog();
}

WDPairLayer::WDPairLayer() : NDialog(resourceId) { RegisterTableClasses(); }

// ---- WDDeleteLayer

WDDeleteLayer::WDDeleteLayer() : NDialog(resourceId), list(listId, this) {}

// List rows are taken as layer numbers in CmOk and DeleteUnused, so they must stay in table order,
// without sorting.
void WDDeleteLayer::InitDialog() {
  NDialog::InitDialog();
  for (int i = 0; i < Layers().Count(); ++i)
    list.Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Layers().GetLayer(i)->name));
}

void WDDeleteLayer::CmOk() {
  int at = static_cast<int>(list.Send(LB_GETCURSEL));
  if (at < 0 || at >= Layers().Count()) {
    Message(hWnd, "Выберите слой для удаления!", "Внимание!");
    return;
  }
  if (LayerInUse(at)) {
    Message(hWnd, "Слой содержит информацию, удалять нельзя.");
    return;
  }
  // Deletion renumbers the layers above, so the matching row is removed too and later picks still
  // hit the right layer. End is not called, so the dialog stays open for further deletions.
  Layers().DeleteLayer(at);
  ResetJournals();
  list.Send(LB_DELETESTRING, at);
}

void WDDeleteLayer::DeleteUnused() {
  int deleted = 0;
  // Runs from the top down so that a deletion shifts only numbers already handled: with 2 and 4
  // unused out of 0 to 4, 4 goes, 3 stays, 2 goes, and old 3 becomes 2 after its check. Layer 0 is
  // skipped, so this loop never empties the table.
  for (int i = Layers().Count() - 1; i >= 1; --i) {
    if (LayerInUse(i)) continue;
    Layers().DeleteLayer(i);
    list.Send(LB_DELETESTRING, i);
    ++deleted;
  }
  ResetJournals();
  char text[80];
  std::snprintf(text, sizeof text, "Удалено %d неиспользуемых слоев", deleted);
  Message(hWnd, text, "Внимание!");
}

bool WDDeleteLayer::WmCommand(WPARAM wParam, LPARAM lParam) {
  if (LOWORD(wParam) == unusedId) {
    DeleteUnused();
    return true;
  }
  return NDialog::WmCommand(wParam, lParam);
}

// ---- WDLayers

WDLayers::WDLayers() : NDialog(resourceId), list(listId, this) { RegisterTableClasses(); }

void WDLayers::Refresh() { list.Send(WM_USER); }

void WDLayers::Add() {
  NCommon::NString name("Слой без имени");
  WDEditLayer edit(&name);
  if (edit.Execute(this, currentProgram) != 1) return;
  // Any number from FindLayer, 0 included, means the name is taken; the input is dropped and the
  // user has to start again.
  if (Layers().FindLayer(name.Text()) >= 0) {
    Message(hWnd, "Слой с таким именем уже есть. Введите другое имя!");
    return;
  }
  DLayer layer = {};
  layer.SetName(name.Text());
  layer.state = DLayer::active;
  layer.color = 0;
  // Zero from the initializer would name layer 0 as the pair, so -1 is set explicitly.
  layer.pair = -1;
  Layers().AddLayer(layer);
  Refresh();
}

bool WDLayers::WmCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case 468: Add(); return true;
    case 477: {
      WDDeleteLayer del;
      del.Execute(this, currentProgram);
      // Runs whatever way the deletion dialog was left, so the undo journals are cleared even when
      // nothing was deleted.
      ResetJournals();
      Refresh();
      return true;
    }
    case 526: {
      WDPairLayer pairs;
      pairs.Execute(this, currentProgram);
      return true;
    }
    case 615:
      for (int i = 0; i < Layers().Count(); ++i) Layers().NextState(i);
      Refresh();
      return true;
    case 618:
      for (int i = 0; i < Layers().Count(); ++i) {
        DLayer* layer = Layers().GetLayer(i);
        // Clears the low four bits and keeps the high four: 0x12 becomes 0x10.
        layer->state = static_cast<uint8_t>(layer->state & 0xf0);
      }
      Refresh();
      return true;
    default: return NDialog::WmCommand(wParam, lParam);
  }
}

int RunLayersDialog(NWindow* owner) {
  WDLayers dialog;
  return dialog.Execute(owner, currentProgram);
}

int RunFontsDialog(NWindow* owner) {
  WDFonts dialog;
  return dialog.Execute(owner, currentProgram);
}
