/*
 * Exercises placed parts together with the symbols, nets, boards and areas they are linked to. A
 * symbol placed on a sheet gets a part on a board, the part lists the symbol as one of its
 * sections, and connected pins appear as pin points of board nets; the tests change one end of
 * these links and check the other. The fixtures build on the project, sheet and package of
 * JointTest, and the undo variants switch the journal on and bracket changes with BeginAction and
 * EndAction. Damaged and version 10 files are loaded to check how links are refused or restored.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "jointtest.h"
#include "jointwriter.h"
#include "projectwriter.h"
#include "recordingcontext.h"

namespace {

using jointtest::JointTest;

// Adds a board to the base project before each test. Parts of symbols placed with Place land on it
// too, as the automatic placement test counts two of them there.
class DPrtImpPicTest : public JointTest {
 protected:
  // A placed part of the package on the default board, without sections.
  DPrtImpPic* Loose(DPoint at = DPoint(0, 0)) {
    DPrtImpProp prop;
    prop.angle = DAngle(0);
    prop.mirror = 0;
    prop.side = 1;
    auto* part = new DPrtImpPic(at, prop, package, 0);
    // This part has no sections; tests that expect it to go set keep back to 0 first.
    part->keep = 1;
    board->Insert(part);
    return part;
  }
  void SetUp() override {
    JointTest::SetUp();
    board = new DPlatePic("Конструктив", "");
    project->Insert(board);
  }
  DPlatePic* board = nullptr;
};

TEST_F(DPrtImpPicTest, PinBoundsAreChecked) {
  DPrtImpPic* part = Loose();
  ASSERT_EQ(part->pins.Count(), 2);
  // A valid index comes back unchanged; with two pins the accepted range is 0 to 1.
  EXPECT_EQ(part->CheckPinBound(1), 1);
  EXPECT_NERROR(part->CheckPinBound(2), 0, "DPrtImpPic::CheckPinBound: неверный индекс вывода");
  EXPECT_NERROR(part->CheckPinBound(-1), 0, "DPrtImpPic::CheckPinBound: неверный индекс вывода");
  EXPECT_EQ(part->GetPinIndex("2"), 1);
  EXPECT_EQ(part->GetPinIndex("9"), -1);
  EXPECT_EQ(part->GetPinIndex(nullptr), -1);
  // The hit must be exact: the pin lies at x 1000, and one unit beside it finds nothing.
  EXPECT_EQ(part->GetPinFromPoint(DPoint(1000, 0)), 1);
  EXPECT_EQ(part->GetPinFromPoint(DPoint(1001, 0)), -1);
}

TEST_F(DPrtImpPicTest, PinConnectKeepsMovesAndCutsNetNames) {
  DPrtImpPic* part = Loose();
  part->PinConnect(0, "VCC");
  ASSERT_NE(board->GetNet("VCC"), nullptr);
  EXPECT_EQ(board->GetNet("VCC")->pinPoints.Count(), 1);
  // An empty name and the same name change nothing.
  part->PinConnect(0, "");
  part->PinConnect(0, nullptr);
  part->PinConnect(0, "VCC");
  EXPECT_TRUE(part->pins[0].connected);
  EXPECT_EQ(board->GetNet("VCC")->pinPoints.Count(), 1);
  // A new name moves the pin point; the emptied net goes.
  part->PinConnect(0, "LONGNAME9");
  EXPECT_EQ(board->GetNet("VCC"), nullptr);
  EXPECT_STREQ(part->pins[0].net, "LONGNAM");
  DPlateNetPic* net = board->GetNet("LONGNAM");
  ASSERT_NE(net, nullptr);
  EXPECT_STREQ(net->name, "LONGNAM");
  // Names are cut to seven characters, so LONGNAMX becomes the name the pin already has and no
  // second pin point is added.
  part->PinConnect(0, "LONGNAMX");
  EXPECT_EQ(board->GetNet("LONGNAM")->pinPoints.Count(), 1);
  // A placement with a connected pin refuses to go.
  part->keep = 0;
  EXPECT_NERROR(part->Destroy(), 0, "DPrtImpPic::Destroy");
  // Disconnecting removes the pin point, the emptied net goes with it, and the part can then be
  // destroyed.
  part->PinDisconnect(0);
  EXPECT_EQ(board->GetNet("LONGNAM"), nullptr);
  EXPECT_FALSE(part->pins[0].connected);
  part->Destroy();
  EXPECT_EQ(board->parts.Count(), 0);
}

TEST_F(DPrtImpPicTest, ASymbolWithoutSectionsDestroysTheNewPlacement) {
  DPrtImpPic* part = Loose();
  part->keep = 0;
  DSymbolPic* flat = MakeSymbol("FLAT", 0);
  DSymImpProp prop;
  prop.angle = DAngle(0);
  prop.mirror = 0;
  auto* s = new DSymImpPic(DPoint(0, 0), prop, "COMP", flat, package, "");
  s->owner = nullptr;
  // Refusing the symbol also takes the new part off the board, so part must not be used after this
  // call. The symbol stays with the test, which deletes it.
  EXPECT_FALSE(part->Insert(s));
  EXPECT_EQ(board->parts.Count(), 0);
  delete s;
}

// Left-high order is ascending x, then descending y: (0, 5000), (0, 0), (1000, 0), (3000, 0). That
// is placed 2, 1, 3, 0, which get the sub-numbers 1 to 4 in that order.
TEST_F(DPrtImpPicTest, RenumberingNumbersSectionsInLeftHighOrder) {
  DSymbolPic* quad = MakeSymbol("QUAD", 4);
  // Attached in another order than left-high: (3000, 0), (0, 0), (0, 5000), (1000, 0).
  DPoint at[] = {DPoint(3000, 0), DPoint(0, 0), DPoint(0, 5000), DPoint(1000, 0)};
  DPrtPic* big = MakePackage("BIG", 4);
  std::vector<DSymImpPic*> placed;
  for (DPoint p : at) placed.push_back(Place(p, quad, big, "QUADCOMP"));
  DPrtImpPic* part = placed[0]->placedPart;
  ASSERT_NE(part, nullptr);
  for (DSymImpPic* s : placed) EXPECT_EQ(s->placedPart, part);
  EXPECT_EQ(part->sectionCount, 4);
  // Section k takes the pin numbers of section k: pin A of section 1 is "11", no such pad.
  EXPECT_EQ(int(placed[0]->pins[0].partPin), 0);
  EXPECT_EQ(int(placed[1]->pins[0].partPin), -1);
  part->SetRenumInfo("DDX", 7);
  int subs[4];
  for (int i = 0; i < 4; ++i) {
    NCommon::NConstString<3> p;
    int number = 0;
    placed[i]->GetIdentInfo(p, number, subs[i]);
    EXPECT_STREQ(p, "DD");
    EXPECT_EQ(number, 7);
  }
  EXPECT_EQ(subs[2], 1);
  EXPECT_EQ(subs[1], 2);
  EXPECT_EQ(subs[3], 3);
  EXPECT_EQ(subs[0], 4);
  // The lowest section sorts last: greatest x.
  EXPECT_EQ(part->GetLowerSection(), placed[0]);
  // Removing a middle section re-links the later ones with their new indexes.
  placed[1]->Destroy();
  EXPECT_EQ(part->sectionCount, 3);
  // The list is still in the order of attachment, which renumbering did not touch: without
  // placed[1] it holds placed 0, 2, 3, and sectionIndex must match the place in it.
  EXPECT_EQ(part->sections[1], placed[2]);
  EXPECT_EQ(placed[2]->sectionIndex, 1);
}

TEST_F(DPrtImpPicTest, InformationAndDesignator) {
  DPrtImpPic* part = Loose();
  part->prefix = "R";
  part->identNumber = 12;
  std::strcpy(part->component, "МЛТ");
  NCommon::NString text;
  EXPECT_TRUE(part->GetInfo(DPoint(0, 0), text, false));
  EXPECT_STREQ(text.Text(), "R12МЛТ");
  EXPECT_FALSE(part->GetInfo(DPoint(90000, 0), text, false));
}

TEST_F(DPrtImpPicTest, FlipAndSidesMirrorThePins) {
  DPrtImpPic* part = Loose(DPoint(10000, 0));
  EXPECT_EQ(part->pins[1].position, DPoint(11000, 0));
  part->Flip();
  EXPECT_EQ(part->placement.side, 2);
  // Flipping mirrors about the part's own x: the pin 1000 to the right of 10000 ends 1000 to the
  // left.
  EXPECT_EQ(part->pins[1].position, DPoint(9000, 0));
  part->Flip();
  EXPECT_EQ(part->placement.side, 1);
  EXPECT_EQ(part->pins[1].position, DPoint(11000, 0));
  // A side of 5, neither 1 nor 2, becomes 1 on a flip.
  part->placement.side = 5;
  part->Flip();
  EXPECT_EQ(part->placement.side, 1);
}

TEST_F(DPrtImpPicTest, AutomaticPlacementLinesPartsUpOnTheStrip) {
  DSymImpPic* a = Place(DPoint(0, 0));
  DSymImpPic* b = Place(DPoint(5000, 0));
  ASSERT_EQ(board->parts.Count(), 2);
  DPrtImpPic* first = a->placedPart;
  DPrtImpPic* second = b->placedPart;
  // The package spans (-500, -500)-(5000, 2000): the first moves by (500, 500)
  // rounded up to the 2500 grid, the second lands right of it, bottoms aligned.
  EXPECT_EQ(first->position, DPoint(2500, 2500));
  // The box follows the position: x from 2500 - 500 to 2500 + 5000, y from 2500 - 500 to 2500 +
  // 2000.
  EXPECT_EQ(first->overRect, DRect(2000, 2000, 7500, 4500));
  EXPECT_EQ(second->overRect.y1, first->overRect.y1);
  EXPECT_GE(second->overRect.x1, first->overRect.x2);
}

TEST_F(DPrtImpPicTest, DrawsDesignatorPadsAndPartThroughThePlacement) {
  DSymImpPic* s = Place(DPoint(0, 0));
  s->SetIdentInfo("R", 3, 0);
  DPrtImpPic* part = s->placedPart;
  kovtest::RecordingContext ctx;
  part->Draw(ctx);
  ASSERT_FALSE(ctx.calls.empty());
  EXPECT_EQ(ctx.calls[0].op, "DrawText");
  EXPECT_EQ(ctx.calls[0].text, "R3");
  int pads = 0;
  for (auto& call : ctx.calls) pads += call.op == "DrawPadPoint";
  EXPECT_EQ(pads, 2);
  EXPECT_EQ(ctx.top, nullptr);
}

TEST_F(DPrtImpPicTest, StoredPinRecordsCarryNoPadPointer) {
  DPrtImpPic* part = Loose();
  // A non-null pointer and a visible filler pattern: neither may reach the record, whose bytes
  // would otherwise depend on addresses in memory.
  part->pins[0].pad = package;
  std::memset(part->pins[0].padSlot, 0x5a, sizeof part->pins[0].padSlot);
  NCommon::NMemoryFile f(0, 1024);
  DStream s(f);
  part->Write(s);
  kovtest::Bytes bytes = kovtest::Content(f);
  // Block, pin count and step, then the first record: its last four bytes are zero.
  size_t record = DPrtImpPic::blockSize + 8;
  ASSERT_GE(bytes.size(), record + DPrtImpPic::pinSize);
  for (int i = 40; i < 44; ++i) EXPECT_EQ(bytes[record + i], 0) << i;
  EXPECT_EQ(bytes[record], '1');
}

TEST_F(DPrtImpPicTest, DamagedSectionCountFailsTheLoad) {
  Place(DPoint(0, 0));
  kovtest::Bytes saved = SaveOf(*project);
  // The section count of the placed part lies 62 bytes into its record: find the
  // record by its component name.
  std::string bytes(saved.begin(), saved.end());
  // The length 5 takes in the terminator, so a longer name starting with COMP is no match, and the
  // last occurrence is used. The name lies 66 bytes into the block; the capacity check below
  // confirms that the right place was found.
  size_t name = bytes.rfind(std::string("COMP\0", 5));
  ASSERT_NE(name, std::string::npos);
  size_t block = name - 66;
  ASSERT_EQ(saved[block + 58], 1);  // capacity
  kovtest::Bytes unlisted = saved;
  saved[block + 62] = 2;  // count above the capacity
  DProjectPic loaded("u", false);
  EXPECT_THROW(LoadInto(loaded, saved), NCommon::NError);
  // A failed load leaves no sheets behind, and the same project object serves for the second
  // attempt.
  EXPECT_EQ(loaded.sheets.Count(), 0);
  // A part that does not list the symbol naming it: its one section reference
  // (after the block, two pins, the empty parameters and the part reference) goes.
  size_t ref = block + DPrtImpPic::blockSize + 8 + 2 * DPrtImpPic::pinSize + 4 + 5;
  ASSERT_EQ(unlisted[ref], otSymImp);
  // A reference takes five bytes, the type byte and four more. Removing it and zeroing the count
  // keeps the record consistent in itself, so the load has to fail on the one-sided link.
  unlisted.erase(unlisted.begin() + ref, unlisted.begin() + ref + 5);
  unlisted[block + 62] = 0;
  EXPECT_THROW(LoadInto(loaded, unlisted), NCommon::NError);
  EXPECT_EQ(loaded.sheets.Count(), 0);
}

TEST_F(DPrtImpPicTest, ASectionListedByTwoPartsFailsTheLoad) {
  DSymImpPic* s = Place(DPoint(0, 0));
  DPrtImpPic* first = s->placedPart;
  ASSERT_NE(first, nullptr);
  DPrtImpPic* second = Loose(DPoint(20000, 0));
  // Inserting into the second part does not detach the section from the first, which yields the
  // doubly listed state this test needs.
  second->Insert(s);
  ASSERT_EQ(first->sectionCount, 1);
  ASSERT_EQ(second->sectionCount, 1);
  // Both parts list the section, which names one or neither of them: after a
  // load its destruction would leave a part pointing at a freed section.
  for (DPrtImpPic* named : {static_cast<DPrtImpPic*>(nullptr), first, second}) {
    // The changed link is meant just for the save; it is put back right after, so each round
    // starts from the same state.
    s->placedPart = named;
    kovtest::Bytes saved = SaveOf(*project);
    s->placedPart = second;
    DProjectPic loaded("u", false);
    EXPECT_THROW(LoadInto(loaded, saved), NCommon::NError);
    EXPECT_EQ(loaded.sheets.Count(), 0);
  }
}

}  // namespace

namespace {

using jointtest::JointTest;

class DProjectJointTest : public JointTest {};

// Each prefix is counted separately from 1. On the first sheet (1000, 5000) precedes (1000, 0)
// because a higher y wins at equal x, and (9000, 0) follows; the symbol at x 5000 still comes
// after them because it is on sheet 2.
TEST_F(DProjectJointTest, RenumerationOrdersBySheetThenLeftHigh) {
  auto* second = new DSheetPic("S2", "");
  project->Insert(second);
  ASSERT_EQ(second->sheetNumber, 2);
  DSymImpPic* onTwo = Place(DPoint(5000, 0), nullptr, nullptr, "COMP", "", second);
  DSymImpPic* right = Place(DPoint(9000, 0));
  DSymImpPic* lowLeft = Place(DPoint(1000, 0));
  DSymImpPic* highLeft = Place(DPoint(1000, 5000));
  DSymImpPic* cap = Place(DPoint(0, 0));
  for (DSymImpPic* s : {onTwo, right, lowLeft, highLeft}) s->SetIdentInfo("R", 0, 0);
  cap->SetIdentInfo("C", 9, 0);
  project->Renumeration();
  struct Case {
    DSymImpPic* s;
    const char* ident;
  } cases[] = {{highLeft, "R1"}, {lowLeft, "R2"}, {right, "R3"}, {onTwo, "R4"}, {cap, "C1"}};
  for (const Case& c : cases) {
    NCommon::NString text;
    c.s->GetIdent(text);
    EXPECT_STREQ(text.Text(), c.ident);
    c.s->placedPart->GetIdent(text);
    EXPECT_STREQ(text.Text(), c.ident);
  }
}

TEST_F(DProjectJointTest, GlobalRenameMovesPinsAndConductors) {
  DSymImpPic* s = Place(DPoint(0, 0));
  DSheetNetPic* net = sheet->CreateNet("N1");
  // The wire runs through the pin at the symbol's origin, which connects it to N1 and brings a net
  // of that name to the board.
  Wire(net, DPoint(-100, 0), DPoint(100, 0));
  DPlatePic* board = Board();
  DRoadProp road(100, 0);
  board->GetNet("N1")->Insert(new DTrasePic(DPoint(0, 0), DPoint(5000, 0), road));
  // Pins and conductors have to move together: a road left behind would keep the old board net in
  // use.
  project->GlobalRenameNet("N1", "N2");
  EXPECT_EQ(sheet->GetNet("N1"), nullptr);
  ASSERT_NE(sheet->GetNet("N2"), nullptr);
  EXPECT_EQ(board->GetNet("N1"), nullptr);
  DPlateNetPic* renamed = board->GetNet("N2");
  ASSERT_NE(renamed, nullptr);
  EXPECT_EQ(renamed->roads.Count(), 1);
  ASSERT_EQ(renamed->pinPoints.Count(), 1);
  EXPECT_EQ(renamed->pinPoints[0].part, s->placedPart);
  EXPECT_STREQ(s->pins[0].net, "N2");
  NCommon::NConstString<8> name("N2");
  EXPECT_TRUE(project->IsNetNameUsed(name));
  name = "N1";
  EXPECT_FALSE(project->IsNetNameUsed(name));
}

}  // namespace

namespace {

using namespace kovtest;

// Builds a version 10 file by hand, loads it, then loads its new save again. Symbol and part are
// stored with the same key, 77, and loading has to turn that into pointers both ways. The layer
// and font managers are global, so they get their defaults at the start and again at the end.
TEST(DJointVersion10, SectionsAreFoundByTheirOldKeysAndPinsJoinTheBoardNet) {
  DLayerManager::man.SetDefaults();
  DFontManager::man.SetDefaults();
  ProjectFile10 file;
  file.layers = DefaultLayers();
  Bytes pin = SymPin10(0, 0, 0, 0, Text10(0, 0, 4, 0, 0), Text10(0, 0, 4, 0, 0), "A", {"1"});
  file.lists[listSymbols].push_back(Owned10(12, Symbol10("SYM", 0, 0, 1, {}, {Owned10(4 + 2, pin)})));
  Bytes pad = Pad10(0, 0, 0, 3, Text10(0, 0, 4, 0, 0), Text10(0, 0, 4, 0, 0), "1");
  file.lists[listParts].push_back(Owned10(16, Prt10("PKG", 0, 0, {}, {Owned10(15, pad)})));
  Bytes sheet = GraphTop10("S1");
  for (int32_t v : {0, 1}) Put32(sheet, v);  // graphics, placed symbols
  PutBytes(sheet, Owned10(11, SymImp10(77)));
  for (int32_t v : {0, 0}) Put32(sheet, v);  // nets, areas
  PutBytes(sheet, String10(""));
  Put32(sheet, 1);
  file.lists[listSheets].push_back(Owned10(17, sheet));
  Bytes board = GraphTop10("Конструктив");
  for (int32_t v : {0, 1}) Put32(board, v);  // graphics, parts
  PutBytes(board, Owned10(14, PrtImp10(77)));
  Put32(board, 1);  // nets
  // The net is stored as a name and a zero; its pin point is made during the load, when the
  // connected pin of the part joins it.
  Bytes net;
  PutField(net, "N1", 8);
  Put32(net, 0);
  PutBytes(board, Owned10(10, net));
  for (int32_t v : {0, 0, 0}) Put32(board, v);  // no pad table entries
  PutBytes(board, String10(""));
  file.lists[listBoards].push_back(Owned10(18, board));

  Bytes saved;
  {
    DProjectPic project("u", false);
    NCommon::NMemoryFile f(0, 4096);
    Fill(f, file.Build());
    DStream s(f);
    project.Load(s);
    ASSERT_EQ(project.sheets.Count(), 1);
    ASSERT_EQ(project.sheets[0]->symbols.Count(), 1);
    DSymImpPic* placed = project.sheets[0]->symbols[0];
    EXPECT_EQ(placed->position, DPoint(1000, 2000));
    EXPECT_EQ(placed->placement.angle, DAngle(90000));
    EXPECT_EQ(int(placed->placement.mirror), 0);
    EXPECT_EQ(int(placed->identNumber), 5);
    EXPECT_STREQ(placed->prefix, "R");
    EXPECT_EQ(placed->identProp.position, DPoint(1000, 3000));
    EXPECT_EQ(placed->overRect, DRect(900, 1900, 1300, 2900));
    ASSERT_EQ(placed->pins.Count(), 1);
    EXPECT_EQ(placed->pins[0].point, DPoint(1000, 2000));
    EXPECT_TRUE(placed->pins[0].connected);
    EXPECT_EQ(placed->symbol, project.symbols[0]);
    EXPECT_EQ(placed->package, project.parts[0]);
    EXPECT_EQ(project.parts[0]->useCount, 2);
    DPlatePic* b = project.boards[0];
    ASSERT_EQ(b->parts.Count(), 1);
    DPrtImpPic* part = b->parts[0];
    EXPECT_EQ(placed->placedPart, part);
    ASSERT_EQ(part->sectionCount, 1);
    EXPECT_EQ(part->sections[0], placed);
    EXPECT_EQ(part->position, DPoint(1000, 0));
    EXPECT_EQ(int(part->placement.side), 1);
    EXPECT_EQ(int(part->identNumber), 0);
    EXPECT_EQ(part->pins[0].position, DPoint(0, 0));
    EXPECT_TRUE(part->pins[0].connected);
    ASSERT_NE(b->GetNet("N1"), nullptr);
    ASSERT_EQ(b->GetNet("N1")->pinPoints.Count(), 1);
    EXPECT_EQ(b->GetNet("N1")->pinPoints[0].part, part);
    saved = JointTest::SaveOf(project);
  }
  DProjectPic again("u", false);
  NCommon::NMemoryFile f(0, 4096);
  Fill(f, saved);
  DStream s(f);
  again.Load(s);
  // Saving the reloaded project must give the same bytes, which shows that nothing changes on the
  // way through the current format.
  EXPECT_EQ(JointTest::SaveOf(again), saved);
  DLayerManager::man.SetDefaults();
  DFontManager::man.SetDefaults();
}

}  // namespace

namespace {

// The same project as in JointTest, with changes recorded so that they can be undone.
class DPrtImpUndoTest : public jointtest::JointTest {
 protected:
  bool Journal() const override { return true; }
};

TEST_F(DPrtImpUndoTest, UndoOfAMoveRestoresPlacementAndPins) {
  DSymImpPic* s = nullptr;
  project->undo->BeginAction();
  s = Place(DPoint(0, 0));
  project->undo->EndAction("place");
  DPrtImpPic* part = s->placedPart;
  DPoint before = part->position;
  DPoint pad = part->pins[1].position;
  project->undo->BeginAction();
  // One SaveState ahead of the first change covers the move, the rotation and the side change, as
  // they belong to one action.
  part->SaveState();
  part->Move(DPoint(10000, 0));
  part->Rotate(part->position, DAngle(90000));
  DProp flip;
  // Clearing first marks the fields as unset, leaving the side as the one placement value to
  // apply.
  flip.Clear();
  flip.prtImpProp.side = 2;
  part->SetPProp(flip);
  project->undo->EndAction("move");
  EXPECT_EQ(int(part->placement.side), 2);
  project->undo->Undo();
  EXPECT_EQ(part->position, before);
  EXPECT_EQ(int(part->placement.side), 1);
  EXPECT_EQ(part->placement.angle, DAngle(0));
  EXPECT_EQ(part->pins[1].position, pad);
}

TEST_F(DPrtImpUndoTest, RenumerationIsOneUndoActionAndMarksTheProject) {
  auto* second = new DSheetPic("S2", "");
  project->Insert(second);
  // The expected order is the reverse of this array: placed[2] at x 1000, placed[1] at x 9000,
  // then placed[0], which is on sheet 2.
  DSymImpPic* placed[] = {Place(DPoint(5000, 0), nullptr, nullptr, "COMP", "", second), Place(DPoint(9000, 0)),
                          Place(DPoint(1000, 5000))};
  const char* old[] = {"R5", "R7", "R9"};
  for (int i = 0; i < 3; ++i) placed[i]->SetIdentInfo("R", 5 + 2 * i, 0);
  auto identOf = [](DSymImpPic* s) {
    NCommon::NString text;
    s->GetIdent(text);
    return std::string(text.Text());
  };
  // A move before the renumbering: undoing the renumbering must not leave it
  // holding a number of its own.
  project->undo->BeginAction();
  placed[2]->SaveState();
  placed[2]->Move(DPoint(0, 100));
  project->undo->EndAction("move");
  project->modified = 0;
  project->undo->BeginAction();
  EXPECT_TRUE(project->Renumeration());
  project->undo->EndAction("Ренумерация");
  EXPECT_EQ(project->modified, 1);
  EXPECT_EQ(identOf(placed[2]), "R1");
  EXPECT_EQ(identOf(placed[1]), "R2");
  EXPECT_EQ(identOf(placed[0]), "R3");
  NCommon::NString name;
  project->undo->GetActionName(name);
  EXPECT_STREQ(name.Text(), "Ренумерация");
  // Again: nothing changes, no action, no mark.
  project->modified = 0;
  // An action in which nothing changed is not kept: the Undo below takes back the first
  // renumbering, not this empty one.
  project->undo->BeginAction();
  EXPECT_FALSE(project->Renumeration());
  project->undo->EndAction("again");
  EXPECT_EQ(project->modified, 0);
  project->undo->Undo();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(identOf(placed[i]), old[i]);
    NCommon::NString text;
    placed[i]->placedPart->GetIdent(text);
    EXPECT_STREQ(text.Text(), old[i]);
  }
  project->undo->GetActionName(name);
  EXPECT_STREQ(name.Text(), "move");
  // The move was recorded while the symbol was R9, so undoing it restores the position and leaves
  // that number alone.
  project->undo->Undo();
  EXPECT_EQ(placed[2]->position, DPoint(1000, 5000));
  EXPECT_EQ(identOf(placed[2]), "R9");
}

}  // namespace

namespace {

class DPrtImpLinkTest : public jointtest::JointTest {};

// The part holds one net list at a time and counts its links. While the first block holds the
// part, linking or unlinking the second changes nothing; the pointer is cleared when the count
// drops from 1 to 0.
TEST_F(DPrtImpLinkTest, NetListLinksAreCountedPerBlock) {
  DSymImpPic* s = Place(DPoint(0, 0));
  DPrtImpPic* part = s->placedPart;
  DTextProp text;
  DNetListPic a(DPoint(0, 0), text), b(DPoint(0, 0), text);
  part->LinkNetList(&a);
  part->LinkNetList(&a);
  part->LinkNetList(&b);
  EXPECT_EQ(part->netList, &a);
  EXPECT_EQ(part->netListUses, 2);
  part->UnLinkNetList(&b);
  part->UnLinkNetList(&a);
  EXPECT_EQ(part->netListUses, 1);
  part->UnLinkNetList(&a);
  EXPECT_EQ(part->netList, nullptr);
  EXPECT_EQ(part->netListUses, 0);
}

}  // namespace

namespace {

// Deleting the part clears the symbol's link to it and takes the board net away with its last pin
// point. Undo must bring back the same part object, both sections in their old order, and the net.
TEST_F(DPrtImpUndoTest, UndoOfADeletedPartLinksItsSectionsAgainInOrder) {
  DSymbolPic* dual = MakeSymbol("DUAL", 2);
  DPrtPic* pkg = MakePackage("PKG12", 2);
  project->undo->BeginAction();
  DSymImpPic* a = Place(DPoint(0, 0), dual, pkg, "DUALCOMP");
  DSymImpPic* b = Place(DPoint(5000, 0), dual, pkg, "DUALCOMP");
  Wire(sheet->CreateNet("N1"), DPoint(0, -100), DPoint(0, 100));
  project->undo->EndAction("place");
  DPrtImpPic* part = a->placedPart;
  // DUAL has two sections, so the second symbol joins the part of the first instead of getting its
  // own.
  ASSERT_EQ(b->placedPart, part);
  DPlatePic* board = Board();
  ASSERT_NE(board->GetNet("N1"), nullptr);
  project->undo->BeginAction();
  part->Destroy();
  project->undo->EndAction("delete");
  EXPECT_EQ(board->parts.Count(), 0);
  EXPECT_EQ(a->placedPart, nullptr);
  EXPECT_EQ(board->GetNet("N1"), nullptr);
  project->undo->Undo();
  ASSERT_EQ(board->parts.Count(), 1);
  EXPECT_EQ(board->parts[0], part);
  ASSERT_EQ(part->sectionCount, 2);
  EXPECT_EQ(part->sections[0], a);
  EXPECT_EQ(part->sections[1], b);
  EXPECT_EQ(a->placedPart, part);
  EXPECT_EQ(int(b->sectionIndex), 1);
  EXPECT_TRUE(part->pins[0].connected);
  ASSERT_NE(board->GetNet("N1"), nullptr);
  EXPECT_EQ(board->GetNet("N1")->pinPoints.Count(), 1);
}

}  // namespace

namespace {

class DPrtImpViewTest : public jointtest::JointTest {};

TEST_F(DPrtImpViewTest, SelectionPicksTheNetsAndDrawingOffANetSkipsItsPins) {
  DSymImpPic* s = Place(DPoint(0, 0));
  Wire(sheet->CreateNet("N1"), DPoint(0, -100), DPoint(0, 100));
  DPrtImpPic* part = s->placedPart;
  DPlatePic* board = Board();
  DPlateNetPic* net = board->GetNet("N1");
  ASSERT_NE(net, nullptr);
  DSelectorPic set(false);
  // One unit inside the corner, so the point lies within the part's box. Selecting the part also
  // selects the net of its connected pin.
  part->SelectByPoint(DPoint(part->overRect.x1 + 1, part->overRect.y1 + 1), set);
  EXPECT_EQ(part->selector, &set);
  EXPECT_EQ(net->selector, &set);
  EXPECT_EQ(part->BehindCursor(DPoint(part->overRect.x1, part->overRect.y1)), 2);
  kovtest::RecordingContext all, off;
  part->Draw(all);
  part->DrawOffNet(off, net);
  auto pads = [](const kovtest::RecordingContext& c) {
    int n = 0;
    for (auto& call : c.calls) n += call.op == "DrawPadPoint";
    return n;
  };
  EXPECT_EQ(pads(all), 2);
  // The wire touches one of the two pins, so leaving out the pads of N1 leaves one pad.
  EXPECT_EQ(pads(off), 1);
  // Part and net point at this local set, so they must be released before it goes out of scope.
  set.RemoveAll();
}

}  // namespace
namespace {

// A second board decided by a sheet area around the origin.
class DBoardAreaTest : public jointtest::JointTest {
 protected:
  // Makes a square from -5000 to 5000 in both directions, which sends symbols placed inside it to
  // the given board.
  DAreaPic* AreaFor(DPlatePic* b) {
    NCommon::NVector<DPoint> v(0, 5);
    for (DPoint p : {DPoint(-5000, -5000), DPoint(5000, -5000), DPoint(5000, 5000), DPoint(-5000, 5000)}) v.Add(p);
    DLineProp line(0, 0, 0);
    auto* area = new DAreaPic(v, line, b);
    sheet->Insert(area);
    return area;
  }
};

class DBoardAreaUndoTest : public DBoardAreaTest {
 protected:
  bool Journal() const override { return true; }
};

// The area outlives its board but loses the pointer to it, so a symbol placed inside it afterwards
// falls back to the standard board.
TEST_F(DBoardAreaTest, ADestroyedBoardLeavesItsAreasWithoutABoard) {
  auto* second = new DPlatePic("B2", "");
  project->Insert(second);
  DAreaPic* area = AreaFor(second);
  DSymImpPic* s = Place(DPoint(0, 0));
  ASSERT_NE(s->placedPart, nullptr);
  ASSERT_EQ(s->placedPart->GetPlate(), second);
  second->Destroy();
  EXPECT_EQ(area->board, nullptr);
  DSymImpPic* next = Place(DPoint(100, 100));
  ASSERT_NE(next->placedPart, nullptr);
  EXPECT_EQ(next->placedPart->GetPlate(), Board());
}

TEST_F(DBoardAreaUndoTest, UndoingTheDestructionOfABoardGivesItsAreasBack) {
  project->undo->BeginAction();
  DPlatePic* standard = sheet->GetPlate(DPoint(0, 0));
  auto* second = new DPlatePic("B2", "");
  project->Insert(second);
  DAreaPic* area = AreaFor(second);
  project->undo->EndAction("make");
  project->undo->BeginAction();
  second->Destroy();
  project->undo->EndAction("delete");
  EXPECT_EQ(area->board, nullptr);
  EXPECT_EQ(sheet->GetPlate(DPoint(0, 0)), standard);
  project->undo->Undo();
  EXPECT_EQ(area->board, second);
  EXPECT_EQ(sheet->GetPlate(DPoint(0, 0)), second);
}

// A symbol on another board than its place gives (a damaged file) joins a copy's
// part when refreshed. Undoing the refresh and then the copy gives it back the
// part it had, on the board it had.
TEST_F(DBoardAreaUndoTest, UndoneRelinksTheJournalDoesNotHoldLeaveSoundLinks) {
  // Two sections, so that the symbol and its copy can fit into one part.
  DSymbolPic* twin = MakeSymbol("TWIN", 2);
  auto* second = new DPlatePic("B2", "");
  project->Insert(second);
  DAreaPic* area = AreaFor(second);
  DSymImpPic* s = Place(DPoint(0, 0), twin);
  ASSERT_EQ(s->placedPart->GetPlate(), second);
  // Clearing the board by hand leaves the symbol's part on B2 although its place now gives the
  // standard board, which is the damaged state the test starts from.
  area->board = nullptr;
  auto sound = [&](const char* when) {
    DConsistencyWalk walk(*project);
    EXPECT_TRUE(walk.IsSound()) << when << ": " << walk.Report().Text();
  };
  project->undo->BeginAction();
  auto* copy = dynamic_cast<DSymImpPic*>(s->Copy());
  sheet->Insert(copy);
  project->undo->EndAction("copy");
  ASSERT_EQ(copy->placedPart->GetPlate(), Board());
  project->undo->BeginAction();
  // The refresh goes by the symbol's place, so the symbol leaves its part on B2 and takes the free
  // section in the copy's part.
  twin->UpdateImp();
  project->undo->EndAction("refresh");
  ASSERT_EQ(s->placedPart, copy->placedPart);

  project->undo->Undo();
  sound("refresh undone");
  project->undo->Undo();
  sound("copy undone");
  ASSERT_NE(s->placedPart, nullptr);
  EXPECT_EQ(s->placedPart->GetPlate(), second);
}

// Mirrored over a symbol, the area takes it to its board (a new placed part
// there); undo gives the symbol its old part on the standard board again.
TEST_F(DBoardAreaUndoTest, UndoingAnAreaThatTookASymbolGivesItsPartBack) {
  auto* second = new DPlatePic("B2", "");
  project->Insert(second);
  DAreaPic* area = AreaFor(second);
  DSymImpPic* s = Place(DPoint(20000, 0));
  DPrtImpPic* before = s->placedPart;
  ASSERT_NE(before, nullptr);
  ASSERT_EQ(before->GetPlate(), Board());
  DSelectorPic set(false);
  area->Select(set);
  project->undo->BeginAction();
  area->SaveState();
  // Mirroring about x = 10000 moves the area from -5000..5000 to 15000..25000, over the symbol at
  // 20000.
  area->Mirror(DPoint(10000, 0), DPoint(10000, 1000));
  project->undo->EndAction("mirror");
  set.RemoveAll();
  ASSERT_NE(s->placedPart, nullptr);
  ASSERT_EQ(s->placedPart->GetPlate(), second);

  project->undo->Undo();
  EXPECT_EQ(s->placedPart, before);
  ASSERT_NE(s->placedPart, nullptr);
  EXPECT_EQ(s->placedPart->GetPlate(), Board());
  // The part that the mirroring made on B2 must not survive the undo.
  EXPECT_EQ(second->parts.Count(), 0);
  DConsistencyWalk walk(*project);
  EXPECT_TRUE(walk.IsSound()) << walk.Report().Text();
}

}  // namespace
