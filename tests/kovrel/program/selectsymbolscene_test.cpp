// kovrel.exe on a sheet with two placed symbols and a wire: the commands on a
// selected component by the selection (probe states), the plug-in tools under
// the symbol's path, and dialogs 48 and 68 worked to the saved file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "graphscenario.h"

namespace {

// The placed symbols of a saved sheet, in order.
struct Placed : DBaseIterator<DBasePic> {
  // Borrowed pointers in visiting order: they stay usable only while the project walked over is
  // alive.
  std::vector<DSymImpPic*> found;
  bool operator()(DBasePic* o) override {
    // The type is tested before the static_cast, so the wire of the sheet is passed over and not
    // misread as a symbol.
    if (o->GetObjType() == otSymImp) found.push_back(static_cast<DSymImpPic*>(o));
    return true;
  }
};

// "SYM" placed at (0,0) with part P1 and "R=1", and at (3000,0); the wire
// (0,2000)-(3000,2000) in net N1; parts P1 and P2.
std::string Fixture() {
  DProjectPic project(kovscenario::UserName().c_str(), false);
  DSheetPic* sheet = new DSheetPic("Лист", "");
  project.Insert(sheet);
  DLineProp prop(0, 0, 0);
  DSymbolPic* symbol = new DSymbolPic("SYM", "");
  symbol->originSet = 1;
  project.Insert(symbol);
  symbol->SetNumSection(1);
  // The symbol's only line runs from (0,0) to (0,500), so the tests click its middle: (0,250) for
  // the first placement, (3000,250) for the second.
  symbol->Insert(new DLinePic(DPoint(0, 0), DPoint(0, 500), prop));
  DPrtPic* p1 = new DPrtPic("P1", "");
  project.Insert(p1);
  project.Insert(new DPrtPic("P2", ""));
  DSymImpProp placement;
  placement.angle = DAngle(0);
  placement.mirror = 0;
  // Only this first placement carries parameters, and both are given P1. P2 stays unplaced, so
  // finding it in a saved symbol proves that the dialog changed the part.
  sheet->Insert(new DSymImpPic(DPoint(0, 0), placement, "COMP", symbol, p1, "R=1"));
  sheet->Insert(new DSymImpPic(DPoint(3000, 0), placement, "COMP", symbol, p1, ""));
  sheet->CreateNet("N1")->Insert(new DWirePic(DPoint(0, 2000), DPoint(3000, 2000), prop));
  return kovscenario::FileBytes(project);
}

// Empty parts between two separators are kept, so "a||b" gives three entries and list positions
// stay right. A separator at the end adds nothing, and an empty text gives an empty list.
std::vector<std::string> Split(const std::string& text, char by) {
  std::vector<std::string> out;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, by)) out.push_back(part);
  return out;
}

// Each test drives its own program, started on a fresh fixture sheet under the test's name. The
// helpers read the first symbol back from a saved file, so the tests compare what was stored and
// not only what the dialogs show.
class SelectSymbolScene : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed assertion here keeps the test body from running, while TearDown still runs.
    ASSERT_TRUE(s.Start());
    ASSERT_TRUE(s.Show("Лист"));
  }
  // The tests here don't close the program themselves. This runs after a failed assertion too,
  // when a dialog may still be open.
  void TearDown() override { s.d.Kill(); }

  // The answer lists the three commands in the order asked: hand numbering (175), parameters and
  // part (176), then the component tool (219).
  std::string States() { return s.Request("graphstates 175 176 219"); }
  // Designator, parameters and part of the first placed symbol as saved.
  std::string SavedFirst() {
    std::unique_ptr<kovscenario::Saved> saved = s.Save();
    // A failed save gives a readable text that matches no expected value, so the comparison fails
    // with its reason and no null is followed.
    return saved ? First(saved->project) : "not saved";
  }
  // The same of the fixture as written.
  static std::string FixtureFirst() {
    // The designator is not set by the fixture code, so the tests read it from the fixture parsed
    // back, in the same form as SavedFirst gives.
    char dir[MAX_PATH];
    GetTempPathA(sizeof dir, dir);
    std::string path = std::string(dir) + "kov_select_fixture.kvp";
    {
      // The inner block closes the stream, which flushes the bytes to disk before the file is
      // parsed.
      std::ofstream out(path, std::ios::binary);
      out << Fixture();
    }
    std::string first;
    {
      kovscenario::Saved parsed(path);
      // First returns a string of its own, so the result outlives the parsed project, which is
      // gone before the file is deleted.
      first = First(parsed.project);
    }
    DeleteFileA(path.c_str());
    return first;
  }
  static std::string First(DProjectPic& project) {
    if (project.sheets.Count() != 1) return "no sheet";
    Placed placed;
    project.sheets[0]->ForEach(placed);
    if (placed.found.empty()) return "no symbol";
    DSymImpPic* first = placed.found[0];
    NCommon::NConstString<3> prefix;
    int number = 0, section = 0;
    // The text reads like "VD 42 2 R=1 P1": prefix, number, section, parameters, part. A symbol
    // without a package ends in "-".
    first->GetIdentInfo(prefix, number, section);
    return std::string(prefix.Text()) + " " + std::to_string(number) + " " + std::to_string(section) + " " +
           first->param.Text() + " " + (first->package ? first->package->GetName() : "-");
  }
  // Opens the command's dialog and waits for it.
  HWND Open(int command, const char* caption) {
    // The command is posted, so this call can go on to wait for the dialog that it opens.
    s.d.PostCommand(command);
    return s.d.WaitDialog(caption);
  }
  // Walks the open browser through the entries named, one click each.
  bool Walk(HWND browser, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
      // Reset for each name, so a row found for the step before can't be clicked again.
      int row = -1;
      if (!kovtest::WaitFor([&] {
            // The entries are the fourth tab-separated field, themselves split by "|". A shorter
            // answer counts as an empty list and is asked for again, since the list changes after
            // a click. If a name is listed twice, its last row is taken.
            std::vector<std::string> f = Split(s.Request("browserlist"), '\t');
            std::vector<std::string> listed = f.size() > 3 ? Split(f[3], '|') : std::vector<std::string>{};
            for (size_t i = 0; i < listed.size(); ++i)
              if (listed[i] == name) row = static_cast<int>(i);
            return row >= 0;
          }))
        return false;
      // Rows are taken as 22 pixels high and hit in the middle: row 2 gives y = 2 * 22 + 11 = 55,
      // counted from the top of the list.
      LPARAM at = MAKELPARAM(40, row * 22 + 11);
      PostMessageA(GetDlgItem(browser, 572), WM_LBUTTONDOWN, MK_LBUTTON, at);
      PostMessageA(GetDlgItem(browser, 572), WM_LBUTTONUP, 0, at);
    }
    return true;
  }

  // Must stay declared before s: members are initialized in the order of declaration, and s is
  // built from this name.
  std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  kovscenario::GraphScene s{name, Fixture()};
};

