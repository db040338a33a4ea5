/*
 * Checks the design text written for the autorouter from the small board of RouteBoard. Whole
 * texts are compared with stored golden files, while counted fragments pin down the rules that
 * matter: which traces join into one wire, how parts share an image, how angles are rounded. Other
 * tests cover a road on a foreign layer and refusals, where messages gathered through the writer's
 * two callbacks are checked.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "routeboard.h"
#include "specdesignwriter.h"

namespace {

using routetest::RouteBoard;

class DesignWriter : public RouteBoard {
 protected:
  // A new writer is made for each call, but errors and logs belong to the fixture and add up over
  // calls until a test clears them.
  std::string Compose(bool ok = true) {
    SpecDesignWriter w(
        roles, [this](const std::string& s) { errors.push_back(s); },
        [this](const std::string& s) { logs.push_back(s); });
    std::string text;
    EXPECT_EQ(w.Compose(*board, "C:\\work\\board.dsn", text), ok);
    return text;
  }
  // The traces of the three in a row, the middle one on that layer.
  void Row(int middleLayer) {
    // Each trace starts where the one before ends, so only the layer of the middle one decides
    // whether the three form one wire or stay apart.
    Trace("A", DPoint(0, 0), DPoint(1000, 0), 0);
    Trace("A", DPoint(1000, 0), DPoint(1000, 1000), middleLayer);
    Trace("A", DPoint(1000, 1000), DPoint(2000, 1000), 0);
  }
  void Golden(const std::string& name, const std::string& got) {
    std::string path = std::string(KOV_TEST_DATA) + "/routelink/" + name;
    const char* update = std::getenv("KOV_UPDATE_GOLDENS");
    // In update mode the file is written and nothing is compared, so such a run proves nothing
    // about the text.
    if (update && *update == '1') {
      std::ofstream(path, std::ios::binary) << got;
      return;
    }
    std::ifstream in(path, std::ios::binary);
    // The assertion leaves only this function; the calling test goes on with its own checks.
    ASSERT_TRUE(in.good()) << path;
    std::stringstream want;
    want << in.rdbuf();
    EXPECT_EQ(got, want.str()) << name;
  }
  static int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }
  std::vector<std::string> errors, logs;
};

// KOV_UPDATE_GOLDENS=1 writes them anew.
TEST_F(DesignWriter, BoardsMatchTheirGoldens) {
  Row(0);
  Net("A")->Insert(new DViaPic(DPoint(2000, 1000), DIntProp<int>(0)));
  NCommon::NVector<DPoint> points(0, 8);
  // A zigzag of seven points, x from 3000 to 3600, y 3500 at even and 3000 at odd steps. The same
  // points serve the copper polygon and the boundary region.
  for (int i = 0; i < 7; ++i) points.Add(DPoint(3000 + 100 * i, i % 2 ? 3000 : 3500));
  DRoadProp copper(100, 1);
  Net("A")->Insert(new DPolygonPic(points, copper));
  // The routing boundary a region, in place of the rectangle.
  board->graphics[1]->Destroy();
  DLineProp inner(0, 0, routetest::boundaryLayer);
  board->Insert(new DRegionPic(points, inner));
  // A pad stack whose only primitive on the pad layer is a line: no shape.
  DPrtPic* line = Package("LINE", 0);
  DLineProp pad(0, 0, routetest::padLayer);
  line->Insert(new DLinePic(DPoint(0, 0), DPoint(100, 0), pad));
  DPadAssotiation entry;
  entry.pinType = 5;
  entry.pad = line;
  AddPad(entry);
  std::string text = Compose();
  Golden("board.dsn", text);
  // Three traces on one layer with meeting ends come out as a single path of four points.
  EXPECT_EQ(Count(text, "(wire (path LTop 250 0 0 1000 0 1000 1000 2000 1000 )\r\n)\r\n"), 1);
  EXPECT_EQ(Count(text, "(padstack 5 )\r\n"), 1);
  // LM358 and LM324 use the same package, so there are two components but only one image.
  EXPECT_EQ(Count(text, "(component prt1\r\n"), 2);
  EXPECT_EQ(Count(text, "(image prt1\r\n"), 1);
  EXPECT_EQ(Count(text, "(net B\r\n(pins U2-1\r\n)\r\n)\r\n"), 1);
  // Net B has a pin but no roads, so it is listed in the network and gets no block among the
  // wires.
  EXPECT_EQ(Count(text, "# Net B"), 0);
  // Side 1 is written as front and side 2 as back; 45 degrees is raised to 90 and 359 to 360.
  EXPECT_NE(text.find("(place U1 10000 10000 front 90)\r\n"), std::string::npos);
  EXPECT_NE(text.find("(place U2 30000 10000 front 360)\r\n"), std::string::npos);
  EXPECT_NE(text.find("(place C1 20000 10000 back 0)\r\n"), std::string::npos);

  while (Net("A")->roads.Count()) Net("A")->roads[0]->Destroy();
  Row(1);
  text = Compose();
  Golden("split.dsn", text);
  // With the middle trace on the other layer the path breaks at both layer changes, giving three
  // wires.
  EXPECT_EQ(Count(text, "(wire (path "), 3);
  EXPECT_EQ(Count(text, "(wire (path LBot 250 1000 0 1000 1000 )"), 1);
}

TEST(DesignNames, RotationAndFileName) {
  // Angles in thousandths of a degree are raised to the next quarter turn: 90000 stays 90, 91000
  // becomes 180. Anything above 270 degrees gives 360, not 0.
  const int cases[][2] = {{0, 0},       {1000, 90},    {45000, 90},   {90000, 90},
                          {91000, 180}, {181000, 270}, {359000, 360}, {359999, 360}};
  for (auto& c : cases) EXPECT_EQ(SpecDesignWriter::Rotation(c[0]), c[1]) << c[0];
  // Only the part after the last backslash is kept, and each blank, bracket and quote turns into
  // its own underscore, so the three characters between "new" and "board" give three.
  EXPECT_EQ(SpecDesignWriter::PcbName("C:\\a b\\my (new) \"board\".dsn"), "my__new___board_.dsn");
  EXPECT_EQ(SpecDesignWriter::PcbName("plain.dsn"), "plain.dsn");
}

TEST_F(DesignWriter, RoadOffTheRoutingLayersIsLeftOutAndLogged) {
  // Layer 5 is not among the routing roles, which hold only 0 and 1.
  Trace("A", DPoint(0, 0), DPoint(1000, 0), 5);
  std::string text = Compose();
  EXPECT_EQ(Count(text, "(wire"), 0);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NE(logs[0].find("\"A\""), std::string::npos);
}

TEST_F(DesignWriter, WideBoundaryIsRefusedAndTheOldFileStays) {
  DLineProp inner(0, 0, routetest::boundaryLayer);
  // The outline starts at x 0 and this boundary reaches to -1000, so it sticks out of the board.
  board->Insert(new DRectPic(DPoint(-1000, 0), DPoint(1000, 100), inner));
  std::string path = std::string(::testing::TempDir()) + "routelink_wide.dsn";
  std::ofstream(path, std::ios::binary) << "old";
  SpecDesignWriter w(
      roles, [this](const std::string& s) { errors.push_back(s); }, [](const std::string&) {});
  EXPECT_FALSE(w.WriteDesign(path, *board));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "Границы трассировки должны быть меньше области платы!");
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  // The refusal must come before the file is opened for writing, or the old content would be lost.
  EXPECT_EQ(s.str(), "old");
  // A folder that is not there: the message names the path.
  errors.clear();
  // Index 2 is the wide rectangle, added after the outline and the first boundary. Without it the
  // board is accepted again, so the next failure can only come from the path.
  board->graphics[2]->Destroy();
  EXPECT_FALSE(w.WriteDesign("/nonexistent-folder/x.dsn", *board));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "Не могу открыть файл \"/nonexistent-folder/x.dsn\"");
  std::remove(path.c_str());
}

}  // namespace
