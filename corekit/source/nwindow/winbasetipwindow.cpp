// NBaseTipWindow: a text tip that holds the mouse until the next mouse event.
#include "NBaseTipWindow.h"

namespace {
// Shows a line of text in a child window that captures the mouse as soon as it is constructed.
// ShowTip creates the window hidden, sends it the text, and makes it visible at the end. SetTip
// measures the text, places the window and remembers the cursor position, which WmMouseMove later
// compares. A real mouse move or a forwarded event closes the tip and is posted on to the parent.
// The closing flag separates the tip's own release of the mouse from a loss of capture to another
// window.
enum { errSetTip = 19 };
}

NBaseTipWindow::NBaseTipWindow(HWND h) : NProcedWindow(h), cursor{0, 0}, style(0), closing(false) { SetCapture(h); }

NBaseTipWindow* NBaseTipWindow::ShowTip(NWindow* parent, int x, int y, const char* text, int style) {
  static NWindowClass<NBaseTipWindow> cls(nullptr, LoadCursorA(nullptr, IDC_ARROW), nullptr, 0,
                                          static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)), 0, currentProgram,
                                          currentErrorHandler);
  NBaseTipWindow* tip = cls.Create(nullptr, parent, WS_CHILD, 0, 0, x, y, CW_USEDEFAULT, CW_USEDEFAULT, currentProgram);
  if (!tip) return nullptr;
  HWND h = tip->GetHWND();
  // SendMessage returns after the message is handled, so text has to live only for this call. The
  // window may be destroyed meanwhile, so the saved handle is tested before tip is returned.
  SendMessageA(h, WM_USER, reinterpret_cast<WPARAM>(text), style);
  if (!IsWindow(h)) return nullptr;
  SetWindowPos(h, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
  return tip;
}

bool NBaseTipWindow::SetTip(const char* t, int s) {
  if (!t || s < 0) throw NCommon::NError(errSetTip, "winbasetipwindow");
  text.Assign(t);
  style = s;
  HWND h = GetHWND();
  SIZE size = {0, 0};
  HDC dc = GetDC(h);
  GetTextExtentPoint32A(dc, text.Text(), text.Length(), &size);
  ReleaseDC(h, dc);
  RECT pr = {0, 0, 0, 0};
  HWND parent = GetParent(h);
  if (parent) GetClientRect(parent, &pr);
  int x = 0, y = 0;
  GetPosition(x, y);
  // Keeps the right edge inside the parent. With a parent 200 wide, text 50 wide and x = 170, 170
  // + 52 exceeds 200 and x becomes 148.
  if (x + size.cx + 2 > pr.right) x = pr.right - (size.cx + 2);
  y -= size.cy;
  SetWindowPos(h, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  SetWindowPos(h, nullptr, 0, 0, size.cx + 2, size.cy + 2, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Windows also sends WM_MOUSEMOVE when the mouse has not moved, for example after a window
  // appears. WmMouseMove ignores those by comparing with this position.
  GetCursorPos(&cursor);
  return true;
}

bool NBaseTipWindow::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam, int* result) {
  // Another window took the mouse: the tip would never hear it again.
  if (msg == WM_CAPTURECHANGED && !closing && reinterpret_cast<HWND>(lParam) != hWnd) {
    if (result) *result = 0;
    closing = true;
    Destroy();
    return true;
  }
  return NProcedWindow::WindowProc(msg, wParam, lParam, result);
}

void NBaseTipWindow::Close() {
  // Must be set before ReleaseCapture, which sends WM_CAPTURECHANGED at once. Without the flag
  // WindowProc would destroy the window while the caller still needs it to find the parent.
  closing = true;
  ReleaseCapture();
}

bool NBaseTipWindow::ForwardToParent(UINT msg, WPARAM wParam) {
  Close();
  HWND parent = GetParent(GetHWND());
  POINT p = {0, 0};
  GetCursorPos(&p);
  if (parent) {
    ScreenToClient(parent, &p);
    // Posted, not sent, so the parent handles the event after the tip is destroyed. The point is
    // in the parent's client coordinates by now.
    PostMessageA(parent, msg, wParam, MAKELPARAM(p.x, p.y));
  }
  Destroy();
  return true;
}

bool NBaseTipWindow::WmMouseMove(WPARAM wParam, LPARAM lParam) {
  POINT p = {0, 0};
  GetCursorPos(&p);
  if (p.x == cursor.x && p.y == cursor.y) return true;
  Close();
  HWND parent = GetParent(GetHWND());
  if (parent) {
    ScreenToClient(parent, &p);
    PostMessageA(parent, WM_MOUSEMOVE, wParam, MAKELPARAM(p.x, p.y));
  }
  Destroy();
  return true;
}

bool NBaseTipWindow::WmPaint(WPARAM wParam, LPARAM lParam) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(GetHWND(), &ps);
  HBRUSH brush = CreateSolidBrush(RGB(127, 255, 0));
  HGDIOBJ old = SelectObject(dc, brush);
  // Other styles draw nothing, but BeginPaint and EndPaint still have to run, or Windows would
  // keep sending WM_PAINT.
  if (style == 0) {
    int w = 0, h = 0;
    GetClientSize(w, h);
    Rectangle(dc, 0, 0, w, h);
    SetBkMode(dc, TRANSPARENT);
    TextOutA(dc, 0, 0, text.Text(), text.Length());
  }
  // A brush cannot be deleted while it is selected into a context, so the old one goes back first.
  SelectObject(dc, old);
  DeleteObject(brush);
  EndPaint(GetHWND(), &ps);
  return true;
}
