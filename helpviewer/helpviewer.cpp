// The help library's play-file operation. Playing a demonstration is not part of
// this library: it says so plainly, naming the file, instead of pretending.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "NWindow.h"

namespace {
char lastFile[260];
}

extern "C" {

__declspec(dllexport) void NShowPlayFile(const char* file, NWindow* viewer) {
  std::snprintf(lastFile, sizeof lastFile, "%s", file ? file : "");
  char text[600];
  DWORD attributes = GetFileAttributesA(lastFile);
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
    std::snprintf(text, sizeof text, "Не найден файл демонстрации \"%s\".", lastFile);
  else
    std::snprintf(text, sizeof text,
                  "Демонстрация \"%s\" не может быть показана: эта справочная система не проигрывает демонстрации.",
                  lastFile);
  MessageBoxA(viewer ? viewer->hWnd : nullptr, text, "Сообщение!", MB_OK | MB_ICONINFORMATION);
}

// The file of the last play-file request ("" before the first).
__declspec(dllexport) const char* NHelpViewerLastPlayFile() { return lastFile; }
}
