/*
 * Shows a document in a window that scrolls and zooms, and turns Windows messages into calls on
 * the active mode. The handlers convert client pixels to world points through view, build a Fresh
 * context and call the mode; a mode may end during such a call, so they ask for the active mode
 * again afterwards. The button and drag flags with downPoint and lastMovePoint carry one mouse
 * gesture across messages. WmPaint draws into an off-screen bitmap, copies it to the window and
 * then brings scroll bars and buttons up to date. The first object given to the window becomes its
 * document and stays so.
 */
#include "wgraphwindow.h"

#include "KovObj.h"
#include "NBaseTipWindow.h"
#include "NGdi.h"
#include "dautomation.h"
#include "deditor.h"
#include "dextentdevice.h"
#include "dmode.h"
#include "mwselect.h"
#include "userconfig.h"
#include "wcontext.h"
#include "wframeservices.h"
#include "wineditor.h"
#include "wpaintbitmap.h"

using NCommon::NError;

namespace {

const char* const errorText = "wgraphwindow";

UserConfig* Profile() { return UserConfig::current; }

int ClientWidth(HWND h) {
  RECT r = {0, 0, 0, 0};
  GetClientRect(h, &r);
  return r.right - r.left;
}

int ClientHeight(HWND h) {
  RECT r = {0, 0, 0, 0};
  GetClientRect(h, &r);
  return r.bottom - r.top;
}

}  // namespace

// Every event that reaches a mode draws on the window as it is now.
class WGraphWindow::Fresh {
 public:
  // The device context must be declared before the drawing context, since members are built in
  // order of declaration and the second one takes the address of the first. Both last only for one
  // event, so a scroll or resize between events is picked up.
  explicit Fresh(WGraphWindow* w)
      : dc(w->GetHWND()), context(&dc, w->view.grid, w->view.scale, w->view.centre, ClientWidth(w->GetHWND()),
                                  ClientHeight(w->GetHWND())) {}

  NClientContext dc;
  WContext context;
};

// A new window has 100 world units to a user unit until SetUnits or the units dialog changes it.
// The paint bitmap is made by the first WmPaint, not here.
WGraphWindow::WGraphWindow(HWND h)
    : WObjectWindow(h), unitFactor(100.0), buttonDown(false), dragging(false), scrollStepX(1.0), scrollStepY(1.0),
      seenModified(false), modified(false), seenUndoEmpty(false),
      paintBitmap(nullptr), shownBars{{0, 0, -1, 0}, {0, 0, -1, 0}} {}

// The window owns the bitmap, which is still null if nothing was ever painted.
WGraphWindow::~WGraphWindow() { delete paintBitmap; }

// Only the values change; the caller must ask for a redraw if the new grid should show at once.
void WGraphWindow::SetUnits(double factor, DPoint grid) {
  unitFactor = factor;
  view.grid = grid;
}

void WGraphWindow::Activate(NProcedWindow* window) {
  WObjectView::Activate(window);
  if (DMode* mode = GetActiveMode()) mode->Activate();
  RefreshButtons();
}

// ---- the mode holder's services

void WGraphWindow::ActivateMode(DMode* mode) {
  if (!mode) return;
  Fresh fresh(this);
  SetModeCursor(mode->GetCursor());
  SetPrompt(mode->GetPrompt());
  mode->Activate();
  mode->Refresh(fresh.context);
  RefreshButtons();
  Redraw();
}

// Used for a mode that was started earlier, so Activate is not called again. With no mode the
// buttons and the view are still refreshed.
void WGraphWindow::ResumeMode(DMode* mode) {
  if (mode) {
    Fresh fresh(this);
    mode->Refresh(fresh.context);
    SetModeCursor(mode->GetCursor());
    SetPrompt(mode->GetPrompt());
  }
  RefreshButtons();
  Redraw();
}

// The background is not erased, because WmPaint covers the whole client area from its bitmap and
// erasing first would flicker.
void WGraphWindow::Redraw() { InvalidateRect(hWnd, nullptr, FALSE); }

