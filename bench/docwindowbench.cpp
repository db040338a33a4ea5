// Benchmark of typing in the text-document window (a program, not a test; CI
// does not run it; cross build only, run under Wine):
//
//   wine kovrel_docwindowbench.exe [KEYS]
//
// Documents of 50 and 400 pages (rows of four lines, six a page), laid out
// whole; then KEYS times (default 30) a character typed on page 1 until the
// window has laid out the caret's page and painted: the median milliseconds of
// each, and their ratio last. The target is a ratio of at most 1.5: the pages
// after the caret's wait for the posted layout.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "KovObj.h"
#include "NWindow.h"
#include "rwindow.h"
#include "userconfig.h"
#include "winbench.h"

namespace {

using kovbench::Now;
using kovbench::Pump;

std::string Body(int pages) {
  std::string text(4, '\0');
  text += "<a5>Б.001<c115lt><r><c70lt><r><c23lt><r><c23lt><r><c23lt><r><c23lt><r><c23lt><s>";
  for (int r = 0; r < pages * 6; ++r) text += "1<c20ct>x<el>x<el>x<el>y<c110lt><c10ct>z<c45lt><r>";
  return text + "<p>";
}

double MedianKey(NWindowClass<WDocWindow>& cls, NProgram& program, int pages, int keys, int* laidOut) {
  DProjectPic project("bench", false);
  DTextDocPic* doc = new DTextDocPic("Документ", "");
  std::string body = Body(pages);
  doc->content.Write(body.data(), static_cast<int>(body.size()));
  doc->content.Seek(0, 0);
  project.Insert(doc);
  WDocWindow* w =
      cls.Create("", nullptr, WS_POPUP | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL, 0, 0, 0, 0, 900, 1000, &program);
  if (!w) return -1;
  HWND h = w->GetHWND();
  SendMessageA(h, WM_COMMAND, CM_SETOBJECT, reinterpret_cast<LPARAM>(doc));
  SetFocus(h);
  std::vector<double> times;
  for (int i = 0; i < keys; ++i) {
    UpdateWindow(h);
    while (!w->LaidOut()) Pump();
    Pump();
    double start = Now();
    SendMessageA(h, WM_CHAR, 'a', 1);
    UpdateWindow(h);
    GdiFlush();
    times.push_back(Now() - start);
  }
  while (!w->LaidOut()) Pump();
  *laidOut = w->pages.Count();
  DestroyWindow(h);
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  int keys = argc > 1 ? std::atoi(argv[1]) : 30;
  if (keys < 1) keys = 1;
  NProgram program(GetModuleHandleA(nullptr), SW_SHOW, "");
  UserConfig profile("");
  profile.SetDefaults();
  UserConfig::current = &profile;
  NWindowClass<WDocWindow> cls(nullptr, nullptr, nullptr, 0, nullptr, 0, &program, currentErrorHandler);
  int small = 0, large = 0;
  double smallMs = MedianKey(cls, program, 50, keys, &small);
  double largeMs = MedianKey(cls, program, 400, keys, &large);
  std::printf("key on page 1, median of %d: %d pages %.2f ms\n", keys, small, smallMs);
  std::printf("key on page 1, median of %d: %d pages %.2f ms\n", keys, large, largeMs);
  std::printf("ratio %.2f (target <= 1.5)\n", smallMs > 0 ? largeMs / smallMs : 0.0);
  UserConfig::current = nullptr;
  return 0;
}
