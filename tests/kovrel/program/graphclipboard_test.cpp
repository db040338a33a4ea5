// kovrel.exe with the probe: the command states of a graphic page with the
// select mode and nothing selected, and paste while this test holds the
// clipboard open: grey, and no error box from the painting.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "kovdriver.h"

namespace {

struct BoxSearch {
  DWORD pid;
  bool found;
};

BOOL CALLBACK FindBox(HWND w, LPARAM lp) {
  auto* s = reinterpret_cast<BoxSearch*>(lp);
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  char cls[16] = {};
  if (pid == s->pid && IsWindowVisible(w) && GetClassNameA(w, cls, sizeof cls) && std::strcmp(cls, "#32770") == 0)
    s->found = true;
  return TRUE;
}

bool ProgramShowsABox(DWORD pid) {
  BoxSearch s{pid, false};
  EnumWindows(FindBox, reinterpret_cast<LPARAM>(&s));
  return s.found;
}

}  // namespace

TEST(KovrelGraphClipboard, SelectModeStatesAndPasteWithTheClipboardHeld) {
  kovtest::Driver d("graphclipboard");
  ASSERT_TRUE(d.Start(kovtest::ProbeScenario(KOV_PROGRAM_DIR "/kovrel.exe")));
  ASSERT_TRUE(d.WaitMainWindow());
  kovtest::ProbeLink& p = d.Probe();
  ASSERT_EQ(p.Request("graphfixture"), "ok");
  // Nothing selected, nothing to undo.
  EXPECT_EQ(p.Request("graphstates 122 123 126 158 127 106 107 109 208 215"), "0 0 0 0 1 3 1 1 1 0");

  // A private block on the clipboard, which this test then keeps open.
  UINT format = RegisterClipboardFormatA("KOVREL_Clipboard");
  HWND own = CreateWindowA("STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  ASSERT_TRUE(OpenClipboard(own));
  EmptyClipboard();
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 4);
  uint32_t mask = 1;
  std::memcpy(GlobalLock(block), &mask, sizeof mask);
  GlobalUnlock(block);
  SetClipboardData(format, block);
  EXPECT_EQ(p.Request("graphstates 124"), "0");
  InvalidateRect(d.MainWindow(), nullptr, TRUE);
  Sleep(300);
  EXPECT_FALSE(ProgramShowsABox(d.ProcessId()));
  EmptyClipboard();
  CloseClipboard();
  DestroyWindow(own);
  d.Kill();  // the fixture left the project modified: closing would ask
}
