// kovrel.exe with the probe: the object browser opened by the probe and worked
// from outside as a user would (clicks and hovers on its list, its buttons and
// combo box), its state read back through the probe.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "kovdriver.h"
#include "kovwintest.h"
#include "projectwriter.h"

namespace {

const std::string programDir = KOV_PROGRAM_DIR "/";
const char* caption = "Поиск объектов";
const int rowHeight = 22;
enum { otSymbol = 14, otAlias = 15, otPrt = 18, otSheet = 19, otTextDoc = 32 };

using kovtest::Split;

std::string Bytes(const kovtest::Bytes& b) { return std::string(b.begin(), b.end()); }

// A library file: symbol S1, part P1, component C1 of both; or just one symbol.
std::string Library(bool full, const std::string& symbol) {
  using namespace kovtest;
  ProjectFile11 file;
  file.remark = "Проект " + symbol;
  file.lists[listSymbols] = {Owned(otSymbol, 1, Symbol11(GraphTop11(symbol, full ? 1 : 0, 1), 0))};
  if (full) {
    file.lists[listParts] = {Owned(otPrt, 2, Prt11(GraphTop11("P1", 1, 1)))};
    file.lists[listAliases] = {Owned(otAlias, -1, Alias11("C1", Ref(otSymbol, 1), Ref(otPrt, 2), "Номинал=1"))};
    // An empty sheet (its four lists and number) and a text document.
    file.lists[listSheets] = {Owned(otSheet, 3, Join({GraphTop11("Лист"), kovtest::Bytes(16, 0), {1, 0, 0, 0}}))};
    file.lists[listTextDocs] = {Owned(otTextDoc, 4, TextDoc11("T1", {1, 2, 3}))};
  }
  return Bytes(file.Build());
}

using kovtest::WaitFor;

struct List {
  std::string path;
  int selected = -1, first = 0;
  std::vector<std::string> names;
};

class Browser : public ::testing::Test {
 protected:
  void SetUp() override {
    kovtest::Scenario s = kovtest::ProbeScenario(programDir + "kovrel.exe");
    s.files.insert(s.files.end(), {{"Библиотеки\\a.kvp", Library(true, "S1")},
                                   {"Библиотеки\\b.kvp", Library(false, "S2")},
                                   {"Проекты\\open.kvp", Library(false, "OS1")},
                                   {"bad.kvp", "abc"}});
    s.commandLine = "\"" + d.PathOf("Проекты\\open.kvp") + "\"";
    ASSERT_TRUE(d.Start(s));
    // The library folder holds only the two files (the program folder ships more).
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA(d.PathOf("Библиотеки\\*.kvp").c_str(), &found);
    for (BOOL more = find != INVALID_HANDLE_VALUE; more; more = FindNextFileA(find, &found))
      if (std::string(found.cFileName) != "a.kvp" && std::string(found.cFileName) != "b.kvp")
        DeleteFileA(d.PathOf("Библиотеки\\" + std::string(found.cFileName)).c_str());
    if (find != INVALID_HANDLE_VALUE) FindClose(find);
    ASSERT_TRUE(d.WaitMainWindow());
  }
  void TearDown() override {
    // A browser left open by a failed check: closed before the program.
    if (dlg && IsWindow(dlg) && IsWindowVisible(dlg)) {
      kovtest::PressButton(dlg, IDCANCEL);
      std::string ignored;
      d.Probe().WaitReply(reply, 5000, &ignored);
    }
    EXPECT_EQ(d.Close(), 0);
  }

