// The documents of the DXF writer's tests: one project with a part of every
// exported primitive, symbols on a sheet and placed parts on a board, and a
// layer table of known colours and states.
#ifndef KOVREL_TEST_DXFFIXTURE_H
#define KOVREL_TEST_DXFFIXTURE_H

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "KovObj.h"
#include "dlayermanager.h"
#include "dxflayout.h"
#include "dxfoutput.h"

namespace dxftest {

// The file as (group code, value) pairs.
using Groups = std::vector<std::pair<int, std::string>>;

// Cuts the file at each CR LF and takes the lines two by two, a code and then its value: "0",
// "SECTION" becomes (0, "SECTION"). An odd last line is dropped, and std::stoi throws when a code
// line is not a number, so a file out of step fails the test at once.
inline Groups Parse(const std::string& file) {
  Groups g;
  size_t at = 0;
  std::vector<std::string> lines;
  while (at < file.size()) {
    size_t end = file.find("\r\n", at);
    if (end == std::string::npos) end = file.size();
    lines.push_back(file.substr(at, end - at));
    at = end + 2;
  }
  for (size_t i = 0; i + 1 < lines.size(); i += 2) g.emplace_back(std::stoi(lines[i]), lines[i + 1]);
  return g;
}

// Both the code and the whole value must match, so a text that happens to read "LINE" under code 1
// is not counted as an entity.
inline int CountOf(const Groups& g, int code, const std::string& value) {
  int n = 0;
  for (auto& p : g) n += p.first == code && p.second == value;
  return n;
}

// Sets the anchor, height and layer only; angle, mirror and alignment stay as the constructor
// leaves them until the caller changes them.
inline DTextProp Text(int x, int y, int height, int layer) {
  DTextProp t;
  t.position = DPoint(x, y);
  t.height = height;
  t.layer = layer;
  return t;
}

class DxfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The layer table and dxfOut are shared by the whole test program, so they are reset before
    // anything is built. The build order matters too: the sheet places entries of symbols, and the
    // board places part and second.
    DLayerManager::man.SetDefaults();
    SetLayers();
    dxfOut.Restart();
    project.reset(new DProjectPic("u", false));
    BuildPart();
    BuildSymbols();
    BuildSheet();
    BuildBoard();
  }
  void TearDown() override {
    project.reset();
    // Puts the shared table back, so that the changed colours, states and names do not reach a
    // later test.
    DLayerManager::man.SetDefaults();
  }

 public:
  // The whole file of one export.
  std::string Export(int version, const std::function<int()>& layout) {
    // The numbering of dxfOut is not restarted here, so a second export in one test goes on from
    // the first. The memory file lives only in this call; its bytes are copied out before it goes.
    // A wrong layout result is reported, but the bytes are still returned.
    NCommon::NMemoryFile f(0, 4096);
    dxfOut.Open(f, version);
    EXPECT_EQ(layout(), 2);
    return std::string(f.Data(), static_cast<size_t>(f.Length()));
  }
  std::string ExportPart(int v) {
    return Export(v, [this] { return DxfExportPart(*part); });
  }
  std::string ExportSymbol(int v) {
    return Export(v, [this] { return DxfExportSymbol(*symbols[0]); });
  }
  std::string ExportSheet(int v) {
    return Export(v, [this] { return DxfExportSheet(*sheet); });
  }
  std::string ExportBoard(int v) {
    return Export(v, [this] { return DxfExportBoard(*board); });
  }

 protected:
  // Colours 3, 63, 21, 1 and a hidden layer (-1); a shown-only layer; two names
  // that read the same once the bytes DXF refuses are replaced.
  static void SetLayers() {
    DLayerManager& m = DLayerManager::man;
    // Layers 3 and 4 share colour 0 on purpose: the shown one must give 1 and the hidden one -1,
    // so the state alone makes the difference.
    const int32_t colors[5] = {0x000000FF, 0x00FFFFFF, 0x00404040, 0x00000000, 0x00000000};
    for (int i = 0; i < 5; ++i) m.layers[i].color = colors[i];
    m.layers[4].state = DLayer::hidden;
    m.layers[5].state = DLayer::shown;
    m.layers[6].SetName("Вход/выход");
    // Differs from layer 6 in letter case as well as in the slash, so the two clash only if names
    // are compared without regard to case.
    m.layers[7].SetName("вход_ВЫХОД");
  }

  void BuildPart() {
    part = new DPrtPic("DIP-14/300", "");
    part->origin = DPoint(0, 0);
    part->originSet = 1;
    project->Insert(part);
    DLineProp line(40, 0, 1);
    part->Insert(new DRectPic(DPoint(0, 0), DPoint(1000, 2000), line));
    // Style 1 comes out as the circle's line type "1", group 6.
    DLineProp dashed(0, 1, 2);
    part->Insert(new DCirclePic(DPoint(500, 500), 300, dashed));
    part->Insert(new DArcPic(DPoint(0, 0), DPoint(1000, 0), DPoint(0, 1000), line));
    // A slanted start and a downward end: angles 26.5785 and -90, which the quarter arc above
    // cannot show.
    part->Insert(new DArcPic(DPoint(0, 0), DPoint(1000, 500), DPoint(0, -1000), line));
    DTextProp t = Text(100, 200, 1000, 6);
    // Angles are in thousandths of a degree: 90000 is written as 90.
    t.angle = DAngle(90000);
    t.hAlign = DTextProp::alignCenter;
    t.vAlign = DTextProp::alignTop;
    t.mirror = 1;
    part->Insert(new DTextPic("Вход", t));
    // (The assignment of a text's look leaves its anchor: each text has its own.)
    DTextProp middle = Text(300, 200, 500, 7);
    middle.vAlign = DTextProp::alignMiddle;
    middle.hAlign = DTextProp::alignRight;
    part->Insert(new DTextPic("Middle", middle));
    DTextProp bottom = Text(300, 900, 500, 0);
    bottom.vAlign = DTextProp::alignBottom;
    part->Insert(new DTextPic("Bottom", bottom));
    DLineProp fill(0, 0, 3);
    part->Insert(new DFillRectPic(DPoint(2000, 0), DPoint(2400, 800), fill));
    NCommon::NVector<DPoint> points(0, 5);
    points.Add(DPoint(3000, 0));
    points.Add(DPoint(4000, 0));
    // The first point is not repeated; the export has to add the closing line itself, which makes
    // three lines of three points.
    points.Add(DPoint(3500, 1000));
    DLineProp outline(20, 2, 5);
    part->Insert(new DRegionPic(points, outline));
    // Another package whose name reads the same in a file: "DIP-14_300_2".
    second = new DPrtPic("DIP-14_300", "");
    second->origin = DPoint(100, 100);
    second->originSet = 1;
    project->Insert(second);
    second->Insert(new DLinePic(DPoint(0, 0), DPoint(1000, 0), line));
  }

  void BuildSymbols() {
    const char* names[5] = {"Резистор", "CAP", "IC-1", "IC-2", "IC-3"};
    // Five symbols, of which the sheet places only the first two, so a test can tell written
    // definitions from placed ones.
    for (int i = 0; i < 5; ++i) {
      auto* s = new DSymbolPic(names[i], "");
      s->origin = DPoint(0, 0);
      s->originSet = 1;
      s->ident.prefix = "DD";
      project->Insert(s);
      DLineProp line(10, 0, 0);
      s->Insert(new DLinePic(DPoint(0, 0), DPoint(400, 100 * i), line));
      symbols.push_back(s);
    }
  }

  void BuildSheet() {
    sheet = new DSheetPic("Схема", "");
    project->Insert(sheet);
    DLineProp line(10, 0, 0);
    sheet->Insert(new DLinePic(DPoint(0, 0), DPoint(10000, 0), line));
    for (int i = 0; i < 2; ++i) {
      DSymImpProp prop;
      // The first symbol is plain, the second is turned by 180 degrees and mirrored.
      prop.angle = DAngle(i * 180000);
      prop.mirror = i;
      auto* placed = new DSymImpPic(DPoint(2000 * i, 1000), prop, "C", symbols[i], nullptr, "");
      sheet->Insert(placed);
      // Set after the insertion, so these values are the ones that stand. They give the labels
      // "R4.2" and "C5": a sub-number of 0 is left out together with its dot.
      placed->prefix = i ? "C" : "R";
      placed->identNumber = 4 + i;
      placed->subNumber = i ? 0 : 2;
      placed->identProp.Assign(Text(2000 * i, 1500, 250, 0));
    }
  }

  void BuildBoard() {
    board = new DPlatePic("Плата", "");
    project->Insert(board);
    DLineProp line(100, 0, 0);
    board->Insert(new DRectPic(DPoint(0, 0), DPoint(40000, 20000), line));
    // Mirror and side: (0, 1) plain, (1, 1) flipped, (0, 2) flipped, (1, 2) plain.
    const int cases[4][2] = {{0, 1}, {1, 1}, {0, 2}, {1, 2}};
    // The first three places share one part and the fourth uses the other, so four inserts need
    // just two blocks. The angles are 0, 90, 180 and 270.
    for (int i = 0; i < 4; ++i) {
      DPrtImpProp prop;
      prop.angle = DAngle(i * 90000);
      prop.mirror = cases[i][0];
      prop.side = cases[i][1];
      auto* placed = new DPrtImpPic(DPoint(5000 * (i + 1), 5000), prop, i == 3 ? second : part, 0);
      board->Insert(placed);
      placed->prefix = "D";
      placed->identNumber = i + 1;
      // Assign brings the position along: the fourth label, at (20000, 9000), is expected at
      // 500,225 in the file.
      placed->identProp.Assign(Text(5000 * (i + 1), 9000, 1000, 0));
    }
    // The trace and the via are there to be left out: the board test's line count has no room for
    // them.
    auto* net = new DPlateNetPic("GND");
    board->Insert(net);
    DRoadProp road(250, 11);
    net->Insert(new DTrasePic(DPoint(0, 0), DPoint(5000, 5000), road));
    net->Insert(new DViaPic(DPoint(5000, 5000), DIntProp<int>(3)));
  }

  // The tests reach the built objects through the plain pointers below, which are good from SetUp
  // until TearDown resets the project.
  std::unique_ptr<DProjectPic> project;
  DPrtPic* part = nullptr;
  DPrtPic* second = nullptr;
  std::vector<DSymbolPic*> symbols;
  DSheetPic* sheet = nullptr;
  DPlatePic* board = nullptr;
};

}  // namespace dxftest

#endif
