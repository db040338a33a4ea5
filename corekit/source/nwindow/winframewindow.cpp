// The main frame: bars and client layout, status strings of menu items, end of the loop.
#include "NFrameWindow.h"

#include "NControlBar.h"
#include "NToolButton.h"

namespace {
// Checks the object and the window behind it, since a window can be destroyed while its object
// still exists.
bool Alive(NWindow* w) { return w && w->IsAttached() && IsWindow(w->hWnd); }

// A missing bar counts as height 0, so the layout needs no special case for it.
int WindowHeight(NWindow* w) {
  if (!Alive(w)) return 0;
  int width = 0, height = 0;
  w->GetWindowSize(width, height);
  return height;
}

// Each T gets one class object, built on first use with the currentProgram and currentErrorHandler
// of that moment; later changes to them do not reach it.
template <class T>
NWindowClass<T>& LibraryClass() {
  // Generated name, arrow cursor, no icon, menu or brush; freed at exit.
  static NWindowClass<T> cls(nullptr, LoadCursorA(nullptr, IDC_ARROW), nullptr, 0, nullptr, 0, currentProgram,
                             currentErrorHandler);
  return cls;
}

template <class T>
T* CreateLibraryChild(NWindow* parent, int id) {
  return LibraryClass<T>().Create("", parent, WS_CHILD | WS_VISIBLE, static_cast<UINT_PTR>(id), 0, CW_USEDEFAULT,
                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, currentProgram);
}
}  // namespace

NFrameWindow::NFrameWindow(HWND h)
    : NProcedWindow(h), topBar(nullptr), bottomBar(nullptr), client(nullptr), exitCode(0), layingOut(false) {}

NFrameWindow::~NFrameWindow() {
  // This only flags the queue, so the children below are still destroyed before the loop sees
  // WM_QUIT with exitCode.
  PostQuitMessage(exitCode);
  if (Alive(topBar)) topBar->Destroy();
  if (Alive(bottomBar)) bottomBar->Destroy();
  if (Alive(client)) client->Destroy();
}

int NFrameWindow::GetTopBarHeight() { return WindowHeight(topBar); }
int NFrameWindow::GetBottomBarHeight() { return WindowHeight(bottomBar); }

// With destroyOld false the old bar is only hidden and can be set again later. A null bar just
// removes the old one.
void NFrameWindow::SetTopBar(NControlBar* bar, bool destroyOld) {
  if (bar == topBar) return;
  if (Alive(topBar)) {
    SetWindowPos(topBar->GetHWND(), nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
    if (destroyOld) topBar->Destroy();
  }
  topBar = bar;
  if (bar) {
    bar->SetSide(2);
    SetWindowPos(bar->GetHWND(), nullptr, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
  }
  WmSize(0, 0);
}

void NFrameWindow::SetBottomBar(NControlBar* bar, bool destroyOld) {
  if (bar == bottomBar) return;
  if (destroyOld && Alive(bottomBar)) bottomBar->Destroy();
  bottomBar = bar;
  if (bar) bar->SetSide(3);
  WmSize(0, 0);
}

void NFrameWindow::SetClient(NWindow* c) {
  if (client && client != c && Alive(client)) client->Destroy();
  client = c;
  LayoutClient();
}

// For a client area of 800 x 600, bars of 30 and 20 and no side widths, the client gets position
// 0, 30 and size 800 x 550.
void NFrameWindow::LayoutClient() {
  if (!client) return;
  int w = 0, h = 0;
  GetClientSize(w, h);
  int t = GetTopBarHeight(), b = GetBottomBarHeight(), l = GetLeftWidth(), r = GetRightWidth();
  SetWindowPos(client->GetHWND(), nullptr, l, t, w - l - r, h - t - b, SWP_NOZORDER);
}

void NFrameWindow::ShowStatusString(int id, NProgram* program) {
  try {
    NResursString s(id, program);
    SetStatusText(s.Text());
  } catch (...) {
  }
}

bool NFrameWindow::WmMenuSelect(WPARAM wParam, LPARAM lParam) {
  // For a popup the low word is a position, not a command id, and separators give 0; neither has a
  // string to load.
  if (!(HIWORD(wParam) & MF_POPUP) && LOWORD(wParam) != 0) ShowStatusString(LOWORD(wParam), currentProgram);
  return true;
}

// The arguments are ignored and the size is read afresh, which lets SetTopBar and SetBottomBar
// pass zeros. layingOut stops a nested call caused by the moves made here. The bars come first
// because LayoutClient reads their heights.
bool NFrameWindow::WmSize(WPARAM wParam, LPARAM lParam) {
  if (layingOut) return true;
  layingOut = true;
  try {
    int w = 0, h = 0;
    GetClientSize(w, h);
    if (Alive(topBar)) topBar->Arrange(w, h);
    if (Alive(bottomBar)) bottomBar->Arrange(w, h);
    LayoutClient();
  } catch (...) {
    // Without this reset one failed layout would block all later ones.
    layingOut = false;
    throw;
  }
  layingOut = false;
  return true;
}

NControlBar* NFrameWindow::CreateControlBar(int id) { return CreateLibraryChild<NControlBar>(this, id); }

NButtonControlWindow* NFrameWindow::CreateButtonControlWindow(NWindow* parent, int id) {
  return CreateLibraryChild<NButtonControlWindow>(parent, id);
}