  std::string Ask(const std::string& request) { return d.Probe().Request(request); }
  // Opens the browser by the probe; the reply comes when it closes.
  HWND Open(const std::string& request) {
    reply = d.Probe().Send(request);
    dlg = d.WaitDialog(caption);
    list = dlg ? GetDlgItem(dlg, 572) : nullptr;
    return dlg;
  }
  std::string Closed() {
    std::string r;
    EXPECT_TRUE(d.Probe().WaitReply(reply, 10000, &r));
    return r;
  }
  List Now() {
    std::vector<std::string> f = Split(Ask("browserlist"), '\t');
    List l;
    if (f.size() < 4) return l;
    l.path = f[0];
    l.selected = std::atoi(f[1].c_str());
    l.first = std::atoi(f[2].c_str());
    if (!f[3].empty()) l.names = Split(f[3], '|');
    return l;
  }
  bool At(const std::string& path) {
    return WaitFor([&] { return Now().path == path; });
  }
  // The list point of the entry of that name (-1 rows when it is not listed).
  LPARAM PointOf(const std::string& name) {
    List l = Now();
    int row = -1;
    for (size_t i = 0; i < l.names.size(); ++i)
      if (l.names[i] == name) row = static_cast<int>(i) - l.first;
    EXPECT_GE(row, 0) << kovtest::Utf8Of1251(name);
    return MAKELPARAM(40, row * rowHeight + rowHeight / 2);
  }
  void Click(const std::string& name) {
    LPARAM at = PointOf(name);
    PostMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(list, WM_LBUTTONUP, 0, at);
  }
  // Rests the pointer on the entry until the hover delay has selected it.
  void Hover(const std::string& name) {
    PostMessageA(list, WM_MOUSEMOVE, 0, PointOf(name));
    EXPECT_TRUE(WaitFor([&] {
      List l = Now();
      return l.selected >= 0 && l.selected < static_cast<int>(l.names.size()) && l.names[l.selected] == name;
    })) << kovtest::Utf8Of1251(name);
  }
  std::vector<std::string> Pane() { return Split(Ask("browserpane"), '\t'); }
  std::string LibraryPath(const std::string& file) { return d.PathOf("Библиотеки\\") + "\\" + file; }

  kovtest::Driver d{::testing::UnitTest::GetInstance()->current_test_info()->name()};
  int reply = 0;
  HWND dlg = nullptr;
  HWND list = nullptr;
};

}  // namespace

TEST_F(Browser, RootNavigationDescriptionsAndAnUnknownListingCode) {
  ASSERT_TRUE(Open("browser 14 0"));
  ASSERT_TRUE(At("\\"));
  EXPECT_EQ(Now().names,
            (std::vector<std::string>{"probe-root", "Библиотеки", "Открытые проекты", "По категориям", "Файл"}));
  Hover("probe-root");
  EXPECT_EQ(Pane()[2], "<html><body><h1 align=\"center\">Описание не доступно!</h1></body></html>");
  d.Screenshot(dlg, "nodescription");
  Hover("Открытые проекты");
  EXPECT_EQ(Now().selected, 2);
  std::vector<std::string> pane = Pane();
  ASSERT_EQ(pane.size(), 5u);
  EXPECT_EQ(pane[0], "595");
  EXPECT_EQ(pane[2], "<html><h3 align=\"center\">Открытые проекты</h3><p>Выдает список открытых проектов</p></body>");
  d.Screenshot(dlg, "description");

  // Nobody lists "По категориям": back at "\" with the selection it had.
  Click("По категориям");
  ASSERT_TRUE(WaitFor([&] { return kovtest::ListItems(dlg, 594).size() == 2; }));
  List back = Now();
  EXPECT_EQ(back.path, "\\");
  EXPECT_EQ(back.selected, 2);
  EXPECT_EQ(back.first, 0);
  EXPECT_EQ(back.names.size(), 5u);
  EXPECT_EQ(kovtest::ListItems(dlg, 594), (std::vector<std::string>{"\\", "\\По категориям\\"}));
  EXPECT_EQ(Ask("history"), "paths: \\|\\По категориям\\");

  // "\Открытые проекты\" lists the open project by its path.
  Click("Открытые проекты");
  ASSERT_TRUE(At("\\Открытые проекты\\"));
  EXPECT_EQ(Now().names, std::vector<std::string>{d.PathOf("Проекты\\open.kvp")});
  kovtest::PressButton(dlg, 574);
  ASSERT_TRUE(At("\\"));

  // A master answering 7.
  EXPECT_EQ(Ask("listcode 7 \\probe-root\\"), "ok 0");
  Click("probe-root");
  HWND box = d.WaitDialog("Ошибка!");
  ASSERT_TRUE(box);
  EXPECT_EQ(kovtest::StaticTexts(box), "WListBrowser::Navigate: Неверный результат Listing");
  kovtest::PressButton(box, IDOK);
  ASSERT_TRUE(d.WaitGone(box));
  EXPECT_EQ(Ask("listcode 0 \\probe-root\\"), "ok 7");
  kovtest::PressButton(dlg, 573);
  ASSERT_TRUE(WaitFor([&] { return Now().names.size() == 5; }));

  // The combo box: every listed path once, in the order first listed.
  EXPECT_EQ(kovtest::ListItems(dlg, 594),
            (std::vector<std::string>{"\\", "\\По категориям\\", "\\Открытые проекты\\", "\\probe-root\\"}));
  // Help: the dialog's own page.
  kovtest::PressButton(dlg, IDHELP);
  EXPECT_TRUE(WaitFor([&] { return Ask("helpwindow").find("help\\WDSelect.htm\t1") != std::string::npos; }))
      << Ask("helpwindow");
  kovtest::PressButton(dlg, IDCANCEL);
  EXPECT_EQ(Closed(), "0\t\t0\t0\t0\t0\t");
}