TEST_F(SelectSymbolScene, CommandsByTheSelectionAndTheComponentTools) {
  EXPECT_EQ(States(), "0 0 0");
  s.Click(0, 250);
  EXPECT_EQ(s.Request("selectcount"), "1");
  EXPECT_EQ(States(), "1 1 1");
  EXPECT_EQ(s.Request("selectbar"), "11");
  s.Post(WM_KEYDOWN, VK_SHIFT, 1);
  s.Click(3000, 250, MK_SHIFT);
  // The top two bits of the last argument mark a key release, as Windows sends it: the key was
  // down and is going up.
  s.Post(WM_KEYUP, VK_SHIFT, 0xC0000001);
  EXPECT_EQ(s.Request("selectcount"), "2");
  // With two symbols selected the two dialogs are off, as they work on one component, but the tool
  // command stays on.
  EXPECT_EQ(States(), "0 0 1");
  ASSERT_EQ(s.Request("selecttool 1"), "ok");
  s.Command(219);
  EXPECT_EQ(s.Request("selecttoollog"), "\\tools\\sheet\\select\\SYM\t2\t13\n");
  s.Click(1500, 2000);
  EXPECT_EQ(s.Request("selectcount"), "1");
  // A lone wire turns all three commands off. The tool command is sent all the same, and the
  // unchanged log shows that the tool did not run a second time.
  EXPECT_EQ(States(), "0 0 0");
  s.Command(219);
  EXPECT_EQ(s.Request("selecttoollog"), "\\tools\\sheet\\select\\SYM\t2\t13\n");
  // The ruler runs over the select mode.
  s.Click(0, 250);
  s.Command(208);
  EXPECT_EQ(States(), "0 0 0");
  s.d.Screenshot(s.d.MainWindow(), "selected_symbol");
}

TEST_F(SelectSymbolScene, HandNumberingIsSavedAndUndone) {
  // Taken from the fixture and not from the running program, so the undo is compared with the
  // state before any edit.
  std::string before = FixtureFirst();
  s.Click(0, 250);
  HWND dialog = Open(175, "Ручная нумерация");
  ASSERT_TRUE(dialog);
  SetDlgItemTextA(dialog, 529, "VD");
  SetDlgItemTextA(dialog, 407, "42");
  SetDlgItemTextA(dialog, 429, "2");
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(s.d.WaitGone(dialog));
  EXPECT_EQ(SavedFirst(), "VD 42 2 R=1 P1");
  s.Command(215);
  // SavedFirst saves again, so the undo is checked in the file too.
  EXPECT_EQ(SavedFirst(), before);
}

TEST_F(SelectSymbolScene, ParametersAndABrowsedPart) {
  s.Click(0, 250);
  HWND dialog = Open(176, "Параметры и корпус");
  ASSERT_TRUE(dialog);
  SetDlgItemTextA(dialog, 449, "R=2");
  // 0x0111 is WM_COMMAND. It is posted because the browser opens over this dialog and the test has
  // to work it next.
  PostMessageA(dialog, 0x0111, 427, 0);
  HWND browser = s.d.WaitDialog("Поиск объектов");
  ASSERT_TRUE(browser);
  // Each click opens the next level. The last one picks the part, and the browser then closes
  // without an OK.
  ASSERT_TRUE(Walk(browser, {"Открытые проекты", s.ProjectPath(), "P2"}));
  ASSERT_TRUE(s.d.WaitGone(browser));
  EXPECT_EQ(kovtest::RemoteText(GetDlgItem(dialog, 414)), "P2");
  s.d.Screenshot(dialog, "symparam_browsed");
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  ASSERT_TRUE(s.d.WaitGone(dialog));
  std::string before = FixtureFirst();
  // "R=1 P1" is six characters long. Checking the tail first makes sure that the cut below removes
  // just the parameters and the part, so the designator is still compared unchanged.
  ASSERT_EQ(before.substr(before.size() - 6), "R=1 P1");
  EXPECT_EQ(SavedFirst(), before.substr(0, before.size() - 6) + "R=2 P2");
}

}  // namespace
