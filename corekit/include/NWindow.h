// The window layer: window objects, the message-handler table of NProcedWindow,
// window classes per object class, the error handler that guards every message,
// the program object with its message loop, and the globals that tie them.
#ifndef KOVREL_NWINDOW_H
#define KOVREL_NWINDOW_H

#include <windows.h>

#include <utility>

#include <new>

#include "NDef.h"
#include "NModule.h"
#include "NString.h"
#include "NVector.h"

class NConfig;
class NMarkerWindow;
class NProcedWindow;
class NProgram;

// ---------------------------------------------------------------- NWindow

class NWindow {
 public:
  explicit NWindow(HWND h = nullptr) : hWnd(h) {}
  // Leaves the window alone.
  virtual ~NWindow() {}
  virtual HWND GetHWND();
  virtual bool PreTranslateMessage(MSG* msg) { return false; }

  void Attach(HWND h);
  bool IsAttached() const { return hWnd != nullptr; }
  void Create(const char* className, const char* title, NWindow* parent, DWORD style, UINT_PTR idOrMenu, DWORD exStyle,
              int x, int y, int width, int height, NProgram* program);
  void Destroy();
  void Invalidate(bool erase);
  void GetClientSize(int& width, int& height);
  void GetPosition(int& x, int& y);
  void GetWindowSize(int& width, int& height);

  HWND hWnd;
};

// ---------------------------------------------------------- NProcedWindow

class NProcedWindow : public NWindow {
 public:
  explicit NProcedWindow(HWND h);
  ~NProcedWindow() override;

  virtual int GetCommandState(int id) { return 0; }
  virtual int GetPathMenuId() { return 0; }
  virtual int QueryReserved() { return 0; }
  virtual void SetResult(int value);
  virtual bool WindowProc(UINT msg, WPARAM wParam, LPARAM lParam, int* result);

