/*
 * Checks that a symbol placed on a sheet and its part on the board stay in step through wiring,
 * renaming, moving, relinking, deleting and undo. The placed symbol points to its part through
 * placedPart, and the part points back through its sections. A wire touching a symbol pin connects
 * that pin, then the part pin given by partPin, and finally adds a pin point to the board net of
 * the same name. Taking a connection away runs the same path and ends with the board net
 * disappearing when no pin is left on it. Undo tests must enclose their changes in BeginAction and
 * EndAction, otherwise there is no action to take back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "consistencywalk.h"
#include "jointtest.h"
#include "recordingcontext.h"

namespace {

using jointtest::JointTest;
using Net = NCommon::NConstString<8>;

// The project, sheet, symbol and package, and the helpers Place, Wire and Board, come from
// JointTest. In the library symbol pin A lies at (0, 0) and pin B at (0, 500).
class DSymImpPicTest : public JointTest {};

// Pin point of board net "name": which part pins it holds.
std::vector<int> PinPoints(DPlatePic* board, const char* name, DPrtImpPic* part) {
  std::vector<int> out;
  // A missing board or net gives an empty list, the same as a net without pins of this part. Tests
  // that care about the difference ask GetNet separately.
  if (DPlateNetPic* net = board ? board->GetNet(name) : nullptr)
    for (const DNetPinPoint& pp : net->pinPoints)
      if (pp.part == part) out.push_back(pp.pin);
  return out;
}

TEST_F(DSymImpPicTest, PlacingLinksTheSectionIntoAPartOnTheDefaultBoard) {
  DSymImpPic* s = Place(DPoint(1000, 2000));
  DPlatePic* board = Board();
  ASSERT_NE(board, nullptr);
  ASSERT_EQ(board->parts.Count(), 1);
  DPrtImpPic* part = board->parts[0];
  EXPECT_EQ(s->placedPart, part);
  ASSERT_EQ(part->sectionCount, 1);
  EXPECT_EQ(part->sections[0], s);
  EXPECT_EQ(part->sectionCapacity, 1);
  EXPECT_STREQ(part->component, "COMP");
  // Pins follow the placement; part pins are found by the section's numbers.
  ASSERT_EQ(s->pins.Count(), 2);
  EXPECT_EQ(s->pins[0].point, DPoint(1000, 2000));
  EXPECT_EQ(s->pins[1].point, DPoint(1000, 2500));
  EXPECT_EQ(int(s->pins[0].partPin), 0);
  EXPECT_EQ(int(s->pins[1].partPin), 1);
  EXPECT_STREQ(part->pins[0].name, "A");
  // The part pin names come from the symbol's pins: the number of each pin in this section selects
  // the part pin that receives its name.
  EXPECT_STREQ(part->pins[1].name, "B");
  EXPECT_EQ(symbol->useCount, 1);
  // One use for the placed symbol, one for the placed part.
  EXPECT_EQ(package->useCount, 2);
  // The rectangle is the symbol's own extent of (-100, -100) to (300, 900) shifted by the
  // placement point (1000, 2000).
  EXPECT_EQ(s->overRect, DRect(900, 1900, 1300, 2900));
  // Unconnected pins draw their crosses; the designator is the symbol's prefix.
  kovtest::RecordingContext ctx;
  s->Draw(ctx);
  int crosses = 0;
  for (auto& call : ctx.calls) crosses += call.op == "DrawCross";
  EXPECT_EQ(crosses, 2);
  EXPECT_EQ(ctx.calls[0].op, "DrawText");
  // The designator joins the prefix "DD" with number 0 and leaves out the sub-number, which is 0.
  // Its position is the placement point plus (0, 1000).
  EXPECT_EQ(ctx.calls[0].text, "DD0");
  EXPECT_EQ(ctx.calls[0].textProp.position, DPoint(1000, 3000));
}

TEST_F(DSymImpPicTest, AWireThroughAPinReachesTheBoardAndRenamingMovesIt) {
  DSymImpPic* s = Place(DPoint(1000, 2000));
  DPrtImpPic* part = s->placedPart;
  DPlatePic* board = Board();
  DSheetNetPic* net = sheet->CreateNet("N1");
  // Pin A at (1000, 2000) lies in the middle of this wire, not at an end, so passing through is
  // enough to connect.
  DWirePic* wire = Wire(net, DPoint(500, 2000), DPoint(1500, 2000));
  // Ending one unit short of pin B connects nothing there.
  Wire(net, DPoint(1000, 3000), DPoint(1000, 2501));
  EXPECT_TRUE(s->pins[0].connected);
  EXPECT_STREQ(s->pins[0].net, "N1");
  EXPECT_FALSE(s->pins[1].connected);
  EXPECT_TRUE(part->pins[0].connected);
  EXPECT_STREQ(part->pins[0].net, "N1");
  EXPECT_FALSE(part->pins[1].connected);
  EXPECT_EQ(PinPoints(board, "N1", part), std::vector<int>{0});

  // The saved file holds the same joint, and saves again byte for byte.
  kovtest::Bytes saved = SaveOf(*project);
  {
    DProjectPic loaded("u", false);
    LoadInto(loaded, saved);
    ASSERT_EQ(loaded.sheets.Count(), 1);
    ASSERT_EQ(loaded.sheets[0]->symbols.Count(), 1);
    DSymImpPic* ls = loaded.sheets[0]->symbols[0];
    // Board() answers for the test's own project, so the board of the loaded one is looked up by
    // its default name.
    DPlatePic* lb = dynamic_cast<DPlatePic*>(loaded.FindObject("Конструктив"));
    ASSERT_NE(lb, nullptr);
    ASSERT_EQ(lb->parts.Count(), 1);
    EXPECT_EQ(ls->placedPart, lb->parts[0]);
    EXPECT_TRUE(ls->pins[0].connected);
    EXPECT_STREQ(ls->pins[0].net, "N1");
    EXPECT_TRUE(lb->parts[0]->pins[0].connected);
    EXPECT_EQ(PinPoints(lb, "N1", lb->parts[0]), std::vector<int>{0});
    EXPECT_EQ(SaveOf(loaded), saved);
  }

  net->Rename("N2");
  DSheetNetPic* renamed = sheet->GetNet("N2");
  // The net is asked for again by its new name, so the test does not depend on the old pointer
  // surviving the rename.
  ASSERT_NE(renamed, nullptr);
  EXPECT_STREQ(s->pins[0].net, "N2");
  // Renaming moves the pin point from one board net to the other. "N1" then has no pins and must
  // be gone, not left empty.
  EXPECT_EQ(board->GetNet("N1"), nullptr);
  EXPECT_EQ(PinPoints(board, "N2", part), std::vector<int>{0});
  EXPECT_STREQ(part->pins[0].net, "N2");

  // Taking the wires away leaves neither the pin connected nor the board net.
  (void)wire;
  while (DSheetNetPic* still = sheet->GetNet("N2")) still->children[still->children.Count() - 1]->Destroy();
  // The loop above stops only when the sheet net itself disappears with its last wire. By then the
  // pin, the part pin and the board net must all have been released.
  EXPECT_FALSE(s->pins[0].connected);
  EXPECT_FALSE(part->pins[0].connected);
  EXPECT_EQ(board->GetNet("N2"), nullptr);
}

TEST_F(DSymImpPicTest, RemovingTheLastSectionDestroysThePartAndReleasesTheLibrary) {
  DSymImpPic* s = Place(DPoint(0, 0));
  DPlatePic* board = Board();
  DSheetNetPic* net = sheet->CreateNet("N1");
  Wire(net, DPoint(-100, 0), DPoint(100, 0));
  ASSERT_NE(board->GetNet("N1"), nullptr);
  symbol->pinned = 1;
  package->pinned = 1;
  s->Destroy();
  EXPECT_EQ(board->parts.Count(), 0);
  EXPECT_EQ(board->GetNet("N1"), nullptr);
  // The package had two uses, one from the section and one from the part. Both have to be
  // released, so a count of 1 would mean that the part went without giving up its use.
  EXPECT_EQ(symbol->useCount, 0);
  EXPECT_EQ(package->useCount, 0);
}

TEST_F(DSymImpPicTest, DesignatorTexts) {
  DSymImpPic* s = Place(DPoint(0, 0));
  struct Case {
    const char* prefix;
    int number, sub;
    const char* text;
  } cases[] = {{"R", 5, 0, "R5"}, {"R", 5, 2, "R5.2"}, {"DD", 12, 3, "DD12.3"}, {"ABC", 1, 0, "AB1"}};
  for (const Case& c : cases) {
    s->SetIdentInfo(c.prefix, c.number, c.sub);
    NCommon::NString text;
    s->GetIdent(text);
    EXPECT_STREQ(text.Text(), c.text);
  }
}

TEST_F(DSymImpPicTest, AutomaticNetAnswersOnlyAtTheFreeFirstPinAndStaysConnected) {
  DSymImpPic* s = Place(DPoint(0, 0), nullptr, nullptr, "COMP", "АвтоЦепь=GND\r\n");
  Net net;
  // Attach tested the pins: the first one took the automatic net, and its part pin too.
  EXPECT_TRUE(s->pins[0].connected);
  EXPECT_STREQ(s->pins[0].net, "GND");
  // The pin is already connected, so it offers its automatic net no more; the answer is meant for
  // a first pin that is still free.
  EXPECT_FALSE(s->GetNetOnPoint(DPoint(0, 0), net));
  DPlatePic* board = Board();
  EXPECT_EQ(PinPoints(board, "GND", s->placedPart), std::vector<int>{0});
  // A second test keeps what the first connected.
  s->MoveComplete(DPoint(0, 0));
  s->MoveComplete(DPoint(0, 0));
  EXPECT_TRUE(s->pins[0].connected);
  EXPECT_EQ(PinPoints(board, "GND", s->placedPart), std::vector<int>{0});
  // Freeing the pins makes the first one answer "GND" again. The second pin at (0, 500) is just as
  // free but must not answer.
  s->UcomAllPins();
  EXPECT_TRUE(s->GetNetOnPoint(DPoint(0, 0), net));
  EXPECT_STREQ(net, "GND");
  EXPECT_FALSE(s->GetNetOnPoint(DPoint(0, 500), net));
}

// "АвтоЦепь=" without a name: the first pin stays free, on the sheet and on the board.
TEST_F(DSymImpPicTest, AnEmptyAutomaticNetNamesNoNet) {
  DSymImpPic* s = Place(DPoint(0, 0), nullptr, nullptr, "COMP", "АвтоЦепь=\r\n");
  Net net;
  EXPECT_FALSE(s->GetNetOnPoint(DPoint(0, 0), net));
  EXPECT_FALSE(s->pins[0].connected);
  // Refreshing the symbol tests its pins afresh, a second way by which a net with an empty name
  // could slip in.
  s->UpdateImp(symbol);
  EXPECT_FALSE(s->pins[0].connected);
  ASSERT_NE(s->placedPart, nullptr);
  EXPECT_FALSE(s->placedPart->pins[s->pins[0].partPin].connected);
  DConsistencyWalk walk(*project);
  EXPECT_TRUE(walk.IsSound()) << walk.Report().Text();
}

TEST_F(DSymImpPicTest, SymbolWithoutPackageStaysUnlinked) {
  DSymbolPic* power = MakeSymbol("GNDSYM", 0, 1);
  DSymImpProp prop;
  prop.angle = DAngle(0);
  prop.mirror = 0;
  // A null package means that there is nothing to put on a board. The later calls to ConnectToComp
  // and UpdateImp must not create a part either.
  auto* s = new DSymImpPic(DPoint(0, 0), prop, "GND", power, nullptr, "");
  sheet->Insert(s);
  EXPECT_EQ(s->placedPart, nullptr);
  s->ConnectToComp(nullptr);
  EXPECT_EQ(s->placedPart, nullptr);
  s->UpdateImp(power);
  EXPECT_EQ(s->placedPart, nullptr);
  EXPECT_EQ(s->pins.Count(), 1);
}

TEST_F(DSymImpPicTest, ListItemAndHiddenPinNets) {
  // A name in angle brackets is replaced by the parameter of that name, so "<A> <B>" gives "one
  // two". An unknown name vanishes, which turns "x<NONE>y" into "xy". Without a closing bracket
  // the text ends at the opening one, even where the parameter OPEN exists.
  struct Case {
    const char* param;
    const char* item;
  } cases[] = {
      {"Перечень=<A> <B>\r\nA=one\r\nB=two\r\n", "one two"},
      {"Перечень=x<NONE>y\r\n", "xy"},
      {"Перечень=ab<OPEN\r\nOPEN=1\r\n", "ab"},
      {"Перечень=plain", "plain"},
  };
  for (const Case& c : cases) {
    DSymImpPic* s = Place(DPoint(0, 0), nullptr, nullptr, "COMP", c.param);
    NCommon::NString item;
    EXPECT_TRUE(s->GetListItem(item)) << c.param;
    EXPECT_STREQ(item.Text(), c.item) << c.param;
  }
  DSymImpPic* none = Place(DPoint(5000, 0), nullptr, nullptr, "COMP", "X=1");
  NCommon::NString item("keep");
  EXPECT_FALSE(none->GetListItem(item));
  // The string was filled beforehand to show that a symbol without a list parameter returns false
  // and leaves the caller's text untouched.
  EXPECT_STREQ(item.Text(), "keep");
  // Without the list flag the information is the designator and the component.
  NCommon::NString info;
  EXPECT_TRUE(none->GetInfo(DPoint(5000, 0), info, true));
  EXPECT_STREQ(info.Text(), "DD0 COMP");
  EXPECT_FALSE(none->GetInfo(DPoint(9000, 9000), info, false));
}

TEST_F(DSymImpPicTest, RotatingKeepsTheDesignatorWithTheDrawing) {
  DSymImpPic* s = Place(DPoint(1000, 1000));
  // 90000 is a quarter turn, angles being in thousandths of a degree. It takes an offset (x, y) to
  // (-y, x): pin B at (0, 500) from the centre goes to (-500, 0), thus to (500, 1000), and the
  // designator at (0, 1000) goes to (-1000, 0), thus to (0, 1000).
  s->Rotate(DPoint(1000, 1000), DAngle(90000));
  EXPECT_EQ(s->placement.angle, DAngle(90000));
  EXPECT_EQ(s->pins[1].point, DPoint(500, 1000));
  EXPECT_EQ(s->identProp.position, DPoint(0, 1000));
  EXPECT_EQ(s->overRect, DRect(100, 900, 1100, 1300));
}

TEST_F(DSymImpPicTest, SnapOffersFreePins) {
  DSymImpPic* s = Place(DPoint(0, 0));
  DSnapInfo snap;
  // The cursor is about 22 units from pin B at (0, 500) and 480 from pin A, so the nearer free pin
  // is the one to be found.
  snap.cursor = DPoint(10, 480);
  snap.mask = DSnapInfo::spPin;
  EXPECT_TRUE(s->SnapPoint(snap));
  EXPECT_EQ(snap.found, DPoint(0, 500));
  EXPECT_EQ(snap.kind, DSnapInfo::spPin);
  DSnapInfo dir;
  dir.cursor = DPoint(0, -300);
  dir.mask = DSnapInfo::spPinInDirection;
  // Looking up from (0, -300), both pins lie on the line, 300 and 800 units away; the first one
  // met must win.
  dir.direction = 90000;
  EXPECT_TRUE(s->SnapPoint(dir));
  EXPECT_EQ(dir.found, DPoint(0, 0));
  EXPECT_EQ(dir.kind, DSnapInfo::spPinInDirection);
}

}  // namespace

namespace {

using jointtest::JointTest;

class DSymImpUndoTest : public JointTest {
 protected:
  // These tests go through project->undo, so the fixture has to ask for a project that keeps a
  // journal.
  bool Journal() const override { return true; }
  // Puts everything that f does into one action, so a single Undo takes back the whole step,
  // including what the change causes on the board.
  void Step(const std::function<void()>& f) {
    project->undo->BeginAction();
    f();
    project->undo->EndAction("step");
  }
};

TEST_F(DSymImpUndoTest, UndoTakesTheJointBackStepByStep) {
  DSymImpPic* s = nullptr;
  Step([&] { s = Place(DPoint(0, 0)); });
  DSheetNetPic* net = nullptr;
  Step([&] {
    net = sheet->CreateNet("N1");
    Wire(net, DPoint(-100, 0), DPoint(100, 0));
  });
  DPlatePic* board = Board();
  ASSERT_NE(board->GetNet("N1"), nullptr);
  ASSERT_TRUE(s->placedPart->pins[0].connected);

  // A move is journalled by the state before it; undo puts the pins back on the wire.
  Step([&] {
    s->SaveState();
    // The move brings the pins to y 3000 and 3500, away from the wire at y 0. MoveComplete then
    // tests the connections at the new place; its zero offset adds no further movement.
    s->Move(DPoint(0, 3000));
    s->MoveComplete(DPoint(0, 0));
  });
  EXPECT_FALSE(s->pins[0].connected);
  EXPECT_EQ(board->GetNet("N1"), nullptr);
  project->undo->Undo();
  EXPECT_EQ(s->position, DPoint(0, 0));
  EXPECT_EQ(s->pins[0].point, DPoint(0, 0));
  EXPECT_TRUE(s->pins[0].connected);
  ASSERT_NE(board->GetNet("N1"), nullptr);
  // Exactly one pin point is expected: undo restores the board net and the pin connects again, and
  // doing both without care would enter the pin twice.
  EXPECT_EQ(board->GetNet("N1")->pinPoints.Count(), 1);

  // Deleting the symbol takes its part along; undo brings a linked section back.
  DPrtImpPic* part = s->placedPart;
  Step([&] { s->Destroy(); });
  EXPECT_EQ(board->parts.Count(), 0);
  EXPECT_EQ(board->GetNet("N1"), nullptr);
  project->undo->Undo();
  ASSERT_EQ(sheet->symbols.Count(), 1);
  // The symbol is taken from the sheet again because the test does not require the old object to
  // return, whereas the part is compared with the pointer kept before.
  s = sheet->symbols[0];
  // The part that went comes back, with its one board net.
  EXPECT_EQ(s->placedPart, part);
  EXPECT_EQ(board->parts.Count(), 1);
  EXPECT_EQ(board->nets.Count(), 1);
  EXPECT_TRUE(kovtest::IsSound(*project));
  ASSERT_NE(s->placedPart, nullptr);
  EXPECT_EQ(s->placedPart->sections[0], s);
  EXPECT_TRUE(s->pins[0].connected);
  ASSERT_NE(board->GetNet("N1"), nullptr);
  EXPECT_EQ(board->GetNet("N1")->pinPoints.Count(), 1);

  // Undoing the wire disconnects the pin and the board net goes.
  project->undo->Undo();
  // The move and the deletion were already undone, so this third Undo reaches the step that made
  // the wire. The placement remains, with its pins free.
  EXPECT_EQ(sheet->GetNet("N1"), nullptr);
  EXPECT_FALSE(s->pins[0].connected);
  EXPECT_EQ(board->GetNet("N1"), nullptr);
}

}  // namespace

namespace {

class DJointUpdateTest : public jointtest::JointTest {};

// Two pins of one number: testing the free one leaves the other's connection.
TEST_F(DJointUpdateTest, AFreePinSharingANumberLeavesTheOtherConnected) {
  // Both symbol pins now carry number "1" and so lead to part pin 0. The wire touches only the
  // first of them; the second, at (0, 500), stays free.
  symbol->pins[1]->numbers[0] = "1";
  DSymImpPic* s = Place(DPoint(0, 0));
  Wire(sheet->CreateNet("N1"), DPoint(-100, 0), DPoint(100, 0));
  DPrtImpPic* part = s->placedPart;
  ASSERT_NE(part, nullptr);
  ASSERT_EQ(int(s->pins[1].partPin), 0);
  // The second round starts from the result of the first, which also catches a connection that is
  // lost and regained on alternate tests.
  for (int round = 0; round < 2; ++round) {
    s->MoveComplete(DPoint(0, 0));
    EXPECT_TRUE(part->pins[0].connected);
    EXPECT_TRUE(kovtest::IsSound(*project));
  }
}

// A pin connected by nothing but the part itself does not keep the part from
// following its last section.
TEST_F(DJointUpdateTest, ThePartFollowsItsLastSectionWithAPinStillConnected) {
  DSymImpPic* s = Place(DPoint(0, 0));
  DPrtImpPic* part = s->placedPart;
  ASSERT_NE(part, nullptr);
  // No wire on the sheet stands behind this connection, so removing the section's own connections
  // does not clear it. The part must still go and take "N9" with it.
  part->PinConnect(1, "N9");
  s->Destroy();
  EXPECT_EQ(Board()->parts.Count(), 0);
  EXPECT_EQ(Board()->GetNet("N9"), nullptr);
  EXPECT_TRUE(kovtest::IsSound(*project));
}

TEST_F(DJointUpdateTest, ChangedSymbolAndPackageRefreshTheirInstancesAndKeepConnections) {
  DSymImpPic* s = Place(DPoint(0, 0));
  Wire(sheet->CreateNet("N1"), DPoint(-100, 0), DPoint(100, 0));
  DPlatePic* board = Board();
  DPrtImpPic* part = s->placedPart;

  DSymPinProp prop;
  prop.layer = 0;
  prop.type = 0;
  DTextProp text;
  auto* pin = new DSymPinPic(DPoint(0, 1000), prop, "C", text, text);
  symbol->Insert(pin);
  // The number can be written only after Insert, which gives the pin as many number slots as the
  // symbol has sections.
  pin->numbers[0] = "2";
  symbol->UpdateImp();
  ASSERT_EQ(s->pins.Count(), 3);
  EXPECT_EQ(s->pins[2].point, DPoint(0, 1000));
  EXPECT_EQ(s->placedPart, part);
  EXPECT_TRUE(s->pins[0].connected);
  // Number "2" is also that of pin B, so the new symbol pin shares part pin 1 and the part gains
  // no pin.
  EXPECT_EQ(int(s->pins[2].partPin), 1);
  ASSERT_NE(board->GetNet("N1"), nullptr);
  EXPECT_EQ(board->GetNet("N1")->pinPoints.Count(), 1);

  DPrtPinProp pad;
  pad.layer = 0;
  pad.pad = 3;
  pad.flags = 7;
  package->Insert(new DPrtPinPic(DPoint(0, 2000), pad, "3", text, text));
  package->UpdateImp();
  ASSERT_EQ(board->parts.Count(), 1);
  // The refresh has to rebuild the pins inside the existing part. A new part object would break
  // the section's placedPart link and lose the connection to "N1".
  EXPECT_EQ(board->parts[0], part);
  EXPECT_EQ(part->pins.Count(), 3);
  EXPECT_EQ(part->sections[0], s);
  EXPECT_EQ(part->keep, 0);
  EXPECT_TRUE(part->pins[0].connected);
  EXPECT_STREQ(part->pins[0].name, "A");
  ASSERT_NE(board->GetNet("N1"), nullptr);
  EXPECT_EQ(board->GetNet("N1")->pinPoints.Count(), 1);
}

}  // namespace

namespace {

class DSymImpEditTest : public jointtest::JointTest {};

TEST_F(DSymImpEditTest, HiddenPinNetsMakeOneRowPerPin) {
  struct Case {
    const char* param;
    int rows;
  } cases[] = {{"ЦЕПИ=VCC(14);GND(7)\r\n", 2},
               {"ЦЕПИ= VCC( 1 ; 2 ) ; GND(7)", 3},
               {"ЦЕПИ=VCC (14)", 0},
               {"ЦЕПИ=VCC 14", 0},
               {"ЦЕПИ=VCC(14", 1},
               {"X=1", 0}};
  for (const Case& c : cases) {
    DSymImpPic* s = Place(DPoint(0, 0), nullptr, nullptr, "COMP", c.param);
    NCommon::NVector<DNetListItem> rows(0, 5);
    s->AutoNet(rows);
    EXPECT_EQ(rows.Count(), c.rows) << c.param;
    for (const DNetListItem& row : rows) EXPECT_EQ(row.part, s->placedPart);
    s->Destroy();
  }
}

TEST_F(DSymImpEditTest, MovingDragsTheWiresOfConnectedPins) {
  DSymImpPic* s = Place(DPoint(0, 0));
  DSheetNetPic* net = sheet->CreateNet("N1");
  DWirePic* wire = Wire(net, DPoint(-1000, 0), DPoint(0, 0));
  // This wire belongs to the same net but touches no pin, so it shows that wires are chosen by
  // contact and not by net.
  DWirePic* away = Wire(net, DPoint(-1000, 5000), DPoint(-2000, 5000));
  DSelectorPic set(false);
  s->DoSelect(set);
  // PrepareMove relies on the symbol being selected already: the wires at its connected pins join
  // the same selector and then move along with it.
  s->PrepareMove();
  EXPECT_EQ(wire->selector, &set);
  EXPECT_EQ(away->selector, nullptr);
}

TEST_F(DSymImpEditTest, MirroringThroughPropertiesReconnectsAtTheNewPlace) {
  DSymImpPic* s = Place(DPoint(0, 0));
  Wire(sheet->CreateNet("N1"), DPoint(0, 500), DPoint(0, 1500));
  ASSERT_TRUE(s->pins[1].connected);
  DProp prop;
  prop.Clear();
  // Half a turn takes pin B from (0, 500) to (0, -500), off the wire that starts at (0, 500),
  // while pin A stays at the centre.
  prop.symImpProp.angle = DAngle(180000);
  s->SetPProp(prop);
  EXPECT_FALSE(s->pins[1].connected);
  EXPECT_EQ(s->pins[1].point, DPoint(0, -500));
  EXPECT_EQ(s->identProp.position, DPoint(0, -1000));
  s->MoveComplete(DPoint(0, 0));
  EXPECT_FALSE(s->pins[1].connected);
  EXPECT_TRUE(s->pins[0].connected == 0);
  // The same placement again is no change at all.
  Wire(sheet->CreateNet("N2"), DPoint(0, 0), DPoint(0, -500));
  EXPECT_TRUE(s->pins[0].connected);
  // The wire of "N2" now runs through both pins. Setting the angle the symbol already has must not
  // disconnect them, since nothing would be moved that calls for a new test.
  s->SetPProp(prop);
  EXPECT_TRUE(s->pins[0].connected);
  DProp merged;
  merged.Clear();
  s->GetPProp(merged);
  EXPECT_EQ(merged.symImpProp.angle, DAngle(180000));
}

}  // namespace

namespace {

class DSymImpRelinkTest : public jointtest::JointTest {};

TEST_F(DSymImpRelinkTest, ANewPackageOrComponentNameMovesTheSectionToAnotherPart) {
  DSymImpPic* s = Place(DPoint(0, 0));
  DPlatePic* board = Board();
  DPrtImpPic* first = s->placedPart;
  DPrtPic* other = MakePackage("OTHER", 3);
  s->ReplacePrt(other);
  EXPECT_EQ(s->package, other);
  EXPECT_EQ(package->useCount, 0);
  // The new package has two uses again, by the section and by its new part, while the old package
  // has none.
  EXPECT_EQ(other->useCount, 2);
  ASSERT_EQ(board->parts.Count(), 1);
  EXPECT_NE(s->placedPart, first);
  EXPECT_EQ(s->placedPart->part, other);
  EXPECT_EQ(s->placedPart->pins.Count(), 3);
  // The same package again changes nothing.
  DPrtImpPic* now = s->placedPart;
  s->ReplacePrt(other);
  EXPECT_EQ(s->placedPart, now);
  s->SetAliasName("COMP");
  // "COMP" is the component name in force already, so the section stays with its part; only a
  // different name makes it look for another.
  EXPECT_EQ(s->placedPart, now);
  s->SetAliasName("OTHERCOMP");
  EXPECT_STREQ(s->placedPart->component, "OTHERCOMP");
  EXPECT_EQ(board->parts.Count(), 1);
}

}  // namespace

namespace {

class DSymImpUndoPlaceTest : public jointtest::JointTest {
 protected:
  bool Journal() const override { return true; }
};

TEST_F(DSymImpUndoPlaceTest, UndoingThePlacementTakesThePartAndItsNetsAway) {
  project->undo->BeginAction();
  DSymImpPic* s = Place(DPoint(0, 0));
  project->undo->EndAction("place");
  project->undo->BeginAction();
  Wire(sheet->CreateNet("N1"), DPoint(0, -100), DPoint(0, 100));
  project->undo->EndAction("wire");
  DPlatePic* board = Board();
  ASSERT_EQ(board->parts.Count(), 1);
  ASSERT_NE(board->GetNet("N1"), nullptr);
  // Serial numbers are taken now because undo frees the part and the net. Afterwards their
  // pointers must not be read, but a search by serial can still tell that they are gone.
  uint32_t part = board->parts[0]->GetSerial(), net = board->GetNet("N1")->GetSerial();
  // The first Undo takes the wire back and the second the placement, in reverse order of the
  // actions.
  project->undo->Undo();
  project->undo->Undo();
  EXPECT_EQ(sheet->symbols.Count(), 0);
  // The placement made the default board: it leaves the project (and stays
  // alive, as documents do), the part and the net are freed.
  EXPECT_EQ(Board(), nullptr);
  EXPECT_EQ(board->owner, nullptr);
  EXPECT_EQ(DBasePic::FindBySerial(part), nullptr);
  EXPECT_EQ(DBasePic::FindBySerial(net), nullptr);
  // With no owner left the board is not freed along with the project, so the test has to delete
  // it.
  delete board;
  EXPECT_EQ(symbol->useCount, 0);
  EXPECT_EQ(package->useCount, 0);
  (void)s;
}

// A net of no name connects no pin: a stored pin connected to one is damage and
// is read as free, and a wire of such a net does not connect it.
TEST(DSymImpPinStored, ANetOfNoNameConnectsNoPin) {
  for (const char* name : {"", "N1"}) {
    DSymImpPin wired;
    wired.point = DPoint(0, 0);
    // The wire runs through the pin's point for both names, so only the name decides whether the
    // pin becomes connected.
    wired.Connect(DPoint(-100, 0), DPoint(100, 0), Net(name), nullptr);
    EXPECT_EQ(wired.connected, *name ? 1 : 0) << name;
    DSymImpPin pin;
    // The fields are set directly, without Connect, to obtain a stored pin marked as connected to
    // a net of no name. Read has to drop that mark and yet keep it for "N1".
    pin.connected = 1;
    pin.net = name;
    NCommon::NMemoryFile f(0, 64);
    pin.Write(f);
    f.Seek(0, 0);
    DSymImpPin back;
    back.Read(f);
    EXPECT_EQ(back.connected, *name ? 1 : 0) << name;
  }
}

}  // namespace
