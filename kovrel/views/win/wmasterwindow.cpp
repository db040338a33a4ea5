/*
 * Keeps the open documents as tabs. Each tab item's parameter holds its page window's pointer, so
 * the tab control itself is the list of pages. Pages are questioned and instructed through
 * WM_COMMAND messages sent by Ask. ViewObject finds or makes a page, selects its tab and calls
 * SelectionChanged, which swaps the visible page; a user's tab change gets there through WmNotify.
 * Frame commands and state queries go on to current, which is null until a page is selected and
 * again after its tab is closed.
 */
#include "wmasterwindow.h"

#include <commctrl.h>

#include <cstdio>
#include <cstring>

#include "KovObj.h"
#include "wframeservices.h"
#include "wgraphwindow.h"
#include "wpartwindow.h"
#include "wplatewindow.h"
#include "wsheetwindow.h"
#include "wsymbolwindow.h"
#include "winfowindow.h"
#include "wobjectwindow.h"
#include "rwindow.h"
#include "wrtfwindow.h"

using NCommon::NError;

namespace {
const char* const unknownType = "WMasterWindow::ViewObject: Объект неизвестного типа";

// Unchecked downcast, valid only because the pages are NProcedWindow objects; callers use
// dynamic_cast on the result to tell page kinds apart.
NProcedWindow* PageOf(NWindow* w) { return static_cast<NProcedWindow*>(w); }

// SendMessage returns only after the page has handled the message, so the argument may point to a
// caller's local variable, as with CM_GETLASTUSE.
int Ask(NWindow* page, int command, const void* argument) {
  return static_cast<int>(SendMessageA(page->GetHWND(), WM_COMMAND, command, reinterpret_cast<LPARAM>(argument)));
}
}  // namespace

WMasterWindow::WMasterWindow(HWND h)
    : NProcedWindow(h), symbolClass(nullptr), partClass(nullptr), sheetClass(nullptr), plateClass(nullptr),
      infoClass(nullptr), rtfClass(nullptr), docClass(nullptr), tabs(nullptr), tabFont(nullptr), current(nullptr),
      projectWindow(nullptr) {
  NErrorHandler* handler = currentErrorHandler;
  HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
  HBRUSH white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  // No class cursor: the modes set theirs.
  symbolClass = new NWindowClass<WSymbolWindow>(nullptr, nullptr, nullptr, 0, nullptr, 0, currentProgram, handler);
  partClass = new NWindowClass<WPartWindow>(nullptr, nullptr, nullptr, 0, nullptr, 0, currentProgram, handler);
  sheetClass = new NWindowClass<WSheetWindow>(nullptr, nullptr, nullptr, 0, nullptr, 0, currentProgram, handler);
  plateClass = new NWindowClass<WPlateWindow>(nullptr, nullptr, nullptr, 0, nullptr, 0, currentProgram, handler);
  infoClass = new NWindowClass<WInfoWindow>(nullptr, arrow, nullptr, 0, white, 0, currentProgram, handler);
  rtfClass = new NWindowClass<WRTFWindow>(nullptr, arrow, nullptr, 0, white, 0, currentProgram, handler);
  // The pages set the I-beam themselves.
  docClass = new NWindowClass<WDocWindow>(nullptr, nullptr, nullptr, 0, nullptr, 0, currentProgram, handler);
  int width = 0, height = 0;
  GetClientSize(width, height);
  tabs = CreateWindowExA(0, WC_TABCONTROLA, "", WS_CHILD | WS_VISIBLE | TCS_TOOLTIPS, 0, 0, width, 19, hWnd,
                         reinterpret_cast<HMENU>(tabControlId), currentProgram->GetInstance(), nullptr);
  tabFont = CreateFontA(15, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Times New Roman");
  if (tabs && tabFont) SendMessageA(tabs, WM_SETFONT, reinterpret_cast<WPARAM>(tabFont), 0);
}

WMasterWindow::~WMasterWindow() {
  delete symbolClass;
  delete partClass;
  delete sheetClass;
  delete plateClass;
  delete infoClass;
  delete rtfClass;
  delete docClass;
  // WM_SETFONT leaves ownership of the font with the sender, so it is deleted here.
  if (tabFont) DeleteObject(tabFont);
}

// Zero when the tab control could not be created, which makes loops over the tabs empty and
// GetWindow throw.
int WMasterWindow::TabCount() { return tabs ? static_cast<int>(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0)) : 0; }

