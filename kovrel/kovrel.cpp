// kovrel.exe: the program object, the rich-edit library for the whole run, the loop.
#include <windows.h>
#include <commctrl.h>

#include "NModule.h"
#include "wprogram.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR cmdLine, int cmdShow) {
  try {
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&icc);
    WProgram program(instance, cmdShow, cmdLine);
    NLibrary richEdit("RICHED32.DLL");
    return program.Run();
  } catch (const NCommon::NError& e) {
    MessageBoxA(nullptr, e.text ? e.text : "", messageCaptions[0], MB_OK);
  } catch (...) {
    // Nothing else may leave: the i686 unwinder cannot pass the system's frames.
    MessageBoxA(nullptr, "Неизвестная ошибка", messageCaptions[0], MB_OK);
  }
  return 0;
}