void WGraphWindow::RefreshButtons() { RefreshButtonWindows(); }

void WGraphWindow::SetPrompt(const char* text) { FrameServices::SetStatusText(text); }

// Never null: without a profile all windows share one static default, so a change made through the
// pointer is seen by every later caller.
DProp* WGraphWindow::GetDefProp() {
  static DProp none;
  return Profile() ? &Profile()->defaultProp : &none;
}

DEnvir* WGraphWindow::GetViewOptions() { return Profile() ? &Profile()->envir : DEnvir::envir; }

void WGraphWindow::SetModeCursor(int resource) {
  HCURSOR cursor = nullptr;
  if (currentProgram) cursor = LoadCursorA(currentProgram->GetInstance(), MAKEINTRESOURCEA(resource));
  // A cursor not drawn yet shows as the arrow.
  if (!cursor) cursor = LoadCursorA(nullptr, IDC_ARROW);
  SetCursor(cursor);
}

// Each call makes a new editor; a null prop stands for default text properties.
DEditor* WGraphWindow::CreateEditor(const char* text, DTextProp* prop) {
  return new WinEditor(hWnd, prop ? *prop : DTextProp(), 200, 250, text);
}

DPoint WGraphWindow::GetGrid() { return view.grid; }

// The window's own flag is set even without a document or project. The buttons are not refreshed
// here: WmPaint notices that the project's flag has changed.
void WGraphWindow::SetModified() {
  if (document)
    if (DProjectPic* project = document->GetProject()) project->modified = 1;
  modified = true;
}

// Focus is taken first so that a mode started from a button or a dialog gets the keyboard.
void WGraphWindow::SetMode(DMode* mode) {
  TakeFocus();
  DViewer::SetMode(mode);
}

void WGraphWindow::CallMode(DTempMode* mode) {
  TakeFocus();
  DViewer::CallMode(mode);
}

DBasePic* WGraphWindow::GetObject() { return document; }

// Only the first object is taken; later ones are ignored while a document is set.
void WGraphWindow::SetObject(DBasePic* object) {
  if (!document) document = AsOwner(object);
}

void WGraphWindow::SetObjectCommand(DBasePic* object) {
  SetObject(object);
  // A later object leaves the kept document, and the select mode works on that.
  if (!document) return;
  DGraphTopPic* top = dynamic_cast<DGraphTopPic*>(document);
  if (!top) throw NError(__LINE__, errorText);
  SetSelectMode(new WinSelectMode(this, top, this));
  // Posted rather than called, so the fit runs after the present message has been dealt with.
  PostMessageA(hWnd, WM_COMMAND, CM_FITWINDOW, 0);
}

// ---- conversions and helpers

bool WGraphWindow::SnapOn() const { return Profile() && Profile()->shell.snapToGrid; }

bool WGraphWindow::HoverOn() {
  DEnvir* options = GetViewOptions();
  return options && options->showHints;
}

// Restarts the full delay, so the tip appears only after the pointer and keys have rested that
// long. With hints off the old timer is still removed.
void WGraphWindow::RestartHover() {
  KillTimer(hWnd, hoverTimer);
  if (HoverOn()) SetTimer(hWnd, hoverTimer, hoverDelay, nullptr);
}

void WGraphWindow::TakeFocus() {
  if (GetFocus() != hWnd) SetFocus(hWnd);
}

void WGraphWindow::ReadClientSize() {
  view.width = ClientWidth(hWnd);
  view.height = ClientHeight(hWnd);
}

DPoint WGraphWindow::ClientToWorld(LPARAM point) {
  // The halves of lParam are signed: a pointer dragged past the left edge may give 65531, which
  // the cast to short turns back into -5.
  return view.ClientToWorld(static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point)), SnapOn());
}

POINT WGraphWindow::WorldToClient(int wx, int wy) {
  DClientPoint c = view.WorldToClient(wx, wy);
  POINT p = {c.x, c.y};
  return p;
}

