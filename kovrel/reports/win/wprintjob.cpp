/*
 * Runs a print job from start to end. Start opens the document, then shows the progress dialog and
 * disables the owner's top window; GoOn, ShowPage, StartPage and EndPage follow for each page, and
 * Finish or Abort closes the job. The dialog handle and the continue flag are static because
 * AbortProc and the dialog procedure receive no job pointer, so a second job would overwrite the
 * state of the first.
 */
#include "wprintjob.h"

#include <cstdio>

#include "NWindow.h"
#include "wprinttarget.h"

HWND WPrintJob::progress = nullptr;
int WPrintJob::continueFlag = 1;
int WPrintJob::lastResult = 0;

namespace {

// Any command (its Cancel button) stops the job; nothing here can throw.
INT_PTR CALLBACK ProgressProc(HWND, UINT msg, WPARAM, LPARAM) {
  if (msg == WM_INITDIALOG) return TRUE;
  if (msg == WM_COMMAND) {
    WPrintJob::continueFlag = 0;
    return TRUE;
  }
  return FALSE;
}

}  // namespace

BOOL CALLBACK WPrintJob::AbortProc(HDC, int) {
  // No dialog means no Cancel button: messages stay queued and the answer is TRUE whatever
  // continueFlag holds.
  if (!progress) return TRUE;
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (progress && IsDialogMessageA(progress, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return continueFlag != 0;
}

WPrintJob::WPrintJob(WPrintTarget* target, NWindow* owner) : target(target), top(nullptr), started(false) {
  continueFlag = 1;
  lastResult = 0;
  progress = nullptr;
  HWND window = owner ? owner->GetHWND() : nullptr;
  top = window ? GetAncestor(window, GA_ROOT) : nullptr;
}

WPrintJob::~WPrintJob() {
  if (started) target->AbortDoc();
  Close();
}

void WPrintJob::Close() {
  // The frame is enabled before the dialog is destroyed; with its owner still disabled, Windows
  // could activate another program's window instead.
  if (top) EnableWindow(top, TRUE);
  top = nullptr;
  if (progress) DestroyWindow(progress);
  progress = nullptr;
}

bool WPrintJob::Start(const char* name) {
  if (target->StartDoc(name) <= 0) {
    ReportLastError();
    return false;
  }
  started = true;
  HINSTANCE instance = currentProgram ? currentProgram->GetInstance() : GetModuleHandleA(nullptr);
  progress = CreateDialogParamA(instance, MAKEINTRESOURCEA(progressId), top, ProgressProc, 0);
  if (progress) ShowWindow(progress, SW_SHOW);
  if (top) EnableWindow(top, FALSE);
  return true;
}

bool WPrintJob::GoOn() { return AbortProc(nullptr, 0) != 0; }

void WPrintJob::ShowPage(int n) {
  if (!progress) return;
  char text[64];
  std::snprintf(text, sizeof text, "Печатается стр. %d ...", n);
  SetDlgItemTextA(progress, counterId, text);
}

void WPrintJob::ReportLastError() {
  char* text = nullptr;
  // With ALLOCATE_BUFFER the system stores a new buffer's address in text, hence the cast and the
  // LocalFree; on failure text stays null.
  FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                 GetLastError(), 0, reinterpret_cast<char*>(&text), 0, nullptr);
  MessageBoxA(progress, text ? text : "", "GetLastError", MB_OK | MB_ICONINFORMATION);
  if (text) LocalFree(text);
}

void WPrintJob::Check(int result) {
  lastResult = result;
  if (result <= 0) ReportLastError();
}

void WPrintJob::StartPage() { Check(target->StartPage()); }

void WPrintJob::EndPage() { Check(target->EndPage()); }

void WPrintJob::Finish() {
  if (!started) return;
  // Cleared before the end call, so the destructor does not abort a document already ended.
  started = false;
  if (continueFlag)
    target->EndDoc();
  else
    target->AbortDoc();
  Close();
}

void WPrintJob::Abort() {
  if (!started) return;
  started = false;
  target->AbortDoc();
  Close();
}
