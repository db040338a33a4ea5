/*
 * Checks the DXF writer by exporting the fixture's documents to memory and reading the text back
 * as pairs of group code and value. Small tests call the number, colour and angle conversions
 * directly; the fixture tests look up the nth entity of a kind and compare its groups, and the
 * goldens compare whole files. Handles and R12 block numbers live in the shared dxfOut and run on
 * from one export to the next, so the expected numbers depend on how many exports came since the
 * last Restart. The last test builds its own small project without the fixture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "dxffixture.h"
#include "dxfgraph.h"

namespace {

using namespace dxftest;

// The values after each occurrence of the code within the first entity of that kind.
std::vector<std::string> EntityValues(const Groups& g, const std::string& kind, int code, int nth = 0) {
  std::vector<std::string> out;
  // Starts at -1 so that nth counts from zero; the condition below raises it only for entities of
  // the right kind, because the earlier tests cut it short.
  int seen = -1;
  for (size_t i = 0; i < g.size(); ++i) {
    if (g[i].first != 0 || g[i].second != kind || ++seen != nth) continue;
    // An entity ends at the next group 0, so values of its neighbours are never taken.
    for (size_t k = i + 1; k < g.size() && g[k].first != 0; ++k)
      if (g[k].first == code) out.push_back(g[k].second);
    break;
  }
  return out;
}

std::string One(const Groups& g, const std::string& kind, int code, int nth = 0) {
  auto v = EntityValues(g, kind, code, nth);
  // A missing group gives "(none)", which a test can tell from a group with an empty value. Of
  // repeated groups only the first is seen.
  return v.empty() ? "(none)" : v[0];
}

TEST(DxfValues, RealsAreWrittenAsPrintfGOnBothBuilds) {
  // Six significant digits, so 26.578525 becomes 26.5785, and a million turns to an exponent of
  // two digits.
  const std::pair<double, const char*> cases[] = {{0.025, "0.025"}, {25, "25"},   {308.625, "308.625"},
                                                  {1e6, "1e+06"},   {-90, "-90"}, {26.578525, "26.5785"}};
  for (auto& c : cases) {
    char text[32];
    DxfRealText(text, sizeof text, c.first);
    EXPECT_STREQ(text, c.second);
  }
}

TEST(DxfValues, LayerColourNumbers) {
  const struct {
    int32_t color;
    int state;
    int want;
  } cases[] = {{0x000000FF, DLayer::active, 3},  {0x00FFFFFF, DLayer::active, 63},
               {0x00404040, DLayer::shown, 21},  {0x00000000, DLayer::active, 1},
               {0x00000000, DLayer::hidden, -1}, {static_cast<int32_t>(0xC0000000), 2, 192}};
  // The wanted numbers fit the top two bits of each byte, the lowest byte first: 0x404040 gives 1
  // + 4 + 16 = 21, and 0xC0 in the highest byte gives 3 * 64 = 192. Colour 0 gives 1 instead of 0.
  for (auto& c : cases) EXPECT_EQ(DxfLayerColor(c.color, c.state), c.want) << std::hex << c.color;
}

TEST(DxfValues, ArcAnglesTakeThreePointOneFourForPi) {
  const struct {
    DPoint p;
    double want;
  } cases[] = {{DPoint(1000, 0), 0}, {DPoint(0, 1000), 90},   {DPoint(0, -1000), -90},
               {DPoint(0, 0), -90},  {DPoint(-1000, 0), 180}, {DPoint(1000, 500), 26.5785}};
  // Only the slanted case shows the short pi: atan(0.5) is 0.463648, times 180 / 3.14 is 26.5785,
  // where the full pi would give 26.5651. The axis directions stay exact, and a point on the
  // centre itself counts as -90.
  for (auto& c : cases) EXPECT_NEAR(DxfArcAngle(DPoint(0, 0), c.p), c.want, 1e-4) << c.p.x << "," << c.p.y;
  char text[32];
  DxfRealText(text, sizeof text, DxfArcAngle(DPoint(0, 0), DPoint(0, 1000)));
  EXPECT_STREQ(text, "90");
}

class DxfWriterTest : public DxfTest {};

// The goldens; KOV_UPDATE_GOLDENS=1 writes them anew.
TEST_F(DxfWriterTest, FilesMatchTheirGoldens) {
  const struct {
    const char* name;
    int version;
    std::string (DxfWriterTest::*make)(int);
  } cases[] = {
      {"part_r12", dxfR12, &DxfWriterTest::ExportPart},     {"part_r2000", dxfR2000, &DxfWriterTest::ExportPart},
      {"symbol_r12", dxfR12, &DxfWriterTest::ExportSymbol}, {"symbol_r2000", dxfR2000, &DxfWriterTest::ExportSymbol},
      {"sheet_r12", dxfR12, &DxfWriterTest::ExportSheet},   {"sheet_r2000", dxfR2000, &DxfWriterTest::ExportSheet},
      {"board_r12", dxfR12, &DxfWriterTest::ExportBoard},   {"board_r2000", dxfR2000, &DxfWriterTest::ExportBoard}};
  const char* update = std::getenv("KOV_UPDATE_GOLDENS");
  for (auto& c : cases) {
    // Each golden starts its handles and block numbers from one; without this a file would depend
    // on the cases before it.
    dxfOut.Restart();
    std::string got = (this->*c.make)(c.version);
    std::string path = std::string(KOV_TEST_DATA) + "/dxfwriter/" + c.name + ".dxf";
    if (update && *update == '1') {
      // Binary, here and in the reading below, keeps the CR LF pairs as they were written. An
      // update run compares nothing.
      std::ofstream(path, std::ios::binary) << got;
      continue;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in.good()) << path;
    std::stringstream want;
    want << in.rdbuf();
    // Compared as a plain truth value, so a difference does not print two whole files.
    EXPECT_TRUE(got == want.str()) << c.name << " differs from its golden";
  }
}

TEST_F(DxfWriterTest, LinesEndInCrLfAndR12HasNoHandlesNorMarkers) {
  for (int v : {dxfR12, dxfR2000}) {
    std::string f = ExportBoard(v);
    for (size_t i = 0; i < f.size(); ++i)
      if (f[i] == '\n') {
        ASSERT_TRUE(i > 0 && f[i - 1] == '\r') << i;
      }
    Groups g = Parse(f);
    int fives = 0, hundreds = 0;
    // Group 5 holds a handle and group 100 a subclass marker; both belong to R2000 only.
    for (auto& p : g) fives += p.first == 5, hundreds += p.first == 100;
    EXPECT_EQ(fives > 0, v == dxfR2000);
    EXPECT_EQ(hundreds > 0, v == dxfR2000);
    EXPECT_EQ(One(g, "SECTION", 2), "HEADER");
    EXPECT_EQ(CountOf(g, 1, v == dxfR2000 ? "AC1015" : "AC1009"), 1);
    EXPECT_EQ(CountOf(g, 3, "ANSI_1251"), 1);
    EXPECT_EQ(g.back(), std::make_pair(0, std::string("EOF")));
  }
}

TEST_F(DxfWriterTest, R2000HandlesCountInHexFromOneAcrossExports) {
  Groups g = Parse(ExportPart(dxfR2000));
  std::vector<std::string> handles;
  for (auto& p : g)
    if (p.first == 5) handles.push_back(p.second);
  // Three table heads, 3 line types, 14 layers, one application.
  ASSERT_EQ(handles.size(), 3u + 3 + 14 + 1);
  EXPECT_EQ(handles[0], "1");
  EXPECT_EQ(handles[9], "A");
  // 21 handles make 15 in hex, so the next export begins with 16.
  EXPECT_EQ(handles.back(), "15");
  g = Parse(ExportPart(dxfR2000));
  for (auto& p : g)
    if (p.first == 5) {
      EXPECT_EQ(p.second, "16");
      break;
    }
}

TEST_F(DxfWriterTest, LayerTableFlagsColoursAndNames) {
  for (int v : {dxfR12, dxfR2000}) {
    Groups g = Parse(ExportPart(v));
    // The second table is the layer table, after the line types; its group 70 gives the number of
    // layers.
    EXPECT_EQ(One(g, "TABLE", 70, 1), "14");
    const char* colors[5] = {"3", "63", "21", "1", "-1"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(One(g, "LAYER", 62, i), colors[i]) << i;
    // Editable layers 0, locked the shown-only one (and the hidden one).
    EXPECT_EQ(One(g, "LAYER", 70, 0), "0");
    EXPECT_EQ(One(g, "LAYER", 70, 4), "4");
    EXPECT_EQ(One(g, "LAYER", 70, 5), "4");
    EXPECT_EQ(One(g, "LAYER", 2, 3), v == dxfR12 ? "layer3" : DLayerManager::man.layers[3].name);
  }
  Groups g = Parse(ExportPart(dxfR2000));
  // The slash becomes an underscore, and layer 7, now equal but for letter case, gets "_2". The
  // text must name its layer by the changed name, or it would point outside the table.
  EXPECT_EQ(One(g, "LAYER", 2, 6), "Вход_выход");
  EXPECT_EQ(One(g, "LAYER", 2, 7), "вход_ВЫХОД_2");
  EXPECT_EQ(One(g, "TEXT", 8, 0), "Вход_выход");
}

TEST_F(DxfWriterTest, PartEntities) {
  Groups g = Parse(ExportPart(dxfR12));
  // The rectangle's four lines in their order, then the region's three.
  ASSERT_EQ(CountOf(g, 0, "LINE"), 4 + 3);
  // Start x, y and end x, y of each line. One unit is 0.025 in the file, so 1000 by 2000 becomes
  // 25 by 50.
  const char* ends[4][4] = {
      {"0", "0", "0", "50"}, {"0", "0", "25", "0"}, {"25", "50", "0", "50"}, {"25", "50", "25", "0"}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(One(g, "LINE", 10, i), ends[i][0]);
    EXPECT_EQ(One(g, "LINE", 20, i), ends[i][1]);
    EXPECT_EQ(One(g, "LINE", 11, i), ends[i][2]);
    EXPECT_EQ(One(g, "LINE", 21, i), ends[i][3]);
  }
  // The line width goes to the thickness group by the same scale: 40 * 0.025 = 1.
  EXPECT_EQ(One(g, "LINE", 39, 0), "1");
  EXPECT_EQ(One(g, "CIRCLE", 6), "1");
  EXPECT_EQ(One(g, "CIRCLE", 40), "7.5");
  EXPECT_EQ(One(g, "ARC", 50, 0), "0");
  EXPECT_EQ(One(g, "ARC", 51, 0), "90");
  EXPECT_EQ(One(g, "ARC", 50, 1), "26.5785");
  EXPECT_EQ(One(g, "ARC", 51, 1), "-90");
  // The region closes: its last line goes back to the first point.
  EXPECT_EQ(One(g, "LINE", 10, 6), "87.5");
  EXPECT_EQ(One(g, "LINE", 11, 6), "75");
  // A filled rectangle: corners (x1,y1), (x2,y1), (x1,y2), (x2,y2).
  EXPECT_EQ(EntityValues(g, "SOLID", 10), std::vector<std::string>{"50"});
  // The third corner lies above the first, not above the second: a SOLID takes its corners in
  // zigzag order, and going round the rectangle would draw a bow tie.
  EXPECT_EQ(One(g, "SOLID", 11) + "," + One(g, "SOLID", 21), "60,0");
  EXPECT_EQ(One(g, "SOLID", 12) + "," + One(g, "SOLID", 22), "50,20");
  EXPECT_EQ(One(g, "SOLID", 13) + "," + One(g, "SOLID", 23), "60,20");
}

TEST_F(DxfWriterTest, TextsAngleMirrorAndJustification) {
  Groups g = Parse(ExportPart(dxfR12));
  ASSERT_EQ(CountOf(g, 0, "TEXT"), 3);
  EXPECT_EQ(One(g, "TEXT", 1, 0), "Вход");
  // Text height has a scale of its own: 1000 gives 19, not the 25 a length would give.
  EXPECT_EQ(One(g, "TEXT", 40, 0), "19");
  EXPECT_EQ(One(g, "TEXT", 50, 0), "90");
  EXPECT_EQ(One(g, "TEXT", 71, 0), "2");
  // An unmirrored text has no group 71 at all.
  EXPECT_EQ(One(g, "TEXT", 71, 1), "(none)");
  EXPECT_EQ(One(g, "TEXT", 72, 0), "1");
  EXPECT_EQ(One(g, "TEXT", 72, 1), "2");
  // Hanging below its anchor (0): top edge; middle; standing on it (2): bottom edge.
  EXPECT_EQ(One(g, "TEXT", 73, 0), "3");
  EXPECT_EQ(One(g, "TEXT", 73, 1), "2");
  EXPECT_EQ(One(g, "TEXT", 73, 2), "1");
  EXPECT_EQ(One(g, "TEXT", 10, 2) + "," + One(g, "TEXT", 20, 2), "7.5,22.5");
  // A justified text is placed by its second point, groups 11 and 21; here both points hold the
  // anchor, (300, 900) by 0.025.
  EXPECT_EQ(One(g, "TEXT", 11, 2) + "," + One(g, "TEXT", 21, 2), "7.5,22.5");
}

TEST_F(DxfWriterTest, SheetWritesEveryDefinitionAndThePlacedSymbols) {
  Groups g = Parse(ExportSheet(dxfR12));
  // All five symbols are defined, though only two are placed.
  EXPECT_EQ(CountOf(g, 0, "BLOCK"), 5);
  EXPECT_EQ(CountOf(g, 0, "INSERT"), 2);
  EXPECT_EQ(One(g, "BLOCK", 2, 0), "PRT1");
  EXPECT_EQ(One(g, "BLOCK", 3, 0), "Резистор");
  EXPECT_EQ(One(g, "INSERT", 2, 0), "PRT1");
  EXPECT_EQ(One(g, "INSERT", 2, 1), "PRT2");
  EXPECT_EQ(One(g, "INSERT", 8, 0), "layer0");
  EXPECT_EQ(One(g, "INSERT", 41, 0), "(none)");
  EXPECT_EQ(One(g, "INSERT", 41, 1), "-1");
  EXPECT_EQ(One(g, "INSERT", 50, 1), "180");
  EXPECT_EQ(One(g, "TEXT", 1, 0), "R4.2");
  EXPECT_EQ(One(g, "TEXT", 1, 1), "C5");
  // The request counter goes on: the next file's first block is PRT8.
  g = Parse(ExportSheet(dxfR12));
  // Each request for a name counts, even one answered with a known name: five blocks and two
  // inserts make seven, so the next new name is number 8.
  EXPECT_EQ(One(g, "BLOCK", 2, 0), "PRT8");
  EXPECT_EQ(One(g, "INSERT", 2, 1), "PRT9");
}

TEST_F(DxfWriterTest, BoardInsertsFlipOnMirrorAndSideAndSkipTracesAndVias) {
  Groups g = Parse(ExportBoard(dxfR2000));
  EXPECT_EQ(CountOf(g, 0, "BLOCK"), 2);
  EXPECT_EQ(CountOf(g, 0, "INSERT"), 4);
  EXPECT_EQ(CountOf(g, 0, "LINE"), 4 + 4 + 3 + 1);  // the board's rectangle and the two blocks
  // A mirror or the second side alone flips the part; in the last case the two cancel out.
  const char* flips[4] = {"(none)", "-1", "-1", "(none)"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(One(g, "INSERT", 41, i), flips[i]) << i;
  EXPECT_EQ(One(g, "INSERT", 50, 3), "270");
  // R2000 block names as readers accept them, the same in BLOCK and INSERT.
  EXPECT_EQ(One(g, "BLOCK", 2, 0), "DIP-14_300");
  // Group 3 keeps the name as the user wrote it; only the key in group 2 is changed.
  EXPECT_EQ(One(g, "BLOCK", 3, 0), "DIP-14/300");
  EXPECT_EQ(One(g, "BLOCK", 2, 1), "DIP-14_300_2");
  EXPECT_EQ(One(g, "INSERT", 2, 0), "DIP-14_300");
  EXPECT_EQ(One(g, "INSERT", 2, 3), "DIP-14_300_2");
  EXPECT_EQ(One(g, "TEXT", 1, 6), "D4");  // after the three texts of the first block
  // The anchor (20000, 9000) by 0.025.
  EXPECT_EQ(One(g, "TEXT", 10, 6) + "," + One(g, "TEXT", 20, 6), "500,225");
}

TEST(DxfNames, R12BlockKeyIsTheWholeName) {
  DLayerManager::man.SetDefaults();
  DProjectPic project("u", false);
  // The names agree in their first eight characters, so a key cut to that length would give both
  // symbols one block.
  auto* a = new DSymbolPic("LONGNAME-A", "");
  auto* b = new DSymbolPic("LONGNAME-B", "");
  project.Insert(a);
  project.Insert(b);
  NCommon::NMemoryFile f(0, 256);
  dxfOut.Open(f, dxfR12);
  // The three requests run from left to right, so the last one asks for the first symbol after
  // another name has been given out, and must still get the old name.
  std::string first = dxfOut.BlockName(a), second = dxfOut.BlockName(b), again = dxfOut.BlockName(a);
  dxfOut.Finish();
  EXPECT_NE(first, second);
  EXPECT_EQ(again, first);
}

}  // namespace