void WGraphWindow::SendModeCommand(int code) {
  DMode* mode = GetActiveMode();
  if (!mode) return;
  Fresh fresh(this);
  mode->KeyCommand(code, fresh.context);
}

void WGraphWindow::EnterTypedPoint(DPoint point) {
  DMode* mode = GetActiveMode();
  if (!mode) return;
  Fresh fresh(this);
  mode->EnterPoint(point, fresh.context);
}

int WGraphWindow::VirtualKeyToCode(int key) {
  switch (key) {
    case VK_BACK: return DK_BACKSPACE;
    case VK_RETURN: return DK_ENTER;
    case VK_SHIFT: return DK_SHIFT;
    case VK_CONTROL: return DK_CONTROL;
    case VK_ESCAPE: return DK_ESCAPE;
    case VK_PRIOR: return DK_PAGEUP;
    case VK_NEXT: return DK_PAGEDOWN;
    case VK_END: return DK_END;
    case VK_HOME: return DK_HOME;
    case VK_LEFT: return DK_LEFT;
    case VK_UP: return DK_UP;
    case VK_RIGHT: return DK_RIGHT;
    case VK_DOWN: return DK_DOWN;
    case VK_INSERT: return DK_INSERT;
    case VK_DELETE: return DK_DELETE;
    default:
      // The function key codes must be consecutive: F3 gives DK_F1 + 2. F11 and above, like
      // letters and digits, become DK_OTHER; characters reach the mode through WmChar instead.
      if (key >= VK_F1 && key <= VK_F10) return DK_F1 + (key - VK_F1);
      return DK_OTHER;
  }
}

// ---- painting

void WGraphWindow::PaintTo(NContext* dc) {
  HDC h = dc->GetHDC();
  SetBkMode(h, TRANSPARENT);
  SetPolyFillMode(h, WINDING);
  SetROP2(h, R2_COPYPEN);
  SetStretchBltMode(h, COLORONCOLOR);
  ReadClientSize();
  dc->FillRectangle(0, 0, view.width, view.height,
                    static_cast<COLORREF>(DScreenContext::ProfileColor(UserShellConfig::colorBackground)));
  DEnvir* options = GetViewOptions();
  UserConfig* profile = Profile();
  // The grid needs a profile with the grid switched on and dots far enough apart at the current
  // scale; without view options the minimum distance is 5 pixels.
  if (profile && profile->shell.showGrid && view.GridVisible(options ? options->minGridPixels : 5)) {
    COLORREF dot = static_cast<COLORREF>(DScreenContext::ProfileColor(UserShellConfig::colorGrid));
    if (dc == paintBitmap) {
      // Tens of thousands of dots: one GDI call each would cost more than the document.
      GdiFlush();
      // GDI may hold calls back in a batch, so the flush above makes sure the background fill is
      // done before dots are set in the bitmap; otherwise the fill could wipe them out.
      view.ForEachGridDot([this, dot](int x, int y) { paintBitmap->SetDot(x, y, dot); });
    } else {
      view.ForEachGridDot([h, dot](int x, int y) { SetPixelV(h, x, y, dot); });
    }
  }
  WContext context(dc, view.grid, view.scale, view.centre, view.width, view.height,
                   dc == paintBitmap ? paintBitmap : nullptr);
  // An active mode is left to do all further drawing; the document is drawn directly only when
  // there is no mode.
  if (DMode* mode = GetActiveMode()) {
    mode->Paint(context);
  } else if (document) {
    DrawIterator draw(context, nullptr, options && options->showUnrouted);
    draw(document);
  }
}

