// WPrintJob: one print job on a print target, shared by every printout: the
// document name, the modeless progress dialog 76 with its page counter, the
// frame disabled while it runs (no document may close under it), the
// continue flag its Cancel clears and the abort procedure that reads it. One
// job runs at a time, on the GUI thread.
#ifndef KOVREL_REPORTS_WIN_WPRINTJOB_H
#define KOVREL_REPORTS_WIN_WPRINTJOB_H

#include <windows.h>

#include "kovdef.h"

class NWindow;
class WPrintTarget;

class KOV_EXPORT WPrintJob {
 public:
  enum { progressId = 76, counterId = 418 };

  // The progress dialog while a job runs, else null.
  static HWND progress;
  // 1 while printing, 0 after Cancel.
  static int continueFlag;
  // What the last page call answered.
  static int lastResult;

  // Without the dialog: go on. Else every waiting message is handled (the
  // dialog's through IsDialogMessage) and the continue flag answered.
  static BOOL CALLBACK AbortProc(HDC dc, int error);

  // owner: the window the dialog belongs to; its top window is disabled.
  WPrintJob(WPrintTarget* target, NWindow* owner);
  WPrintJob(const WPrintJob&) = delete;
  WPrintJob& operator=(const WPrintJob&) = delete;
  // A job not finished is aborted; the frame comes back either way.
  ~WPrintJob();

  // Starts the document and shows the dialog; false when the device refused.
  bool Start(const char* name);
  // Before each page: messages handled, the continue flag answered.
  bool GoOn();
  void ShowPage(int n);
  // A failing call shows the system's text for the last error and the job goes on.
  void StartPage();
  void EndPage();
  // EndDoc, or AbortDoc after Cancel.
  void Finish();
  // Ends the job with AbortDoc (a page that could not be made).
  void Abort();

  static void ReportLastError();

 private:
  void Check(int result);
  void Close();

  WPrintTarget* target;
  HWND top;
  bool started;
};

#endif
