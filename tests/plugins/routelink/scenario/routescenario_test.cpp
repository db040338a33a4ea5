// kovrel.exe with routelink.dll beside the probe on a board ready for the
// autorouter, the stand-in specctra.exe under the scene's folder: the express
// commands from the board's tools menu run it in their own folder and import
// its session as one undo action; a missing or damaged session changes nothing;
// the program dialog cancelled starts nothing; an export opens the design in a
// program the user agreed to.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <vector>
#include <string>

#include "graphscenario.h"
#include "modeltest.h"
#include "runpath.h"
#include "specconfig.h"

namespace {

using kovscenario::GraphScene;

// The board's tools menu: the probe's item, then the three express commands.
enum {
  // All but the last are command numbers posted to the board page as WM_COMMAND. The export and
  // import commands only open the object browser, where Pick chooses the row; browserList is the
  // control number of the list inside that browser.
  expressPlace = 261,
  expressRoute = 262,
  placeAndRoute = 263,
  undoCommand = 215,
  exportCommand = 120,
  importCommand = 121,
  browserList = 572
};

const char program[] = "Sp\\specctra.exe";

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The search moves on by one character, so overlapping matches count too. Callers add a blank, as
// in "trase ", to match a whole word of the saved text.
size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Finds the value of a "key=value" line. The newline in front keeps a key from matching the tail
// of a longer one, so a key on the very first line is not found. For "undoempty", 9 characters
// long, the value starts 11 after the newline. An absent key gives "?", which equals no expected
// value.
std::string Field(const std::string& page, const std::string& key) {
  size_t at = page.find("\n" + key + "=");
  if (at == std::string::npos) return "?";
  at += key.size() + 2;
  return page.substr(at, page.find('\n', at) - at);
}

// Two parts R1 and R2 of two pins each on nets A and B, an outline and a
// routing boundary, pad stacks for pin types 3 and 0, one old trace of net A.
std::string Fixture() {
  // The project lives only inside this function; what the scene gets is its bytes as a file.
  DProjectPic project(kovscenario::UserName().c_str(), false);
  DLayerManager& m = DLayerManager::man;
  int pads = m.NeedLayer("Площадки"), boundary = m.NeedLayer("Границы трассировки");
  int outline = m.FindLayer("Контур платы");
  auto stack = [&](const char* name) {
    auto* p = new DPrtPic(name, "");
    p->originSet = 1;
    project.Insert(p);
    DLineProp line(0, 0, pads);
    p->Insert(new DCirclePic(DPoint(0, 0), 400, line));
    return p;
  };
  DPrtPic* pad3 = stack("PAD3");
  DPrtPic* via = stack("VIA");
  auto* part = new DPrtPic("R0805", "");
  part->originSet = 1;
  project.Insert(part);
  modeltest::AddPads(*part, 2);
  auto* board = new DPlatePic("Плата", "");
  project.Insert(board);
  DLineProp onOutline(0, 0, outline), onBoundary(0, 0, boundary);
  board->Insert(new DRectPic(DPoint(0, 0), DPoint(40000, 30000), onOutline));
  board->Insert(new DRectPic(DPoint(1000, 1000), DPoint(39000, 29000), onBoundary));
  for (int i = 0; i < 2; ++i) {
    DPrtImpProp prop;
    prop.angle = DAngle(0);
    prop.mirror = 0;
    prop.side = 1;
    // The parts stand at x 10000 and 20000, both unturned on side 1, so a later angle of 90000 can
    // only come from the imported placement.
    auto* placed = new DPrtImpPic(DPoint(10000 + 10000 * i, 10000), prop, part, 0);
    board->Insert(placed);
    placed->prefix = "R";
    placed->identNumber = i + 1;
  }
  board->parts[0]->PinConnect(0, "A");
  board->parts[1]->PinConnect(0, "A");
  board->parts[0]->PinConnect(1, "B");
  board->parts[1]->PinConnect(1, "B");
  // The table is filled directly, so the use count of each pad stack is raised by hand along with
  // its entry.
  for (auto entry : {std::make_pair(3, pad3), std::make_pair(0, via)}) {
    DPadAssotiation a;
    a.pinType = entry.first;
    a.pad = entry.second;
    ++a.pad->useCount;
    board->padTable.Add(a);
  }
  // Width 100 marks the old trace. The tests' sessions bring traces of width 250, so "w100" and "
  // w250 " in the saved text tell the old from the imported.
  DRoadProp road(100, m.FindLayer("Верхний слой (дорожки)"));
  board->GetNet("A")->Insert(new DTrasePic(DPoint(3000, 3000), DPoint(7000, 3000), road));
  return kovscenario::FileBytes(project);
}

// A profile holding the master's block with that program path.
std::string Profile(const kovtest::Driver& d, const std::string& path) {
  kovscenario::NewProfile p(d);
  // Keeps the guide from showing at start.
  p.config.shell.guideShown = 0;
  SpecConfig stored;
  std::strcpy(stored.settings.program, path.c_str());
  NCommon::NPointerVector<DBMaster> masters;
  masters.Add(&stored);
  p.config.masters = &masters;
  std::string bytes = p.Bytes();
  // The vector and the stored block are declared after p and so are destroyed before it; the
  // pointer is cleared so that p does not keep the address of a dead local.
  p.config.masters = nullptr;
  return bytes;
}

// The temporary folder's path gets a closing backslash if it lacks one, then "Kovrel\". The folder
// does not depend on the scene, so what one run leaves there is seen by the next; tests that rely
// on a file being absent delete it first.
std::string ExpressFolder() {
  char temp[MAX_PATH] = {0};
  GetTempPathA(sizeof temp, temp);
  std::string folder(temp);
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  return folder + "Kovrel\\";
}

// A scene on the fixture with the stand-in, the profile naming it (or none).
struct RouteScene {
  RouteScene(const std::string& name, const std::string& control, bool known = true)
      : name(name), known(known), control(control) {}
  bool Start() {
    // The driver's folder is known only once it is made.
    kovtest::Driver probe(name);
    std::string at = path.empty() ? probe.PathOf(program) : path;
    scene.reset(new GraphScene(name, Fixture(), known ? Profile(probe, at) : ""));
    scene->tools = {"plugins\\routelink.dll"};
    scene->files = {{program, kovtest::ReadWhole(KOV_STANDIN)}};
    if (!control.empty()) scene->files.push_back({"Sp\\specctra.ctl", control});
    // An express.ses of an earlier run would hide a run that wrote none. A test that wants an old
    // session there must therefore write it after Start.
    DeleteFileA((ExpressFolder() + "express.ses").c_str());
    return scene->Start() && scene->Show("Плата");
  }
  std::string Log() { return scene->d.ReadFile("Sp\\specctra.log"); }
  // Saves the board through the program and turns the file into text, so two states can be
  // compared as strings. A failed save gives an empty text, which is why the first test also
  // checks the content of its first result.
  std::string Saved() {
    auto saved = scene->Save();
    return saved ? kovtest::ObjectText(saved->project) : "";
  }
  void Close() {
    kovtest::Driver& d = scene->d;
    PostMessageA(d.MainWindow(), WM_CLOSE, 0, 0);
    // The question comes only when there is something to save, so its absence within three seconds
    // is no failure. Answering no drops the changes.
    if (HWND ask = d.WaitDialog("Внимание!", 3000)) kovtest::PressButton(ask, IDNO);
    // Starts as 1 so that a program that never exits fails the check of the code as well.
    DWORD code = 1;
    EXPECT_TRUE(d.WaitExit(15000, &code));
    EXPECT_EQ(code, 0u);
  }

