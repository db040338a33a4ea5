// The program object, its message loop and the globals of the window layer.
#include "NFrameWindow.h"
#include "NWindow.h"

using NCommon::NError;

// Holds the globals that the window layer shares and runs the program from its first window to its
// exit code. Constructing an NProgram makes it both the application and the current program and
// creates the error handler. Run then calls InitInstance and loops over messages until the program
// quits.
NProgram* applicationProgram = nullptr;
NProgram* currentProgram = nullptr;
NErrorHandler* currentErrorHandler = nullptr;
NConfig* currentConfig = nullptr;
const char* const messageCaptions[3] = {"Ошибка!", "Внимание!", "Сообщение!"};

NProgram::NProgram(HINSTANCE h, int nCmdShow, const char* cmdLine)
    : NModule(h), nCmdShow(nCmdShow), cmdLine(cmdLine), mainWindow(nullptr) {
  applicationProgram = this;
  currentProgram = this;
  currentErrorHandler = new NErrorHandler;
}

NProgram::~NProgram() {
  delete currentErrorHandler;
  currentErrorHandler = nullptr;
  // The globals are cleared only if they still name this object, since another program may have
  // become current meanwhile.
  if (applicationProgram == this) applicationProgram = nullptr;
  if (currentProgram == this) currentProgram = nullptr;
}

NProcedWindow* NProgram::GetMainWnd() {
  // There is no main window until InitInstance has created one.
  if (!mainWindow) throw NError(0, "NProgram::GetMainWnd: Не определено главное окно");
  return mainWindow;
}

bool NProgram::InitInstance() {
  NWindowClass<NFrameWindow> cls(nullptr, LoadCursorA(nullptr, IDC_ARROW), nullptr, 0,
                                 static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)), 0, currentProgram,
                                 currentErrorHandler);
  mainWindow = cls.Create("NWindow", nullptr, WS_OVERLAPPEDWINDOW, 0, 0, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                          CW_USEDEFAULT, currentProgram);
  if (mainWindow) {
    ShowWindow(mainWindow->GetHWND(), nCmdShow);
    UpdateWindow(mainWindow->GetHWND());
  }
  return mainWindow != nullptr;
}

int NProgram::Run() {
  // Without a main window the loop would have nothing to end it, so the program returns 0 at once.
  if (!InitInstance()) return 0;
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0)) {
    // A negative answer means that no entry of the list took the message; one that was taken must
    // not be dispatched a second time.
    if (PreTranslateInList(preTranslateList, &msg) < 0) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
  }
  // The loop ends on the quit message, whose wParam is the exit code.
  return static_cast<int>(msg.wParam);
}
