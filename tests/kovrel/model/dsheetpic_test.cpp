// Sheets, sheet nets and net-name labels: insertion rules, renaming as the only
// merge, self-destruction of emptied nets, pin connection, the default board
// and the stored forms.
#include <gtest/gtest.h>

#include "KovObj.h"
#include "consistencywalk.h"
#include "kovtest.h"
#include "primitivetest.h"
#include "recordingcontext.h"
#include "sheettest.h"

namespace {

using sheettest::SheetTest;

// Runs the rules of sheet nets twice over, once with an undo journal and once without. Tests build
// a small sheet with CreateNet, Wire and Label, edit it through the nets and their children, then
// read back owners, net lists and the connected state of pins. A net lives only while it has
// children once it has had one, so edits that empty it also take it off the sheet. Commit marks
// the point that the next Undo returns to; Undo answers false without a journal, and checks of
// restored state hang on its answer. The last tests leave the editing fixture and feed hand-built
// bytes to the readers.
class DSheet : public SheetTest {
 protected:
  // A placed symbol with one pin per point, listed by the sheet directly: the
  // pin bookkeeping is what is tested, not the symbol's own attachment.
  DSymImpPic* Pins(std::initializer_list<DPoint> points) {
    auto* imp = new DSymImpPic(nullptr);
    for (DPoint p : points) {
      DSymImpPin pin;
      pin.point = p;
      imp->pins.Add(pin);
    }
    // Both directions of the link are set by hand because the sheet's Insert is bypassed: the
    // symbol knows its sheet, and the sheet finds the pins when a wire is drawn.
    imp->owner = sheet;
    sheet->symbols.Add(imp);
    return imp;
  }
};
// Bool() runs each TEST_P of the fixture with false and with true, so an edit has to give the same
// visible result whether or not it is journalled.
INSTANTIATE_TEST_SUITE_P(Both, DSheet, ::testing::Bool(), sheettest::JournalName);

// Checks the type rules in both directions: the sheet takes a plain line but no wire, the net
// takes a wire but no plain line. A refused object is left as it was, which lets the test offer
// the same wire and line to the right parent afterwards.
TEST_P(DSheet, WiresAndLabelsEnterOnlyThroughANet) {
  DLineProp prop(10, 0, 0);
  auto* wire = new DWirePic(DPoint(0, 0), DPoint(1, 0), prop);
  EXPECT_NERROR(sheet->Insert(wire), 0, "DSheetPic::Insert:не тот тип");
  EXPECT_NERROR(sheet->Insert(nullptr), 0, "DSheetPic::Insert:нет объекта");
  EXPECT_NERROR(sheet->Remove(nullptr), 0, "DSheetPic::Remove");
  // The refusal came before any link was made, so the wire is still ownerless and can go to the
  // net below.
  EXPECT_EQ(wire->owner, nullptr);
  DSheetNetPic* net = sheet->CreateNet("N1");
  auto* line = new DLinePic(DPoint(0, 0), DPoint(1, 0), prop);
  EXPECT_NERROR(net->Insert(line), 0, "DSheetNetPic::Insert: не тот тип объекта");
  EXPECT_NERROR(net->Insert(nullptr), 0, "DSheetNetPic::Insert: не тот тип объекта");
  net->Insert(wire);
  // The line the net refused finds an owner here; otherwise nothing would free it at the end of
  // the test.
  sheet->Insert(line);
  EXPECT_EQ(sheet->graphics.Count(), 1);
  // Removing what is not a child changes nothing.
  net->Remove(line);
  EXPECT_EQ(line->owner, sheet);
  // Inserting the only child again keeps the net.
  net->Insert(wire);
  // A net dies with its last child, so an Insert that first detached the wire from its own net
  // would destroy that net. The count of 1 also shows that the wire was not listed twice.
  EXPECT_EQ(net->children.Count(), 1);
  EXPECT_EQ(sheet->GetNet("N1"), net);
  // CreateNet finds before it creates: an existing name gives back the same net. The next check
  // shows that names are compared with regard to case.
  EXPECT_EQ(sheet->CreateNet("N1"), net);
  EXPECT_EQ(sheet->GetNet("n1"), nullptr);
}

// Renaming N1 to a name already in use moves its children into the net that holds the name, and
// the emptied net leaves the sheet. Pins on the moved wires must take the new name without losing
// their connection.
TEST_P(DSheet, RenameToAnExistingNameMergesTheNets) {
  // The first pin lies inside the horizontal wire of N1, the second inside the vertical wire of
  // N2, so each net has one pin to report on.
  DSymImpPic* imp = Pins({DPoint(50, 0), DPoint(500, 50)});
  DSheetNetPic* n1 = sheet->CreateNet("N1");
  DSheetNetPic* n2 = sheet->CreateNet("N2");
  DWirePic* a = Wire(n1, DPoint(0, 0), DPoint(100, 0));
  DWireNamePic* label = Label(n1, DPoint(10, 10));
  DWirePic* b = Wire(n2, DPoint(500, 0), DPoint(500, 100));
  ASSERT_TRUE(imp->pins[0].connected);
  EXPECT_STREQ(imp->pins[0].net.Text(), "N1");
  EXPECT_STREQ(imp->pins[1].net.Text(), "N2");
  // Closes the setup as its own undo step; without it the Undo below would take back the nets and
  // wires too.
  Commit();

  n1->Rename("N2");
  ASSERT_EQ(sheet->nets.Count(), 1);
  // The survivor is the net that already had the name, not the one renamed. It now holds its own
  // wire plus the wire and label of N1, 1 + 2 = 3 children.
  EXPECT_EQ(sheet->nets[0], n2);
  EXPECT_EQ(n2->children.Count(), 3);
  EXPECT_EQ(a->owner, n2);
  EXPECT_EQ(b->owner, n2);
  // The label was not edited: its text comes from the net that owns it, so the change of owner is
  // enough.
  EXPECT_STREQ(label->GetNetName(), "N2");
  EXPECT_TRUE(imp->pins[0].connected);
  EXPECT_STREQ(imp->pins[0].net.Text(), "N2");

  if (Undo()) {
    ASSERT_EQ(sheet->nets.Count(), 2);
    // Undo brings back the original net object, not a new one of the same name, so pointers such
    // as n1 are valid again.
    EXPECT_EQ(a->owner, n1);
    EXPECT_EQ(label->owner, n1);
    EXPECT_EQ(n2->children.Count(), 1);
    EXPECT_STREQ(imp->pins[0].net.Text(), "N1");
  }
}

TEST_P(DSheet, RenameToANewNameAndTheRefusedCases) {
  DSheetNetPic* n1 = sheet->CreateNet("N1");
  Wire(n1, DPoint(0, 0), DPoint(100, 0));
  n1->Rename("N1");
  // Renaming a net to its own name must not count as a merge with itself, which would move its
  // children into the net being emptied.
  EXPECT_EQ(sheet->nets[0], n1);
  // Cut to 7 characters, so the same name again.
  DSheetNetPic* longer = sheet->CreateNet("ABCDEFG");
  Wire(longer, DPoint(0, 5), DPoint(1, 5));
  longer->Rename("ABCDEFGH");
  EXPECT_EQ(sheet->nets.Count(), 2);
  // Lookup cuts its argument the same way as storing does: ABCDEFGXYZ becomes ABCDEFG and matches.
  // Two names that differ only after the seventh character are therefore one net.
  EXPECT_EQ(sheet->GetNet("ABCDEFGXYZ"), longer);

  n1->Rename("CLK");
  ASSERT_EQ(sheet->nets.Count(), 2);
  // The renamed net ends up last: N1 stood at 0 ahead of ABCDEFG, and CLK is now at 1. An index
  // taken before a rename is stale, so the net is looked up again through the sheet.
  EXPECT_STREQ(sheet->nets[1]->name.Text(), "CLK");
  EXPECT_EQ(sheet->GetNet("N1"), nullptr);

  // A net that belongs to no sheet has no list in which to look for the new name, so Rename fails
  // instead of just changing the text.
  DSheetNetPic loose("X");
  EXPECT_NERROR(loose.Rename("Y"), 0, "DSheetNetPic::Rename: нет схемы");
}

// Takes the children away in two ways. Remove detaches the wire and leaves it to the caller, while
// Destroy on the label empties the net, which then takes itself off the sheet.
TEST_P(DSheet, RemovingTheLastChildRemovesTheNet) {
  DSymImpPic* imp = Pins({DPoint(50, 0)});
  DSheetNetPic* net = sheet->CreateNet("N1");
  DWirePic* wire = Wire(net, DPoint(0, 0), DPoint(100, 0));
  DWireNamePic* label = Label(net, DPoint(0, 0));
  ASSERT_TRUE(imp->pins[0].connected);
  net->Remove(wire);
  EXPECT_FALSE(imp->pins[0].connected);
  EXPECT_EQ(sheet->nets.Count(), 1);
  // Read while the net surely exists; after the label's Destroy the pointer may no longer be used.
  uint32_t serial = net->GetSerial();
  label->Destroy();
  EXPECT_EQ(sheet->nets.Count(), 0);
  // A journal must be able to bring the net back, so only without one is the serial required to be
  // gone at this point.
  if (!Journal()) {
    EXPECT_EQ(DBasePic::FindBySerial(serial), nullptr);
  }
  EXPECT_EQ(wire->owner, nullptr);
  // Remove handed the wire back without an owner, so the test has to free it.
  delete wire;
}

// Destroying a net destroys its children, and the loss of the last child would by itself destroy
// the net. The test checks that the two paths do not meet in a double removal, with three children
// and with none.
TEST_P(DSheet, NetDestroyGoesOnceWithAllItsChildren) {
  DSheetNetPic* net = sheet->CreateNet("N1");
  // The serials of the net and its three children are gathered up front, because the objects
  // cannot be asked once they are destroyed.
  uint32_t serials[] = {net->GetSerial(), Wire(net, DPoint(0, 0), DPoint(1, 0))->GetSerial(),
                        Label(net, DPoint(0, 0))->GetSerial(), Wire(net, DPoint(0, 0), DPoint(0, 1))->GetSerial()};
  // A new net without children stays on the sheet: only losing a last child removes a net, not the
  // mere lack of one.
  DSheetNetPic* empty = sheet->CreateNet("N2");
  Commit();
  net->Destroy();
  empty->Destroy();
  EXPECT_EQ(sheet->nets.Count(), 0);
  if (!Journal()) {
    for (uint32_t s : serials) EXPECT_EQ(DBasePic::FindBySerial(s), nullptr);
  }
  // No Commit separates the two Destroy calls, so a single Undo restores both nets, N1 with its
  // three children.
  if (Undo()) {
    ASSERT_EQ(sheet->nets.Count(), 2);
    EXPECT_EQ(sheet->GetNet("N1")->children.Count(), 3);
  }
}

TEST_P(DSheet, PinsFollowWiresExactlyOnTheirSegment) {
  // One pin inside the wire from x = 0 to 100, one a single unit beyond its end, and one exactly
  // on its start: the ends belong to the segment, and there is no tolerance.
  DSymImpPic* imp = Pins({DPoint(50, 0), DPoint(101, 0), DPoint(0, 0)});
  DSheetNetPic* n1 = sheet->CreateNet("N1");
  DWirePic* w = Wire(n1, DPoint(0, 0), DPoint(100, 0));
  EXPECT_TRUE(imp->pins[0].connected);
  EXPECT_FALSE(imp->pins[1].connected);
  EXPECT_TRUE(imp->pins[2].connected);
  // Another net's wire over a connected pin takes nothing from it.
  DSheetNetPic* n2 = sheet->CreateNet("N2");
  DWirePic* over = Wire(n2, DPoint(0, 0), DPoint(0, 100));
  EXPECT_STREQ(imp->pins[2].net.Text(), "N1");
  // The pin at (0, 0) belongs to N1, so the loss of the N2 wire that also touches it must not
  // disconnect it. Only the end of the N1 wire below does that.
  over->Destroy();
  EXPECT_TRUE(imp->pins[2].connected);
  w->Destroy();
  EXPECT_FALSE(imp->pins[0].connected);
  EXPECT_FALSE(imp->pins[2].connected);
}

// PrepareMove widens the selection before a move. Picked at its middle, the wire is taken whole,
// and a symbol with a pin connected to it joins the same selection; a pin one unit away does not
// count.
TEST_P(DSheet, MovingAWholeWireTakesTheSymbolsConnectedOnIt) {
  DSymImpPic* on = Pins({DPoint(100, 0)});
  DSymImpPic* off = Pins({DPoint(100, 1)});
  DSheetNetPic* net = sheet->CreateNet("N1");
  DWirePic* w = Wire(net, DPoint(0, 0), DPoint(100, 0));
  DSelectorPic sel;
  w->SelectByPoint(DPoint(50, 0), sel);
  w->PrepareMove();
  EXPECT_EQ(on->selector, &sel);
  EXPECT_EQ(off->selector, nullptr);
}

TEST_P(DSheet, NetFromPointAsksEveryWiringObject) {
  DSheetNetPic* net = sheet->CreateNet("GND");
  Wire(net, DPoint(0, 0), DPoint(0, 100));
  NCommon::NConstString<8> name("old");
  // A miss must leave the caller's name untouched, which is why it starts out as a recognisable
  // value. The point is one unit beside the wire.
  EXPECT_FALSE(sheet->GetNetFromPoint(DPoint(1, 50), name));
  EXPECT_STREQ(name.Text(), "old");
  EXPECT_TRUE(sheet->GetNetFromPoint(DPoint(0, 50), name));
  EXPECT_STREQ(name.Text(), "GND");
}

// GetPlate first looks for an area around the point and otherwise falls back to a default board,
// which it adds to the project at the first need. Later calls for other points find that board and
// do not add a second.
TEST_P(DSheet, DefaultBoardIsCreatedOnceAndAreasDecideFirst) {
  DPlatePic* board = sheet->GetPlate(DPoint(0, 0));
  ASSERT_NE(board, nullptr);
  EXPECT_STREQ(board->name, "Конструктив");
  EXPECT_EQ(project->boards.Count(), 1);
  EXPECT_EQ(sheet->GetPlate(DPoint(5, 5)), board);
  EXPECT_EQ(project->boards.Count(), 1);

  auto* other = new DPlatePic("B2", "");
  other->boardNumber = 7;
  project->Insert(other);
  // Two areas of the same outline are placed for different boards, so the point (50, 50) lies in
  // both and the order on the sheet decides: the first one wins.
  auto* third = new DPlatePic("B3", "");
  project->Insert(third);
  DPlatePic* boards[] = {other, third};
  for (DPlatePic* b : boards) {
    auto* area = new DAreaPic(nullptr);
    for (DPoint p : {DPoint(0, 0), DPoint(100, 0), DPoint(100, 100), DPoint(0, 100)}) area->vertices.Add(p);
    // The vertices are added directly here, so the enclosing rectangle is set by hand to match
    // them.
    area->overRect = DRect(0, 0, 100, 100);
    area->board = b;
    sheet->Insert(area);
  }
  EXPECT_EQ(sheet->GetPlate(DPoint(50, 50)), other);
  EXPECT_EQ(sheet->GetPlateIndex(DPoint(50, 50)), 7);
  // The point lies outside both areas, so the default board answers although other boards exist.
  EXPECT_EQ(sheet->GetPlate(DPoint(500, 50)), board);

  DSheetPic loose(nullptr);
  EXPECT_NERROR(loose.GetPlate(DPoint(0, 0)), 0, "DSheetPic::GetPlate: нет проекта");
}

// Names are shared across the kinds of documents in a project: a symbol that holds the default
// board's name blocks its creation. GetPlate must then report an error and leave no half-made
// board behind.
TEST_P(DSheet, DefaultBoardNameHeldByAnotherDocumentIsAnError) {
  auto* symbol = new DSymbolPic(nullptr);
  symbol->StoreName("Конструктив");
  project->Insert(symbol);
  EXPECT_NERROR(sheet->GetPlate(DPoint(0, 0)), 0, "DSheetPic::GetPlate: ошибка создания платы");
  EXPECT_EQ(project->boards.Count(), 0);
}

// A sheet cannot be copied and answers null. A net's copy carries the name but no children, and a
// label's copy carries its text properties. Neither copy has an owner, so the test deletes them.
TEST_P(DSheet, CopiesOfSheetsNetsAndLabels) {
  EXPECT_EQ(sheet->Copy(), nullptr);
  DSheetNetPic* net = sheet->CreateNet("N1");
  Wire(net, DPoint(0, 0), DPoint(1, 0));
  DWireNamePic* label = Label(net, DPoint(3, 4));
  auto* netCopy = static_cast<DSheetNetPic*>(net->Copy());
  EXPECT_STREQ(netCopy->name.Text(), "N1");
  EXPECT_EQ(netCopy->children.Count(), 0);
  EXPECT_EQ(netCopy->owner, nullptr);
  delete netCopy;
  auto* labelCopy = static_cast<DWireNamePic*>(label->Copy());
  EXPECT_EQ(labelCopy->textProp.position, DPoint(3, 4));
  EXPECT_EQ(labelCopy->owner, nullptr);
  delete labelCopy;
}

TEST_P(DSheet, LabelShowsItsNetsNameAndNothingOutsideANet) {
  DSheetNetPic* net = sheet->CreateNet("DATA");
  DWireNamePic* label = Label(net, DPoint(0, 0));
  kovtest::RecordingContext ctx;
  label->Draw(ctx);
  ASSERT_EQ(ctx.Of("DrawText").size(), 1u);
  EXPECT_EQ(ctx.Of("DrawText")[0]->text, "DATA");
  DRect r = label->GetOverRect();
  // Four characters at height 100, each 6/8 of the height wide: 4 * 100 * 6 / 8 = 300. The
  // multiplication comes first, so the integer division loses nothing.
  EXPECT_EQ(r.Width(), 4 * 100 * 6 / 8);
  // Bottom-aligned at the anchor: the text lies below it.
  EXPECT_EQ(label->BehindCursor(DPoint(10, 50)), 0);
  // BehindCursor tells three cases apart: 0 for a miss, 1 for a hit, and 2 for a hit on an object
  // that is already selected, as checked after SelectByPoint.
  EXPECT_EQ(label->BehindCursor(DPoint(10, -50)), 1);
  DSelectorPic sel;
  label->SelectByPoint(DPoint(10, -50), sel);
  EXPECT_EQ(label->selector, &sel);
  EXPECT_EQ(label->BehindCursor(DPoint(10, -50)), 2);
  sel.RemoveAll();

  // A copy on the clipboard or in a preview belongs to no net.
  auto* ghost = static_cast<DWireNamePic*>(label->Copy());
  kovtest::RecordingContext ghostCtx;
  ghost->Draw(ghostCtx);
  ASSERT_EQ(ghostCtx.Of("DrawText").size(), 1u);
  // Drawing and measuring must cope with a label outside a net, giving empty text and zero width,
  // while a direct GetNetName raises an error. Code that may meet such copies cannot call
  // GetNetName unasked.
  EXPECT_EQ(ghostCtx.Of("DrawText")[0]->text, "");
  EXPECT_EQ(ghost->GetOverRect().Width(), 0);
  EXPECT_EQ(ghost->BehindCursor(DPoint(1, 1)), 0);
  EXPECT_NERROR(ghost->GetNetName(), 0, "DWireNamePic::GetNetName нет цепи");
  delete ghost;
}

TEST_P(DSheet, LabelPropertiesMoveItToTheNamedNet) {
  DSheetNetPic* n1 = sheet->CreateNet("N1");
  DWireNamePic* label = Label(n1, DPoint(0, 0));
  DSheetNetPic* n2 = sheet->CreateNet("N2");
  Wire(n2, DPoint(0, 0), DPoint(1, 0));
  DProp prop;
  // GetPProp merges into what the record already holds, so it has to start cleared for the first
  // object to write its own values.
  prop.Clear();
  label->GetPProp(prop);
  EXPECT_STREQ(prop.netName.Text(), "N1");
  EXPECT_EQ(int(prop.wireNameProp.height), 100);
  // The net name is set together with the height, and one SetPProp has to apply both, although the
  // first changes the label's owner.
  prop.netName = "N2";
  prop.wireNameProp.height = 250;
  label->SetPProp(prop);
  EXPECT_EQ(int(label->textProp.height), 250);
  EXPECT_EQ(label->owner, n2);
  // The label was the only child of N1, so its move to N2 also removes N1 from the sheet.
  ASSERT_EQ(sheet->nets.Count(), 1);
  DProp mixed;
  mixed.Clear();
  // Stands for a value gathered from another object. N2 differs from it, so the merged field
  // becomes the mark for mixed values, an asterisk.
  mixed.netName = "OTHER";
  label->GetPProp(mixed);
  EXPECT_STREQ(mixed.netName.Text(), "*");
}

TEST_P(DSheet, LabelEditsAndJournal) {
  DSheetNetPic* net = sheet->CreateNet("N1");
  DWireNamePic* label = Label(net, DPoint(100, 0));
  Commit();
  // One saved state stands ahead of all three edits, and a single Undo below returns position and
  // angle to it.
  label->SaveState();
  label->Move(DPoint(10, 20));
  EXPECT_EQ(label->textProp.position, DPoint(110, 20));
  label->Rotate(DPoint(0, 0), DAngle(90000));
  // A quarter turn about the origin takes (x, y) to (-y, x), so (110, 20) becomes (-20, 110).
  EXPECT_EQ(label->textProp.position, DPoint(-20, 110));
  EXPECT_EQ(label->textProp.angle, DAngle(90000));
  label->Mirror(DPoint(0, 0), DPoint(0, 100));
  // The axis runs through (0, 0) and (0, 100), so only x changes sign. Text at a quarter turn
  // already runs along that axis, hence the angle stays.
  EXPECT_EQ(label->textProp.position, DPoint(20, 110));
  EXPECT_EQ(label->textProp.angle, DAngle(90000));
  if (Undo()) {
    EXPECT_EQ(label->textProp.position, DPoint(100, 0));
    EXPECT_EQ(label->textProp.angle, DAngle(0));
  }
}

// Mixed edits of wires and nets, with undo where there is a journal. Under the
// sanitizers a use of a freed net or wire fails here; the checks keep the tree whole.
TEST_P(DSheet, MixedEditsKeepTheNetsConsistent) {
  uint32_t seed = 12345;
  auto next = [&seed](int n) {
    // The fixed seed makes a failing step repeatable. Unsigned arithmetic wraps by definition, and
    // the low 16 bits are dropped because they repeat quickly in this kind of generator. The
    // result is 0 to n - 1, and n must not be 0.
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % static_cast<uint32_t>(n));
  };
  // With only four names, renames and new wires often hit a net that exists, which is what brings
  // about merges.
  const char* names[] = {"A", "B", "C", "D"};
  // Gives the first wire of a randomly chosen net, or null when there is no net or the chosen one
  // holds only labels, so callers must test the result.
  auto anyWire = [&]() -> DWirePic* {
    if (sheet->nets.Count() == 0) return nullptr;
    DSheetNetPic* net = sheet->nets[next(sheet->nets.Count())];
    for (DGraphObjectPic* child : net->children)
      if (auto* w = dynamic_cast<DWirePic*>(child)) return w;
    return nullptr;
  };
  for (int step = 0; step < 600; ++step) {
    SCOPED_TRACE(step);
    // Ends lie on a grid of 7 by 7 points, close enough for wires to touch and overlap often. The
    // second end shares x or y with the first and may even coincide with it.
    DPoint a(next(7) * 100, next(7) * 100);
    DPoint b = next(2) ? DPoint(a.x, next(7) * 100) : DPoint(next(7) * 100, a.y);
    switch (next(10)) {
      case 0:
      case 1:
      case 2:
      case 3: Wire(sheet->CreateNet(names[next(4)]), a, b); break;
      case 4:
        if (sheet->nets.Count()) sheet->nets[next(sheet->nets.Count())]->Rename(names[next(4)]);
        break;
      case 5:
        if (sheet->nets.Count()) sheet->nets[next(sheet->nets.Count())]->Utilise();
        break;
      case 6:
        if (DWirePic* w = anyWire()) w->Destroy();
        break;
      case 7:
        if (DWirePic* w = anyWire()) {
          DSelectorPic sel;
          // Picking at the start or at the middle lets the moves cover both a grip on an end and a
          // grip on the whole wire.
          w->SelectByPoint(next(2) ? w->start : w->start.GetMiddle(w->end), sel);
          w->PrepareMove();
          for (int i = 0; i < sel.Count(); ++i) sel.At(i)->Move(DPoint(100, 0));
          // Completing may destroy members: work from the serials.
          std::vector<uint32_t> moved;
          for (int i = 0; i < sel.Count(); ++i) moved.push_back(sel.At(i)->GetSerial());
          // The selection is emptied while its members still exist; MoveComplete below may destroy
          // some of them, and each is therefore looked up again by serial.
          sel.RemoveAll();
          for (uint32_t m : moved)
            if (auto* wiring = dynamic_cast<DWiringPic*>(DBasePic::FindBySerial(m)))
              if (wiring->owner) wiring->MoveComplete(DPoint(100, 100));
        }
        break;
      case 8: Commit(); break;
      case 9:
        // Without a journal there is nothing to undo, so this branch destroys a whole net instead
        // and the step still does some work.
        if (!Undo()) {
          if (DWirePic* w = anyWire()) w->GetNet()->Destroy();
        }
        break;
    }
    // After each step the nets must belong to the sheet, carry distinct names and own their
    // children. Two nets of one name would mean that a merge was missed.
    for (int i = 0; i < sheet->nets.Count(); ++i) {
      DSheetNetPic* net = sheet->nets[i];
      ASSERT_EQ(net->owner, sheet);
      for (int j = i + 1; j < sheet->nets.Count(); ++j) ASSERT_NE(net->name, sheet->nets[j]->name.Text());
      for (DGraphObjectPic* child : net->children) ASSERT_EQ(child->owner, net);
    }
    ASSERT_TRUE(kovtest::IsSound(*project));
  }
}

