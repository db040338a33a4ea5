// kovrel.exe with the probe: dialog 51 opened by command 131, its refusals, the
// three ways to an element and the text-document kinds of dialog 29; what the
// project gained read back through the probe and from the saved file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "KovObj.h"
#include "NWFile.h"
#include "kovdriver.h"
#include "dlayermanager.h"
#include "kovwintest.h"
#include "modeltest.h"
#include "projectwriter.h"

namespace {

// Creates elements in a running kovrel.exe through dialog 51 and checks them in three places: the
// dialog's controls, the probe's view of the open project, and the saved file loaded with the
// model classes in the test process. The fixture opens a project whose names are chosen to collide
// with proposed and typed ones, and sets the probe's wizard to build. An element comes from the
// plain OK button, from a prototype picked in the object browser or from a wizard there; text
// documents go through a second dialog and end in an RTF file opened by an outside viewer.
const std::string programDir = KOV_PROGRAM_DIR "/";
const char* caption = "Создать элемент";
// Height of a row in the object browser's list, from which Click works out where to press.
const int rowHeight = 22;
// Names are compared by their first 31 characters, so this one fills the compared length exactly
// and anything appended to it still collides.
const std::string long31 = "Очень длинное имя символа номер";  // 31 characters

using kovtest::ReadWhole;
using kovtest::Split;

// Symbols "Без имени 0", S1 and one of a 31-character name, part "Без имени 1".
std::string Project() {
  using namespace kovtest;
  ProjectFile11 file;
  // The default names 0 and 1 are taken by a symbol and by a part, so a proposal that skips both
  // has to look across the kinds of documents.
  file.lists[listSymbols] = {Owned(14, 1, Symbol11(GraphTop11("Без имени 0", 0, 1), 0)),
                             Owned(14, 2, Symbol11(GraphTop11("S1", 0, 1), 1)),
                             Owned(14, 3, Symbol11(GraphTop11(long31, 0, 1), 0))};
  file.lists[listParts] = {Owned(18, 4, Prt11(GraphTop11("Без имени 1", 0, 1)))};
  kovtest::Bytes b = file.Build();
  return std::string(b.begin(), b.end());
}

using kovtest::WaitFor;

// "<type> <pinned>" of the document of that name in the saved project file.
std::string Saved(const std::string& path, const char* name) {
  // The file is read afresh on each call and independently of the running program, so the result
  // shows what reached the disk. "18 1" is a pinned part, and "none" means that no object has the
  // name.
  NWFileRead file(path.c_str());
  DStream stream(file);
  DProjectPic project("", false);
  project.Load(stream);
  DContainerPic* found = project.FindObject(name);
  return found ? std::to_string(found->GetObjType()) + " " + std::to_string(found->pinned) : "none";
}

// In and out data of FindViewer, passed through the callback's LPARAM: the program to leave out,
// the text to look for, and the processes found.
struct ViewerSearch {
  DWORD program;
  std::string file;
  std::vector<DWORD> found;
};

BOOL CALLBACK FindViewer(HWND w, LPARAM p) {
  auto* s = reinterpret_cast<ViewerSearch*>(p);
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  char text[512] = "";
  GetWindowTextA(w, text, sizeof text);
  // The program and the test process are left out because their own captions may name the file
  // too. A process with several matching windows is added once for each.
  if (pid != s->program && pid != GetCurrentProcessId() && IsWindowVisible(w) && std::strstr(text, s->file.c_str()))
    s->found.push_back(pid);
  // TRUE keeps the enumeration going, so one pass gathers every match.
  return TRUE;
}

// Ends the viewer that the shell opened the list with: the processes of the
// visible top-level windows of other processes whose caption names the file.
// False when none showed.
bool CloseViewer(DWORD program, const std::string& file) {
  ViewerSearch search{program, file, {}};
  // The viewer may take a while to start, so the wait gets a limit of its own. Its result is not
  // needed: an empty list afterwards says the same.
  WaitFor(
      [&] {
        EnumWindows(FindViewer, reinterpret_cast<LPARAM>(&search));
        return !search.found.empty();
      },
      10000);
  for (DWORD pid : search.found)
    if (HANDLE h = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid)) {
      TerminateProcess(h, 0);
      // Termination is only requested by the call above; the wait lets the process really end
      // before the test goes on to the files. This is what the SYNCHRONIZE right is for.
      WaitForSingleObject(h, 5000);
      CloseHandle(h);
    }
  return !search.found.empty();
}

