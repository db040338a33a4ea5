// kovrel.exe with the probe: the component editor WDAlias in a window of the
// probe's, worked through its edits and buttons, and the pinout dialog WDPackPin.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kovdriver.h"
#include "kovwintest.h"
#include "projectwriter.h"

namespace {

// Starts kovrel.exe on generated project files, works the component editor and the pinout dialog
// through window messages, and compares the result with the program's own state. The fixture
// writes the files and opens first.kvp; a probe request then opens the editor or dialog under
// test. Edits go in through the controls, while answers come back as tab-separated probe replies,
// so a check covers both what is displayed and what the model holds. The window belongs to another
// process, so effects are mostly polled with WaitFor before exact values are compared.
const std::string programDir = KOV_PROGRAM_DIR "/";
// These numbers go into the records and references of the files and come back in probe replies:
// the copied part LP is reported with type 18.
enum { otSymPin = 6, otSymbol = 14, otAlias = 15, otPrt = 18 };

using kovtest::Split;

std::string Bytes(const kovtest::Bytes& b) { return std::string(b.begin(), b.end()); }

// One number for each section, in section order: {"1", "4"} for pin A becomes 1 under section 1
// and 4 under section 2 of the pinout grid.
kovtest::Bytes Pin(const std::string& name, std::vector<std::string> numbers) {
  kovtest::SymPinRecord p;
  p.pinName = name;
  p.numbers = std::move(numbers);
  return kovtest::Owned(otSymPin, -1, kovtest::SymPin11(p));
}

// First: S1 (2 sections, 3 pins), P1, SX and the component C1 of S1 and P1.
// Second: its own SX and the component C2 of nothing.
std::string Project(bool first) {
  using namespace kovtest;
  ProjectFile11 file;
  if (first) {
    // The record numbers 1 and 2 of S1 and P1 are what the two Ref calls of C1 name below, so they
    // must change together.
    file.lists[listSymbols] = {Owned(otSymbol, 1,
                                     Symbol11(GraphTop11("S1", 1, 1), 2, {},
                                              {Pin("A", {"1", "4"}), Pin("B", {"2", "5"}), Pin("C", {"3", "6"})})),
                               Owned(otSymbol, 3, Symbol11(GraphTop11("SX", 0, 1), 0))};
    file.lists[listParts] = {Owned(otPrt, 2, Prt11(GraphTop11("P1", 1, 1)))};
    file.lists[listAliases] = {Owned(otAlias, -1, Alias11("C1", Ref(otSymbol, 1), Ref(otPrt, 2), "Номинал=1"))};
  } else {
    // SX carries the same name as a symbol of the first project, so a lookup by name has two
    // candidates when both projects are open.
    file.lists[listSymbols] = {Owned(otSymbol, 1, Symbol11(GraphTop11("SX", 0, 1), 0))};
    file.lists[listAliases] = {Owned(otAlias, -1, Alias11("C2", Ref(0, 0), Ref(0, 0), ""))};
  }
  return Bytes(file.Build());
}

// A library of one part.
std::string Library() {
  using namespace kovtest;
  ProjectFile11 file;
  file.lists[listParts] = {Owned(otPrt, 1, Prt11(GraphTop11("LP", 0, 1)))};
  return Bytes(file.Build());
}

using kovtest::WaitFor;

class Editors : public ::testing::Test {
 protected:
  void SetUp() override {
    kovtest::Scenario s = kovtest::ProbeScenario(programDir + "kovrel.exe");
    s.files.insert(s.files.end(), {{"Проекты\\first.kvp", Project(true)},
                                   {"Проекты\\second.kvp", Project(false)},
                                   {"Библиотеки\\lib.kvp", Library()}});
    // Quoted so that a path with spaces stays one argument.
    s.commandLine = "\"" + d.PathOf("Проекты\\first.kvp") + "\"";
    ASSERT_TRUE(d.Start(s));
    ASSERT_TRUE(d.WaitMainWindow());
  }
  void TearDown() override {
    // Dialogs that a failed check left open get command 442, the pinout dialog's close button. It
    // is posted, so the test does not wait for the dialog to handle it.
    for (HWND w : kovtest::TopWindows(d.ProcessId()))
      if (kovtest::RemoteClass(w) == "#32770" && IsWindowVisible(w)) PostMessageA(w, WM_COMMAND, 442, 0);
    // Modified projects are left unsaved.
    Ask("clean");
    EXPECT_EQ(d.Close(), 0);
  }
  std::string Ask(const std::string& request) { return d.Probe().Request(request); }
  // The reply is the window handle in decimal. Text that is no number gives a null handle, so
  // callers test the result with IsWindow.
  HWND OpenAlias(const std::string& args) {
    std::string handle = Ask("alias " + args);
    return reinterpret_cast<HWND>(static_cast<uintptr_t>(std::strtoul(handle.c_str(), nullptr, 10)));
  }
  // Fields as the checks use them: linked symbol, linked part, parameter text, then three flags.
  // The first flag is 0 before the edits are applied and 1 afterwards.
  std::vector<std::string> Info() { return Split(Ask("aliasinfo"), '\t'); }
  // Walks the open browser through the entries named, one click each.
  bool Walk(HWND browser, const std::vector<std::string>& names) {
    // Each click brings a new listing, so every name is polled for before its row is used. True
    // means that the last click was posted, not that it has taken effect; callers wait for the
    // browser to go.
    for (const std::string& name : names) {
      int row = -1;
      if (!WaitFor([&] {
            std::vector<std::string> f = Split(Ask("browserlist"), '\t');
            std::vector<std::string> listed = f.size() > 3 ? Split(f[3], '|') : std::vector<std::string>{};
            for (size_t i = 0; i < listed.size(); ++i)
              if (listed[i] == name) row = static_cast<int>(i);
            return row >= 0;
          }))
        return false;
      // The middle of a 22-pixel row: row 2 gives y = 2 * 22 + 11 = 55. No scroll position is
      // added, so the entry must be on the first screen of the list.
      LPARAM at = MAKELPARAM(40, row * 22 + 11);
      PostMessageA(GetDlgItem(browser, 572), WM_LBUTTONDOWN, MK_LBUTTON, at);
      PostMessageA(GetDlgItem(browser, 572), WM_LBUTTONUP, 0, at);
    }
    return true;
  }