TEST_F(Browser, HistoryOfFiveAndChoosingALibrarySymbol) {
  EXPECT_EQ(Ask("ownhistory 5 \\Библиотеки\\"), "ok");
  // An empty history starts at its start path.
  ASSERT_TRUE(Open("browser 14 0 own"));
  ASSERT_TRUE(At("\\Библиотеки\\"));
  EXPECT_EQ(Now().names, (std::vector<std::string>{"a.kvp", "b.kvp"}));
  Click("a.kvp");  // 1
  ASSERT_TRUE(At("\\Библиотеки\\a.kvp\\"));
  EXPECT_EQ(Now().names, std::vector<std::string>{"S1"});  // only the symbols
  kovtest::PressButton(dlg, 573);                          // 2: Home
  ASSERT_TRUE(At("\\Библиотеки\\"));
  Click("b.kvp");  // 3
  ASSERT_TRUE(At("\\Библиотеки\\b.kvp\\"));
  EXPECT_EQ(Now().names, std::vector<std::string>{"S2"});
  ASSERT_TRUE(kovtest::SelectListItem(dlg, 594, "\\Библиотеки\\"));  // 4
  ASSERT_TRUE(WaitFor([&] { return Now().names.size() == 2; }));
  kovtest::PressButton(dlg, 573);  // 5
  Click("a.kvp");                  // 6
  ASSERT_TRUE(At("\\Библиотеки\\a.kvp\\"));
  std::string history = Ask("history own");
  EXPECT_EQ(history.substr(0, history.find("paths:")),
            "0 0 \\Библиотеки\\a.kvp\\\n0 0 \\Библиотеки\\\n0 0 \\Библиотеки\\b.kvp\\\n0 0 \\Библиотеки\\\n"
            "0 0 \\Библиотеки\\\n");
  Hover("S1");  // the symbol's (empty) parameters, its preview on the second tab
  EXPECT_EQ(Pane(), (std::vector<std::string>{"480 595", "Параметры|Символ", "", "1", "0"}));
  Click("S1");
  EXPECT_EQ(Closed(), "1\tS1\t14\t1\t1\t0\t" + LibraryPath("a.kvp"));

  // Opened again, the browser goes on where the last click left.
  ASSERT_TRUE(Open("browser 14 0 own"));
  ASSERT_TRUE(At("\\Библиотеки\\a.kvp\\"));
  kovtest::PressButton(dlg, IDCANCEL);
  Closed();
}