  virtual bool WmLButtonDblClk(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool WmLButtonDown(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool WmLButtonUp(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool WmMButtonDblClk(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool WmMButtonDown(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool WmMButtonUp(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool WmRButtonDblClk(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool WmRButtonDown(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool WmRButtonUp(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool WmMouseMove(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool MouseReserved(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool WmActivate(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool WmChar(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool WmKeyDown(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool WmKeyUp(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool WmKillFocus(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool WmSetFocus(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool WmClose() { return false; }
  virtual bool WmCommand(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool WmDestroy() { return false; }
  virtual bool WmInitMenu(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool WmInitMenuPopup(WPARAM wParam, LPARAM lParam);
  virtual bool WmMenuSelect(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool WmMove(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool WmSize(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool WmPaint(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool WmTimer(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool WmVScroll(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool WmHScroll(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool WmNotify(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool WmHelp(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool WmUser0(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool WmUser1(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool WmUser2(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool WmUser3(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool WmUser4(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool WmUser5(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool WmUser6(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool WmUser7(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool WmUser8(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool WmUser9(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool WmUser10(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool WmUser11(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool WmUser12(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool WmUser13(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool WmUser14(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool WmUser15(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool WmUser16(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool WmUser17(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool WmUser18(WPARAM wParam, LPARAM lParam) { return false; }
  virtual bool WmUser19(WPARAM wParam, LPARAM lParam) { return false; }
  virtual int WmGetDlgCode() { return 0; }

  // Calls the handler of the message; false for a message without one.
  bool Dispatch(UINT msg, WPARAM wParam, LPARAM lParam);
  void SetToolTip(NMarkerWindow* tip);
  NMarkerWindow* GetToolTip() const { return toolTip; }
  void RelayToolTip(UINT msg, WPARAM wParam, LPARAM lParam);

  NMarkerWindow* toolTip;
  int* result;
};

// ---------------------------------------------------------- NErrorHandler

class NErrorHandler {
 public:
  virtual ~NErrorHandler() {}
  // Calls the window's WindowProc under a guard; an error becomes a message box
  // owned by hwnd and the message counts as handled.
  virtual bool Process(HWND hwnd, NProcedWindow* window, UINT msg, WPARAM wParam, LPARAM lParam, int* result);
};

// Shows an error as the window layer does: "Код ошибки: %d" for a null text,
// "%s : %d" for a text with a code, the text alone for code 0. While a box is
// open for a window no second box is shown for it; a failed paint is validated
// first so that it does not come back at once.
void ShowLayerError(HWND owner, UINT msg, const NCommon::NError& e);
void ShowLayerError(HWND owner, UINT msg, const char* text);
// The same box with its own owner (null for an ownerless box); key names the
// window whose errors it reports.
void ShowErrorBoxFor(HWND key, HWND owner, UINT msg, const char* text);
// The text ShowLayerError shows (buf of at least 300 characters).
void FormatLayerError(char* buf, const NCommon::NError& e);

// ---------------------------------------------------------- NWindowClass<T>

// "NKovWinCls%d" with a counter from 0; valid until the next call.
const char* MakeWindowClassName();
void RegisterWindowClassOf(const char* name, WNDPROC proc, HCURSOR cursor, HICON icon, WORD menuId, HBRUSH brush,
                           UINT style, NProgram* program);

template <class T>
class NWindowClass {
 public:
  NWindowClass(const char* className, HCURSOR cursor, HICON icon, WORD menuId, HBRUSH brush, UINT style,
               NProgram* program, NErrorHandler* handler) {
    errorHandler = handler;
    if (!program) throw NCommon::NError(0, "NWindowClass::NWindowClass не указан модуль");
    if (!handler) throw NCommon::NError(0, "NWindowClass::NWindowClass не указан обработчик ошибок");
    name.Assign(className ? className : MakeWindowClassName());
    RegisterWindowClassOf(name.Text(), &NWindowClass<T>::WndClassProc, cursor, icon, menuId, brush, style, program);
  }
  NWindowClass(const NWindowClass&) = delete;
  NWindowClass& operator=(const NWindowClass&) = delete;

  const char* GetName() const { return name.Text(); }

  // The new window's object, null when the window could not be made.
  T* Create(const char* title, NWindow* parent, DWORD style, UINT_PTR idOrMenu, DWORD exStyle, int x, int y, int width,
            int height, NProgram* program);

  static NKIT_PLUGIN_EXPORT LRESULT CALLBACK WndClassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    try {
      if (msg == WM_CREATE) {
        T* obj = nullptr;
        try {
          obj = new T(hwnd);
        } catch (...) {
          return -1;
        }
        SetWindowLongA(hwnd, 0, reinterpret_cast<LONG>(obj));
        return 0;
      }
      T* obj = reinterpret_cast<T*>(GetWindowLongA(hwnd, 0));
      if (!obj) return DefWindowProcA(hwnd, msg, wParam, lParam);
      int res = 0;
      if (msg == WM_DESTROY) {
        Guarded(hwnd, obj, msg, wParam, lParam, &res);
        SetWindowLongA(hwnd, 0, 0);
        delete obj;
        return 0;
      }
      if (Guarded(hwnd, obj, msg, wParam, lParam, &res)) return res;
      return DefWindowProcA(hwnd, msg, wParam, lParam);
    } catch (...) {
      // Nothing may unwind into the system's frames.
      return 0;
    }
  }

  static NErrorHandler* errorHandler;
  NCommon::NString name;

 private:
  static bool Guarded(HWND hwnd, T* obj, UINT msg, WPARAM wParam, LPARAM lParam, int* res);
};

template <class T>
NErrorHandler* NWindowClass<T>::errorHandler = nullptr;

// Calls handler->Process (or the guarded WindowProc when no handler is known),
// catching whatever a foreign handler lets through.
bool GuardedWindowProc(NErrorHandler* handler, HWND hwnd, NProcedWindow* window, UINT msg, WPARAM wParam, LPARAM lParam,
                       int* res);

template <class T>
bool NWindowClass<T>::Guarded(HWND hwnd, T* obj, UINT msg, WPARAM wParam, LPARAM lParam, int* res) {
  return GuardedWindowProc(errorHandler, hwnd, obj, msg, wParam, lParam, res);
}

// ---------------------------------------------------------- NProgram

class NProgram : public NModule {
 public:
  NProgram(HINSTANCE h, int nCmdShow, const char* cmdLine);
  ~NProgram() override;
  NProgram(const NProgram&) = delete;
  NProgram& operator=(const NProgram&) = delete;

  virtual bool InitInstance();
  int Run();
  NProcedWindow* GetMainWnd();
  bool HasMainWnd() const { return mainWindow != nullptr; }
  void SetMainWnd(NProcedWindow* w) { mainWindow = w; }
  const char* GetCmdLine() const { return cmdLine; }
  int GetCmdShow() const { return nCmdShow; }

  int nCmdShow;
  const char* cmdLine;
  NProcedWindow* mainWindow;
};

template <class T>
inline T* NWindowClass<T>::Create(const char* title, NWindow* parent, DWORD style, UINT_PTR idOrMenu, DWORD exStyle,
                                  int x, int y, int width, int height, NProgram* program) {
  HWND h =
      CreateWindowExA(exStyle, name.Text(), title, style, x, y, width, height, parent ? parent->GetHWND() : nullptr,
                      reinterpret_cast<HMENU>(idOrMenu), program ? program->GetInstance() : nullptr, nullptr);
  if (!h) return nullptr;
  return reinterpret_cast<T*>(GetWindowLongA(h, 0));
}

// ---------------------------------------------------------- globals

// Windows that see each queued message before it is translated (not owned).
extern NCommon::NPointerVector<NWindow> preTranslateList;
// Windows repainted together when command states change (not owned).
extern NCommon::NPointerVector<NWindow> buttonWindowList;

// Index of the first window of the list that takes the message, -1 when none.
int PreTranslateInList(NCommon::NPointerVector<NWindow>& list, MSG* msg);
void RegisterButtonWindow(NWindow* w);
void UnregisterButtonWindow(NWindow* w);
void RefreshButtonWindows();

extern NProgram* applicationProgram;
extern NProgram* currentProgram;
extern NErrorHandler* currentErrorHandler;
extern NConfig* currentConfig;
// "Ошибка!", "Внимание!", "Сообщение!".
extern const char* const messageCaptions[3];

#endif