bool WGraphWindow::WmPaint(WPARAM, LPARAM) {
  NPaintContext dc(this);
  if (IsRectEmpty(&dc.GetPaint().rcPaint)) return true;
  ReadClientSize();
  // A minimised window can have a client area of zero, and a bitmap needs at least one pixel each
  // way.
  int w = view.width > 0 ? view.width : 1, h = view.height > 0 ? view.height : 1;
  try {
    if (!paintBitmap)
      paintBitmap = new WPaintBitmap(&dc, w, h);
    else
      paintBitmap->EnsureSize(w, h);
  } catch (const NError&) {
    throw NError(__LINE__, errorText);
  }
  PaintTo(paintBitmap);
  BitBlt(dc.GetHDC(), 0, 0, view.width, view.height, paintBitmap->GetHDC(), 0, 0, SRCCOPY);
  // The scroll bars follow the document on each paint, so edits that change its extent need no
  // separate call.
  UpdateScrollBars();
  DProjectPic* project = document ? document->GetProject() : nullptr;
  if (project) {
    bool nowModified = project->modified != 0;
    bool nowEmpty = !project->GetUndo() || project->GetUndo()->IsEmpty();
    // Buttons are refreshed only when the modified flag or the emptiness of the undo list differs
    // from the last paint, which spares the work on ordinary repaints.
    if (nowModified != seenModified || nowEmpty != seenUndoEmpty) {
      seenModified = nowModified;
      seenUndoEmpty = nowEmpty;
      RefreshButtons();
    }
  }
  return true;
}

void WGraphWindow::UpdateScrollBars() {
  DRect all;
  // An empty window, or a document that reports no extent, gets a default rectangle. The extent
  // and steps are kept because the scroll handlers use them later.
  extent = document && document->GetAllOverRect(all) ? all : DRect();
  DViewTransform::ScrollSteps(extent, scrollStepX, scrollStepY);
  DScrollBar bars[2] = {view.HorizontalBar(extent, scrollStepX), view.VerticalBar(extent, scrollStepY)};
  for (int i = 0; i < 2; ++i) {
    // Setting a bar repaints it: under Wine that costs as much as the document.
    const DScrollBar& b = bars[i];
    DScrollBar& last = shownBars[i];
    // All four values are compared, since a difference in any one of them changes what the bar
    // shows.
    if (b.minimum == last.minimum && b.maximum == last.maximum && b.page == last.page && b.position == last.position)
      continue;
    last = b;
    SCROLLINFO info = {};
    info.cbSize = sizeof info;
    // A bar that came and went would change the client size under a fit or a zoom.
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    info.nMin = bars[i].minimum;
    info.nMax = bars[i].maximum;
    info.nPage = bars[i].page > 0 ? static_cast<UINT>(bars[i].page) : 0;
    info.nPos = bars[i].position;
    SetScrollInfo(hWnd, i == 0 ? SB_HORZ : SB_VERT, &info, TRUE);
  }
}

// ---- view commands

namespace {
// Pixels left free at each side of a fitted document, so that rounding never
// takes its outermost pixel.
const int fitMargin = 4;
}  // namespace

// The rectangle is what the document draws (pads with their size, texts, line
// widths), not its objects' points: the fit cuts nothing.
void WGraphWindow::FitWindow() {
  DRect all;
  // The size is read afresh because a fit may run before the first paint or after a resize.
  ReadClientSize();
  bool found = false;
  if (document) {
    NClientContext dc(this);
    WGdiDevice fonts(&dc);
    DEnvir* options = GetViewOptions();
    found = DrawnExtent(document, &fonts, options && options->showUnrouted, all);
  }
  // When nothing is drawn Fit gets null instead of a rectangle that was never filled in.
  view.Fit(found ? &all : nullptr, fitMargin);
  Redraw();
}

void WGraphWindow::ZoomAtPointer(bool in) {
  POINT p = {0, 0};
  GetCursorPos(&p);
  ScreenToClient(hWnd, &p);
  RECT r = {0, 0, 0, 0};
  GetClientRect(hWnd, &r);
  // Zooming by key does nothing while the pointer is outside the client area, as there is no point
  // to zoom at.
  if (!PtInRect(&r, p)) return;
  view.Zoom(in);
  view.centre = view.ClientToWorld(p.x, p.y, SnapOn());
  Redraw();
}

