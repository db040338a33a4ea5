// kovrel.exe: the program object, the rich-edit library for the whole run, the loop.
#include <windows.h>
#include <commctrl.h>

#include "NModule.h"
#include "wprogram.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR cmdLine, int cmdShow) {
  int code = 0;
  try {
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&icc);
    WProgram program(instance, cmdShow, cmdLine);
    NLibrary richEdit("RICHED32.DLL");
    code = program.Run();
  } catch (const NCommon::NError& e) {
    MessageBoxA(nullptr, e.text ? e.text : "", messageCaptions[0], MB_OK);
  } catch (...) {
    // Nothing else may leave: the i686 unwinder cannot pass the system's frames.
    MessageBoxA(nullptr, "Неизвестная ошибка", messageCaptions[0], MB_OK);
  }
  // Every window, file and plug-in of ours is closed by now. ExitProcess can hang for good
  // in a system library's detach (seen under Wine after the file dialogs), so the process
  // ends here.
  TerminateProcess(GetCurrentProcess(), static_cast<UINT>(code));
  return code;
}
