// kovrel.exe with pdifwriter.dll beside the probe: "Экспорт платы в PDF" from
// the board page's export list while pdifin.exe is not known: the warning, the
// layer and save dialogs answered, the file written and the importer's hint
// shown; the .pdf stays in "Экспорт\" and the test reader parses it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "graphscenario.h"
#include "pdifexport.h"
#include "pdifreader.h"

namespace {

const char folder[] = "Экспорт\\";
enum { exportCommand = 120, browserList = 572 };

std::string Fixture() {
  DProjectPic project(kovscenario::UserName().c_str(), false);
  DLineProp line(10, 0, 0);
  DPrtPic* part = new DPrtPic("DIP-14", "");
  part->originSet = 1;
  project.Insert(part);
  part->Insert(new DRectPic(DPoint(0, 0), DPoint(1000, 2000), line));
  DPlatePic* board = new DPlatePic("Плата", "");
  project.Insert(board);
  board->Insert(new DRectPic(DPoint(0, 0), DPoint(20000, 10000), line));
  DPrtImpProp placed;
  placed.side = 1;
  board->Insert(new DPrtImpPic(DPoint(5000, 5000), placed, part, 0));
  return kovscenario::FileBytes(project);
}

std::vector<std::string> Split(const std::string& text, char by) {
  std::vector<std::string> out;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, by)) out.push_back(part);
  return out;
}

TEST(PdifExportScenario, BoardWithoutAKnownImporter) {
  kovscenario::GraphScene s("pdifscenario", Fixture());
  s.tools = {"plugins\\pdifwriter.dll"};
  s.files = {{std::string(folder) + "old.txt", "old"}};
  ASSERT_TRUE(s.Start());
  kovtest::Driver& d = s.d;
  std::string out = d.PathOf(folder);
  ASSERT_TRUE(s.Show("Плата"));
  PostMessageA(s.Page(), WM_COMMAND, exportCommand, 0);
  HWND browser = d.WaitDialog("Поиск объектов");
  ASSERT_TRUE(browser);
  const std::string command = PdifExport::items[3].command;
  int row = -1;
  ASSERT_TRUE(kovtest::WaitFor([&] {
    std::vector<std::string> f = Split(s.Request("browserlist"), '\t');
    std::vector<std::string> listed = f.size() > 3 ? Split(f[3], '|') : std::vector<std::string>{};
    for (size_t i = 0; i < listed.size(); ++i)
      if (listed[i] == command) row = static_cast<int>(i);
    return row >= 0;
  }));
  LPARAM at = MAKELPARAM(40, row * 22 + 11);
  PostMessageA(GetDlgItem(browser, browserList), WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageA(GetDlgItem(browser, browserList), WM_LBUTTONUP, 0, at);

  HWND warning = d.WaitDialog("Внимание!");
  ASSERT_TRUE(warning);
  kovtest::PressButton(warning, IDOK);
  HWND layers = d.WaitDialog("Список соответствия слоев");
  ASSERT_TRUE(layers);
  kovtest::PressButton(layers, IDOK);
  ASSERT_TRUE(d.AnswerFileDialog("Введите имя файла для сохранения", out + "board.pcb"));
  HWND hint = d.WaitDialog("Внимание!");
  ASSERT_TRUE(hint);
  EXPECT_EQ(kovtest::StaticTexts(hint), PdifUnknownText(out + "board.pdf", "PCB-файл"));
  d.Screenshot(hint, "pdifunknown");
  kovtest::PressButton(hint, IDOK);
  EXPECT_TRUE(d.WaitGone(browser));

  std::string pdf = d.ReadFile(std::string(folder) + "board.pdf");
  EXPECT_EQ(pdf.substr(0, 22), "{COMPONENT board.pcb\r\n");
  std::vector<std::unique_ptr<pdif::Record>> top = pdif::Read(pdf);
  ASSERT_EQ(top.size(), 1u);
  EXPECT_TRUE(top[0]->Child("DETAIL"));
  EXPECT_FALSE(d.FileExists(std::string(folder) + "kovpcad.bat"));
  EXPECT_EQ(d.ReadFile(std::string(folder) + "old.txt"), "old");
  EXPECT_EQ(d.Probe().Request("libraryentry pdifwriter.dll null"), "error 192 pdifwriter count 0");

  PostMessageA(d.MainWindow(), WM_CLOSE, 0, 0);
  if (HWND ask = d.WaitDialog("Внимание!", 3000)) kovtest::PressButton(ask, IDNO);
  DWORD code = 1;
  EXPECT_TRUE(d.WaitExit(15000, &code));
}

}  // namespace