NWindow* WMasterWindow::GetWindow(int index) {
  if (index < 0 || index >= TabCount()) throw NError(0, "WMasterWindow::GetWindow");
  TCITEMA item = {};
  item.mask = TCIF_PARAM;
  SendMessageA(tabs, TCM_GETITEMA, index, reinterpret_cast<LPARAM>(&item));
  return reinterpret_cast<NWindow*>(item.lParam);
}

// Asks the pages in tab order whether they show the object; the first that answers 1 wins. Gives
// -1 for null or when no page claims it.
int WMasterWindow::FindTab(DBasePic* object) {
  if (!object) return -1;
  for (int i = 0, n = TabCount(); i < n; ++i)
    if (Ask(GetWindow(i), CM_ISOBJECT, object) == 1) return i;
  return -1;
}

const char* WMasterWindow::ProjectName(DBasePic* project) {
  return projectWindow && project ? FrameServices::ListedName(projectWindow, project) : "";
}

// Makes a hidden page below the tab strip; SelectionChanged shows it later. Returns null for
// otDataBase, which gets no page, and throws for an unknown type or a failed creation.
NWindow* WMasterWindow::CreatePage(DBasePic* object) {
  int width = 0, height = 0;
  GetClientSize(width, height);
  RECT r = {};
  GetWindowRect(tabs, &r);
  // The strip's height is the page's top: with a client area of 800 by 600 and a strip of 19, the
  // page is 800 by 581 at y 19.
  int top = r.bottom - r.top;
  DWORD style = WS_CHILD | WS_DLGFRAME | WS_VSCROLL;
  NWindow* page = nullptr;
  switch (object->GetObjType()) {
    case otAlias:
      // The component editor, a dialog page; CM_SETOBJECT follows below.
      if ((page = FrameServices::OpenAliasPage(this))) {
        SetWindowLongPtrA(page->GetHWND(), GWLP_ID, pageId);
        SetWindowPos(page->GetHWND(), nullptr, 0, top, width, height - top, SWP_NOZORDER | SWP_NOACTIVATE);
      }
      break;
    // Each kind window sets its own units.
    case otSymbol:
      page = symbolClass->Create("", this, style | WS_HSCROLL, pageId, 0, 0, top, width, height - top, currentProgram);
      break;
    case otPrt:
      page = partClass->Create("", this, style | WS_HSCROLL, pageId, 0, 0, top, width, height - top, currentProgram);
      break;
    case otSheet:
      page = sheetClass->Create("", this, style | WS_HSCROLL, pageId, 0, 0, top, width, height - top, currentProgram);
      break;
    case otPlate:
      page = plateClass->Create("", this, style | WS_HSCROLL, pageId, 0, 0, top, width, height - top, currentProgram);
      break;
    case otProject:
      page = infoClass->Create("", this, style, pageId, 0, 0, top, width, height - top, currentProgram);
      break;
    case otTextDoc:
      page = docClass->Create("", this, style | WS_HSCROLL, pageId, 0, 0, top, width, height - top, currentProgram);
      break;
    case otDataBase: return nullptr;
    default: throw NError(0, unknownType);
  }
  if (!page) throw NError(0, "WMasterWindow::ViewObject: окно документа не создано");
  return page;
}

