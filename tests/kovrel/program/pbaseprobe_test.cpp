// kovrel.exe with the probe: the parameter-base and nominal dialogs run through
// the program's exports as a plug-in runs them, driven from outside.
#include <gtest/gtest.h>
#include <windows.h>

#include <sstream>
#include <string>

#include "kovdriver.h"
#include "kovwintest.h"

namespace {

const std::string programDir = KOV_PROGRAM_DIR "/";

kovtest::Scenario WithProbe() { return kovtest::ProbeScenario(programDir + "kovrel.exe"); }

void Key(HWND w, int key) { SendMessageA(w, WM_KEYDOWN, key, 0); }

// Types into the grid's current cell through its in-place editor (id 10).
void Type(HWND grid, const char* text) {
  Key(grid, VK_F2);
  HWND editor = GetDlgItem(grid, 10);
  ASSERT_TRUE(editor);
  SendMessageA(editor, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
  Key(editor, VK_RETURN);
}

std::string Reply(kovtest::ProbeLink& p, int id) {
  std::string reply;
  return p.WaitReply(id, 10000, &reply) ? reply : "no reply";
}

std::string Hex(const std::string& bytes) {
  std::string out;
  char b[3];
  for (unsigned char c : bytes) {
    std::snprintf(b, sizeof b, "%02x", c);
    out += b;
  }
  return out;
}

}  // namespace

TEST(PBaseProbe, BaseAndNominalDialogsRunThroughTheExports) {
  kovtest::Driver d("pbase_probe");
  ASSERT_TRUE(d.Start(WithProbe()));
  ASSERT_TRUE(d.WaitMainWindow());
  kovtest::ProbeLink& p = d.Probe();
  EXPECT_EQ(p.Request("pbase control-null"), "41\twdpbase");

  // A new base: one record typed in, then Ins copies it.
  int id = p.Send("pbase control");
  HWND dialog = d.WaitDialog("Обслуживание базы [Резисторы]");
  ASSERT_TRUE(dialog);
  Sleep(300);
  HWND grid = GetDlgItem(dialog, 602);
  Key(grid, VK_DOWN);
  const char* cells[] = {"R1", "К1", "PKG", "4.7 кОм"};
  for (int c = 0; c < 4; ++c) {
    if (c) Key(grid, VK_RIGHT);
    Type(grid, cells[c]);
  }
  Key(grid, VK_INSERT);
  d.Screenshot(dialog, "wdpbase");
  PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  std::string record(101, '\0');
  record.replace(0, 2, "R1");
  record.replace(20, 2, "К1");
  record.replace(52, 3, "PKG");
  double lo = 4700;
  record.replace(84, 8, std::string(reinterpret_cast<const char*>(&lo), 8));
  EXPECT_EQ(Reply(p, id), "0\t" + Hex(std::string("\xca\0\0\0", 4) + record + record));

  // The component page takes the record picked.
  id = p.Send("pbase select");
  dialog = d.WaitDialog("Резисторы");
  ASSERT_TRUE(dialog);
  Sleep(300);
  d.Screenshot(dialog, "wdnominal");
  // The first record row becomes the pattern.
  SendMessageA(GetDlgItem(dialog, 602), WM_LBUTTONDOWN, 0, MAKELPARAM(40, 2 * 25 + 12));
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  EXPECT_EQ(Reply(p, id), "2\tК1\tNAME=R1\r\nR=4.7 кОм\r\n");

  id = p.Send("pbase nominal A,1;A,2;B,2");
  dialog = d.WaitDialog("Номиналы");
  ASSERT_TRUE(dialog);
  HWND table = GetDlgItem(dialog, 101);
  for (int i = 0; i < 3; ++i) Key(table, VK_DOWN);
  Key(table, VK_UP);
  d.Screenshot(dialog, "wdselectnominal");
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  EXPECT_EQ(Reply(p, id), "1\t1");
  EXPECT_EQ(d.Close(), 0);
}