// R1, R2, R3 of one list text and C1, placed on the default board.
std::string ListedProject() {
  // The project is built with the model classes here, not with the record writers used in Project,
  // because placed parts need a sheet, a symbol and a package that refer to each other.
  DLayerManager::man.SetDefaults();
  DProjectPic project("u", false);
  DSymbolPic* symbol = modeltest::AddSymbol(project, "SYM", 1);
  auto* package = new DPrtPic("PKG", "");
  package->originSet = 1;
  package->pinned = 1;
  project.Insert(package);
  modeltest::AddPads(*package, 2);
  auto* sheet = new DSheetPic("S1", "");
  project.Insert(sheet);
  // Three equal resistors with consecutive numbers and one different capacitor: the list has to
  // join the first three as R1...R3 and keep C1 apart.
  struct {
    const char* prefix;
    int number;
    const char* text;
  } parts[] = {{"R", 1, "МЛТ-0,25"}, {"R", 2, "МЛТ-0,25"}, {"R", 3, "МЛТ-0,25"}, {"C", 1, "К10-17"}};
  int k = 0;
  for (const auto& p : parts) {
    DSymImpProp prop;
    prop.angle = DAngle(0);
    prop.mirror = 0;
    std::string param = std::string("Перечень=") + p.text + "\r\n";
    // k is raised before use, so the parts stand at x = 3000, 6000, 9000 and 12000, none on top of
    // another.
    auto* placed = new DSymImpPic(DPoint(3000 * ++k, 0), prop, "COMP", symbol, package, param.c_str());
    sheet->Insert(placed);
    placed->SetIdentInfo(p.prefix, p.number, 0);
  }
  NCommon::NMemoryFile f(0, 4096);
  DStream stream(f);
  project.Save(11, stream);
  // Built from the start and end of the data, since a binary file may hold zero bytes that would
  // cut a C string short.
  return std::string(f.Data(), f.Data() + f.Length());
}

// Each test gets its own program and its own copy of the project. Open and Box cover dialog 51 and
// its message boxes, Listed, At and Click the object browser, and Documents the project's
// contents. Click reads the listing once, so At has to confirm the path first.
class CreateElement : public ::testing::Test {
 protected:
  void SetUp() override {
    kovtest::Scenario s = kovtest::ProbeScenario(programDir + "kovrel.exe");
    s.files.push_back({"Проекты\\open.kvp", Project()});
    s.commandLine = "\"" + d.PathOf("Проекты\\open.kvp") + "\"";
    ASSERT_TRUE(d.Start(s));
    ASSERT_TRUE(d.WaitMainWindow());
    // The starting state for the wizard; a test that needs another one sets it before opening the
    // browser.
    EXPECT_EQ(Ask("wizard build"), "ok");
  }
  void TearDown() override {
    for (HWND w : kovtest::TopWindows(d.ProcessId()))
      if (kovtest::RemoteClass(w) == "#32770" && IsWindowVisible(w)) PostMessageA(w, WM_COMMAND, IDCANCEL, 0);
    // The project is not marked clean first as in the other scenes: tests that add an element save
    // it with command 116, and the text-document test adds none.
    EXPECT_EQ(d.Close(), 0);
  }