void WMasterWindow::ViewObject(DBasePic* object) {
  if (!object || !tabs) return;
  int index = FindTab(object);
  NWindow* page = nullptr;
  if (index < 0) {
    page = CreatePage(object);
    if (!page) return;
    Ask(page, CM_SETOBJECT, object);
    // A window that refused its object (the refusal is shown) gets no tab.
    if (object->GetObjType() == otTextDoc && Ask(page, CM_ISOBJECT, object) != 1) {
      page->Destroy();
      return;
    }
    char text[260];
    if (object->GetObjType() == otProject)
      std::snprintf(text, sizeof text, "%s", ProjectName(object));
    else if (DContainerPic* named = dynamic_cast<DContainerPic*>(object))
      std::snprintf(text, sizeof text, "%s", named->GetName());
    else
      text[0] = 0;
    // Room is made before the new page is inserted, so the new page cannot be the one closed. The
    // scan keeps the smallest last-use tick: at tick 9000 with pages at 5000, 3000 and 4000, bound
    // falls to 5000, then 3000, and the second page is closed. On a tie the earlier tab goes.
    if (TabCount() >= maxTabs) {
      uint32_t bound = GetTickCount();
      int oldest = -1;
      for (int i = 0, n = TabCount(); i < n; ++i) {
        uint32_t last = 0;
        Ask(GetWindow(i), CM_GETLASTUSE, &last);
        if (last < bound) {
          bound = last;
          oldest = i;
        }
      }
      if (oldest >= 0) CloseTab(oldest);
    }
    TCITEMA item = {};
    item.mask = TCIF_TEXT | TCIF_PARAM;
    item.pszText = text;
    item.lParam = reinterpret_cast<LPARAM>(page);
    index = static_cast<int>(SendMessageA(tabs, TCM_INSERTITEMA, TabCount(), reinterpret_cast<LPARAM>(&item)));
  }
  // Sent even when the tab already existed, so an open project page loads the current remark
  // again.
  if (object->GetObjType() == otProject) Ask(GetWindow(index), CM_SETOBJECT, object);
  // TCM_SETCURSEL sends no TCN_SELCHANGE, so SelectionChanged must be called directly.
  SendMessageA(tabs, TCM_SETCURSEL, index, 0);
  SelectionChanged();
}

void WMasterWindow::SelectionChanged() {
  int index = static_cast<int>(SendMessageA(tabs, TCM_GETCURSEL, 0, 0));
  NWindow* page = GetWindow(index);
  if (page == current) return;
  if (current) {
    ShowWindow(current->GetHWND(), SW_HIDE);
    Ask(current, CM_DEACTIVATE, nullptr);
  }
  // Set before CM_ACTIVATE, so calls made during activation already find the new page as current.
  current = page;
  Ask(page, CM_ACTIVATE, nullptr);
  // WmSize resizes only the current page, so one that was hidden may still have an old size and is
  // fitted before it is shown.
  FitPage();
  ShowWindow(page->GetHWND(), SW_SHOW);
  if (DBasePic* object = GetActiveObject())
    if (projectWindow)
      if (DProjectPic* project =
              object->GetObjType() == otProject ? static_cast<DProjectPic*>(object) : object->GetProject())
        FrameServices::SetCurrentProject(projectWindow, project);
}

void WMasterWindow::FitPage() {
  if (!current) return;
  int width = 0, height = 0;
  GetClientSize(width, height);
  RECT r = {};
  GetWindowRect(tabs, &r);
  int top = r.bottom - r.top;
  RECT p = {};
  GetWindowRect(current->GetHWND(), &p);
  // The rectangle is in screen coordinates, so only its size is compared; a page that already fits
  // is not touched.
  if (p.right - p.left != width || p.bottom - p.top != height - top)
    SetWindowPos(current->GetHWND(), nullptr, 0, top, width, height - top, SWP_NOACTIVATE | SWP_NOZORDER);
}

void WMasterWindow::CloseTab(int index) {
  NWindow* page = GetWindow(index);
  // Cleared before Destroy so that no command is forwarded to a window being destroyed. No other
  // tab is selected here.
  if (page == current) current = nullptr;
  page->Destroy();
  SendMessageA(tabs, TCM_DELETEITEM, index, 0);
}

void WMasterWindow::RenameObject(DBasePic* object) {
  int index = FindTab(object);
  DContainerPic* named = dynamic_cast<DContainerPic*>(object);
  if (index < 0 || !named) return;
  char text[260];
  std::snprintf(text, sizeof text, "%s", named->GetName());
  TCITEMA item = {};
  // With only TCIF_TEXT in the mask, the page pointer in the item's parameter stays as it is.
  item.mask = TCIF_TEXT;
  item.pszText = text;
  SendMessageA(tabs, TCM_SETITEMA, index, reinterpret_cast<LPARAM>(&item));
}