// Each scroll handler passes on the effect that the view reports, and seNone leaves the window
// untouched.
void WGraphWindow::AfterScroll(DScrollEffect effect) {
  if (effect == seInvalidate) Invalidate(true);
  if (effect == seRedraw) Redraw();
}

bool WGraphWindow::WmVScroll(WPARAM wParam, LPARAM) {
  // The thumb position is the signed high half of wParam. The extent and step come from the last
  // paint, so they match the bar the user is moving.
  DScrollEffect effect = view.Scroll(true, LOWORD(wParam), static_cast<short>(HIWORD(wParam)), extent, scrollStepY);
  AfterScroll(effect);
  return effect != seNone;
}

bool WGraphWindow::WmHScroll(WPARAM wParam, LPARAM) {
  DScrollEffect effect = view.Scroll(false, LOWORD(wParam), static_cast<short>(HIWORD(wParam)), extent, scrollStepX);
  AfterScroll(effect);
  return effect != seNone;
}

// ---- mouse

bool WGraphWindow::WmLButtonDown(WPARAM, LPARAM lParam) {
  TakeFocus();
  if (DMode* mode = GetActiveMode()) {
    Fresh fresh(this);
    // The point is stored before the mode sees it, because a drag starts from it later and typed
    // coordinates step from it.
    downPoint = ClientToWorld(lParam);
    mode->EnterPoint(downPoint, fresh.context);
  }
  buttonDown = true;
  return true;
}

bool WGraphWindow::WmMouseMove(WPARAM wParam, LPARAM lParam) {
  // The flag is taken from the message itself, which corrects it when the button was pressed or
  // released over another window.
  buttonDown = (wParam & MK_LBUTTON) != 0;
  // The button went up outside the window: the drag ends where it was seen last.
  if (dragging && !buttonDown) {
    dragging = false;
    if (DMode* mode = GetActiveMode()) {
      Fresh fresh(this);
      mode->EndDrag(lastMovePoint, fresh.context);
    }
  }
  if (DMode* mode = GetActiveMode()) SetModeCursor(mode->GetCursor());
  DPoint p = ClientToWorld(lParam);
  // Moves inside one world point stop here. With snapping on, the pointer may cross several pixels
  // before the mode hears of it, so a slight shake during a click starts no drag.
  if (p == lastMovePoint) return true;
  lastMovePoint = p;
  if (DMode* mode = GetActiveMode()) {
    Fresh fresh(this);
    if (dragging) {
      mode->Drag(p, fresh.context);
    } else if (buttonDown) {
      // The drag starts at the pressed point, not the current one: pressed at (100, 100) and moved
      // to (110, 100), the mode gets BeginDrag with the first point and then Drag with the second.
      dragging = true;
      mode->BeginDrag(downPoint, fresh.context);
      mode->Drag(p, fresh.context);
    } else {
      mode->MovePoint(p, fresh.context);
    }
  }
  // World units become user units for display: with a factor of 100, x = 250 is shown as 2.5.
  FrameServices::SetCoordinates(p.x / unitFactor, p.y / unitFactor);
  RestartHover();
  return true;
}

bool WGraphWindow::WmLButtonUp(WPARAM, LPARAM lParam) {
  // The drag is over even when the mode's end throws: a later move must not end it again.
  bool ended = dragging;
  dragging = false;
  buttonDown = false;
  if (ended)
    if (DMode* mode = GetActiveMode()) {
      Fresh fresh(this);
      mode->EndDrag(ClientToWorld(lParam), fresh.context);
    }
  return true;
}

bool WGraphWindow::WmMButtonDown(WPARAM, LPARAM) {
  TakeFocus();
  // The middle button finishes the mode's work, as an unused space key does in WmChar.
  if (DMode* mode = GetActiveMode()) {
    Fresh fresh(this);
    mode->Finish(fresh.context);
  }
  return true;
}