  std::string Ask(const std::string& request) { return d.Probe().Request(request); }
  HWND Open() {
    // Posted, so that the test can go on to work the dialog while it is open.
    EXPECT_TRUE(d.PostCommand(131));
    return d.WaitDialog(caption);
  }
  bool Enabled(HWND dlg, int id) { return IsWindowEnabled(GetDlgItem(dlg, id)) != 0; }
  // Gives -1 when nothing is selected.
  int Selected(HWND dlg) { return static_cast<int>(SendMessageA(GetDlgItem(dlg, 426), LB_GETCURSEL, 0, 0)); }
  // The box that the dialog answers with: its text; dismissed.
  std::string Box(const char* title = "Ошибка!") {
    HWND box = d.WaitDialog(title);
    if (!box) return "(no box)";
    std::string text = kovtest::StaticTexts(box);
    kovtest::PressButton(box, IDOK);
    // Waiting here keeps the next call from finding this same box again.
    d.WaitGone(box);
    return text;
  }
  // The open browser's list and a click on an entry of it.
  std::vector<std::string> Listed(std::string* path = nullptr) {
    // The reply holds the path in field 0 and the names, joined by '|', in field 3. A shorter
    // reply counts as an empty listing.
    std::vector<std::string> f = Split(Ask("browserlist"), '\t');
    if (path) *path = f.empty() ? "" : f[0];
    return f.size() > 3 ? Split(f[3], '|') : std::vector<std::string>{};
  }
  bool At(const std::string& path) {
    return WaitFor([&] {
      std::string now;
      Listed(&now);
      return now == path;
    });
  }
  void Click(HWND browser, const std::string& name) {
    std::vector<std::string> names = Listed();
    int row = -1;
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == name) row = static_cast<int>(i);
    // Ends Click but not the calling test, which then fails at its next wait.
    ASSERT_GE(row, 0) << kovtest::Utf8Of1251(name);
    HWND list = GetDlgItem(browser, 572);
    // For row 1 this is y = 22 + 11 = 33, the middle of the second row. The scroll position is not
    // taken into account.
    LPARAM at = MAKELPARAM(40, row * rowHeight + rowHeight / 2);
    PostMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(list, WM_LBUTTONUP, 0, at);
  }
  // A line a document.
  std::vector<std::string> Documents() {
    std::vector<std::string> lines = Split(Ask("documents"), '\n');
    // The reply ends with a line break, which leaves an empty last piece; without this the counts
    // would be one too high.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
  }

  kovtest::Driver d{::testing::UnitTest::GetInstance()->current_test_info()->name()};
};

}  // namespace