TEST_F(Browser, WantedTypesComponentsAndAFileReadOnce) {
  // More files than rows, sorted before the two.
  for (int i = 0; i < 12; ++i) std::ofstream(d.PathOf("Библиотеки\\0" + std::to_string(10 + i) + ".kvp")) << "xyz";
  EXPECT_EQ(Ask("ownhistory 40 \\Библиотеки\\"), "ok");
  ASSERT_TRUE(Open("browser 0 0 own"));
  ASSERT_TRUE(At("\\Библиотеки\\"));
  ASSERT_EQ(Now().names.size(), 14u);
  for (int i = 0; i < 3; ++i) PostMessageA(list, WM_VSCROLL, SB_LINEDOWN, 0);
  ASSERT_TRUE(WaitFor([&] { return Now().first == 3; }));
  Hover("b.kvp");
  Click("a.kvp");  // nothing wanted: an empty listing, and back where the click was
  ASSERT_TRUE(WaitFor([&] { return kovtest::ListItems(dlg, 594).size() == 2; }));
  List back = Now();
  EXPECT_EQ(back.path, "\\Библиотеки\\");
  EXPECT_EQ(back.selected, 13);
  EXPECT_EQ(back.first, 3);
  kovtest::PressButton(dlg, IDCANCEL);
  Closed();

  ASSERT_TRUE(Open("browser 15 18 own"));
  ASSERT_TRUE(At("\\Библиотеки\\"));
  Click("a.kvp");
  ASSERT_TRUE(At("\\Библиотеки\\a.kvp\\"));
  EXPECT_EQ(Now().names, (std::vector<std::string>{"C1", "P1"}));
  Hover("C1");  // its symbol and part in the two previews
  EXPECT_EQ(Pane(), (std::vector<std::string>{"576 595", "Параметры|Символ|Корпус", "Номинал=1", "1", "1"}));
  d.Screenshot(dlg, "component");
  // A click on the second tab shows the symbol's preview instead of the parameters.
  HWND tabs = GetDlgItem(dlg, 576);
  PostMessageA(tabs, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(105, 10));
  PostMessageA(tabs, WM_LBUTTONUP, 0, MAKELPARAM(105, 10));
  EXPECT_TRUE(WaitFor([&] { return Pane()[0] == "576 496"; }));
  d.Screenshot(dlg, "symboltab");
  // The same file again: from memory, though the file is damaged now.
  std::ofstream(d.PathOf("Библиотеки\\a.kvp"), std::ios::binary) << "xyz";
  kovtest::PressButton(dlg, 574);
  ASSERT_TRUE(At("\\Библиотеки\\"));
  Click("a.kvp");
  ASSERT_TRUE(At("\\Библиотеки\\a.kvp\\"));
  EXPECT_EQ(Now().names, (std::vector<std::string>{"C1", "P1"}));
  Click("P1");
  EXPECT_EQ(Closed(), "1\tP1\t18\t1\t1\t0\t" + LibraryPath("a.kvp"));
}

TEST_F(Browser, SheetsAndDocumentsWithoutAPreview) {
  EXPECT_EQ(Ask("ownhistory 5 \\Библиотеки\\"), "ok");
  ASSERT_TRUE(Open("browser 19 32 own"));
  ASSERT_TRUE(At("\\Библиотеки\\"));
  Click("a.kvp");
  ASSERT_TRUE(At("\\Библиотеки\\a.kvp\\"));
  EXPECT_EQ(Now().names, (std::vector<std::string>{"T1", "Лист"}));
  Hover("Лист");
  EXPECT_EQ(Pane(), (std::vector<std::string>{"577 595", "Параметры|Схема", "", "1", "0"}));
  // A text document after a tab control: the page that says it has no preview.
  Hover("T1");
  EXPECT_EQ(Pane(),
            (std::vector<std::string>{
                "595", "", "<html><body><h1 align=\"center\">Объект не доступен для просмотра</h1></body></html>", "0",
                "0"}));
  d.Screenshot(dlg, "noview");
  kovtest::PressButton(dlg, IDCANCEL);
  Closed();
}

TEST_F(Browser, OpenProjectsAndFilesFromDisk) {
  ASSERT_TRUE(Ask("rename OS1 OS9").find("ok") == 0);  // unsaved
  ASSERT_TRUE(Open("browser 14 0"));
  ASSERT_TRUE(At("\\"));
  Click("Открытые проекты");
  ASSERT_TRUE(At("\\Открытые проекты\\"));
  Click(d.PathOf("Проекты\\open.kvp"));
  ASSERT_TRUE(At("\\Открытые проекты\\" + d.PathOf("Проекты\\open.kvp") + "\\"));
  EXPECT_EQ(Now().names, std::vector<std::string>{"OS9"});
  kovtest::PressButton(dlg, 573);
  ASSERT_TRUE(At("\\"));

  // Cancelled open-file dialog: back at "\".
  Click("Файл");
  HWND files = d.WaitDialog("Открыть файл.");
  ASSERT_TRUE(files);
  kovtest::PressButton(files, IDCANCEL);
  ASSERT_TRUE(d.WaitGone(files));
  ASSERT_TRUE(WaitFor([&] { return Now().names.size() == 5; }));
  EXPECT_EQ(Now().path, "\\");
  // A file that is no project.
  Click("Файл");
  ASSERT_TRUE(d.AnswerFileDialog("Открыть файл.", d.PathOf("bad.kvp")));
  HWND box = d.WaitDialog("Ошибка!");
  ASSERT_TRUE(box);
  EXPECT_EQ(kovtest::StaticTexts(box), "Не могу прочитать файл \"" + d.PathOf("bad.kvp") + "\"!");
  kovtest::PressButton(box, IDOK);
  ASSERT_TRUE(d.WaitGone(box));
  ASSERT_TRUE(WaitFor([&] { return Now().names.size() == 5; }));
  EXPECT_EQ(Now().path, "\\");
  // The open project's symbol: chosen, not owned.
  Click("Открытые проекты");
  ASSERT_TRUE(At("\\Открытые проекты\\"));
  Click(d.PathOf("Проекты\\open.kvp"));
  ASSERT_TRUE(At("\\Открытые проекты\\" + d.PathOf("Проекты\\open.kvp") + "\\"));
  Click("OS9");
  EXPECT_EQ(Closed(), "1\tOS9\t14\t1\t0\t0\t" + d.PathOf("Проекты\\open.kvp"));
  // The rename left the project modified: the close must not ask.
  Ask("modified 0");
}

