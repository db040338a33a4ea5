// kovrel.exe with pdifwriter.dll beside the probe: "Экспорт платы в PDF" from
// the board page's export list while pdifin.exe is not known: the warning, the
// layer and save dialogs answered, the file written and the importer's hint
// shown; the .pdf stays in "Экспорт\" and the test reader parses it.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "graphscenario.h"
#include "pdifexport.h"
#include "pdifreader.h"

namespace {

const char folder[] = "Экспорт\\";
enum { exportCommand = 120, browserList = 572 };

// The project holds a part and a board on which that same part is placed, so the export has both
// an outline and a component to write.
std::string Fixture() {
  DProjectPic project(kovscenario::UserName().c_str(), false);
  DLineProp line(10, 0, 0);
  DPrtPic* part = new DPrtPic("DIP-14", "");
  part->originSet = 1;
  project.Insert(part);
  part->Insert(new DRectPic(DPoint(0, 0), DPoint(1000, 2000), line));
  // ExportBoard opens the board's page by this name, so the two strings must stay equal.
  DPlatePic* board = new DPlatePic("Плата", "");
  project.Insert(board);
  board->Insert(new DRectPic(DPoint(0, 0), DPoint(20000, 10000), line));
  DPrtImpProp placed;
  placed.side = 1;
  board->Insert(new DPrtImpPic(DPoint(5000, 5000), placed, part, 0));
  return kovscenario::FileBytes(project);
}

// Empty fields inside the text are kept, but one after a final separator is not: "a||b|" by '|'
// gives "a", "" and "b". Empty text gives an empty vector.
std::vector<std::string> Split(const std::string& text, char by) {
  std::vector<std::string> out;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, by)) out.push_back(part);
  return out;
}

