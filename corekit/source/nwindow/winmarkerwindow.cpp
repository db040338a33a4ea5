// NMarkerWindow: the system tooltip control of a window.
#include "NMarkerWindow.h"

#include <commctrl.h>

// Creates a system tooltip control and manages the rectangular areas of owner windows for which it
// shows text. A tool is registered with AddTool, may be moved with SetToolRect and is removed with
// DeleteTool. The control sees mouse traffic only through RelayEvent, which the owner's message
// handling has to call for its messages.
NMarkerWindow::NMarkerWindow(NWindow* owner, NProgram* program) {
  HWND h = CreateWindowExA(WS_EX_TOPMOST, "tooltips_class32", nullptr, TTS_ALWAYSTIP, CW_USEDEFAULT, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, owner ? owner->GetHWND() : nullptr, nullptr,
                           program ? program->GetInstance() : nullptr, nullptr);
  Attach(h);
}

NMarkerWindow::~NMarkerWindow() {
  // The system destroys an owned window along with its owner, so the handle may already be dead
  // here.
  if (hWnd && IsWindow(hWnd)) DestroyWindow(hWnd);
}

namespace {
// The 40-byte form of TOOLINFOA that every system version takes.
TOOLINFOA ToolInfo(NWindow* owner, int toolId) {
  TOOLINFOA ti = {};
  ti.cbSize = 40;
  // Owner window and tool number together identify a tool, so later calls must pass the same pair
  // that AddTool was given.
  ti.hwnd = owner ? owner->GetHWND() : nullptr;
  ti.uId = toolId;
  return ti;
}
}  // namespace

void NMarkerWindow::AddTool(NWindow* owner, const RECT& rect, int textId, int toolId, NProgram* program) {
  TOOLINFOA ti = ToolInfo(owner, toolId);
  // Without flags the number is a plain identifier rather than a window handle, and the control
  // does not subclass the owner.
  ti.uFlags = 0;
  ti.rect = rect;
  ti.hinst = program ? program->GetInstance() : nullptr;
  // The text is given as a string resource number, which the control looks up in hinst.
  ti.lpszText = MAKEINTRESOURCEA(textId);
  SendMessageA(GetHWND(), TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&ti));
}

void NMarkerWindow::DeleteTool(NWindow* owner, int toolId) {
  TOOLINFOA ti = ToolInfo(owner, toolId);
  SendMessageA(GetHWND(), TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&ti));
}

void NMarkerWindow::SetToolRect(NWindow* owner, const RECT& rect, int toolId) {
  TOOLINFOA ti = ToolInfo(owner, toolId);
  ti.rect = rect;
  SendMessageA(GetHWND(), TTM_NEWTOOLRECTA, 0, reinterpret_cast<LPARAM>(&ti));
}

void NMarkerWindow::RelayEvent(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (!hWnd) return;
  MSG m = {};
  m.hwnd = hwnd;
  m.message = msg;
  m.wParam = wParam;
  m.lParam = lParam;
  SendMessageA(hWnd, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&m));
}