  std::string name;
  bool known;
  std::string control;
  std::string path;  // the profile's program, the scene's stand-in when empty
  std::unique_ptr<GraphScene> scene;
};

TEST(RouteScenario, ExpressRouteImportsTheSessionAsOneUndo) {
  RouteScene r("routescene_route", "");
  ASSERT_TRUE(r.Start());
  GraphScene& s = *r.scene;
  EXPECT_EQ(s.Request("listing \\tools\\plate\\"),
            "kovprobe\t1\tprobe-plate\nЭкспорт/импорт со Specctra\t1\t"
            "Экспресс-расстановка|Экспресс-трассировка|Расстановка и трассировка\n");
  // Taken before the command, as the state that the undo must bring back exactly.
  std::string before = r.Saved();
  ASSERT_TRUE(Has(before, "trase 3000,3000 7000,3000 w100")) << before;

  PostMessageA(s.Page(), WM_COMMAND, expressRoute, 0);
  // The command is posted and returns at once; the name of the last action is the sign that the
  // program has run and its session was imported. The long limit covers the run of the other
  // process.
  EXPECT_TRUE(kovscenario::WaitFor([&] { return Field(s.Info(), "lastaction") == "Экспресс-трассировка"; }, 30000))
      << s.Info();
  std::string folder = ExpressFolder();
  EXPECT_EQ(kovtest::ReadWhole(folder + "express.do"), SpecScript(SpecConfig::cmExpressRoute));
  std::string log = r.Log();
  // The log gives the working folder without its closing backslash, so the last character is cut
  // off before comparing.
  EXPECT_TRUE(Has(log, "cwd " + folder.substr(0, folder.size() - 1) + "\r\n")) << log;
  EXPECT_TRUE(Has(log, "arg express.dsn\r\narg -do\r\narg express.do\r\narg -quit\r\n")) << log;
  std::string after = r.Saved();
  // The import replaces the traces rather than adding to them: the old one of width 100 is gone,
  // and two of width 250 and one via stand in its place.
  EXPECT_FALSE(Has(after, "w100")) << after;
  EXPECT_EQ(Count(after, "trase "), 2u) << after;
  EXPECT_EQ(Count(after, " w250 "), 2u) << after;
  EXPECT_EQ(Count(after, "via "), 1u) << after;
  s.d.Screenshot(s.Page(), "routeexpress");
  // For pcb-rnd to read back after the scenario.
  for (const char* name : {"express.dsn", "express.ses"})
    EXPECT_TRUE(CopyFileA((folder + name).c_str(), (std::string(KOV_SESSION_OUT) + name).c_str(), FALSE));

  // A single undo must both empty the undo list and restore the saved text; an import split into
  // several actions would fail here.
  PostMessageA(s.Page(), WM_COMMAND, undoCommand, 0);
  EXPECT_TRUE(kovscenario::WaitFor([&] { return Field(s.Info(), "undoempty") == "1"; })) << s.Info();
  EXPECT_EQ(r.Saved(), before);
  r.Close();
}

TEST(RouteScenario, ExpressPlacementTurnsEveryPart) {
  const struct {
    int menu;
    int command;
    // Placement alone ends with no traces, so even the fixture's old one is removed; placement
    // with routing ends with the two from the session.
    size_t traces;
  } cases[] = {{expressPlace, SpecConfig::cmExpressPlace, 0}, {placeAndRoute, SpecConfig::cmPlaceAndRoute, 2}};
  for (auto& c : cases) {
    // Each case has a scene name of its own, built from the command number.
    RouteScene r("routescene_place" + std::to_string(c.command), "");
    ASSERT_TRUE(r.Start());
    GraphScene& s = *r.scene;
    PostMessageA(s.Page(), WM_COMMAND, c.menu, 0);
    EXPECT_TRUE(
        kovscenario::WaitFor([&] { return Field(s.Info(), "lastaction") == SpecConfig::commands[c.command]; }, 30000))
        << s.Info();
    EXPECT_EQ(kovtest::ReadWhole(ExpressFolder() + "express.do"), SpecScript(c.command));
    std::string after = r.Saved();
    EXPECT_EQ(Count(after, "prtimp "), 2u) << after;
    // Angles are stored in thousandths of a degree, so a90000 is a quarter turn; two matches mean
    // both parts were turned.
    EXPECT_EQ(Count(after, " a90000 "), 2u) << after;
    EXPECT_EQ(Count(after, "trase "), c.traces) << after;
    r.Close();
  }
}

TEST(RouteScenario, NoOrDamagedSessionLeavesTheBoard) {
  const struct {
    const char* control;
    const char* text;
  } cases[] = {
      {"nosession", "Не могу открыть файл \""},
      {"malformed", "3"},
  };
  for (auto& c : cases) {
    RouteScene r(std::string("routescene_") + c.control, c.control);
    ASSERT_TRUE(r.Start());
    GraphScene& s = *r.scene;
    // A session an earlier run left is not taken for this run's.
    std::ofstream(ExpressFolder() + "express.ses", std::ios::binary)
        << "(session s (routes (resolution um 10) (network_out (net A (via 0 10 10)))))";
    // The session written just above is well formed and holds a via for net A, so importing it
    // would change the saved text. Equal texts at the end show that neither this old session nor
    // part of the new one reached the board.
    std::string before = r.Saved();
    PostMessageA(s.Page(), WM_COMMAND, expressRoute, 0);
    HWND error = s.d.WaitDialog("Ошибка!", 30000);
    ASSERT_TRUE(error) << c.control;
    // The dialog's text is searched for a fragment only, since the rest of the message depends on
    // the case and the folder.
    EXPECT_TRUE(Has(kovtest::StaticTexts(error), c.text)) << kovtest::StaticTexts(error);
    s.d.Screenshot(error, std::string("route") + c.control);
    kovtest::PressButton(error, IDOK);
    EXPECT_TRUE(s.d.WaitGone(error));
    EXPECT_EQ(r.Saved(), before) << c.control;
    r.Close();
  }
}

TEST(RouteScenario, DoFileThatCannotBeWrittenIsSaid) {
  RouteScene r("routescene_nodo", "");
  ASSERT_TRUE(r.Start());
  GraphScene& s = *r.scene;
  // A folder where the do-file should go.
  const std::string script = ExpressFolder() + "express.do";
  // A do-file left by an earlier run would make the creation of a folder with the same name fail.
  DeleteFileA(script.c_str());
  ASSERT_TRUE(CreateDirectoryA(script.c_str(), nullptr));
  PostMessageA(s.Page(), WM_COMMAND, expressRoute, 0);
  HWND error = s.d.WaitDialog("Ошибка!", 30000);
  // Not an assertion that ends the test: the folder must be removed below even when no dialog
  // comes, or later scenes could not write their do-file.
  EXPECT_TRUE(error);
  if (error) {
    EXPECT_EQ(kovtest::StaticTexts(error), "Не могу открыть файл \"" + script + "\"");
    kovtest::PressButton(error, IDOK);
    EXPECT_TRUE(s.d.WaitGone(error));
  }
  RemoveDirectoryA(script.c_str());
  EXPECT_FALSE(s.d.FileExists("Sp\\specctra.log"));
  r.Close();
}

TEST(RouteScenario, ProgramDialogCancelledStartsNothing) {
  RouteScene r("routescene_cancel", "", false);
  ASSERT_TRUE(r.Start());
  GraphScene& s = *r.scene;
  // The design file of an earlier scene would otherwise be mistaken for one written in spite of
  // the cancel.
  DeleteFileA((ExpressFolder() + "express.dsn").c_str());
  PostMessageA(s.Page(), WM_COMMAND, expressRoute, 0);
  HWND dialog = s.d.WaitDialog("Внимание, проблема!");
  ASSERT_TRUE(dialog);
  s.d.Screenshot(dialog, "routebrowse");
  // While the program question is open the export must not have begun; the second wait, after the
  // cancel, checks that it does not begin later either.
  EXPECT_FALSE(s.d.WaitDialog("Экспорт для Specctra", 500));
  kovtest::PressButton(dialog, IDCANCEL);
  EXPECT_TRUE(s.d.WaitGone(dialog));
  EXPECT_FALSE(s.d.WaitDialog("Экспорт для Specctra", 1000));
  EXPECT_EQ(GetFileAttributesA((ExpressFolder() + "express.dsn").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_FALSE(s.d.FileExists("Sp\\specctra.log"));
  r.Close();
}

TEST(RouteScenario, QuotedProgramPathRunsOnlyTheProgram) {
  // "C:\\Program.exe" would start for an unquoted "C:\\Program Files\\...".
  const std::string decoy = "C:\\Program.exe", folder = "C:\\Program Files\\Sp\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  ASSERT_TRUE(CopyFileA(KOV_STANDIN, decoy.c_str(), FALSE));
  ASSERT_TRUE(CopyFileA(KOV_STANDIN, (folder + "specctra.exe").c_str(), FALSE));
  DeleteFileA("C:\\specctra.log");
  DeleteFileA((folder + "specctra.log").c_str());
  RouteScene r("routescene_quoted", "");
  // Must be set before Start, which writes the path into the profile.
  r.path = folder + "specctra.exe";
  ASSERT_TRUE(r.Start());
  GraphScene& s = *r.scene;
  PostMessageA(s.Page(), WM_COMMAND, expressRoute, 0);
  EXPECT_TRUE(kovscenario::WaitFor([&] { return Field(s.Info(), "lastaction") == "Экспресс-трассировка"; }, 30000))
      << s.Info();
  EXPECT_TRUE(Has(kovtest::ReadWhole(folder + "specctra.log"), "arg express.dsn\r\n"));
  EXPECT_EQ(GetFileAttributesA("C:\\specctra.log"), INVALID_FILE_ATTRIBUTES);
  r.Close();
  // Gone before the drive scan of a later scene.
  for (const std::string& f :
       {decoy, std::string("C:\\specctra.log"), folder + "specctra.exe", folder + "specctra.log"})
    DeleteFileA(f.c_str());
  // Only an empty folder can be removed, so this follows the deletion of the files in it.
  RemoveDirectoryA(folder.c_str());
}

// A command from the board page's export or import list, its file dialog
// answered with target: the browser, still open, or null.
HWND Pick(GraphScene& s, int list, int command, const char* caption, const std::string& target) {
  kovtest::Driver& d = s.d;
  // Opens the object browser on the export or import list; the wanted command is one of its rows
  // and its position is looked up rather than assumed.
  PostMessageA(s.Page(), WM_COMMAND, list, 0);
  HWND browser = d.WaitDialog("Поиск объектов");
  if (!browser) return nullptr;
  int row = -1;
  // The list may not be filled yet when the browser appears, so the request is repeated until the
  // row turns up. The names are in the fourth tab-separated field, parted by bars; a shorter
  // answer counts as an empty list.
  if (!kovtest::WaitFor([&] {
        std::vector<std::string> f = kovtest::Split(s.Request("browserlist"), '\t');
        std::vector<std::string> listed = f.size() > 3 ? kovtest::Split(f[3], '|') : std::vector<std::string>{};
        for (size_t i = 0; i < listed.size(); ++i)
          if (listed[i] == SpecConfig::commands[command]) row = static_cast<int>(i);
        return row >= 0;
      }))
    return nullptr;
  // Rows are 22 pixels high and the click goes to the middle of one: row 2 gives y = 2 * 22 + 11 =
  // 55. This holds for a list that is not scrolled.
  LPARAM at = MAKELPARAM(40, row * 22 + 11);
  PostMessageA(GetDlgItem(browser, browserList), WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageA(GetDlgItem(browser, browserList), WM_LBUTTONUP, 0, at);
  return d.AnswerFileDialog(caption, target) ? browser : nullptr;
}

HWND Export(GraphScene& s, const std::string& target) {
  return Pick(s, exportCommand, SpecConfig::cmExport, "Введите файл для записи", target);
}

// The log lies beside the program that wrote it, so the path the finder reported leads to it.
std::string RunLog(const std::string& program) { return kovtest::ReadWhole(RunFolderOf(program) + "specctra.log"); }

TEST(RouteScenario, ExportAsksOnceForAFindAndKeepsTheFolder) {
  // The drive scan walks C: of the prefix (the scene's folder lies on Z:).
  const std::string folder = "C:\\KovrelSp\\";
  CreateDirectoryA(folder.c_str(), nullptr);
  DeleteFileA((folder + "specctra.log").c_str());
  ASSERT_TRUE(CopyFileA(KOV_STANDIN, (folder + "specctra.exe").c_str(), FALSE));
  RouteScene r("routescene_export", "", false);
  ASSERT_TRUE(r.Start());
  GraphScene& s = *r.scene;
  kovtest::Driver& d = s.d;
  std::string found;
  // The finder scans the drives in the background, so its report is polled for up to two minutes.
  ASSERT_TRUE(kovscenario::WaitFor(
      [&] {
        // The prefix "specctra.exe:" has 13 characters and one separator follows it, so the path
        // starts at 14. The size check skips a line whose path is still empty.
        for (const std::string& line : kovtest::Split(s.Request("finder"), '\n'))
          if (line.compare(0, 13, "specctra.exe:") == 0 && line.size() > 14) {
            // The paths are parted by a blank before the next drive.
            found = line.substr(14);
            // Keeps only the first path. A blank ends it only when a drive letter and ":\" follow:
            // in "c:\a b\x.exe d:\y.exe" the first blank is followed by "b\" and stays, the second
            // by "d:\" and cuts.
            for (size_t at = found.find(' '); at != std::string::npos; at = found.find(' ', at + 1))
              if (found.compare(at + 2, 2, ":\\") == 0) found.resize(at);
            return true;
          }
        return false;
      },
      120000))
      << s.Request("finder");
  // The finder reports paths in lower case, and the question and the stored setting below are
  // compared with that very spelling.
  for (char c : found) EXPECT_FALSE(c >= 'A' && c <= 'Z') << found;
  std::string out = d.PathOf("Экспорт\\");
  CreateDirectoryA(out.c_str(), nullptr);
  // The first export asks for the find; the second does not.
  HWND browser = Export(s, out + "board.txt");
  ASSERT_TRUE(browser);
  HWND ask = d.WaitDialog("Внимание!", 20000);
  ASSERT_TRUE(ask);
  // Consent is asked for exactly the path that was found.
  EXPECT_EQ(kovtest::StaticTexts(ask), "Запустить программу \"" + found + "\"?");
  kovtest::PressButton(ask, IDYES);
  EXPECT_TRUE(d.WaitGone(browser, 20000));
  // The design takes the extension .dsn whatever was typed: board.txt becomes board.dsn, and no
  // board.txt is left behind.
  EXPECT_TRUE(Has(d.ReadFile("Экспорт\\board.dsn"), "(PCB board.dsn\r\n"));
  EXPECT_FALSE(d.FileExists("Экспорт\\board.txt"));
  EXPECT_TRUE(kovscenario::WaitFor([&] { return Has(RunLog(found), "arg " + out + "board.dsn\r\n"); }, 20000))
      << RunLog(found);
  // No question is answered this time; the browser has to close and the program to start by
  // themselves, because the first yes settled the path.
  browser = Export(s, out + "again.dsn");
  ASSERT_TRUE(browser);
  EXPECT_TRUE(d.WaitGone(browser, 20000));
  EXPECT_TRUE(kovscenario::WaitFor([&] { return Has(RunLog(found), "arg " + out + "again.dsn\r\n"); }, 20000))
      << RunLog(found);
  r.Close();
  // Read only after Close, when the program has exited. The block must be in the masters list
  // before the profile is built, as that is how its settings get filled in.
  SpecConfig read;
  NCommon::NPointerVector<DBMaster> masters;
  masters.Add(&read);
  kovscenario::Profile p(d.ReadFile(kovscenario::ProfileName()), &masters);
  EXPECT_EQ(std::string(read.settings.program), found);
  EXPECT_EQ(std::string(read.settings.folder), out);
  for (const char* name : {"specctra.exe", "specctra.log"}) DeleteFileA((folder + name).c_str());
  RemoveDirectoryA(folder.c_str());
}

TEST(RouteScenario, ImportOfAChosenSession) {
  RouteScene r("routescene_import", "");
  ASSERT_TRUE(r.Start());
  GraphScene& s = *r.scene;
  kovtest::Driver& d = s.d;
  std::string before = r.Saved();
  // The coordinate "1x0" is no number, so the whole file must be refused with a message naming it,
  // and the board must stay as it was.
  ASSERT_TRUE(kovtest::WriteWhole(d.PathOf("bad.ses"),
                                  "(session s\n(routes\n(network_out (net A (wire (path LTop "
                                  "2500 0 0 1x0 0)))))"));
  ASSERT_TRUE(kovtest::WriteWhole(d.PathOf("good.ses"),
                                  "(session s (routes (resolution um 10) (network_out (net B "
                                  "(wire (path LTop 2500 0 0 50000 0))))))"));
  HWND browser = Pick(s, importCommand, SpecConfig::cmImport, "Введите файл для импорта", d.PathOf("bad.ses"));
  ASSERT_TRUE(browser);
  HWND error = d.WaitDialog("Ошибка!", 20000);
  ASSERT_TRUE(error);
  EXPECT_TRUE(Has(kovtest::StaticTexts(error), "bad.ses")) << kovtest::StaticTexts(error);
  kovtest::PressButton(error, IDOK);
  EXPECT_TRUE(d.WaitGone(browser, 20000));
  EXPECT_EQ(r.Saved(), before);
  // The extension is the session's whatever was chosen.
  ASSERT_TRUE(kovtest::WriteWhole(d.PathOf("good.txt"), "not a session"));
  browser = Pick(s, importCommand, SpecConfig::cmImport, "Введите файл для импорта", d.PathOf("good.txt"));
  ASSERT_TRUE(browser);
  // Only good.ses holds a session; good.txt holds plain words. That the import succeeds shows that
  // the chosen extension was replaced by .ses.
  EXPECT_TRUE(d.WaitGone(browser, 20000));
  EXPECT_EQ(Field(s.Info(), "lastaction"), "Импорт из Specctra");
  std::string after = r.Saved();
  // The single trace is the one of net B from the session; the fixture's trace of net A is gone.
  // With "resolution um 10" there are ten units to the micrometre, so width 2500 becomes 250.
  EXPECT_EQ(Count(after, "trase "), 1u) << after;
  EXPECT_EQ(Count(after, " w250 "), 1u) << after;
  r.Close();
}

}  // namespace
