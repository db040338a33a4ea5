// Boards: the stored forms of versions 10 and 11 with the pad table, pad
// lookup through the library, the used-pad table, designator search and the
// automatic placement of parts.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "KovObj.h"
#include "boardwriter.h"
#include "kovtest.h"
#include "modeltest.h"
#include "projectwriter.h"
#include "recordingcontext.h"

namespace {

using kovtest::Bytes;
using kovtest::Hex;

enum { topLayer = 11 };

// The library pad table is reached through a static raw pointer. It is cleared after each test
// because it may point to a table local to the test body.
class Boards : public modeltest::DefaultTables {
 protected:
  void TearDown() override {
    DPlatePic::altPadSource = nullptr;
    DefaultTables::TearDown();
  }
};

using modeltest::LoadInto;
using modeltest::SaveOf;

// A pad stack, a board with a pad table and a net of a trace, a via on the pad
// and a polygon with a cut-out.
kovtest::ProjectFile11 BoardFile() {
  using namespace kovtest;
  // The numbers tie the file together: the pad is object 1 and the board object 2, and Ref(otPrt,
  // 1) in the via and in the pad table both mean that pad. Objects owned by the net carry -1, as
  // nothing refers to them.
  ProjectFile11 file;
  file.counter = 3;
  file.creator = "u";
  file.lists[listParts] = {Owned(otPrt, 1, Prt11(GraphTop11("PAD", 1)))};
  Bytes net = PlateNet11("GND", {Owned(otTrase, -1, Trase11(250, topLayer, 0, 0, 5000, 0)),
                                 Owned(otVia, -1, Via11(0, 0, 5000, 0, 1, Ref(otPrt, 1))),
                                 Owned(otPolygon, -1,
                                       Polygon(100, topLayer, {0, 0, 9000, 9000}, {{0, 0}, {9000, 0}, {9000, 9000}},
                                               {PolyWindow(1, {100, 100, 200, 300})}))});
  // The table maps pin type 1 to the pad and holds type 5 without one. After it come the enabled
  // flag 1, the board number 4 and the strip.
  file.lists[listBoards] = {Owned(otPlate, 2,
                                  Plate11(GraphTop11("Плата"), {Owned(otPlateNet, -1, net)},
                                          {{1, Ref(otPrt, 1)}, {5, Ref(0, 0)}}, 1, 4, {10, 20, 30, 40}))};
  return file;
}

TEST_F(Boards, BoardWithPadTableNetAndConductorsRoundTripsByteForByte) {
  DProjectPic project("u", false);
  Bytes hand = BoardFile().Build();
  LoadInto(project, hand);
  ASSERT_EQ(project.boards.Count(), 1);
  DPlatePic* board = project.boards[0];
  DPrtPic* pad = project.parts[0];
  EXPECT_EQ(board->strip, DRect(10, 20, 30, 40));
  EXPECT_EQ(board->boardNumber, 4);
  EXPECT_EQ(board->padsEnabled, 1);
  ASSERT_EQ(board->padTable.Count(), 2);
  EXPECT_EQ(board->padTable[0].pad, pad);
  EXPECT_EQ(board->padTable[1].pad, nullptr);
  // Find gives the position in the table and not the pin type: type 5 is the second entry, so the
  // answer is 1.
  EXPECT_EQ(board->padTable.Find(5), 1);
  // The table entry counts as the one use; the via that points to the same pad adds none.
  EXPECT_EQ(pad->useCount, 1);
  ASSERT_EQ(board->nets.Count(), 1);
  DPlateNetPic* net = board->nets[0];
  EXPECT_EQ(board->GetNet("GND"), net);
  ASSERT_EQ(net->roads.Count(), 3);
  auto* via = dynamic_cast<DViaPic*>(net->roads[1]);
  ASSERT_NE(via, nullptr);
  EXPECT_EQ(via->pad, pad);
  EXPECT_EQ(via->owner, net);
  auto* poly = dynamic_cast<DPolygonPic*>(net->roads[2]);
  ASSERT_NE(poly, nullptr);
  ASSERT_EQ(poly->windows.Count(), 1);

  Bytes saved = SaveOf(project);
  // Sizes are compared first, so that the byte patch below stays in range and a length change is
  // reported as such.
  ASSERT_EQ(saved.size(), hand.size());
  saved[4] = hand[4];  // the counter, one higher
  EXPECT_EQ(Hex(saved), Hex(hand));

  DProjectPic again("v", false);
  LoadInto(again, saved);
  Bytes second = SaveOf(again);
  // The project started from the patched counter and raised it once more on saving, so the same
  // byte is put back again.
  second[4] = hand[4];
  EXPECT_EQ(Hex(second), Hex(hand));
}

TEST_F(Boards, ConnectedPinsOfPlacedPartsComeBackAsPinPoints) {
  DProjectPic project("u", false);
  auto* package = new DPrtPic("DIP", "");
  project.Insert(package);
  DPrtPinProp pinProp;
  pinProp.layer = 1;
  pinProp.pad = 1;
  pinProp.flags = 7;
  DTextProp text;
  package->Insert(new DPrtPinPic(DPoint(0, 0), pinProp, "1", text, text));
  package->Insert(new DPrtPinPic(DPoint(2500, 0), pinProp, "2", text, text));
  auto* board = new DPlatePic("B", "");
  project.Insert(board);
  DPrtImpProp placement;
  placement.angle = DAngle(0);
  placement.mirror = 0;
  placement.side = 1;
  auto* placed = new DPrtImpPic(DPoint(0, 0), placement, package, 0);
  board->Insert(placed);
  // No net is inserted by the test: connecting the first pin makes GND, and the second pin joins
  // it.
  placed->PinConnect(0, "GND");
  placed->PinConnect(1, "GND");
  DPlateNetPic* gnd = board->GetNet("GND");
  ASSERT_NE(gnd, nullptr);
  ASSERT_EQ(gnd->pinPoints.Count(), 2);

  Bytes first = SaveOf(project);
  DProjectPic loaded("u", false);
  LoadInto(loaded, first);
  DPlatePic* b = loaded.boards[0];
  ASSERT_EQ(b->nets.Count(), 1);
  ASSERT_EQ(b->nets[0]->pinPoints.Count(), 2);
  // The pin point must lead to the part of the loaded board, which shows that the stored reference
  // was resolved within the new project.
  EXPECT_EQ(b->nets[0]->pinPoints[0].part, b->parts[0]);
  EXPECT_EQ(b->nets[0]->pinPoints[1].pin, 1);
  kovtest::RecordingContext rc;
  b->nets[0]->DrawRatNet(rc);
  // Two open pins with no conductor between them give a single line.
  EXPECT_EQ(rc.Count("DrawLine"), 1);
  Bytes second = SaveOf(loaded);
  ASSERT_EQ(first.size(), second.size());
  second[4] = first[4];
  EXPECT_EQ(Hex(second), Hex(first));
}

// The via is of type 1 and the table has a pad for type 1, yet with the enabled flag at 0 the load
// leaves its pad null. The table itself is still resolved, so ConnectPads(true) can attach the pad
// later.
TEST_F(Boards, PadsDisabledInTheFileLeavePadShapesUnresolved) {
  using namespace kovtest;
  ProjectFile11 file = BoardFile();
  file.lists[listBoards] = {
      Owned(otPlate, 2,
            Plate11(GraphTop11("B"),
                    {Owned(otPlateNet, -1, PlateNet11("N", {Owned(otVia, -1, Via11(0, 0, 1, 1, 1, Ref(0, 0)))}))},
                    {{1, Ref(otPrt, 1)}}, 0))};
  DProjectPic project("u", false);
  LoadInto(project, file.Build());
  DPlatePic* board = project.boards[0];
  EXPECT_EQ(board->padsEnabled, 0);
  EXPECT_EQ(dynamic_cast<DViaPic*>(board->nets[0]->roads[0])->pad, nullptr);
  board->ConnectPads(true);
  EXPECT_EQ(dynamic_cast<DViaPic*>(board->nets[0]->roads[0])->pad, project.parts[0]);
}

// Version 10 lengths grow by 25 on reading: the trace end 4 becomes 100 and its width 2 becomes
// 50. Pads are stored by name, so PAD is found among the project's parts, while NONE stays an
// entry with a null pad.
TEST_F(Boards, Version10BoardsAreNumberedInReadingOrderAndFindPadsByName) {
  using namespace kovtest;
  ProjectFile10 file;
  file.layers = DefaultLayers();
  file.lists[listParts] = {Owned10(16, Prt10("PAD"))};
  Bytes net = PlateNet10("GND", {Owned10(8, Trase10(2, topLayer, 0, 0, 4, 0)), Owned10(24, Via10(topLayer, 3, 4, 0))});
  file.lists[listBoards] = {
      Owned10(18, Plate10("B1", {Owned10(10, net)}, {{3, "PAD"}, {-2, ""}, {4, "NONE"}}, "Слой=2")),
      Owned10(18, Plate10("B2"))};
  DProjectPic project("u", false);
  LoadInto(project, file.Build());
  ASSERT_EQ(project.boards.Count(), 2);
  DPlatePic* b1 = project.boards[0];
  DPlatePic* b2 = project.boards[1];
  // Compared by difference, because the count runs on across projects and the first number depends
  // on boards read earlier in the process.
  EXPECT_EQ(b2->boardNumber, b1->boardNumber + 1);
  EXPECT_EQ(b1->padsEnabled, 1);
  EXPECT_EQ(b1->strip, DRect());
  EXPECT_STREQ(b1->param.Text(), "Слой=2");
  DPrtPic* pad = project.parts[0];
  ASSERT_EQ(b1->padTable.Count(), 3);
  EXPECT_EQ(b1->padTable[0].pinType, 3);
  EXPECT_EQ(b1->padTable[0].pad, pad);
  // The stored type -2 is read as -1, and the entry keeps its place in the table.
  EXPECT_EQ(b1->padTable[1].pinType, -1);
  EXPECT_EQ(b1->padTable[2].pad, nullptr);
  EXPECT_EQ(pad->useCount, 1);
  DPlateNetPic* gnd = b1->GetNet("GND");
  ASSERT_NE(gnd, nullptr);
  ASSERT_EQ(gnd->roads.Count(), 2);
  auto* trace = dynamic_cast<DTrasePic*>(gnd->roads[0]);
  ASSERT_NE(trace, nullptr);
  EXPECT_EQ(trace->end, DPoint(100, 0));
  EXPECT_EQ(trace->roadProp.width, 50);
  auto* via = dynamic_cast<DViaPic*>(gnd->roads[1]);
  ASSERT_NE(via, nullptr);
  EXPECT_EQ(via->point, DPoint(100, 0));
  // The via is of type 3, which the first table entry resolves to the pad.
  EXPECT_EQ(via->pad, pad);

  // A second file continues the numbering.
  DProjectPic other("u", false);
  ProjectFile10 more;
  more.layers = DefaultLayers();
  more.lists[listBoards] = {Owned10(18, Plate10("B3"))};
  LoadInto(other, more.Build());
  EXPECT_EQ(other.boards[0]->boardNumber, b2->boardNumber + 1);
}

TEST_F(Boards, DamagedPadTableCountFailsTheLoad) {
  using namespace kovtest;
  ProjectFile11 file = BoardFile();
  Bytes board = Plate11(GraphTop11("B"));
  // The last four bytes of the board give way to a count of 268435456 entries with no data behind
  // it. The load has to throw, and the half-read board must not remain in the project.
  board.resize(board.size() - 4);
  Put32(board, 0x10000000);
  file.lists[listBoards] = {Owned(otPlate, 2, board)};
  DProjectPic project("u", false);
  EXPECT_THROW(LoadInto(project, file.Build()), NCommon::NError);
  EXPECT_EQ(project.boards.Count(), 0);
}

TEST_F(Boards, DrawnObjectsOfOtherKindsInTheGraphicsFailTheLoad) {
  using namespace kovtest;
  ProjectFile11 file = BoardFile();
  // A trace is valid inside a net but not in the board's own graphics list, so the type check of
  // that list stops the load.
  file.lists[listBoards] = {
      Owned(otPlate, 2,
            Plate11(GraphTop11("B"), {}, {}, 1, 0, {0, 0, 0, 0}, {Owned(otTrase, -1, Trase11(1, 11, 0, 0, 1, 0))}))};
  DProjectPic project("u", false);
  EXPECT_NERROR(LoadInto(project, file.Build()), 0, "DVector::Read: объект не того типа");
  EXPECT_EQ(project.boards.Count(), 0);
}

// The library's table leads to a part of another project. GetPad answers with the part of the same
// name in the board's project, and stores that one in the board's table.
TEST_F(Boards, GetPadFetchesALibraryPadOnceIntoTheProject) {
  DProjectPic library("lib", false);
  auto* libPad = new DPrtPic("PAD", "");
  library.Insert(libPad);
  DPadTable libTable;
  for (int type : {2, 6}) {
    DPadAssotiation e;
    e.pinType = type;
    e.pad = libPad;
    libTable.Add(e);
  }

  DProjectPic project("u", false);
  auto* pad = new DPrtPic("PAD", "");
  project.Insert(pad);
  auto* board = new DPlatePic("B", "");
  project.Insert(board);
  // An entry for type 6 that holds no pad, while the library does have one for 6; this tells an
  // empty entry from a missing one.
  DPadAssotiation own;
  own.pinType = 6;
  board->padTable.Add(own);

  EXPECT_EQ(board->GetPad(2), nullptr);  // no library yet
  EXPECT_EQ(board->padTable.Count(), 1);
  DPlatePic::altPadSource = &libTable;
  // Taken before the fetch. The first call appends an entry and adds one use; the second finds
  // that entry, so neither the table nor the count grows again.
  int uses = pad->useCount;
  EXPECT_EQ(board->GetPad(2), pad);
  EXPECT_EQ(board->GetPad(2), pad);
  ASSERT_EQ(board->padTable.Count(), 2);
  EXPECT_EQ(board->padTable[1].pinType, 2);
  EXPECT_EQ(pad->useCount, uses + 1);
  // An own entry without pad answers null and never asks the library.
  EXPECT_EQ(board->GetPad(6), nullptr);
  EXPECT_EQ(board->padTable.Count(), 2);
  // A type the library lacks: nothing appended.
  EXPECT_EQ(board->GetPad(9), nullptr);
  EXPECT_EQ(board->padTable.Count(), 2);
}

// A placed part listed on the board with pins of the given pin types.
DPrtImpPic* Placed(DPlatePic& board, std::initializer_list<int> types, const char* prefix = "R", int number = 1) {
  // Made without a package and listed directly, with the owner set by hand. The prefix and number
  // together form the designator, so the defaults give R1.
  auto* part = new DPrtImpPic(nullptr);
  for (int t : types) {
    DPrtImpPin pin;
    pin.padProp.pad = t;
    part->pins.Add(pin);
  }
  part->prefix = prefix;
  part->identNumber = number;
  board.parts.Add(part);
  part->owner = &board;
  return part;
}

// Pins are collected first, part by part, then vias, and each type is entered once: pins 3, 1 and
// 3 and a via of type 2 give 3, 1, 2. The new entries have no pads, and pads are switched off.
TEST_F(Boards, AccumUsedPadsRebuildsTheTableFromPinsAndVias) {
  DPrtPic pad("PAD", "");
  // Set by hand because the entry is added straight to the table without counting. Rebuilding
  // drops that entry and gives back one use, so 2 becomes 1.
  pad.useCount = 2;
  DPlatePic board("B", "");
  DPadAssotiation entry;
  entry.pinType = 1;
  entry.pad = &pad;
  board.padTable.Add(entry);
  DPrtImpPic* part = Placed(board, {3, 1});
  Placed(board, {3});
  auto* net = new DPlateNetPic("N");
  board.Insert(net);
  auto* via = new DViaPic(DPoint(0, 0), 2);
  net->Insert(via);
  // Connects the pin of type 1 to the pad, so that the later check for null proves the rebuild
  // detached it.
  board.ConnectPads(true);
  EXPECT_EQ(part->pins[1].pad, &pad);

  board.AccumUsedPads();
  EXPECT_EQ(board.padsEnabled, 0);
  ASSERT_EQ(board.padTable.Count(), 3);
  std::vector<int> types;
  for (const DPadAssotiation& e : board.padTable) {
    types.push_back(e.pinType);
    EXPECT_EQ(e.pad, nullptr);
  }
  EXPECT_EQ(types, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(pad.useCount, 1);
  EXPECT_EQ(part->pins[1].pad, nullptr);
  EXPECT_EQ(via->pad, nullptr);
}

TEST_F(Boards, ViaInsertedIntoANetTakesItsPadWhilePadsAreEnabled) {
  // Declared before the board so that it is destroyed after it; the board's table and its via
  // point to this pad.
  DPrtPic pad("PAD", "");
  DPlatePic board("B", "");
  DPadAssotiation entry;
  entry.pinType = 1;
  entry.pad = &pad;
  board.padTable.Add(entry);
  auto* net = new DPlateNetPic("N");
  board.Insert(net);
  auto* on = new DViaPic(DPoint(0, 0), 1);
  net->Insert(on);
  EXPECT_EQ(on->pad, &pad);
  // Switching off works both ways: vias already connected lose their pad, and vias inserted later
  // get none.
  board.ConnectPads(false);
  auto* off = new DViaPic(DPoint(1, 0), 1);
  net->Insert(off);
  EXPECT_EQ(off->pad, nullptr);
  EXPECT_EQ(on->pad, nullptr);
}

TEST_F(Boards, FindCompByIdTakesTheFirstOfTheDesignator) {
  DPlatePic board("B", "");
  DPrtImpPic* r1 = Placed(board, {}, "R", 1);
  // A second R1, later in the list, must not hide the first. Parts without pins are enough, as the
  // search looks at designators.
  Placed(board, {}, "R", 1);
  DPrtImpPic* c2 = Placed(board, {}, "C", 2);
  EXPECT_EQ(board.FindCompById("R1"), r1);
  EXPECT_EQ(board.FindCompById("C2"), c2);
  EXPECT_EQ(board.FindCompById("R2"), nullptr);
  EXPECT_EQ(board.FindCompById(nullptr), nullptr);
}

TEST_F(Boards, InsertAndRemoveKeepToTheirOwnKinds) {
  DPlatePic board("B", "");
  DPlatePic other("C", "");
  // A board cannot be copied and answers null, so a caller of Copy has to allow for that.
  EXPECT_EQ(board.Copy(), nullptr);
  EXPECT_NERROR(board.Insert(nullptr), 0, "DPlatePic::Insert: нулевой указатель");
  EXPECT_NERROR(board.Remove(nullptr), 0, "DPlatePic::Remove: нулевой указатель");
  DRoadProp prop(1, topLayer);
  // The refused trace stays with the test, which has to free it.
  std::unique_ptr<DTrasePic> trace(new DTrasePic(DPoint(0, 0), DPoint(1, 0), prop));
  EXPECT_NERROR(board.Insert(trace.get()), 0, "DPlatePic::Insert: объект не того типа");
  DPrtImpPic* foreign = Placed(other, {});
  // Removing a part of another board is passed over without an error, and the part keeps its place
  // and owner there.
  board.Remove(foreign);
  EXPECT_EQ(other.parts.Count(), 1);
  EXPECT_EQ(foreign->owner, &other);
  EXPECT_EQ(board.GetNet(nullptr), nullptr);
  EXPECT_EQ(board.GetNet("X"), nullptr);
}

TEST_F(Boards, AutomaticPlacementLinesPartsUpOnTheStrip) {
  // Two packages whose drawing reaches below and left of their origin.
  DLineProp lp(1, 0, 0);
  DPrtPic p1("P1", ""), p2("P2", "");
  for (DPrtPic* p : {&p1, &p2}) {
    p->Insert(new DLinePic(DPoint(-3000, -3000), DPoint(1000, 0), lp));
    p->originSet = 1;
  }
  DPlatePic board("B", "");
  DPrtImpPic* first = board.GetCompPart(&p1, "К1", 1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->owner, &board);
  // Moved by (3000, 3000) rounded up to the 2500 grid.
  EXPECT_EQ(first->position, DPoint(5000, 5000));
  EXPECT_EQ(first->GetOverRect(), DRect(2000, 2000, 6000, 5000));
  EXPECT_EQ(board.strip, DRect(0, 0, 6000, 5000));

  DPrtImpPic* second = board.GetCompPart(&p2, "К2", 1);
  ASSERT_NE(second, nullptr);
  // The strip ends at 6000, and the drawing reaches 3000 left of its origin, so the origin needs
  // 9000 and gets 10000 on the grid. The drawing then runs from 7000 to 11000 and does not overlap
  // the first part.
  EXPECT_EQ(second->GetOverRect(), DRect(7000, 2000, 11000, 5000));
  EXPECT_EQ(board.parts.Count(), 2);
  // A placement that takes the part is answered again.
  EXPECT_EQ(board.GetCompPart(&p1, "К1", 1), first);
  EXPECT_EQ(board.parts.Count(), 2);
}

}  // namespace
