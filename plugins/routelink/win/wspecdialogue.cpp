/*
 * Shows a command's texts as lines of a progress window or as message boxes. The window is made by
 * the first line, or by the first box it has to own, and later calls reuse it; a command needing
 * neither shows none. The destructor closes it.
 */
#include "wspecdialogue.h"

#include <new>

#include "NProgram.h"
#include "wdprocess.h"

WSpecDialogue::~WSpecDialogue() {
  // The window deletes its object when it goes.
  if (process && process->hWnd) DestroyWindow(process->hWnd);
}

WDProcess* WSpecDialogue::Open() {
  if (process) return process;
  auto* window = new (std::nothrow) WDProcess;
  if (!window) throw NCommon::NError(__LINE__, "smprepare");
  window->Create(parent, program);
  if (!window->hWnd) {
    delete window;
    throw NCommon::NError(__LINE__, "smprepare");
  }
  // Set only once the window exists: after a failed creation process stays null, and the next call
  // tries again.
  process = window;
  SetWindowPos(process->hWnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
  return process;
}

HWND WSpecDialogue::OwnerOf(Owner owner) {
  if (owner == progress) return Open()->hWnd;
  return parent ? parent->GetHWND() : nullptr;
}

void WSpecDialogue::Log(const char* line) { Open()->Add(line); }

bool WSpecDialogue::Ask(Owner owner, const char* text) {
  return MessageBoxA(OwnerOf(owner), text, "Внимание!", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void WSpecDialogue::Error(Owner owner, const char* text) {
  MessageBoxA(OwnerOf(owner), text, "Ошибка!", MB_OK | MB_ICONERROR);
}
