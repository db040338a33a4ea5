// NProcedWindow: one virtual handler per message, and the default popup handler.
#include "NConfig.h"
#include "NMarkerWindow.h"
#include "NMenu.h"
#include "NWindow.h"

using NCommon::NError;

// Turns window messages into calls of one handler per message. WindowProc notes where the result
// goes, lets the tooltip see the message and then calls Dispatch, whose return value tells whether
// the message was handled. Handlers deliver a result through SetResult while WindowProc is
// running. The window owns its tooltip and deletes it when it is replaced or the window object
// goes.
NProcedWindow::NProcedWindow(HWND h) : NWindow(nullptr), toolTip(nullptr), result(nullptr) { Attach(h); }

NProcedWindow::~NProcedWindow() { delete toolTip; }

void NProcedWindow::SetResult(int value) {
  // Outside a message there is no place for a result, and the call does nothing.
  if (result) *result = value;
}

bool NProcedWindow::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam, int* res) {
  if (!res) throw NError(0, "NProcedWindow.WindowProc: не указана переменная для результата");
  // A message sent to this window while it handles another must not take the
  // outer one's result away: the outer pointer comes back after the handler.
  struct Restore {
    // A reference to the member itself, so the destructor puts the outer pointer back even when a
    // handler throws. If message A sends B to the same window, SetResult writes to B's result
    // during B and to A's again afterwards.
    int*& slot;
    int* outer;
    ~Restore() { slot = outer; }
  } restore{result, result};
  result = res;
  *res = 0;
  // The tooltip sees the message first, also when a handler then claims it.
  RelayToolTip(msg, wParam, lParam);
  return Dispatch(msg, wParam, lParam);
}

void NProcedWindow::SetToolTip(NMarkerWindow* tip) {
  // Setting the same tooltip again must not delete the object that is about to be kept.
  if (tip == toolTip) return;
  delete toolTip;
  toolTip = tip;
}

void NProcedWindow::RelayToolTip(UINT msg, WPARAM wParam, LPARAM lParam) {
  if (toolTip) toolTip->RelayEvent(hWnd, msg, wParam, lParam);
}

bool NProcedWindow::Dispatch(UINT msg, WPARAM w, LPARAM l) {
  // Twenty private messages have handlers of their own: WM_USER + 7 goes to WmUser7, and the
  // default label below can only be 19. Higher numbers fall through to the second switch.
  if (msg >= WM_USER && msg <= WM_USER + 19) {
    switch (msg - WM_USER) {
      case 0: return WmUser0(w, l);
      case 1: return WmUser1(w, l);
      case 2: return WmUser2(w, l);
      case 3: return WmUser3(w, l);
      case 4: return WmUser4(w, l);
      case 5: return WmUser5(w, l);
      case 6: return WmUser6(w, l);
      case 7: return WmUser7(w, l);
      case 8: return WmUser8(w, l);
      case 9: return WmUser9(w, l);
      case 10: return WmUser10(w, l);
      case 11: return WmUser11(w, l);
      case 12: return WmUser12(w, l);
      case 13: return WmUser13(w, l);
      case 14: return WmUser14(w, l);
      case 15: return WmUser15(w, l);
      case 16: return WmUser16(w, l);
      case 17: return WmUser17(w, l);
      case 18: return WmUser18(w, l);
      default: return WmUser19(w, l);
    }
  }
  switch (msg) {
    case WM_LBUTTONDBLCLK: return WmLButtonDblClk(w, l);
    case WM_LBUTTONDOWN: return WmLButtonDown(w, l);
    case WM_LBUTTONUP: return WmLButtonUp(w, l);
    case WM_MBUTTONDBLCLK: return WmMButtonDblClk(w, l);
    case WM_MBUTTONDOWN: return WmMButtonDown(w, l);
    case WM_MBUTTONUP: return WmMButtonUp(w, l);
    case WM_RBUTTONDBLCLK: return WmRButtonDblClk(w, l);
    case WM_RBUTTONDOWN: return WmRButtonDown(w, l);
    case WM_RBUTTONUP: return WmRButtonUp(w, l);
    case WM_MOUSEMOVE: return WmMouseMove(w, l);
    case WM_ACTIVATE: return WmActivate(w, l);
    case WM_CHAR: return WmChar(w, l);
    case WM_KEYDOWN: return WmKeyDown(w, l);
    case WM_KEYUP: return WmKeyUp(w, l);
    case WM_KILLFOCUS: return WmKillFocus(w, l);
    case WM_SETFOCUS: return WmSetFocus(w, l);
    case WM_CLOSE: return WmClose();
    case WM_COMMAND: return WmCommand(w, l);
    case WM_DESTROY: return WmDestroy();
    case WM_INITMENU: return WmInitMenu(w, l);
    case WM_INITMENUPOPUP: return WmInitMenuPopup(w, l);
    case WM_MENUSELECT: return WmMenuSelect(w, l);
    case WM_MOVE: return WmMove(w, l);
    case WM_SIZE: return WmSize(w, l);
    case WM_PAINT: return WmPaint(w, l);
    case WM_TIMER: return WmTimer(w, l);
    case WM_VSCROLL: return WmVScroll(w, l);
    case WM_HSCROLL: return WmHScroll(w, l);
    case WM_NOTIFY: return WmNotify(w, l);
    case WM_HELP: return WmHelp(w, l);
    // This handler returns the code itself, so the message always counts as handled.
    case WM_GETDLGCODE: SetResult(WmGetDlgCode()); return true;
    default: return false;
  }
}

bool NProcedWindow::WmInitMenuPopup(WPARAM wParam, LPARAM lParam) {
  // A nonzero high word marks the window's system menu, which is left to the default handling.
  if (HIWORD(lParam) != 0) return false;
  NMenu menu(reinterpret_cast<HMENU>(wParam));
  int pathId = GetPathMenuId();
  // The low word is the popup's position in its parent, so the paths go only into the first one.
  // They are added before the items are counted, so the loop below also sets their states.
  if (pathId != 0 && LOWORD(lParam) == 0 && currentConfig) currentConfig->AddPathToMenu(menu, pathId);
  int n = menu.GetItemCount();
  for (int p = 0; p < n; ++p) {
    int id = menu.GetItemID(p);
    // Separators and submenu entries keep their state, so submenus stay usable.
    if (id == 0 || id == -1) continue;
    int s = GetCommandState(id);
    // Bit 0 of the command state means enabled and bit 1 checked: 3 gives an enabled item with a
    // check mark, 2 a grayed one with a check mark, 0 a plain grayed one.
    UINT state = (s & 1) ? 0 : MFS_GRAYED;
    if (s & 2) state |= MFS_CHECKED;
    menu.SetItemState(state, p);
  }
  return true;
}