TEST_F(CreateElement, NamesClassesRefusalsAndAnEmptyElement) {
  HWND dlg = Open();
  ASSERT_TRUE(dlg);
  // Counter 0: "Без имени 0" and "1" are taken.
  EXPECT_EQ(kovtest::RemoteText(GetDlgItem(dlg, 405)), "Без имени 2");
  EXPECT_EQ(kovtest::ListItems(dlg, 426),
            (std::vector<std::string>{"Символ", "Компонент", "Корпус", "Лист схемы", "Плата", "Текстовые документы"}));
  EXPECT_EQ(Selected(dlg), 0);
  EXPECT_TRUE(Enabled(dlg, 505));
  d.Screenshot(dlg, "dialog51");
  struct Row {
    const char* name;
    bool prototype;
  };
  // The order alternates between kinds without and with a prototype, starting from an enabled
  // button. Every step must therefore change the state, and a wait cannot pass on what the step
  // before left.
  for (Row r : {Row{"Лист схемы", false}, Row{"Символ", true}, Row{"Плата", false}, Row{"Компонент", true}}) {
    ASSERT_TRUE(kovtest::SelectListItem(dlg, 426, r.name));
    EXPECT_TRUE(WaitFor([&] { return Enabled(dlg, 505) == r.prototype; })) << kovtest::Utf8Of1251(r.name);
  }
  // Clears the selection, which a user cannot easily do, to reach the refusal for a missing class.
  SendMessageA(GetDlgItem(dlg, 426), LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
  kovtest::PressButton(dlg, IDOK);
  EXPECT_EQ(Box(), "Выбери класс объекта!");
  ASSERT_TRUE(kovtest::SelectListItem(dlg, 426, "Корпус"));
  // Taken names, also one that is taken in its first 31 characters.
  for (std::string taken : {std::string("S1"), long31 + "!", long31 + "2 и ещё"}) {
    // long31 + "!" has 32 characters and differs from the existing name in the last one, which the
    // comparison no longer sees.
    ASSERT_TRUE(kovtest::SetEditText(dlg, 405, taken));
    kovtest::PressButton(dlg, IDOK);
    EXPECT_EQ(Box(), "Объект с таким именем уже есть, выберите другое имя!") << kovtest::Utf8Of1251(taken);
    EXPECT_TRUE(IsWindowVisible(dlg));
  }
  ASSERT_TRUE(kovtest::SetEditText(dlg, 405, "Новый корпус"));
  kovtest::PressButton(dlg, IDOK);
  ASSERT_TRUE(d.WaitGone(dlg));
  std::vector<std::string> docs = Documents();
  EXPECT_NE(std::find(docs.begin(), docs.end(), "Новый корпус\t18\t1"), docs.end());
  EXPECT_TRUE(WaitFor([&] { return Ask("shown Новый корпус") == "1\t1"; }));
  // The counter now stands at 3 and the last class is index 2, "Корпус"; the next opening below
  // shows both.
  EXPECT_EQ(Ask("creation").substr(0, 4), "3 2 ");

  // The next proposal goes on from the counter; the class chosen last is preselected.
  dlg = Open();
  ASSERT_TRUE(dlg);
  // "Без имени 2" is still free, as the element got a typed name, but the counter has moved past
  // it: a proposal is used up even when its name is not taken.
  EXPECT_EQ(kovtest::RemoteText(GetDlgItem(dlg, 405)), "Без имени 3");
  EXPECT_EQ(Selected(dlg), 2);
  kovtest::PressButton(dlg, IDHELP);
  EXPECT_TRUE(WaitFor([&] { return Ask("helpwindow").find("help\\WDCreateElement.htm\t1") != std::string::npos; }))
      << Ask("helpwindow");
  kovtest::PressButton(dlg, IDCANCEL);
  ASSERT_TRUE(d.WaitGone(dlg));
  // The three symbols and the part of the file plus the new part; the cancelled dialog added
  // nothing.
  EXPECT_EQ(Documents().size(), 5u);

  // Saved with its name and type, pinned.
  ASSERT_TRUE(d.PostCommand(116));
  std::string path = d.PathOf("Проекты\\open.kvp");
  ASSERT_TRUE(WaitFor([&] { return ReadWhole(path).find("Новый корпус") != std::string::npos; }));
  // The name can be in the file before the rest is written, so the save gets a moment to finish
  // before the file is loaded.
  Sleep(300);
  EXPECT_EQ(Saved(path, "Новый корпус"), "18 1");
}

TEST_F(CreateElement, PrototypesAndWizards) {
  HWND dlg = Open();
  ASSERT_TRUE(dlg);
  ASSERT_TRUE(kovtest::SetEditText(dlg, 405, "Копия"));
  // A part handed for a symbol is refused, and the dialog stays.
  EXPECT_EQ(Ask("wizard part"), "ok");
  kovtest::PressButton(dlg, 505);
  HWND browser = d.WaitDialog("Поиск объектов");
  ASSERT_TRUE(browser);
  ASSERT_TRUE(At("\\"));
  Click(browser, "probe-proto");
  EXPECT_EQ(Box(), "Выберите другой прототип!");
  EXPECT_TRUE(IsWindowVisible(dlg));
  // The open project's S1 copied under the new name.
  kovtest::PressButton(dlg, 505);
  browser = d.WaitDialog("Поиск объектов");
  ASSERT_TRUE(browser);
  // The refused choice left the browser's history behind, so Home brings it to the root whatever
  // path it reopens at.
  kovtest::PressButton(browser, 573);
  ASSERT_TRUE(At("\\"));
  Click(browser, "Открытые проекты");
  ASSERT_TRUE(At("\\Открытые проекты\\"));
  std::string project = d.PathOf("Проекты\\open.kvp");
  Click(browser, project);
  ASSERT_TRUE(At("\\Открытые проекты\\" + project + "\\"));
  Click(browser, "S1");
  ASSERT_TRUE(d.WaitGone(dlg));
  std::vector<std::string> docs = Documents();
  // Both names must be there: the prototype is copied, not renamed.
  EXPECT_NE(std::find(docs.begin(), docs.end(), "Копия\t14\t1"), docs.end());
  EXPECT_NE(std::find(docs.begin(), docs.end(), "S1\t14\t1"), docs.end());

  // A wizard in the kind's folder: the symbol it leaves is named and pinned.
  EXPECT_EQ(Ask("wizard build"), "ok");
  dlg = Open();
  ASSERT_TRUE(dlg);
  ASSERT_TRUE(kovtest::SetEditText(dlg, 405, "От мастера"));
  kovtest::PressButton(dlg, 506);
  browser = d.WaitDialog("Поиск объектов");
  ASSERT_TRUE(browser);
  // The folder follows the class selected in dialog 51, which is still the symbol it starts with.
  ASSERT_TRUE(At("\\master\\symbol\\"));
  d.Screenshot(browser, "wizardfolder");
  Click(browser, "probe-wizard");
  ASSERT_TRUE(d.WaitGone(dlg));
  docs = Documents();
  EXPECT_NE(std::find(docs.begin(), docs.end(), "От мастера\t14\t1"), docs.end());
  // The reply is split at spaces and the name itself has one, so this compares the last word of
  // "От мастера".
  EXPECT_EQ(Split(Ask("creation"), ' ').back(), "мастера");  // the name handed to the wizard

  // A cancelled wizard adds nothing.
  EXPECT_EQ(Ask("wizard cancel"), "ok");
  size_t before = Documents().size();
  dlg = Open();
  ASSERT_TRUE(dlg);
  kovtest::PressButton(dlg, 506);
  browser = d.WaitDialog("Поиск объектов");
  ASSERT_TRUE(browser);
  ASSERT_TRUE(At("\\master\\symbol\\"));
  Click(browser, "probe-wizard");
  // Cancelling the wizard closes dialog 51 as well, unlike a refused prototype, which leaves it
  // open.
  ASSERT_TRUE(d.WaitGone(dlg));
  EXPECT_EQ(Documents().size(), before);
  ASSERT_TRUE(d.PostCommand(116));
  // This name belongs to the element added last, so once it is in the file the copy made earlier
  // can be checked as well.
  EXPECT_TRUE(WaitFor([&] { return ReadWhole(project).find("От мастера") != std::string::npos; }));
  Sleep(300);
  EXPECT_EQ(Saved(project, "Копия"), "14 1");
  EXPECT_EQ(Saved(project, "От мастера"), "14 1");
}

TEST_F(CreateElement, TextDocumentKinds) {
  // The result is ignored because the folder may be there already.
  CreateDirectoryA(d.PathOf("Шаблоны").c_str(), nullptr);
  std::ofstream(d.PathOf("Шаблоны\\Перечень1.rtf")) << "{\\rtf1 }";
  // With template 0 removed and template 1 written, the first kind of list must fail and the
  // second must work, whatever the program folder came with.
  DeleteFileA(d.PathOf("Шаблоны\\Перечень0.rtf").c_str());
  size_t before = Documents().size();
  // The tree's Insert key opens the dialog as command 131 does.
  HWND tree = kovtest::ChildByClass(d.MainWindow(), "SysTreeView32");
  ASSERT_TRUE(tree);
  PostMessageA(tree, WM_KEYDOWN, VK_INSERT, 0);
  HWND dlg = d.WaitDialog(caption);
  ASSERT_TRUE(dlg);
  ASSERT_TRUE(kovtest::SelectListItem(dlg, 426, "Текстовые документы"));
  ASSERT_TRUE(WaitFor([&] { return Enabled(dlg, 505); }));
  kovtest::PressButton(dlg, IDOK);
  HWND kinds = d.WaitDialog("Вид текстового документа");
  ASSERT_TRUE(kinds);
  EXPECT_EQ(kovtest::ListItems(kinds, 509),
            (std::vector<std::string>{"Перечень элементов", "Полный список элементов"}));
  d.Screenshot(kinds, "dialog29");
  kovtest::PressButton(kinds, IDHELP);
  EXPECT_TRUE(WaitFor([&] { return Ask("helpwindow").find("help\\WDDocClass.htm\t1") != std::string::npos; }))
      << Ask("helpwindow");
  // No kind is selected yet. The refusal leaves this dialog open, so the cancel below still has it
  // to act on.
  kovtest::PressButton(kinds, IDOK);
  EXPECT_EQ(Box(), "Выберите тип документа!");
  // Cancelled: dialog 51 stays.
  kovtest::PressButton(kinds, IDCANCEL);
  ASSERT_TRUE(d.WaitGone(kinds));
  EXPECT_TRUE(IsWindowVisible(dlg));
  kovtest::PressButton(dlg, IDOK);
  kinds = d.WaitDialog("Вид текстового документа");
  ASSERT_TRUE(kinds);
  ASSERT_TRUE(kovtest::SelectListItem(kinds, 509, "Перечень элементов"));
  kovtest::PressButton(kinds, IDOK);
  EXPECT_EQ(Box(),
            "Не могу найти файл шаблона \"Перечень0.rtf\". Проверьте правильность установки путей к "
            "каталогу \"Шаблоны\"!");
  // A missing template ends dialog 51 too, while cancelling the choice of kind did not.
  ASSERT_TRUE(d.WaitGone(dlg));
  // A template that is there: the list of no parts is the template, and no document.
  dlg = Open();
  ASSERT_TRUE(dlg);
  // No class is selected here: the text documents chosen last time are preselected.
  kovtest::PressButton(dlg, IDOK);
  kinds = d.WaitDialog("Вид текстового документа");
  ASSERT_TRUE(kinds);
  ASSERT_TRUE(kovtest::SelectListItem(kinds, 509, "Полный список элементов"));
  kovtest::PressButton(kinds, IDOK);
  // The name is given without an extension; the file is expected as full.rtf.
  ASSERT_TRUE(d.AnswerFileDialog("Введите имя файла для перечня", d.PathOf("full")));
  ASSERT_TRUE(WaitFor([&] { return d.FileExists("full.rtf"); }));
  EXPECT_TRUE(CloseViewer(d.ProcessId(), "full"));
  ASSERT_TRUE(d.WaitGone(dlg));
  EXPECT_EQ(d.ReadFile("full.rtf"), "{\\rtf1 }");
  EXPECT_EQ(Documents().size(), before);
}

// Kind 0 with the shipped template on a project of placed parts: the save dialog
// answered, the file written with the extension forced, the viewer opened.
TEST(ElementListScene, KindZeroIsWrittenAndShown) {
  kovtest::Driver d("element_list");
  kovtest::Scenario s = kovtest::ProbeScenario(programDir + "kovrel.exe");
  s.files.push_back({"Проекты\\list.kvp", ListedProject()});
  s.commandLine = "\"" + d.PathOf("Проекты\\list.kvp") + "\"";
  ASSERT_TRUE(d.Start(s));
  ASSERT_TRUE(d.WaitMainWindow());
  // The dot in the folder's name must not pass for an extension: "my.dir\list" has to become
  // "my.dir\list.rtf".
  CreateDirectoryA(d.PathOf("my.dir").c_str(), nullptr);
  ASSERT_TRUE(d.PostCommand(131));
  HWND dlg = d.WaitDialog(caption);
  ASSERT_TRUE(dlg);
  ASSERT_TRUE(kovtest::SelectListItem(dlg, 426, "Текстовые документы"));
  ASSERT_TRUE(WaitFor([&] { return IsWindowEnabled(GetDlgItem(dlg, 505)) != 0; }));
  kovtest::PressButton(dlg, IDOK);
  HWND kinds = d.WaitDialog("Вид текстового документа");
  ASSERT_TRUE(kinds);
  ASSERT_TRUE(kovtest::SelectListItem(kinds, 509, "Перечень элементов"));
  kovtest::PressButton(kinds, IDOK);
  HWND save = d.WaitDialog("Введите имя файла для перечня");
  ASSERT_TRUE(save);
  d.Screenshot(save, "savedialog");
  ASSERT_TRUE(d.AnswerFileDialog("Введите имя файла для перечня", d.PathOf("my.dir\\list")));
  ASSERT_TRUE(WaitFor([&] { return d.FileExists("my.dir\\list.rtf"); }));
  EXPECT_TRUE(CloseViewer(d.ProcessId(), "list"));
  ASSERT_TRUE(d.WaitGone(dlg));
  std::string rtf = d.ReadFile("my.dir\\list.rtf");
  // Cyrillic letters are expected as hexadecimal escapes of their Windows-1251 codes: М, Л and Т
  // are cc, cb and d2, К is ca, while digits and punctuation stay as they are.
  for (const char* text : {"\\ansicpg1251", "R1...R3", "\\'cc\\'cb\\'d2-0,25", "C1", "\\'ca10-17"})
    EXPECT_NE(rtf.find(text), std::string::npos) << text << "\n" << rtf;
  EXPECT_EQ(rtf.find('_'), std::string::npos);
  // Drops the modified state so that closing does not stop at a question about saving.
  d.Probe().Request("clean");
  EXPECT_EQ(d.Close(), 0);
}