  kovtest::Driver d{::testing::UnitTest::GetInstance()->current_test_info()->name()};
};

}  // namespace

TEST_F(Editors, AliasAppliesLinksAndAnswersTheViewCommands) {
  HWND dlg = OpenAlias("C1 unset");
  ASSERT_TRUE(IsWindow(dlg));
  EXPECT_EQ(Ask("aliasask 3026 C1"), "0");  // nothing edited yet
  EXPECT_EQ(Ask("aliasask 3030 project"), "0");
  EXPECT_EQ(Ask("aliasask 3025 C1"), "0");
  EXPECT_EQ(kovtest::RemoteText(GetDlgItem(dlg, 465)), "S1");
  EXPECT_EQ(kovtest::RemoteText(GetDlgItem(dlg, 414)), "P1");
  EXPECT_EQ(kovtest::RemoteText(GetDlgItem(dlg, 449)), "Номинал=1");
  EXPECT_EQ(Ask("aliasask 3026 alias"), "1");
  EXPECT_EQ(Ask("aliasask 3026 S1"), "0");
  // The same request answered 0 above, so the answers depend on what was asked before; keep the
  // order of these checks.
  EXPECT_EQ(Ask("aliasask 3030 project"), "1");
  EXPECT_EQ(Ask("aliasask 3030 none"), "0");
  d.Screenshot(GetParent(dlg), "dialog75");

  // A part named in the symbol field links no symbol; an empty part field unlinks.
  ASSERT_TRUE(kovtest::SetEditText(dlg, 465, "P1"));
  ASSERT_TRUE(kovtest::SetEditText(dlg, 414, ""));
  ASSERT_TRUE(kovtest::SetEditText(dlg, 449, "Номинал=2"));
  // Typing alone does not touch the alias; the flag is still 0 until OK.
  EXPECT_EQ(Info()[3], "0");
  kovtest::PressButton(dlg, IDOK);
  // The parameter text is the sign that the edits were applied; the whole record is compared after
  // that.
  ASSERT_TRUE(WaitFor([&] { return Info()[2] == "Номинал=2"; }));
  EXPECT_EQ(Info(), (std::vector<std::string>{"", "", "Номинал=2", "1", "0", "0"}));
  // The fields are refilled from the alias, so the refused "P1" disappears from the symbol field.
  EXPECT_EQ(kovtest::RemoteText(GetDlgItem(dlg, 465)), "");
  EXPECT_EQ(kovtest::RemoteText(GetDlgItem(dlg, 414)), "");
  // Escape and 2 leave the page open.
  PostMessageA(dlg, WM_COMMAND, IDCANCEL, 0);
  ASSERT_TRUE(kovtest::SetEditText(dlg, 465, "S1"));
  // No button is pressed here: the command itself takes over the typed S1, and its effect can be
  // read as soon as the reply is in.
  EXPECT_EQ(Ask("aliasask 7501 project"), "0");  // the project's update applies the edits
  EXPECT_EQ(Info()[0], "S1");
  EXPECT_TRUE(IsWindowVisible(dlg));

  // Resized: the buttons keep 10 pixels from the right edge, the edits follow.
  HWND host = GetParent(dlg);
  SetWindowPos(host, nullptr, 0, 0, 700, 420, SWP_NOMOVE | SWP_NOZORDER);
  RECT client;
  GetClientRect(host, &client);
  // The test fits the page to the host's client area itself; the layout is then checked against
  // that same client rectangle.
  SetWindowPos(dlg, nullptr, 0, 0, client.right, client.bottom, SWP_NOZORDER);
  auto at = [&](int id) {
    RECT r;
    GetWindowRect(GetDlgItem(dlg, id), &r);
    // Two points, because the rectangle is converted from screen to page coordinates as its top
    // left and bottom right corners.
    MapWindowPoints(nullptr, dlg, reinterpret_cast<POINT*>(&r), 2);
    return r;
  };
  EXPECT_TRUE(WaitFor([&] { return at(IDHELP).right == client.right - 10; }));
  EXPECT_EQ(at(IDOK).right, client.right - 10);
  // The positions form a chain from the right edge: with a client width of 680 the help button
  // ends at 670, button 475 ends 10 before its left side, and edit 465 ends 10 before button 475.
  EXPECT_EQ(at(475).right, at(IDHELP).left - 10);
  EXPECT_EQ(at(436).right, at(IDOK).left - 10);
  EXPECT_EQ(at(465).right, at(475).left - 10);
  EXPECT_EQ(at(414).right, at(436).left - 10);
  RECT p = at(449);
  // The parameter edit keeps its left margin on the right and at the bottom too: with a left of 10
  // and a width of 680 it ends at 670.
  EXPECT_EQ(p.right, client.right - p.left);
  EXPECT_EQ(p.bottom, client.bottom - p.left);
  d.Screenshot(host, "dialog75wide");

  // Browsing: an open project's symbol, a library's part (its own copy comes in).
  kovtest::PressButton(dlg, 475);
  HWND browser = d.WaitDialog("Поиск объектов");
  ASSERT_TRUE(browser);
  ASSERT_TRUE(Walk(browser, {"Открытые проекты", d.PathOf("Проекты\\first.kvp"), "SX"}));
  ASSERT_TRUE(d.WaitGone(browser));
  EXPECT_EQ(kovtest::RemoteText(GetDlgItem(dlg, 465)), "SX");
  kovtest::PressButton(dlg, 436);
  browser = d.WaitDialog("Поиск объектов");
  ASSERT_TRUE(browser);
  // The browser goes on where the last click left it, so Home comes first to reach the root
  // entries.
  kovtest::PressButton(browser, 573);
  ASSERT_TRUE(Walk(browser, {"Библиотеки", "lib.kvp", "LP"}));
  ASSERT_TRUE(d.WaitGone(browser));
  EXPECT_EQ(kovtest::RemoteText(GetDlgItem(dlg, 414)), "LP");
  // Both links are in the alias without OK: choosing in the browser applies them.
  EXPECT_EQ(Info(), (std::vector<std::string>{"SX", "LP", "Номинал=2", "1", "1", "0"}));
  EXPECT_TRUE(Ask("documents").find("LP\t18\t") != std::string::npos);
  kovtest::PressButton(dlg, IDHELP);
  EXPECT_TRUE(WaitFor([&] { return Ask("helpwindow").find("help\\WDAlias.htm\t1") != std::string::npos; }))
      << Ask("helpwindow");
}