TEST_F(Browser, MastersEndTheWalkGoBackOrListAgain) {
  ASSERT_TRUE(Open("browser 14 0"));
  ASSERT_TRUE(At("\\"));
  // 5: the path listed afresh; what was gathered before is not listed twice.
  EXPECT_EQ(Ask("listonce 5 \\"), "ok 0");
  kovtest::PressButton(dlg, 573);
  ASSERT_TRUE(WaitFor([&] { return Ask("listcode 0 \\") == "ok 0"; }));
  EXPECT_EQ(Now().names,
            (std::vector<std::string>{"probe-root", "Библиотеки", "Открытые проекты", "По категориям", "Файл"}));
  // 4 from a click: back where the click was, its path never listed.
  EXPECT_EQ(Ask("code 4"), "ok");
  Click("probe-root");
  ASSERT_TRUE(WaitFor([&] { return Ask("log").find("ShortEnter probe-root") != std::string::npos; }));
  EXPECT_EQ(Now().path, "\\");
  EXPECT_EQ(Now().names.size(), 5u);
  EXPECT_EQ(kovtest::ListItems(dlg, 594), std::vector<std::string>{"\\"});
  EXPECT_EQ(Ask("code 0"), "ok");
  // 3 from a listing cancels; 2 ends with 1, also without an object.
  EXPECT_EQ(Ask("listonce 3 \\probe-root\\"), "ok 0");
  Click("probe-root");
  EXPECT_EQ(Closed(), "0\t\t0\t0\t0\t0\t");
  ASSERT_TRUE(Open("browser 14 0"));
  ASSERT_TRUE(At("\\"));
  EXPECT_EQ(Ask("listonce 2 \\probe-root\\"), "ok 0");
  Click("probe-root");
  EXPECT_EQ(Closed(), "1\t\t0\t0\t0\t0\t");
}

TEST_F(Browser, PreviewsForgetTheDocumentsOfAPathLeft) {
  ASSERT_TRUE(Open("browser 14 0"));
  ASSERT_TRUE(At("\\"));
  Click("Файл");  // visited once, so the combo box offers it
  HWND files = d.WaitDialog("Открыть файл.");
  ASSERT_TRUE(files);
  kovtest::PressButton(files, IDCANCEL);
  ASSERT_TRUE(d.WaitGone(files));
  Click("Библиотеки");
  ASSERT_TRUE(At("\\Библиотеки\\"));
  Click("a.kvp");
  ASSERT_TRUE(At("\\Библиотеки\\a.kvp\\"));
  Hover("S1");
  ASSERT_EQ(Pane()[3], "1");
  // Another file read in place of a.kvp, which the result held: its symbol is gone
  // while the error is shown, and the preview shows nothing.
  ASSERT_TRUE(kovtest::SelectListItem(dlg, 594, "\\Файл\\"));
  ASSERT_TRUE(d.AnswerFileDialog("Открыть файл.", d.PathOf("bad.kvp")));
  HWND box = d.WaitDialog("Ошибка!");
  ASSERT_TRUE(box);
  std::vector<std::string> pane = Pane();
  ASSERT_EQ(pane.size(), 5u);
  EXPECT_EQ(pane[3] + pane[4], "00");
  kovtest::PressButton(box, IDOK);
  ASSERT_TRUE(d.WaitGone(box));
  // Back at a.kvp, read again.
  ASSERT_TRUE(At("\\Библиотеки\\a.kvp\\"));
  EXPECT_EQ(Now().names, std::vector<std::string>{"S1"});
  kovtest::PressButton(dlg, IDCANCEL);
  EXPECT_EQ(Closed(), "0\t\t0\t1\t1\t0\t" + LibraryPath("a.kvp"));
}
