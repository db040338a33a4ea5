// kovrel.exe driven from outside through its property bars: a width typed in
// the line bar of a board, a height in the text bar while typing, a selection
// of two lines moved to another layer, two placed symbols turned; each project
// saved by the program and parsed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphscenario.h"
#include "pagescene.h"

namespace {

// Starts the scene on its sheet, selects the objects at a and, with Shift, at
// b; the bar that shows for them, found by its control id (null when none).
HWND SelectTwo(kovscenario::GraphScene& s, DPoint a, DPoint b, int id) {
  if (!s.Start() || !s.Show("Лист")) return nullptr;
  s.Click(a.x, a.y);
  s.Post(WM_KEYDOWN, VK_SHIFT, 1);
  s.Click(b.x, b.y, MK_SHIFT);
  s.Post(WM_KEYUP, VK_SHIFT, 0xC0000001);
  return kovscenario::ShownBar(s.d.MainWindow(), id);
}

DProjectPic* NewProject() { return new DProjectPic(kovscenario::UserName().c_str(), false); }

std::string Bytes(DProjectPic* project) {
  std::string bytes = kovscenario::FileBytes(*project);
  delete project;
  return bytes;
}

// A project of one document of that kind holding the rectangle (0,0)-corner.
template <class Document>
std::string Framed(const char* name, DPoint corner, int layer) {
  DProjectPic* project = NewProject();
  Document* document = new Document(name, "");
  project->Insert(document);
  DLineProp prop(0, 0, layer);
  document->Insert(new DRectPic(DPoint(0, 0), corner, prop));
  return Bytes(project);
}

// Types text into box id of the shown bar and presses Enter there.
bool EnterInBar(kovscenario::GraphScene& s, int id, const char* text) {
  HWND bar = kovscenario::ShownBar(s.d.MainWindow(), id);
  if (!bar || !kovtest::SetEditText(bar, id, text) || !PostMessageA(bar, WM_COMMAND, IDOK, 0)) return false;
  s.Request("ping");
  return true;
}

TEST(KovrelPropBarScenes, AWidthTypedInTheBoardsLineBar) {
  kovscenario::GraphScene s("propbar_width", Framed<DPlatePic>("Плата", DPoint(50000, 30000), 10));
  ASSERT_TRUE(s.Start());
  ASSERT_TRUE(s.Show("Плата"));
  s.Command(107);
  ASSERT_TRUE(EnterInBar(s, 440, "0.3"));
  s.Click(10000, 10000);
  s.Click(20000, 10000);
  s.RightClick(20000, 10000);
  std::unique_ptr<kovscenario::Saved> saved = s.Save();
  ASSERT_TRUE(saved);
  std::string listing = kovtest::ObjectText(saved->project);
  EXPECT_NE(listing.find("line 10000,10000 20000,10000 w300 "), std::string::npos) << listing;
  EXPECT_EQ(s.d.Close(), 0);
}

// A height entered in the text bar while typing restyles the text being typed.
TEST(KovrelPropBarScenes, AHeightTypedInTheTextBarWhileTyping) {
  kovscenario::GraphScene s("propbar_height", Framed<DSheetPic>("Лист", DPoint(5000, 2500), 8));
  ASSERT_TRUE(s.Start());
  ASSERT_TRUE(s.Show("Лист"));
  s.Command(111);
  s.Click(1000, 1250);
  s.Type("Ab");
  HWND bar = kovscenario::ShownBar(s.d.MainWindow(), 571);
  ASSERT_TRUE(bar);
  EXPECT_EQ(kovtest::RemoteText(GetDlgItem(bar, 527)), "3.75");
  ASSERT_TRUE(EnterInBar(s, 527, "5"));
  s.Key(VK_RETURN);
  std::unique_ptr<kovscenario::Saved> saved = s.Save();
  ASSERT_TRUE(saved);
  std::string listing = kovtest::ObjectText(saved->project);
  EXPECT_NE(listing.find("text [1000,1250 h500 "), std::string::npos) << listing;
  EXPECT_NE(listing.find("\"Ab\""), std::string::npos) << listing;
  EXPECT_EQ(s.d.Close(), 0);
}

TEST(KovrelPropBarScenes, TwoSelectedLinesTakeANewLayerAndKeepTheirWidths) {
  DProjectPic* project = NewProject();
  DSheetPic* sheet = new DSheetPic("Лист", "");
  project->Insert(sheet);
  DLineProp thin(250, 0, 8), thick(500, 0, 9);
  sheet->Insert(new DLinePic(DPoint(0, 0), DPoint(4000, 0), thin));
  sheet->Insert(new DLinePic(DPoint(0, 2000), DPoint(4000, 2000), thick));
  kovscenario::GraphScene s("propbar_layer", Bytes(project));
  HWND bar = SelectTwo(s, DPoint(2000, 0), DPoint(2000, 2000), 440);
  ASSERT_TRUE(bar);
  EXPECT_EQ(kovtest::RemoteText(GetDlgItem(bar, 440)), "-");
  std::vector<std::string> layers = kovtest::ListItems(bar, 406);
  ASSERT_GT(layers.size(), 1u);
  ASSERT_EQ(layers[0], "Не определен");
  const std::string chosen = "Изображение корпуса";
  ASSERT_TRUE(kovtest::SelectListItem(bar, 406, chosen));
  s.Request("ping");
  EXPECT_NE(s.Info().find("lastaction=Изменение свойств\n"), std::string::npos) << s.Info();
  std::unique_ptr<kovscenario::Saved> saved = s.Save();
  ASSERT_TRUE(saved);
  std::string listing = kovtest::ObjectText(saved->project);
  ASSERT_EQ(saved->project.sheets.Count(), 1);
  DSheetPic* read = saved->project.sheets[0];
  ASSERT_EQ(read->graphics.Count(), 2) << listing;
  const int widths[] = {250, 500};
  for (int i = 0; i < 2; ++i) {
    DLinePic* line = dynamic_cast<DLinePic*>(read->graphics[i]);
    ASSERT_TRUE(line) << listing;
    EXPECT_EQ(int(line->lineProp.width), widths[i]) << listing;
    ASSERT_GE(int(line->lineProp.layer), 0) << listing;
    EXPECT_STREQ(DLayerManager::man.GetLayer(line->lineProp.layer)->name, chosen.c_str()) << listing;
  }
  EXPECT_EQ(s.d.Close(), 0);
}

TEST(KovrelPropBarScenes, AnAnglePressKeepsEachSymbolsMirror) {
  DProjectPic* project = NewProject();
  DSymbolPic* symbol = new DSymbolPic("SYM", "");
  symbol->originSet = 1;
  project->Insert(symbol);
  symbol->SetNumSection(1);
  DLineProp prop(0, 0, 0);
  symbol->Insert(new DLinePic(DPoint(0, 0), DPoint(0, 1000), prop));
  DSheetPic* sheet = new DSheetPic("Лист", "");
  project->Insert(sheet);
  DSymImpProp plain, mirrored;
  plain.angle = DAngle(0);
  plain.mirror = 0;
  mirrored.angle = DAngle(0);
  mirrored.mirror = 1;
  sheet->Insert(new DSymImpPic(DPoint(0, 0), plain, "C1", symbol, nullptr, ""));
  sheet->Insert(new DSymImpPic(DPoint(3000, 0), mirrored, "C2", symbol, nullptr, ""));
  kovscenario::GraphScene s("propbar_mirror", Bytes(project));
  HWND bar = SelectTwo(s, DPoint(0, 500), DPoint(3000, 500), 408);
  ASSERT_TRUE(bar);
  HWND row = GetDlgItem(bar, 300);
  ASSERT_TRUE(row);
  // The second button of the angle row: 90 degrees.
  LPARAM at = MAKELPARAM(24 + 12, 12);
  ASSERT_TRUE(PostMessageA(row, WM_LBUTTONDOWN, MK_LBUTTON, at));
  ASSERT_TRUE(PostMessageA(row, WM_LBUTTONUP, 0, at));
  s.Request("ping");
  std::unique_ptr<kovscenario::Saved> saved = s.Save();
  ASSERT_TRUE(saved);
  std::string listing = kovtest::ObjectText(saved->project);
  EXPECT_NE(listing.find("symimp 0,0 a90000 m0 \"C1\""), std::string::npos) << listing;
  EXPECT_NE(listing.find("symimp 3000,0 a90000 m1 \"C2\""), std::string::npos) << listing;
  EXPECT_EQ(s.d.Close(), 0);
}

}  // namespace
