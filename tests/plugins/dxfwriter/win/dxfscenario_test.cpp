// kovrel.exe with dxfwriter.dll beside the probe: "Экспорт в DXF" from the
// export list of a board, sheet, part and symbol page, the version and save
// dialogs answered, the form remembered for the run only, the folder kept in
// the profile; the exported files stay in "Экспорт\" for the outside readers.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "dxfexport.h"
#include "graphscenario.h"

namespace {

const char fileDialog[] = "Укажите файл для сохранения:";
const char versionDialog[] = "Версия AutoCAD";
const char folder[] = "Экспорт\\";
enum { exportCommand = 120, r12 = 101, r2000 = 102, browserList = 572, fileNameBox = 0x47C, fileNameEdit = 0x480 };

// A symbol and a part, each placed once: on the sheet and on the board.
std::string Fixture() {
  DProjectPic project(kovscenario::UserName().c_str(), false);
  DLineProp line(10, 0, 0);
  DTextProp text;
  text.position = DPoint(0, 600);
  text.height = 250;
  DSymbolPic* symbol = new DSymbolPic("SYM", "");
  symbol->originSet = 1;
  project.Insert(symbol);
  symbol->SetNumSection(1);
  symbol->Insert(new DLinePic(DPoint(0, 0), DPoint(0, 500), line));
  symbol->Insert(new DTextPic("Вход", text));
  DPrtPic* part = new DPrtPic("DIP-14/300", "");
  part->originSet = 1;
  project.Insert(part);
  part->Insert(new DRectPic(DPoint(0, 0), DPoint(1000, 2000), line));
  DSheetPic* sheet = new DSheetPic("Лист", "");
  project.Insert(sheet);
  sheet->Insert(new DLinePic(DPoint(0, 2000), DPoint(3000, 2000), line));
  DSymImpProp placement;
  sheet->Insert(new DSymImpPic(DPoint(0, 0), placement, "COMP", symbol, part, ""));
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

bool Checked(HWND dialog, int id) { return SendMessageA(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED; }

std::string FileNameOf(HWND dialog) {
  HWND box = GetDlgItem(dialog, fileNameBox);
  return kovtest::RemoteText(box ? box : GetDlgItem(dialog, fileNameEdit));
}

// The profile with the export master's stored version replaced.
std::string WithVersion(std::string profile, char version) {
  size_t at = profile.find(std::string(DxfExport::title) + '\0');
  if (at == std::string::npos) return "";
  profile[at + 260 + 4] = version;
  return profile;
}

class DxfScene {
 public:
  DxfScene(const std::string& name, const std::string& profile = "") : s(name, Fixture(), profile) {
    s.tools = {"plugins\\dxfwriter.dll"};
    s.files = {{std::string(folder) + "old.txt", "old"}};
  }

  // Through the page's export list: the browser, the item, the version dialog
  // (offered: the button checked on entry), the save dialog typed path.
  void Export(const std::string& document, int offered, int chosen, const std::string& path,
              const std::string& proposed = "") {
    ASSERT_TRUE(s.Show(document));
    PostMessageA(s.Page(), WM_COMMAND, exportCommand, 0);
    HWND browser = s.d.WaitDialog("Поиск объектов");
    ASSERT_TRUE(browser);
    ASSERT_TRUE(Pick(browser, DxfExport::command));
    HWND version = s.d.WaitDialog(versionDialog);
    ASSERT_TRUE(version);
    EXPECT_TRUE(Checked(version, offered)) << document;
    EXPECT_FALSE(Checked(version, offered == r12 ? r2000 : r12)) << document;
    if (shots++ == 0) s.d.Screenshot(version, "version");
    SendMessageA(GetDlgItem(version, chosen), BM_CLICK, 0, 0);
    kovtest::PressButton(version, IDOK);
    ASSERT_TRUE(s.d.WaitGone(version));
    HWND save = s.d.WaitDialog(fileDialog);
    ASSERT_TRUE(save);
    if (!proposed.empty()) {
      EXPECT_EQ(FileNameOf(save), proposed);
    }
    if (shots++ == 1) s.d.Screenshot(save, "save");
    ASSERT_TRUE(s.d.AnswerFileDialog(fileDialog, path));
    EXPECT_TRUE(s.d.WaitGone(browser)) << document;
  }

  // ShortEnter from the page, answered by the test (answer the dialogs in between).
  int AskFromPage() { return s.d.Probe().Send(std::string("pageask ") + DxfExport::title + "\t" + DxfExport::command); }
  std::string Reply(int id) {
    std::string reply;
    EXPECT_TRUE(s.d.Probe().WaitReply(id, 10000, &reply));
    return reply;
  }

  // Closes the program (no save) and gives its profile.
  std::string Close() {
    PostMessageA(s.d.MainWindow(), WM_CLOSE, 0, 0);
    if (HWND ask = s.d.WaitDialog("Внимание!", 3000)) kovtest::PressButton(ask, IDNO);
    DWORD code = 1;
    EXPECT_TRUE(s.d.WaitExit(15000, &code));
    EXPECT_EQ(code, 0u);
    return s.d.ReadFile(kovscenario::ProfileName());
  }

  // The folder the profile keeps for the export master.
  static std::string StoredFolder(const std::string& profile) {
    DxfExport reader;
    NCommon::NPointerVector<DBMaster> masters;
    masters.Add(&reader);
    kovscenario::Profile p(profile, &masters);
    return reader.settings.folder;
  }

  kovscenario::GraphScene s;

 private:
  bool Pick(HWND browser, const std::string& name) {
    int row = -1;
    if (!kovtest::WaitFor([&] {
          std::vector<std::string> f = Split(s.Request("browserlist"), '\t');
          std::vector<std::string> listed = f.size() > 3 ? Split(f[3], '|') : std::vector<std::string>{};
          for (size_t i = 0; i < listed.size(); ++i)
            if (listed[i] == name) row = static_cast<int>(i);
          return row >= 0;
        }))
      return false;
    LPARAM at = MAKELPARAM(40, row * 22 + 11);
    PostMessageA(GetDlgItem(browser, browserList), WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(GetDlgItem(browser, browserList), WM_LBUTTONUP, 0, at);
    return true;
  }
  int shots = 0;
};

TEST(DxfExportScenario, FromEveryKindThenAgainAfterARestart) {
  std::string profile, out;
  {
    DxfScene x("dxfscenario");
    ASSERT_TRUE(x.s.Start());
    kovtest::Driver& d = x.s.d;
    out = d.PathOf(folder);

    // R2000 chosen once is offered next time; the typed extension gives way to ".dxf".
    x.Export("Плата", r12, r2000, out + "plate.dxf", "Плата");
    EXPECT_NE(d.ReadFile(std::string(folder) + "plate.dxf").find("\r\nAC1015\r\n"), std::string::npos);
    x.Export("Лист", r2000, r12, out + "x.txt", "Лист");
    EXPECT_FALSE(d.FileExists(std::string(folder) + "x.txt"));
    std::string sheet = d.ReadFile(std::string(folder) + "x.dxf");
    EXPECT_NE(sheet.find("\r\nAC1009\r\n"), std::string::npos);
    EXPECT_NE(sheet.find("\r\nINSERT\r\n"), std::string::npos);
    // A bare name lands in the folder of the last file.
    x.Export("DIP-14/300", r12, r12, "part.dxf");
    EXPECT_TRUE(d.FileExists(std::string(folder) + "part.dxf"));
    x.Export("SYM", r12, r2000, out + "symbol.dxf");
    EXPECT_NE(d.ReadFile(std::string(folder) + "symbol.dxf").find("\r\nВход\r\n"), std::string::npos);

    // Cancelling either dialog: 3 and no file.
    int id = x.AskFromPage();
    HWND version = d.WaitDialog(versionDialog);
    ASSERT_TRUE(version);
    kovtest::PressButton(version, IDCANCEL);
    EXPECT_EQ(x.Reply(id), "3\t");
    id = x.AskFromPage();
    version = d.WaitDialog(versionDialog);
    ASSERT_TRUE(version);
    kovtest::PressButton(version, IDOK);
    HWND save = d.WaitDialog(fileDialog);
    ASSERT_TRUE(save);
    kovtest::PressButton(save, IDCANCEL);
    EXPECT_EQ(x.Reply(id), "3\t");
    EXPECT_FALSE(d.FileExists(std::string(folder) + "SYM.dxf"));

    // Without a document the command refuses.
    id = d.Probe().Send(std::string("ask ") + DxfExport::title + "\t" + DxfExport::command);
    HWND box = d.WaitDialog("Ошибка!");
    ASSERT_TRUE(box);
    EXPECT_EQ(kovtest::StaticTexts(box), "Внутренняя ошибка! ExportDXF::Enter");
    d.Screenshot(box, "nodocument");
    kovtest::PressButton(box, IDOK);
    EXPECT_EQ(x.Reply(id), "3\t");
    EXPECT_EQ(d.ReadFile(std::string(folder) + "old.txt"), "old");

    // The one master of the library, listed under each kind's export path.
    EXPECT_EQ(d.Probe().Request("libraryentry dxfwriter.dll null"), "error 72 dxfwriter count 0");
    for (const char* kind : {"plate", "sheet", "symbol", "part"})
      EXPECT_NE(d.Probe()
                    .Request(std::string("listing \\export\\") + kind + "\\")
                    .find(std::string(DxfExport::title) + "\t1\t" + DxfExport::command + "\n"),
                std::string::npos)
          << kind;

    profile = x.Close();
    EXPECT_EQ(DxfScene::StoredFolder(profile), out);
  }
  ASSERT_FALSE(profile.empty());
  {
    // After a restart: R12 offered again; the folder read from the profile is
    // kept (the file dialog is cancelled, so nothing sets it anew).
    DxfScene x("dxfscenario_again", profile);
    ASSERT_TRUE(x.s.Start());
    ASSERT_TRUE(x.s.Show("Плата"));
    int id = x.AskFromPage();
    HWND version = x.s.d.WaitDialog(versionDialog);
    ASSERT_TRUE(version);
    EXPECT_TRUE(Checked(version, r12));
    EXPECT_FALSE(Checked(version, r2000));
    kovtest::PressButton(version, IDOK);
    HWND save = x.s.d.WaitDialog(fileDialog);
    ASSERT_TRUE(save);
    kovtest::PressButton(save, IDCANCEL);
    EXPECT_EQ(x.Reply(id), "3\t");
    EXPECT_EQ(DxfScene::StoredFolder(x.Close()), out);
  }
  {
    // A block of another version is ignored: the master keeps no folder.
    std::string v2 = WithVersion(profile, 2);
    ASSERT_FALSE(v2.empty());
    DxfScene x("dxfscenario_v2", v2);
    ASSERT_TRUE(x.s.Start());
    EXPECT_EQ(DxfScene::StoredFolder(x.Close()), "");
  }
}

}  // namespace