// From the board page's export list through the warning, layer and save
// dialogs to the box that ends the command.
HWND ExportBoard(kovscenario::GraphScene& s, const std::string& target, HWND& browser, const char* last) {
  // Any step that fails returns null, which the callers' ASSERT_TRUE catches. The browser's handle
  // goes out by reference because the callers wait for that window to vanish after closing the
  // last box.
  kovtest::Driver& d = s.d;
  if (!s.Show("Плата")) return nullptr;
  // Posting returns at once and leaves this thread free to answer the dialogs that the command
  // opens.
  PostMessageA(s.Page(), WM_COMMAND, exportCommand, 0);
  browser = d.WaitDialog("Поиск объектов");
  if (!browser) return nullptr;
  const std::string command = PdifExport::items[3].command;
  int row = -1;
  // The list is asked for again until the command shows up in it. Its rows are the fourth
  // tab-separated field, split by '|'; a shorter reply counts as an empty list and is retried.
  if (!kovtest::WaitFor([&] {
        std::vector<std::string> f = Split(s.Request("browserlist"), '\t');
        std::vector<std::string> listed = f.size() > 3 ? Split(f[3], '|') : std::vector<std::string>{};
        for (size_t i = 0; i < listed.size(); ++i)
          if (listed[i] == command) row = static_cast<int>(i);
        return row >= 0;
      }))
    return nullptr;
  // The click falls in the middle of a row 22 pixels high: row 0 gives y = 11, row 2 gives 55.
  // This holds while the list is not scrolled.
  LPARAM at = MAKELPARAM(40, row * 22 + 11);
  PostMessageA(GetDlgItem(browser, browserList), WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageA(GetDlgItem(browser, browserList), WM_LBUTTONUP, 0, at);
  HWND warning = d.WaitDialog("Внимание!");
  if (!warning) return nullptr;
  kovtest::PressButton(warning, IDOK);
  HWND layers = d.WaitDialog("Список соответствия слоев");
  if (!layers) return nullptr;
  kovtest::PressButton(layers, IDOK);
  if (!d.AnswerFileDialog("Введите имя файла для сохранения", target)) return nullptr;
  // The last box comes only after the file is written and any importer has run, so this wait has
  // its own limit. It may bear the same caption as the first warning, which was answered above.
  return d.WaitDialog(last, 20000);
}

// The question on closing may or may not appear, so its absence is no failure; when it does, the
// answer is No. The code starts at 1 so that a wait which never fills it in cannot pass for a
// clean exit.
void Close(kovtest::Driver& d) {
  PostMessageA(d.MainWindow(), WM_CLOSE, 0, 0);
  if (HWND ask = d.WaitDialog("Внимание!", 3000)) kovtest::PressButton(ask, IDNO);
  DWORD code = 1;
  EXPECT_TRUE(d.WaitExit(15000, &code));
  EXPECT_EQ(code, 0u);
}

TEST(PdifExportScenario, BoardWithoutAKnownImporter) {
  kovscenario::GraphScene s("pdifscenario", Fixture());
  s.tools = {"plugins\\pdifwriter.dll"};
  s.files = {{std::string(folder) + "old.txt", "old"}};
  ASSERT_TRUE(s.Start());
  kovtest::Driver& d = s.d;
  std::string out = d.PathOf(folder);
  HWND browser = nullptr;
  HWND hint = ExportBoard(s, out + "board.pcb", browser, "Внимание!");
  ASSERT_TRUE(hint);
  EXPECT_EQ(kovtest::StaticTexts(hint), PdifUnknownText(out + "board.pdf", "PCB-файл"));
  d.Screenshot(hint, "pdifunknown");
  kovtest::PressButton(hint, IDOK);
  EXPECT_TRUE(d.WaitGone(browser));

  std::string pdf = d.ReadFile(std::string(folder) + "board.pdf");
  // The length 22 is 11 for "{COMPONENT ", 9 for "board.pcb" and 2 for the line end.
  EXPECT_EQ(pdf.substr(0, 22), "{COMPONENT board.pcb\r\n");
  std::vector<std::unique_ptr<pdif::Record>> top = pdif::Read(pdf);
  ASSERT_EQ(top.size(), 1u);
  EXPECT_TRUE(top[0]->Child("DETAIL"));
  // The batch is written only for a known importer.
  EXPECT_FALSE(d.FileExists(std::string(folder) + "kovpcad.bat"));
  EXPECT_EQ(d.ReadFile(std::string(folder) + "old.txt"), "old");
  EXPECT_EQ(d.Probe().Request("libraryentry pdifwriter.dll null"), "error 192 pdifwriter count 0");

  Close(d);
}

TEST(PdifExportScenario, BoardThroughTheStandInImporter) {
  // The profile names the importer where the scene's folder will hold it.
  std::string profile;
  {
    kovscenario::GraphScene first("pdifscenario_run", "");
    kovscenario::NewProfile p(first.d);
    p.config.shell.guideShown = 0;
    PdifExport stored;
    std::strcpy(stored.settings.program, first.d.PathOf("PCAD\\pdifin.exe").c_str());
    NCommon::NPointerVector<DBMaster> masters;
    masters.Add(&stored);
    p.config.masters = &masters;
    profile = p.Bytes();
    // The vector and the master in it are destroyed before the profile object declared above them,
    // so the pointer is cleared as soon as the bytes are made.
    p.config.masters = nullptr;
  }
  kovscenario::GraphScene s("pdifscenario_run", Fixture(), profile);
  kovtest::Driver& d = s.d;
  s.tools = {"plugins\\pdifwriter.dll"};
  s.files = {{"PCAD\\pdifin.exe", kovtest::ReadWhole(KOV_STANDIN)},
             {"PCAD\\intcmpdr\\pad.ps", "pad"},
             {"PCAD\\own.ps", "own"},
             {std::string(folder) + "old.txt", "old"}};
  ASSERT_TRUE(s.Start());
  std::string out = d.PathOf(folder);
  HWND browser = nullptr;
  HWND done = ExportBoard(s, out + "run.pcb", browser, "Внимание!");
  ASSERT_TRUE(done);
  EXPECT_EQ(kovtest::StaticTexts(done), PdifDoneText(out + "run.pcb"));
  kovtest::PressButton(done, IDOK);
  EXPECT_TRUE(d.WaitGone(browser));
  std::string log = d.ReadFile("PCAD\\pdifin.log");
  // The two searches cannot match the same line, as "arg -C" does not occur in "arg -NC". The
  // second also shows that the target was made on the second run.
  EXPECT_NE(log.find("arg -C\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("arg -NC\r\nmade "), std::string::npos) << log;
  EXPECT_TRUE(d.FileExists(std::string(folder) + "kovpcad.bat"));
  EXPECT_EQ(d.ReadFile("PCAD\\own.ps"), "own");
  EXPECT_FALSE(d.FileExists("PCAD\\pad.ps"));
  EXPECT_TRUE(pdif::Read(d.ReadFile(std::string(folder) + "run.pdf")).size() == 1);
  Close(d);
}

}  // namespace