// A sheet with two nets, labels and wires written, read and written again.
TEST_P(DSheet, SheetRoundTripsByteIdentical) {
  sheet->sheetNumber = 4;
  DLineProp prop(3, 1, 0);
  sheet->Insert(new DLinePic(DPoint(1, 2), DPoint(3, 4), prop));
  DSheetNetPic* n1 = sheet->CreateNet("N1");
  Wire(n1, DPoint(0, 0), DPoint(200, 0));
  // Ends on the middle of the wire above and so forms a junction; the dot at this wire's end is
  // checked after reading.
  Wire(n1, DPoint(100, 100), DPoint(100, 0));
  Label(n1, DPoint(5, 5));
  DSheetNetPic* n2 = sheet->CreateNet("VCC");
  // The label goes in before the wire, so the order of mixed children is tested too.
  Label(n2, DPoint(-5, 5));
  Wire(n2, DPoint(0, 500), DPoint(0, 900));

  NCommon::NMemoryFile first(0, 256);
  {
    DStream s(first);
    s.WriteObject(sheet);
  }
  kovtest::Bytes bytes = kovtest::Content(first);
  NCommon::NMemoryFile in(0, 256);
  kovtest::Fill(in, bytes);
  DStream reader(in);
  // Read without an owner, so the sheet belongs to the caller, and the unique_ptr below takes it
  // over.
  DBasePic* object = reader.ReadObject(nullptr);
  reader.EndRead();
  std::unique_ptr<DSheetPic> back(dynamic_cast<DSheetPic*>(object));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->sheetNumber, 4);
  EXPECT_STREQ(back->name, "S1");
  ASSERT_EQ(back->nets.Count(), 2);
  EXPECT_STREQ(back->nets[1]->name.Text(), "VCC");
  ASSERT_EQ(back->nets[0]->children.Count(), 3);
  EXPECT_EQ(back->nets[0]->owner, back.get());
  EXPECT_EQ(back->nets[0]->children[2]->owner, back->nets[0]);
  EXPECT_TRUE(static_cast<DWirePic*>(back->nets[0]->children[1])->dotEnd);
  EXPECT_STREQ(static_cast<DWireNamePic*>(back->nets[1]->children[0])->GetNetName(), "VCC");

  NCommon::NMemoryFile second(0, 256);
  {
    DStream s(second);
    s.WriteObject(back.get());
  }
  // Comparing the bytes of a second writing covers fields that the checks above do not name: a
  // value lost in reading would change the output.
  EXPECT_EQ(kovtest::Hex(kovtest::Content(second)), kovtest::Hex(bytes));
}

