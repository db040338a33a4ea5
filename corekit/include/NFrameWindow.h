// NFrameWindow: the main window of a program: bars at the top and bottom, one
// client window filling the rest; destroying it ends the message loop.
#ifndef KOVREL_NFRAMEWINDOW_H
#define KOVREL_NFRAMEWINDOW_H

#include "NWindow.h"

class NButtonControlWindow;
class NControlBar;

class NFrameWindow : public NProcedWindow {
 public:
  explicit NFrameWindow(HWND h);
  // Posts WM_QUIT with the exit code and destroys the bars and the client window.
  ~NFrameWindow() override;

  virtual void Setup() {}
  virtual int GetTopBarHeight();
  virtual int GetBottomBarHeight();
  virtual int GetLeftWidth() { return 0; }
  virtual int GetRightWidth() { return 0; }
  virtual void SetStatusText(const char* text) {}
  bool WmMenuSelect(WPARAM wParam, LPARAM lParam) override;
  bool WmSize(WPARAM wParam, LPARAM lParam) override;

  void SetTopBar(NControlBar* bar, bool destroyOld);
  void SetBottomBar(NControlBar* bar, bool destroyOld);
  NControlBar* GetTopBar() const { return topBar; }
  NControlBar* GetBottomBar() const { return bottomBar; }
  void SetClient(NWindow* client);
  NWindow* GetClient() const { return client; }
  void LayoutClient();
  void ShowStatusString(int id, NProgram* program);

  // Child windows of the library's own classes (registered on first use).
  NControlBar* CreateControlBar(int id);
  NButtonControlWindow* CreateButtonControlWindow(NWindow* parent, int id);

  NControlBar* topBar;
  NControlBar* bottomBar;
  NWindow* client;
  int exitCode;

 private:
  bool layingOut;  // a bar's own WM_SIZE during the layout starts no second one
};

#endif