void WMasterWindow::CloseObject(DBasePic* object) {
  int index = FindTab(object);
  if (index >= 0) CloseTab(index);
}

void WMasterWindow::RedrawObject(DBasePic* object) {
  int index = FindTab(object);
  if (index >= 0) GetWindow(index)->Invalidate(true);
}

void WMasterWindow::CloseProject(DProjectPic* project) {
  // Runs from the last tab down because CloseTab shifts the later ones: closing tab 2 moves tab 3
  // to index 2, and that one has already been checked.
  for (int i = TabCount() - 1; i >= 0; --i)
    if (Ask(GetWindow(i), CM_ISPROJECT, project) == 1) CloseTab(i);
}

void WMasterWindow::CommitProject(DProjectPic* project) {
  for (int i = 0, n = TabCount(); i < n; ++i) {
    NWindow* page = GetWindow(i);
    if (Ask(page, CM_ISPROJECT, project) == 1) Ask(page, CM_COMMIT, nullptr);
  }
}

// Knows two kinds of page, WObjectWindow and WInfoWindow; any other page, or none, gives null.
DBasePic* WMasterWindow::GetActiveObject() {
  if (!current) return nullptr;
  if (WObjectWindow* w = dynamic_cast<WObjectWindow*>(PageOf(current))) return w->GetObject();
  if (WInfoWindow* info = dynamic_cast<WInfoWindow*>(PageOf(current))) return info->project;
  return nullptr;
}

int WMasterWindow::GetCommandState(int id) { return current ? PageOf(current)->GetCommandState(id) : 0; }

bool WMasterWindow::WmCommand(WPARAM wParam, LPARAM lParam) {
  if (!current) return false;
  int answer = static_cast<int>(SendMessageA(current->GetHWND(), WM_COMMAND, wParam, lParam));
  SetResult(answer);
  // A zero answer from the page counts as not handled.
  return answer != 0;
}

bool WMasterWindow::WmSize(WPARAM wParam, LPARAM lParam) {
  if (tabs) {
    int width = 0, height = 0;
    GetClientSize(width, height);
    // The strip is resized before FitPage, which measures it to place the page.
    SetWindowPos(tabs, nullptr, 0, 0, width, 19, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  FitPage();
  return false;
}

bool WMasterWindow::WmNotify(WPARAM, LPARAM lParam) {
  NMHDR* nm = reinterpret_cast<NMHDR*>(lParam);
  if (!nm) return false;
  if (nm->hwndFrom == tabs && nm->code == static_cast<UINT>(TCN_SELCHANGE)) {
    SelectionChanged();
    return true;
  }
  if (nm->code == static_cast<UINT>(TTN_GETDISPINFOA) || nm->code == static_cast<UINT>(TTN_GETDISPINFOW)) {
    // For the tab control's own tooltip, idFrom is the index of the tab under the pointer.
    int index = static_cast<int>(nm->idFrom);
    if (index < 0 || index >= TabCount()) return false;
    WObjectWindow* w = dynamic_cast<WObjectWindow*>(PageOf(GetWindow(index)));
    DBasePic* object = w ? w->GetObject() : nullptr;
    if (!object) return false;
    // Static because the tooltip reads the text through lpszText after this handler has returned.
    static char tip[260];
    static wchar_t wideTip[260];
    std::snprintf(tip, sizeof tip, "%s", ProjectName(object->GetProject()));
    if (nm->code == static_cast<UINT>(TTN_GETDISPINFOA)) {
      reinterpret_cast<NMTTDISPINFOA*>(nm)->lpszText = tip;
    } else {
      // The wide form of the request needs UTF-16 text, so the name is converted from the ANSI
      // code page.
      MultiByteToWideChar(CP_ACP, 0, tip, -1, wideTip, 260);
      reinterpret_cast<NMTTDISPINFOW*>(nm)->lpszText = wideTip;
    }
    return false;
  }
  return false;
}

bool WMasterWindow::WmUser19(WPARAM wParam, LPARAM lParam) {
  // The page's answer is passed back unchanged, or 0 when there is no page.
  SetResult(current ? static_cast<int>(SendMessageA(current->GetHWND(), WM_USER + 19, wParam, lParam)) : 0);
  return true;
}