TEST(DSheetStored, NetRefusesChildrenOtherThanWiresAndLabels) {
  kovtest::Bytes b = kovtest::Of("N1", true);
  // A net's stored name fills eight bytes, padded with zeros. The child count follows, then one
  // framed line: type byte, index -1 and body.
  b.resize(8, 0);
  kovtest::PutInt(b, 1);
  b.push_back(otLine);
  kovtest::PutInt(b, -1);
  for (int i = 0; i < 23; ++i) b.push_back(0);
  NCommon::NMemoryFile f(0, 64);
  kovtest::Fill(f, b);
  DStream s(f);
  // The cast picks the constructor that takes an owner; a bare null would also fit the one that
  // takes a name.
  DSheetNetPic net(static_cast<DOwnerPic*>(nullptr));
  EXPECT_NERROR(net.Read(s), 0, "DVector::Read: объект не того типа");
  EXPECT_EQ(net.children.Count(), 0);
}

// Reads bodies in the older layout and checks that nothing is left over. A byte too many or too
// few would shift whatever follows in a real stream.
TEST(DSheetStored, Version10SheetAndLabel) {
  kovtest::Bytes b = kovtest::Of("Old", true);
  b.resize(32, 0);
  for (int i = 0; i < 4; ++i) kovtest::PutInt(b, 0);
  // The parameter text is preceded by its length: A=1 and the line end make five bytes.
  kovtest::PutInt(b, 5);
  for (uint8_t c : kovtest::Of("A=1\r\n")) b.push_back(c);
  kovtest::PutInt(b, 3);
  int left = -1;
  auto sheet = primtest::ReadBody<DSheetPic>(b, 10, &left);
  EXPECT_EQ(left, 0);
  EXPECT_STREQ(sheet->name, "Old");
  EXPECT_EQ(sheet->sheetNumber, 3);
  EXPECT_STREQ(sheet->param.Text(), "A=1\r\n");

  kovtest::Bytes l;
  // x, y, height, layer, quarter turns, horizontal, vertical alignment, mirror, 8 unused bytes.
  for (int v : {2, 4, 8, -1, 1, 1, 1, 0, 0, 0}) kovtest::PutInt(l, v);
  auto label = primtest::ReadBody<DWireNamePic>(l, 10, &left);
  EXPECT_EQ(left, 0);
  // Old lengths count in units of 25: 2 and 4 become 50 and 100, and the height 8 becomes 200. One
  // quarter turn becomes 90000.
  EXPECT_EQ(label->textProp.position, DPoint(50, 100));
  EXPECT_EQ(int(label->textProp.height), 200);
  EXPECT_EQ(label->textProp.angle, DAngle(90000));
  EXPECT_EQ(int(label->textProp.hAlign), 1);
  EXPECT_EQ(int(label->textProp.vAlign), 1);
  // Hex gives two digits a byte with a space between, so n bytes take 3n - 1 characters. The label
  // is thus written in 21 bytes, not in the 40 it was read from.
  EXPECT_EQ(kovtest::Hex(primtest::Written(*label)).size(), 21u * 3 - 1);
}

}  // namespace