bool WGraphWindow::WmRButtonDown(WPARAM, LPARAM lParam) {
  TakeFocus();
  if (DMode* mode = GetActiveMode()) {
    Fresh fresh(this);
    mode->CancelPoint(ClientToWorld(lParam), fresh.context);
  }
  return true;
}

// ---- keys

bool WGraphWindow::KeyToMode(bool down, WPARAM key) {
  RestartHover();
  DMode* mode = GetActiveMode();
  // Without a mode the key counts as handled and gets no default processing.
  if (!mode) return true;
  Fresh fresh(this);
  int code = VirtualKeyToCode(static_cast<int>(key));
  // What the mode leaves goes on to the default processing.
  return down ? mode->KeyCommand(code, fresh.context) : mode->KeyUp(code, fresh.context);
}

namespace {
// The keys the document menus show after a tab, with their commands.
struct MenuKeyItem {
  WPARAM key;
  bool shift, control;
  int command;
};
const MenuKeyItem menuKeys[] = {
    {VK_DELETE, true, false, CM_CUT},    // "Shift-Del"
    {VK_INSERT, false, true, CM_COPY},   // "Ctrl-Ins"
    {VK_INSERT, true, false, CM_PASTE},  // "Shift-Ins"
    {'Z', false, true, CM_UNDO},         // "Ctrl-Z"
};
}  // namespace

bool WGraphWindow::MenuKey(WPARAM key) {
  // Posted key messages leave the thread's key state alone: both count.
  bool shift = shiftDown || GetKeyState(VK_SHIFT) < 0, control = controlDown || GetKeyState(VK_CONTROL) < 0;
  // "F1" of "&Контекст": the help of this window, as WM_HELP gives it.
  if (key == VK_F1 && !shift && !control) {
    SendMessageA(hWnd, WM_HELP, 0, 0);
    return true;
  }
  for (const MenuKeyItem& item : menuKeys) {
    // Both modifiers must match exactly: Shift-Del cuts, while plain Del matches no entry and goes
    // to the mode as DK_DELETE.
    if (item.key != key || item.shift != shift || item.control != control) continue;
    // A disabled command does not swallow its key, which then goes on to the mode.
    if (!FrameServices::CommandEnabled(item.command)) return false;
    // As the menu item sends it: the frame routes it.
    SendMessageA(FrameServices::Window(), WM_COMMAND, static_cast<WPARAM>(item.command), 0);
    return true;
  }
  return false;
}

bool WGraphWindow::WmKeyDown(WPARAM wParam, LPARAM) {
  if (wParam == VK_SHIFT) shiftDown = true;
  if (wParam == VK_CONTROL) controlDown = true;
  // The modifier flags are updated above, before this test, and menu keys come before the mode, or
  // it would take Shift-Del as a simple delete.
  if (MenuKey(wParam)) return true;
  return KeyToMode(true, wParam);
}

bool WGraphWindow::WmKeyUp(WPARAM wParam, LPARAM) {
  if (wParam == VK_SHIFT) shiftDown = false;
  if (wParam == VK_CONTROL) controlDown = false;
  return KeyToMode(false, wParam);
}

