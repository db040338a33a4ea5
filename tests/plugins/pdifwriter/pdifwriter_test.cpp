/*
 * Checks DUserOperator record by record (header, settings, lines, nets, polygons, texts, pins) by
 * writing to a memory file and comparing the text. The writer remembers the settings it last wrote
 * and puts out those that change, so the order of calls shapes the output. Body therefore begins
 * with WriteDisplay, which brings the writer to a known state, and cuts that header off again.
 * Coordinates are divided by 25 on their way out, so 250 becomes 10. The last test covers the
 * table of layer names used by the writer.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "KovObj.h"
#include "dlayermanager.h"
#include "duseroperator.h"
#include "pdiflayernames.h"

namespace {

// The structure is zeroed first, so the fields not set here are 0.
DLayer Layer(const char* name, int32_t color, int state) {
  DLayer l;
  std::memset(&l, 0, sizeof l);
  l.SetName(name);
  l.color = color;
  l.state = static_cast<uint8_t>(state);
  return l;
}

class PdifTest : public ::testing::Test {
 protected:
  // The layer table is global, so it is put back both before and after a test.
  void SetUp() override { DLayerManager::man.SetDefaults(); }
  void TearDown() override { DLayerManager::man.SetDefaults(); }

  // Layers with the given states, named as the table's first ones.
  static void Layers(std::initializer_list<int> states) {
    // There are four names and colours, so no more than four states may be given. A state's
    // position becomes its layer's index.
    static const char* const names[] = {"Изображение корпуса", "Ножки", "Номера ножек", "Имена ножек"};
    static const int32_t colors[] = {0x000000FF, 0x00808080, 0x00FF0000, 0};
    DLayerManager& man = DLayerManager::man;
    man.Flush();
    int i = 0;
    for (int s : states) {
      DLayer l = Layer(names[i], colors[i], s);
      man.AddLayer(l);
      ++i;
    }
  }

  // What fn writes with a writer whose layer names are the defaults.
  template <class F>
  std::string Write(F fn) {
    NCommon::NMemoryFile f(0, 4096);
    DUserOperator w;
    FillPdifLayerNames(w.layerNames);
    w.Open(f);
    fn(w);
    w.Finish();
    return std::string(f.Data(), static_cast<size_t>(f.Length()));
  }
  // After the header, so that the settings are remembered.
  template <class F>
  std::string Body(F fn) {
    // The header is written twice, once alone for its length and once in front of fn's output. The
    // cut is right as long as the layer table stays the same in between.
    size_t header = Write([](DUserOperator& w) { w.WriteDisplay(); }).size();
    return Write([&](DUserOperator& w) {
             w.WriteDisplay();
             fn(w);
           })
        .substr(header);
  }

  // WriteDisplay comes last: it names the layer that drawing starts on, and the records follow it.
  static std::string Header(DUserOperator& w) {
    w.WriteEnvironment("{DBtype \"Schematic\"}");
    w.WriteUserView("SYMB", "{Gs 10 10}");
    w.WriteDisplay();
    return "";
  }
};

int Count(const std::string& s, const std::string& what) {
  int n = 0;
  // Each search starts one character after the last match, so overlapping matches count.
  for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
  return n;
}

// The goldens; KOV_UPDATE_GOLDENS=1 writes them anew.
void Golden(const std::string& got, const char* name) {
  std::string path = std::string(KOV_TEST_DATA) + "/pdifwriter/" + name;
  const char* update = std::getenv("KOV_UPDATE_GOLDENS");
  // An update run stores the text and returns before the comparison, so it cannot fail on a
  // difference.
  if (update && *update == '1') {
    std::ofstream(path, std::ios::binary) << got;
    return;
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in.good()) << path;
  std::stringstream want;
  want << in.rdbuf();
  EXPECT_EQ(got, want.str()) << name;
}

TEST_F(PdifTest, HeaderOfThreeLayersMatchesItsGolden) {
  Layers({DLayer::hidden, DLayer::shown, DLayer::active});
  DLayerManager::man.layers[0].pair = 2;
  DLayerManager::man.layers[2].pair = 0;
  std::string got = Write([](DUserOperator& w) { Header(w); });
  EXPECT_NE(got.find("{Program \"Kovrel-PCAD chanal Version 10\"}\r\n"), std::string::npos);
  // The colours 0xFF, 0x808080 and 0xFF0000 come out as 1, 7 and 4, and "$$NULL" ends the list.
  EXPECT_NE(got.find("\"SLKSCR\" 1\r\n\"PIN\" 7\r\n\"PINNUM\" 4\r\n\"$$NULL\" 0}\r\n"), std::string::npos);
  // Layers 0 and 2 name each other, as paired above, while layer 1 names itself.
  EXPECT_NE(got.find("{Lyrphid 0 2 126\r\n1 1 1\r\n2 0 126\r\n}\r\n\r\n}\r\n\r\n"), std::string::npos);
  // The hidden layer 0 is not listed. Drawing starts on the active layer, index 2, which is
  // PINNUM.
  EXPECT_NE(got.find("{Lv 3 0\r\n1\r\n2\r\n}\r\n\r\n"), std::string::npos);
  EXPECT_NE(got.find("{DISPLAY\r\n[Ly \"PINNUM\"]\r\n"), std::string::npos);
  // Equal counts mean that no LF stands without its CR.
  EXPECT_EQ(Count(got, "\n"), Count(got, "\r\n"));
  Golden(got, "header3.pdf");
}

// Two fallbacks. With all layers hidden, layer 0 is listed and drawn on; with no layers at all,
// the layer list holds just "$$NULL" and drawing starts on "CMP".
TEST_F(PdifTest, FirstLayerWhenNoneShownAndCmpWithoutLayers) {
  Layers({DLayer::hidden, DLayer::hidden});
  std::string got = Write([](DUserOperator& w) { Header(w); });
  EXPECT_NE(got.find("{Lv 1 0\r\n0\r\n"), std::string::npos);
  EXPECT_NE(got.find("{DISPLAY\r\n[Ly \"SLKSCR\"]\r\n"), std::string::npos);
  DLayerManager::man.Flush();
  got = Write([](DUserOperator& w) { Header(w); });
  EXPECT_NE(got.find("{Lyrstr\r\n\"$$NULL\" 0}\r\n{Lyrphid }"), std::string::npos);
  EXPECT_NE(got.find("{DISPLAY\r\n[Ly \"CMP\"]\r\n"), std::string::npos);
}

TEST_F(PdifTest, ValueFormats) {
  // A height is divided by 25, so 1000 below gives 40. Here 20 / 25 would be 0, and 6 is written
  // in its place. Height 15 with these other values writes nothing, as that is what the writer
  // holds after the header.
  EXPECT_EQ(Body([](DUserOperator& w) { w.SetTextStyle(20, 0, 1, 1, 0); }), "[Ts 6]\r\n");
  EXPECT_EQ(Body([](DUserOperator& w) { w.SetTextStyle(1000, 0, 1, 1, 0); }), "[Ts 40]\r\n");
  EXPECT_EQ(Body([](DUserOperator& w) { w.SetTextStyle(15, 0, 1, 1, 0); }), "");
  // Justification 2, 2 is R and B, and an angle of 180000 is written as 2. Height 15 is unchanged,
  // so there is no Ts.
  EXPECT_EQ(Body([](DUserOperator& w) { w.SetTextStyle(15, 180000, 2, 2, 1); }), "[Tj \"RB\"][Tr 2][Tm \"Y\"]\r\n");
  // Justifications and styles out of range as 0.
  EXPECT_EQ(Body([](DUserOperator& w) { w.SetTextStyle(15, 0, 5, -1, 0); }), "[Tj \"LT\"]\r\n");
  // The writer already holds this style and width, so the line end alone comes out.
  EXPECT_EQ(Body([](DUserOperator& w) { w.SetLineStyle(0, 7); }), "\r\n");
  EXPECT_EQ(Body([](DUserOperator& w) { w.SetLineStyle(50, 2); }), "[Ls \"DASHED\"]\r\n[Wd 2]\r\n");
  // The division goes toward zero: -37 / 25 is -1 and not -2, and 49 / 25 is 1.
  EXPECT_EQ(Body([](DUserOperator& w) { w.Point(DPoint(-37, 49)); }), "-1 1");
  EXPECT_EQ(DUserOperator::ColorCode(0x00FF0000), 4);
  EXPECT_EQ(DUserOperator::ColorCode(0x00808080), 7);
  EXPECT_EQ(DUserOperator::ColorCode(static_cast<int32_t>(0xFF000000)), 8);
}

TEST_F(PdifTest, SecondObjectWithTheSameSettingsAddsOneLineEnd) {
  // Width 50 becomes 2, style 1 DOTTED and layer 3 PINNAM. Both lines share these, so they are
  // written before the first one only.
  DLineProp prop(50, 1, 3);
  DLinePic a(DPoint(0, 0), DPoint(100, 0), prop), b(DPoint(0, 25), DPoint(100, 25), prop);
  std::string got = Body([&](DUserOperator& w) {
    w.Operation(&a);
    w.Operation(&b);
  });
  EXPECT_EQ(got, "[Ly \"PINNAM\"]\r\n[Ls \"DOTTED\"]\r\n[Wd 2]\r\n{L 0 0 4 0}\r\n\r\n\r\n{L 0 1 4 1}\r\n\r\n");
}

TEST_F(PdifTest, TargetAndOutputPaths) {
  // The extension is looked for after the last folder, so the dot in a.b stays. The 300 characters
  // below are cut to 259 before the 4 of the extension are added.
  EXPECT_EQ(DUserOperator::TargetPath("C:\\a.b\\board.pcb", ".sch"), "C:\\a.b\\board.sch");
  EXPECT_EQ(DUserOperator::TargetPath("C:\\a.b\\board", ".sch"), "C:\\a.b\\board.sch");
  EXPECT_EQ(DUserOperator::OutputPath("C:\\x\\board.sch"), "C:\\x\\board.pdf");
  EXPECT_EQ(DUserOperator::TargetPath(std::string(300, 'a').c_str(), ".sym").size(), 259u + 4u);
}

// A sheet net of wires given as point chains, each wire of the width.
struct WireCase {
  const char* name;
  std::vector<std::vector<int>> wires;  // x1 y1 x2 y2 width
  int records;                          // W records written
};

// The caller owns the net. Its wires keep the given order, which decides what can be joined.
DSheetNetPic* SheetNet(const std::vector<std::vector<int>>& wires) {
  auto* net = new DSheetNetPic("N1");
  for (auto& c : wires) {
    DLineProp prop(c[4], 0, 5);
    net->children.Add(new DWirePic(DPoint(c[0], c[1]), DPoint(c[2], c[3]), prop));
  }
  return net;
}

TEST_F(PdifTest, WiresJoinIntoPolylines) {
  std::vector<std::vector<int>> seven, many;
  // A zigzag in which each wire starts where the one before ended, so seven wires make one line of
  // eight points.
  for (int i = 0; i < 7; ++i) seven.push_back({i * 250, (i % 2) * 250, (i + 1) * 250, ((i + 1) % 2) * 250, 25});
  for (int i = 0; i < 300; ++i) many.push_back({i * 250, (i % 2) * 250, (i + 1) * 250, ((i + 1) % 2) * 250, 25});
  // A wire joins the one before if it starts at its end and has the same width. In the first row
  // three join and the wider one opens a second record. In the second row A-B follows B-C and is
  // not put in front of it, so there are two.
  const WireCase cases[] = {
      {"A-B B-C C-D, D-E wider",
       {{0, 0, 250, 0, 25}, {250, 0, 250, 250, 25}, {250, 250, 500, 250, 25}, {500, 250, 500, 500, 50}},
       2},
      {"B-C then A-B", {{250, 0, 250, 250, 25}, {0, 0, 250, 0, 25}}, 2},
      {"seven joined", seven, 1},
      {"300 joined", many, 1},
  };
  for (auto& c : cases) {
    std::unique_ptr<DSheetNetPic> net(SheetNet(c.wires));
    std::string got = Body([&](DUserOperator& w) { w.Operation(net.get()); });
    EXPECT_EQ(Count(got, "{W "), c.records) << c.name;
    EXPECT_EQ(got.substr(0, 10), "{N N1\r\n{DG") << c.name;
    EXPECT_NE(got.find("}\r\n\r\n{ATR {IN {Un \"Y\"}}}\r\n}\r\n\r\n"), std::string::npos) << c.name;
  }
  std::unique_ptr<DSheetNetPic> net(SheetNet(cases[0].wires));
  std::string got = Body([&](DUserOperator& w) { w.Operation(net.get()); });
  EXPECT_NE(got.find("{W 0 0 10 0 10 10 20 10 }\r\n\r\n"), std::string::npos) << got;
  EXPECT_NE(got.find("[Wd 2]\r\n{W 20 10 20 20 }"), std::string::npos) << got;
  std::unique_ptr<DSheetNetPic> chain(SheetNet(seven));
  got = Body([&](DUserOperator& w) { w.Operation(chain.get()); });
  // The text line breaks after the seventh point, but the record goes on to the eighth.
  EXPECT_NE(got.find("{W 0 0 10 10 20 0 30 10 40 0 50 10 60 0\r\n70 10 }"), std::string::npos) << got;
}

TEST_F(PdifTest, JunctionDotsAndEmptyNets) {
  std::unique_ptr<DSheetNetPic> net(SheetNet({{0, 0, 250, 0, 25}}));
  auto* wire = static_cast<DWirePic*>(net->children[0]);
  // A dot at each end: 0,0 gives V 0 0 0 and 250,0 gives V 10 0 0.
  wire->dotStart = true;
  wire->dotEnd = true;
  DTextProp label;
  label.position = DPoint(125, 50);
  label.height = 100;
  label.layer = 7;
  net->children.Add(new DWireNamePic(label));
  std::string got = Body([&](DUserOperator& w) { w.Operation(net.get()); });
  Golden(got, "sheetnet.pdf");
  // The label closes the polyline; the dots follow every record of the net.
  EXPECT_NE(got.find("{W 0 0 10 0 }\r\n\r\n[Ly"), std::string::npos) << got;
  EXPECT_NE(got.find("{Nn 5 2}\r\n\r\n{V 0 0 0}\r\n{V 10 0 0}\r\n}\r\n\r\n{ATR"), std::string::npos) << got;
  // A net without objects is its name alone, with neither DG nor ATR, on a sheet and on a board.
  DSheetNetPic empty("GND");
  EXPECT_EQ(Body([&](DUserOperator& w) { w.Operation(&empty); }), "{N GND\r\n}\r\n\r\n");
  DPlateNetPic board("VCC");
  EXPECT_EQ(Body([&](DUserOperator& w) { w.Operation(&board); }), "{N VCC\r\n}\r\n\r\n");
}

TEST_F(PdifTest, BoardNetOfTracesAndVias) {
  DPlateNetPic net("VCC");
  DRoadProp road(250, 11);
  net.roads.Add(new DTrasePic(DPoint(0, 0), DPoint(2500, 0), road));
  net.roads.Add(new DTrasePic(DPoint(2500, 0), DPoint(2500, 2500), road));
  // The traces on both sides meet at this via and have the same width and layer. The via still
  // closes the polyline, so three traces make 2 W records.
  net.roads.Add(new DViaPic(DPoint(2500, 2500), DIntProp<int>(3)));
  net.roads.Add(new DTrasePic(DPoint(2500, 2500), DPoint(5000, 2500), road));
  std::string got = Body([&](DUserOperator& w) { w.Operation(&net); });
  Golden(got, "boardnet.pdf");
  EXPECT_EQ(Count(got, "{W "), 2);
  EXPECT_NE(got.find("{W 0 0 100 0 100 100 }\r\n\r\n{V 100 100 3}\r\n\r\n\r\n{W 100 100 200 100 }"), std::string::npos)
      << got;
}

// A triangle with legs of 10000, which is 400 in the file. The caller owns it.
DPolygonPic* Polygon(std::initializer_list<DPolyWindow> windows) {
  NCommon::NVector<DPoint> points(0, 5);
  points.Add(DPoint(0, 0));
  points.Add(DPoint(10000, 0));
  points.Add(DPoint(0, 10000));
  DRoadProp prop(0, 12);
  auto* p = new DPolygonPic(points, prop);
  for (auto& w : windows) p->windows.Add(w);
  return p;
}

TEST_F(PdifTest, PolygonsAndTheirWindows) {
  // A circle keeps its centre and radius: 1000 / 25 = 40 and 500 / 25 = 20. A rectangle becomes
  // four corners, beginning at the smaller x and y whichever two were given. The points of a quad
  // keep their order.
  std::unique_ptr<DPolygonPic> p(
      Polygon({DPolyWindow::Circle(DPoint(1000, 1000), 500), DPolyWindow::Rect(DPoint(2500, 2500), DPoint(250, 500)),
               DPolyWindow::Quad(DPoint(0, 0), DPoint(25, 0), DPoint(25, 25), DPoint(0, 25))}));
  std::string got = Body([&](DUserOperator& w) { w.Operation(p.get()); });
  EXPECT_EQ(got,
            "[Ly \"SOLDER\"]\r\n{Poly {Polyap 0}\r\n{Ol 1 \r\n0 0\r\n400 0\r\n0 400\r\n}\r\n\r\n"
            "{Cv 40 40 20}\r\n\r\n{Pv 10 20 10 100 100 100 100 20}\r\n\r\n{Pv 0 0 1 0 1 1 0 1}\r\n\r\n}\r\n\r\n");
  // The same rectangle with its corners swapped must give the same record.
  std::unique_ptr<DPolygonPic> same(Polygon({DPolyWindow::Rect(DPoint(250, 500), DPoint(2500, 2500))}));
  EXPECT_NE(Body([&](DUserOperator& w) { w.Operation(same.get()); }).find("{Pv 10 20 10 100 100 100 100 20}"),
            std::string::npos);
  // Kind 7 is no known window, so writing it must throw and not skip it.
  DPolyWindow odd;
  odd.kind = 7;
  std::unique_ptr<DPolygonPic> bad(Polygon({odd}));
  try {
    Body([&](DUserOperator& w) { w.Operation(bad.get()); });
    ADD_FAILURE() << "no error";
  } catch (const NCommon::NError& e) {
    EXPECT_EQ(e.code, 0);
    EXPECT_STREQ(e.text, "DUserOperator::FPolygonPic не определен тип окна");
  }
}

// Alignment 1, 1 is what the writer holds after the header, so these texts bring no Tj record.
DTextProp TextAt(int x, int y, int layer) {
  DTextProp t;
  t.position = DPoint(x, y);
  t.height = 100;
  t.layer = layer;
  t.hAlign = 1;
  t.vAlign = 1;
  return t;
}

TEST_F(PdifTest, TextsAreRecodedAndKeepOneString) {
  // Capitals turn into similar Latin characters, В into B and Б into 6, and small letters into
  // single bytes of code page 866. A double quote would end the string early, so it becomes an
  // apostrophe. The position 100,200 is 4 8.
  const struct {
    const char* text;
    std::string want;
  } cases[] = {
      {"Вход", "{T \"B\xE5\xAE\xA4\" 4 8}"},
      {"АБВ abc", "{T \"A6B abc\" 4 8}"},
      {"a\"b", "{T \"a'b\" 4 8}"},
  };
  for (auto& c : cases) {
    DTextProp t = TextAt(100, 200, 3);
    DTextPic text(c.text, t);
    std::string got = Body([&](DUserOperator& w) { w.Operation(&text); });
    EXPECT_NE(got.find(c.want + "\r\n\r\n"), std::string::npos) << c.text << ": " << got;
  }
}

TEST_F(PdifTest, PinRecords) {
  DSymPinProp prop;
  prop.layer = 1;
  DTextProp name = TextAt(250, 250, 3), number = TextAt(500, 500, 2);
  NCommon::NConstString<8> pinName("A0");
  DSymPinPic pin(DPoint(1000, 500), prop, pinName, name, number);
  pin.Resize(2);
  pin.numbers[0] = "1";
  pin.numbers[1] = "14";
  // 18 is written like 2, a kind without a word of its own as its number, and a negative one like
  // 0.
  const struct {
    int kind;
    const char* text;
  } kinds[] = {{0, "\"INPUT\""}, {2, "\"I/O\""}, {18, "\"I/O\""}, {6, "\"AN\""}, {9, "\"9\""}, {-3, "\"INPUT\""}};
  for (auto& k : kinds) EXPECT_STREQ(DUserOperator::PinKindText(k.kind), k.text) << k.kind;
  pin.pinProp.type = 18;
  std::string got = Body([&](DUserOperator& w) {
    // Taken off each position before the division: the pin's x is (1000 - 250) / 25 = 30, and its
    // y 500 / 25 = 20.
    w.origin = DPoint(250, 0);
    w.WritePinDef(&pin);
    w.WritePinNumberPlace(&pin);
    w.WriteSectionNumber(&pin, 1);
    // Sections count from 0 here. Index 1 above gave " 14"; 2 is past the two numbers and adds
    // nothing.
    w.WriteSectionNumber(&pin, 2);
    w.WriteInstancePinNumber(&pin, 1);
    w.Operation(&pin);
  });
  // Ts 4 appears once, because the number and the name both have height 100. Only the layer
  // changes between them.
  EXPECT_EQ(got,
            "[Ly \"PIN\"]\r\n{P A0 {Pt \"I/O\" }{Lq 0}{Ploc 30 20}}\r\n"
            "[Ly \"PINNUM\"]\r\n[Ts 4]\r\n{Pnl 10 20}\r\n\r\n 14"
            "{Pn \"14\" 10 20}\r\n\r\n"
            "[Ly \"PINNAM\"]\r\n{T \"A0\" 0 10}\r\n\r\n");
  DPrtPinProp pad;
  pad.layer = 11;
  // Written as -3, as a full 256 is dropped: -259 + 256 = -3.
  pad.pad = -259;
  NCommon::NConstString<8> padName("12");
  DPrtPinPic prt(DPoint(2500, 2500), pad, padName, name, number);
  EXPECT_EQ(Body([&](DUserOperator& w) { w.Operation(&prt); }),
            "[Ly \"COMP\"]\r\n{P 12 {Pt -3 }{Lq 0}{Ploc 100 100}}\r\n");
}

TEST(PdifLayerNames, DefaultNamesAndTheirCells) {
  DLayerManager& man = DLayerManager::man;
  man.SetDefaults();
  DLayer extra = Layer("Сверловка", 0, 0);
  man.AddLayer(extra);
  // The match is exact, so a trailing space here and a small first letter in the next name are
  // enough to miss it. These layers become LAY5 and LAY6, and the unknown one added above becomes
  // LAY14.
  man.SetLayerName(5, "Цепи ");
  man.SetLayerName(6, "имена цепей");
  PdifLayerNames table(pdifLayerNamesRoom, pdifLayerNamesGrowth);
  // An entry from before, which filling must remove: 15 names come back, one for each layer, and
  // not 16.
  table.Add(NCommon::NConstString<16>("old"));
  FillPdifLayerNames(table);
  const char* want[15] = {"SLKSCR", "PIN",   "PINNUM", "PINNAM", "REFDES", "LAY5",   "LAY6", "BUS",
                          "USER",   "NOTES", "BRDOUT", "COMP",   "SOLDER", "SHADOW", "LAY14"};
  ASSERT_EQ(table.Count(), 15);
  for (int i = 0; i < 15; ++i) EXPECT_STREQ(table[i].Text(), want[i]) << i;
  EXPECT_STREQ(PdifDefaultLayerName("Цепи"), "WIRE");
  EXPECT_STREQ(PdifDefaultLayerName("Шины"), "BUS");
  EXPECT_EQ(PdifDefaultLayerName("цепи"), nullptr);

  EXPECT_STREQ(PdifLayerCellText(&table, 0, 0), "Слои KOVREL3");
  EXPECT_STREQ(PdifLayerCellText(&table, 1, 0), "Слои PCAD");
  // Row 0 is the heading, so row 15 is layer 14. Column 0 shows the program's own name and column
  // 1 the exported one.
  EXPECT_STREQ(PdifLayerCellText(&table, 0, 15), "Сверловка");
  EXPECT_STREQ(PdifLayerCellText(&table, 1, 15), "LAY14");
  EXPECT_STREQ(PdifLayerCellText(nullptr, 1, 1), "");
  // Row 3 is entry 2. The 20 characters are cut to 15, which leaves room for the ending zero in a
  // string of 16.
  SetPdifLayerCellText(&table, 1, 3, "ABCDEFGHIJKLMNOPQRST");
  EXPECT_STREQ(table[2].Text(), "ABCDEFGHIJKLMNO");
  // The header and the layer column stay.
  SetPdifLayerCellText(&table, 0, 3, "X");
  SetPdifLayerCellText(&table, 1, 0, "X");
  EXPECT_STREQ(PdifLayerCellText(&table, 0, 3), "Номера ножек");
  EXPECT_STREQ(PdifLayerCellText(&table, 1, 0), "Слои PCAD");
  // Flags are set for a name below the heading, the kind of cell that SetPdifLayerCellText
  // changes, and are 0 for the heading and the layer column.
  EXPECT_EQ(PdifLayerCellFlags(1, 1), 3);
  EXPECT_EQ(PdifLayerCellFlags(0, 1), 0);
  EXPECT_EQ(PdifLayerCellFlags(1, 0), 0);
  try {
    // Without a table, reading a cell gives an empty text, but writing one throws.
    SetPdifLayerCellText(nullptr, 1, 1, "X");
    ADD_FAILURE() << "no error";
  } catch (const NCommon::NError& e) {
    EXPECT_EQ(e.code, 47);
    EXPECT_STREQ(e.text, "editlayer");
  }
  // This test has no fixture, so it puts the global layer table back itself.
  man.SetDefaults();
}

}  // namespace