TEST_F(Editors, TheFirstOpenProjectFindsTheNameTheAliasLinksItsOwnCopy) {
  ASSERT_TRUE(d.PostCommand(101));
  ASSERT_TRUE(d.AnswerFileDialog("Открыть файл.", d.PathOf("Проекты\\second.kvp")));
  HWND dlg = nullptr;
  // The editor is asked for again until C2 is there, since the second project may still be
  // loading.
  ASSERT_TRUE(WaitFor([&] {
    dlg = OpenAlias("C2");
    return IsWindow(dlg);
  }));
  ASSERT_TRUE(kovtest::SetEditText(dlg, 465, "SX"));
  kovtest::PressButton(dlg, IDOK);
  ASSERT_TRUE(WaitFor([&] { return Info()[0] == "SX"; }));
  EXPECT_EQ(Info(), (std::vector<std::string>{"SX", "", "", "1", "1", "1"}));
}

TEST_F(Editors, PinoutGridSectionsAndPinNumbers) {
  // Sent without waiting, because the reply comes when the dialog closes; it is collected at the
  // end of the test.
  int reply = d.Probe().Send("packpin S1");
  HWND dlg = d.WaitDialog("Информация о цоколевке");
  ASSERT_TRUE(dlg);
  EXPECT_EQ(kovtest::RemoteText(GetDlgItem(dlg, 416)), "2");
  // The first line is columns and rows: the names column and 2 sections make 3, the header and 3
  // pins make 4.
  EXPECT_EQ(Ask("packgrid"), "3 4\nИмена\tСекция 1\tСекция 2\nA\t1\t4\nB\t2\t5\nC\t3\t6\n");
  d.Screenshot(dlg, "dialog67");
  // Typed in place: a click on the cell, F2, the text, Enter.
  HWND grid = GetDlgItem(dlg, 101);
  // The in-place editor is child 10 of the grid and exists while a cell is edited, so the helper
  // waits for it to appear and then to go. A failed ASSERT leaves the lambda, not the test.
  auto type = [&](int x, int y, const std::string& text) {
    PostMessageA(grid, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    PostMessageA(grid, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    PostMessageA(grid, WM_KEYDOWN, VK_F2, 0);
    HWND editor = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (editor = GetDlgItem(grid, 10)) != nullptr; }));
    ASSERT_TRUE(kovtest::SetRemoteText(editor, text));
    PostMessageA(editor, WM_KEYDOWN, VK_RETURN, 0);
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(editor); }));
  };
  // x = 160 is the middle of section 2, after a 70-pixel names column and a 60-pixel section 1; y
  // = 42 is in the first 25-pixel row below the 30-pixel header.
  type(70 + 60 + 30, 30 + 12, "123456789");     // pin A, section 2
  type(35, 30 + 2 * 25 + 12, "Вывод-длинный");  // the name of pin C
  EXPECT_EQ(Ask("packset 1 0 шапка"), "ok");    // the header row takes nothing
  kovtest::PressButton(dlg, IDOK);
  // Numbers and names are cut to 7 characters: 123456789 becomes 1234567, and the new name of pin
  // C becomes "Вывод-д".
  ASSERT_TRUE(WaitFor([&] { return Ask("packgrid").find("1234567\n") != std::string::npos; }));
  EXPECT_EQ(Ask("packgrid"), "3 4\nИмена\tСекция 1\tСекция 2\nA\t1\t1234567\nB\t2\t5\nВывод-д\t3\t6\n");
  // "Применить" with 0 sections: the names column only, the dialog stays.
  ASSERT_TRUE(kovtest::SetEditText(dlg, 416, "0"));
  kovtest::PressButton(dlg, IDOK);
  ASSERT_TRUE(WaitFor([&] { return Ask("packgrid").substr(0, 4) == "1 4\n"; }));
  EXPECT_EQ(Ask("packgrid"), "1 4\nИмена\nA\nB\nВывод-д\n");
  EXPECT_TRUE(IsWindowVisible(dlg));
  kovtest::PressButton(dlg, IDHELP);
  EXPECT_TRUE(WaitFor([&] { return Ask("helpwindow").find("help\\WDPack.htm\t1") != std::string::npos; }))
      << Ask("helpwindow");
  kovtest::PressButton(dlg, 442);
  std::string closed;
  ASSERT_TRUE(d.Probe().WaitReply(reply, 5000, &closed));
  // "Закрыть" ends with 0; the numbers went with the sections.
  EXPECT_EQ(closed, "0\t0\tA:|B:|Вывод-д:");
}