// A character is offered to the mode first; only what it leaves opens the coordinate dialog,
// zooms, fits or runs a command from the user's key table. Control characters below 32 are
// skipped, as WmKeyDown has already passed on such keys as Enter.
bool WGraphWindow::WmChar(WPARAM wParam, LPARAM) {
  KillTimer(hWnd, hoverTimer);
  int ch = static_cast<int>(wParam & 0xFF);
  if (wParam >= 32 && wParam <= 255) {
    bool consumed = false;
    if (DMode* mode = GetActiveMode()) {
      Fresh fresh(this);
      consumed = mode->KeyCommand(ch, fresh.context);
      // The mode may have left: ask the holder again.
      mode = GetActiveMode();
      // A space the mode has no use for finishes it, but only if a mode is still active after the
      // call.
      if (!consumed && ch == ' ' && mode) {
        mode->Finish(fresh.context);
        consumed = true;
      }
    }
    if (!consumed) {
      if (ch >= '0' && ch <= '9') {
        // The digit is handed on as the first character of the entry, so typing 7 opens the dialog
        // already started with 7.
        EnterCoordinates(ch);
      } else if (ch == '+' || ch == '-') {
        ZoomAtPointer(ch == '+');
      } else if (ch == '*') {
        FitWindow();
      } else if (UserConfig* profile = Profile()) {
        // The table holds signed characters, so codes above 127 must be made negative to match:
        // 224 is compared as -32. The first match wins.
        int signedChar = static_cast<signed char>(ch);
        for (int i = 0; i < profile->keys.Count(); ++i)
          if (profile->keys[i].character == signedChar) {
            PostMessageA(hWnd, WM_COMMAND, profile->keys[i].command, 0);
            break;
          }
      }
    }
  }
  if (HoverOn()) SetTimer(hWnd, hoverTimer, hoverDelay, nullptr);
  return true;
}

bool WGraphWindow::WmKillFocus(WPARAM, LPARAM) {
  // No tip should appear over a window the user has left. The modifier flags are cleared too, or a
  // Shift released elsewhere would seem held on return.
  KillTimer(hWnd, hoverTimer);
  // The key-up may go to another window.
  shiftDown = controlDown = false;
  return false;
}

// ---- the hover tip

bool WGraphWindow::WmTimer(WPARAM wParam, LPARAM) {
  if (wParam != hoverTimer) return false;
  // Windows timers repeat, so this one is stopped at once and gives one tip for each rest of the
  // pointer.
  KillTimer(hWnd, hoverTimer);
  POINT p = {0, 0};
  GetCursorPos(&p);
  ScreenToClient(hWnd, &p);
  RECT r = {0, 0, 0, 0};
  GetClientRect(hWnd, &r);
  DMode* mode = GetActiveMode();
  // Checked again when the timer fires, since the option, the pointer or the mode may have changed
  // during the delay.
  if (!HoverOn() || !PtInRect(&r, p) || !mode) return true;
  // The tip keeps a copy; the text lives as long as the program.
  static NCommon::NString text;
  DPoint at = view.ClientToWorld(p.x, p.y, SnapOn());
  if (mode->GetInfo(at, text) && text.Length() > 0) NBaseTipWindow::ShowTip(this, p.x, p.y, text.Text(), 0);
  return true;
}

// ---- help and the modes' notifications

bool WGraphWindow::WmHelp(WPARAM, LPARAM) {
  DMode* mode = GetActiveMode();
  // The mode's name selects the help page; without a mode nothing is shown, yet the message counts
  // as handled.
  if (mode) FrameServices::ShowHelpPage(mode->GetName());
  return true;
}

// The record lies on the sender's stack, so it must be sent, not posted, and no pointer to it may
// be kept after the return. The result set here is the sender's answer, 0 for a null record.
bool WGraphWindow::WmUser19(WPARAM, LPARAM lParam) {
  WAutomation* record = reinterpret_cast<WAutomation*>(lParam);
  if (!record) {
    SetResult(0);
    return true;
  }
  switch (record->code) {
    case DAutomationCode::PropChanged:
      TakeFocus();
      if (DMode* mode = GetActiveMode()) {
        Fresh fresh(this);
        mode->Refresh(fresh.context);
      }
      SetResult(0);
      return true;
    // This is a plain question, so unlike the other codes it does not take the focus. The caller's
    // p must point to a double; null is accepted and still answers 1.
    case DAutomationCode::GetUnitScale:
      if (record->p) *static_cast<double*>(record->p) = unitFactor;
      SetResult(1);
      return true;
    default: {
      TakeFocus();
      DMode* mode = GetActiveMode();
      // Other codes are left to the mode, and the answer is 1 only when there is a mode and it
      // accepts the code.
      SetResult(mode && mode->Automation(record->code, record->a, record->b, record->p) ? 1 : 0);
      return true;
    }
  }
}