namespace {

TEST(DSheetStored, Version10NetReadsOldWireNumbers) {
  kovtest::Bytes b = kovtest::Of("OLD", true);
  b.resize(8, 0);
  kovtest::PutInt(b, 1);
  kovtest::PutInt(b, 8);  // old number of a wire below a sheet net
  for (int v : {1, 0, 0, 0, 0, 4, 0, 0, 1, 0, 0}) kovtest::PutInt(b, v);
  NCommon::NMemoryFile f(0, 64);
  kovtest::Fill(f, b);
  DStream s(f);
  // Has to be set before Read: the version decides that types are four-byte numbers without an
  // index and that 8 means a wire under this owner.
  s.version = 10;
  std::unique_ptr<DSheetNetPic> net(new DSheetNetPic(static_cast<DOwnerPic*>(nullptr)));
  net->Read(s);
  EXPECT_EQ(s.BytesLeft(), 0);
  EXPECT_STREQ(net->name.Text(), "OLD");
  ASSERT_EQ(net->children.Count(), 1);
  auto* wire = dynamic_cast<DWirePic*>(net->children[0]);
  ASSERT_NE(wire, nullptr);
  EXPECT_EQ(wire->owner, net.get());
  // The stored 4 is scaled by 25 here as well, giving 100.
  EXPECT_EQ(wire->end, DPoint(100, 0));
  EXPECT_FALSE(wire->dotStart);
  EXPECT_TRUE(wire->dotEnd);
}

TEST(DSheetStored, SheetGraphicsRefuseWiresAndLabels) {
  kovtest::Bytes body;
  {
    DSheetPic sheet("S", "");
    body = primtest::Written(sheet);
  }
  // The graphics count sits after the container and origin: make it claim one wire.
  NCommon::NMemoryFile f(0, 64);
  {
    DSheetPic sheet("S", "");
    DStream s(f);
    DLineProp prop(1, 0, 0);
    // The qualified call writes only the base part, so the test can put forged contents after it
    // where the sheet's own Write would store a count of 0.
    sheet.DGraphTopPic::Write(s);
    s << int32_t(1);
    DWirePic wire(DPoint(0, 0), DPoint(1, 0), prop);
    s.WriteObject(&wire);
    for (int i = 0; i < 4; ++i) s << int32_t(0);
  }
  kovtest::Bytes bad = kovtest::Content(f);
  // The forged stream must differ from an empty sheet only by the wire: five bytes of frame (type
  // and index) and 25 of body. A mismatch would mean that the layout assumed here is out of date
  // and the refusal below proves nothing.
  EXPECT_EQ(bad.size(), body.size() + 5 + 25);
  NCommon::NMemoryFile in(0, 64);
  kovtest::Fill(in, bad);
  DStream s(in);
  DSheetPic sheet(static_cast<DOwnerPic*>(nullptr));
  EXPECT_NERROR(sheet.Read(s), 0, "DVector::Read: объект не того типа");
  EXPECT_EQ(sheet.graphics.Count(), 0);
}

}  // namespace
