// Net-list tables and board areas on a sheet: rows bound to placed parts, the
// one-table rule, records, drawing; areas moving placed symbols between boards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "jointtest.h"
#include "primitivetest.h"
#include "projectwriter.h"
#include "recordingcontext.h"

namespace {

using jointtest::JointTest;
using kovtest::Bytes;
using kovtest::Hex;
using kovtest::PutInt;
using primtest::Written;

// Calls one of a row's getters and returns its text. The string starts as "-", so a getter that
// leaves it untouched can be told from one that writes an empty text: for a row without a part,
// GetIdent gives "-" and GetPin gives "".
std::string Text(void (DNetListItem::*get)(NCommon::NString&), DNetListItem& row) {
  NCommon::NString s("-");
  (row.*get)(s);
  return s.Text();
}

// Lists the pins by which the part takes part in the named net of the board. Indices count from 0,
// so pad "3" appears as 2. A null board or an absent net gives an empty list.
std::vector<int> PinPoints(DPlatePic* board, const char* name, DPrtImpPic* part) {
  std::vector<int> out;
  if (DPlateNetPic* net = board ? board->GetNet(name) : nullptr)
    for (const DNetPinPoint& pp : net->pinPoints)
      if (pp.part == part) out.push_back(pp.pin);
  return out;
}

DTextProp TableText() {
  DTextProp p;
  p.height = 100;
  p.layer = 0;
  return p;
}

// SetUp puts one symbol on the sheet, whose part gets the designator DD0. Its pins A and B name
// pads 1 and 2, so pad 3, index 2, is the one a table row may connect.
class NetLists : public JointTest {
 protected:
  // A symbol with pins A and B over a package with a third, unnamed pad.
  void SetUp() override {
    JointTest::SetUp();
    pkg3 = MakePackage("PKG3", 3);
    placed = Place(DPoint(1000, 2000), symbol, pkg3);
    part = placed->placedPart;
  }
  // Puts a new table on the given sheet, or on the fixture's own. A second call for the same sheet
  // throws the earlier table out, together with its rows.
  DNetListPic* Table(DSheetPic* on = nullptr) {
    DTextProp p = TableText();
    auto* t = new DNetListPic(DPoint(0, 0), p);
    (on ? on : sheet)->Insert(t);
    return t;
  }
  // The order of the setters matters: the designator finds the part, the pin is looked up in that
  // part, and the net is then given to that pin.
  DNetListItem& Row(DNetListPic* t, const char* ident, const char* pin, const char* net) {
    t->rows.Add(DNetListItem());
    DNetListItem& row = t->rows[t->rows.Count() - 1];
    row.SetIdent(ident, project.get(), t);
    row.SetPin(pin);
    row.SetNet(net);
    return row;
  }
  DPrtPic* pkg3 = nullptr;
  DSymImpPic* placed = nullptr;
  DPrtImpPic* part = nullptr;
};

TEST_F(NetLists, RowPutsAnUnnamedPadIntoABoardNet) {
  ASSERT_NE(part, nullptr);
  DNetListPic* t = Table();
  DNetListItem& row = Row(t, "DD0", "3", "VCC");
  EXPECT_EQ(row.GetPart(), part);
  EXPECT_EQ(Text(&DNetListItem::GetIdent, row), "DD0");
  EXPECT_EQ(Text(&DNetListItem::GetPin, row), "3");
  EXPECT_EQ(Text(&DNetListItem::GetNet, row), "VCC");
  // The link runs both ways: the row names the part and the part names the table, which is how a
  // destroyed part can reach its rows.
  EXPECT_EQ(part->netList, t);
  EXPECT_EQ(PinPoints(Board(), "VCC", part), std::vector<int>{2});

  // Another pin takes the net along, but a pin a symbol names refuses it.
  row.SetPin("1");
  EXPECT_EQ(row.pin, 0);
  // Leaving pad 3 disconnects it, and pad 1 does not take the net over.
  EXPECT_FALSE(part->pins[2].connected);
  EXPECT_FALSE(part->pins[0].connected);
  row.SetPin("3");
  // The net was lost on pad 1, so returning to pad 3 means giving it anew.
  row.SetNet("VCC");
  EXPECT_EQ(Text(&DNetListItem::GetNet, row), "VCC");

  // An unknown designator leaves the row empty (the text of GetIdent untouched).
  DNetListItem& none = Row(t, "XX9", "3", "GND");
  EXPECT_EQ(none.GetPart(), nullptr);
  EXPECT_EQ(Text(&DNetListItem::GetIdent, none), "-");
  EXPECT_EQ(Text(&DNetListItem::GetPin, none), "");
  // -1 is the index of a row without a pin.
  EXPECT_EQ(none.pin, -1);

  // Detaching disconnects the pad, and the emptied board net goes.
  row.Detatch(t);
  EXPECT_EQ(part->netList, nullptr);
  EXPECT_FALSE(part->pins[2].connected);
  EXPECT_EQ(Board()->GetNet("VCC"), nullptr);
}

TEST_F(NetLists, PinsASymbolDrivesAreNotTheTables) {
  DSheetNetPic* net = sheet->CreateNet("N1");
  // The wire runs through the symbol at (1000, 2000) and connects its pin A, which drives pad 1.
  Wire(net, DPoint(500, 2000), DPoint(1500, 2000));
  ASSERT_TRUE(part->pins[0].connected);
  DNetListPic* t = Table();
  DNetListItem& row = Row(t, "DD0", "1", "GND");
  EXPECT_EQ(row.pin, 0);
  // GetNet reports the net the pad is really on, not the one asked for, and the refused GND leaves
  // no empty net on the board.
  EXPECT_EQ(Text(&DNetListItem::GetNet, row), "N1");
  EXPECT_EQ(Board()->GetNet("GND"), nullptr);
  // Moving the row off the pin, or detaching it, leaves the symbol's connection.
  row.SetPin("2");
  EXPECT_TRUE(part->pins[0].connected);
  row.SetPin("1");
  row.Detatch(t);
  EXPECT_TRUE(part->pins[0].connected);
  EXPECT_STREQ(part->pins[0].net, "N1");
}

TEST_F(NetLists, ASecondTableReplacesTheFirst) {
  DNetListPic* first = Table();
  Row(first, "DD0", "3", "VCC");
  DNetListPic* second = Table();
  // Inserting the second table takes the first off the sheet and undoes its connections; the row
  // is not handed over, so pad 3 ends up free.
  ASSERT_EQ(sheet->graphics.Count(), 1);
  EXPECT_EQ(sheet->graphics[0], second);
  EXPECT_EQ(part->netList, nullptr);
  EXPECT_FALSE(part->pins[2].connected);
  // Copy yields null, so copying cannot produce a second table.
  EXPECT_EQ(second->Copy(), nullptr);
}

TEST_F(NetLists, ATableMovedToAnotherSheetStartsEmpty) {
  DNetListPic* t = Table();
  Row(t, "DD0", "3", "VCC");
  auto* other = new DSheetPic("S2", "");
  project->Insert(other);
  // The table object itself survives the move and changes owner, but its rows go, and with them
  // the part's link and the pad's connection.
  other->Insert(t);
  EXPECT_EQ(t->owner, other);
  EXPECT_EQ(t->rows.Count(), 0);
  EXPECT_EQ(part->netList, nullptr);
  EXPECT_FALSE(part->pins[2].connected);
}

TEST_F(NetLists, ARowOutlivingItsPartIsEmptyAndSavesNoReference) {
  auto* other = new DSheetPic("S2", "");
  project->Insert(other);
  DNetListPic* t1 = Table();
  // The limit of one table holds per sheet, so a table on another sheet may name the same part.
  DNetListPic* t2 = Table(other);
  Row(t1, "DD0", "3", "VCC");
  DNetListItem& stale = Row(t2, "DD0", "3", "VCC");
  // The part tracks only the first table; the second still names it.
  EXPECT_EQ(part->netList, t1);
  EXPECT_EQ(stale.GetPart(), part);
  // Destroying the symbol removes its part from the board too, since no other section uses it.
  placed->Destroy();
  EXPECT_EQ(Board()->parts.Count(), 0);
  // The tracked table was told; the other finds out by itself.
  EXPECT_EQ(t1->rows[0].part, nullptr);
  EXPECT_EQ(t1->rows[0].pin, -1);
  EXPECT_EQ(t2->rows[0].GetPart(), nullptr);
  EXPECT_EQ(Text(&DNetListItem::GetPin, t2->rows[0]), "");

  Bytes saved = SaveOf(*project);
  DProjectPic loaded("u", false);
  LoadInto(loaded, saved);
  ASSERT_EQ(loaded.sheets.Count(), 2);
  auto* back = dynamic_cast<DNetListPic*>(loaded.sheets[1]->graphics[0]);
  ASSERT_NE(back, nullptr);
  // The stale row is still saved as a row, with a null reference in place of the part. Saving the
  // loaded project must give the same bytes again.
  ASSERT_EQ(back->rows.Count(), 1);
  EXPECT_EQ(back->rows[0].part, nullptr);
  EXPECT_EQ(SaveOf(loaded), saved);
}

TEST_F(NetLists, RowsSurviveSaveAndLoad) {
  DNetListPic* t = Table();
  t->text = "DD0 3 VCC";
  Row(t, "DD0", "3", "VCC");
  Bytes saved = SaveOf(*project);
  DProjectPic loaded("u", false);
  LoadInto(loaded, saved);
  auto* back = dynamic_cast<DNetListPic*>(loaded.sheets[0]->graphics[0]);
  ASSERT_NE(back, nullptr);
  ASSERT_EQ(back->rows.Count(), 1);
  // The standard board is found by its name.
  DPlatePic* lb = dynamic_cast<DPlatePic*>(loaded.FindObject("Конструктив"));
  ASSERT_NE(lb, nullptr);
  // The row must be bound to the part of the loaded project, which is the object on the loaded
  // board and not the one it was saved from.
  EXPECT_EQ(back->rows[0].GetPart(), lb->parts[0]);
  EXPECT_EQ(back->rows[0].pin, 2);
  EXPECT_STREQ(back->text.Text(), "DD0 3 VCC");
  EXPECT_EQ(SaveOf(loaded), saved);
}

class Tables : public primtest::LayerFixture {};

TEST_F(Tables, RecordsOfBothVersions) {
  DTextProp p = TableText();
  DNetListPic t(DPoint(10, 20), p);
  // Before any drawing the rectangle is a square with the text height as its side: from (10, 20),
  // 100 each way gives (110, 120).
  EXPECT_EQ(t.GetOverRect(), DRect(10, 20, 110, 120));
  t.text = "AB";
  t.rows.Add(DNetListItem(nullptr, 4));
  // A version 11 table is the rectangle, the text properties, the text and the row count, then for
  // each row a reference to its part and the pin index.
  Bytes want;
  for (int32_t x : {10, 20, 110, 120}) PutInt(want, x);
  NCommon::NMemoryFile pf(0, 32);
  pf << t.textProp;
  kovtest::PutBytes(want, kovtest::Content(pf));
  kovtest::PutBytes(want, kovtest::String11("AB"));
  PutInt(want, 1);
  kovtest::PutBytes(want, kovtest::Ref(0, 0));
  PutInt(want, 4);
  EXPECT_EQ(Hex(Written(t)), Hex(want));
  int left = -1;
  auto back = primtest::ReadBody<DNetListPic>(want, 11, &left);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(Hex(Written(*back)), Hex(want));

  // Version 10: rectangle and height scaled, position at the left-top corner.
  Bytes old;
  for (int32_t x : {0, 0, 4, 8, -1, 4, 0, 1, 0}) PutInt(old, x);
  // These 36 bytes belong to the row and are passed over: the pin, 5, is read from behind them,
  // and the filler turns up in no field.
  Bytes row(36, 0xEE);
  kovtest::PutBytes(old, row);
  PutInt(old, 5);
  kovtest::PutBytes(old, kovtest::String10("X1"));
  auto v10 = primtest::ReadBody<DNetListPic>(old, 10, &left);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(v10->GetOverRect(), DRect(0, 0, 100, 200));
  // The rectangle's top is 8 * 25 = 200, and the text starts there and runs downwards, hence (0,
  // 200).
  EXPECT_EQ(v10->textProp.position, DPoint(0, 200));
  EXPECT_EQ(v10->textProp.height, 100);
  ASSERT_EQ(v10->rows.Count(), 1);
  EXPECT_EQ(v10->rows[0].part, nullptr);
  EXPECT_EQ(v10->rows[0].pin, 5);
  EXPECT_STREQ(v10->text.Text(), "X1");

  // Counts beyond the bytes left fail before allocating.
  Bytes bad = want;
  // Keeps the rectangle, the text properties and the text, 16 + 21 + 7 bytes, so that the next
  // integer is read as the row count, with no rows behind it.
  bad.resize(16 + 21 + 7);
  PutInt(bad, 100000000);
  NCommon::NMemoryFile f(0, 64);
  kovtest::Fill(f, bad);
  DStream s(f);
  DNetListPic victim(nullptr);
  EXPECT_NERROR_AS(NCommon::ReadFileError, victim.Read(s), 160, "DNetListPic::Read");
}

TEST_F(Tables, TallLinesOfAStoredTableStopAtTheLowestPosition) {
  DTextProp p = TableText();
  p.height = 1000000000;
  DNetListPic t(DPoint(0, 0), p);
  t.text = "a\r\r\rb";
  kovtest::RecordingContext ctx;
  t.Draw(ctx);
  ASSERT_EQ(ctx.calls.size(), 2u);
  EXPECT_EQ(ctx.calls[1].text, "b");
  // b stands three lines below a, and three heights are already 3000000000, beyond the 32-bit
  // range; the position is held at INT32_MIN instead of wrapping round to the top. The two empty
  // lines between them make no call.
  EXPECT_EQ(ctx.calls[1].textProp.position, DPoint(0, INT32_MIN));
}

TEST_F(Tables, DrawingCutsLinesAndRecomputesTheRectangle) {
  DTextProp p = TableText();
  DNetListPic t(DPoint(0, 1000), p);
  t.text = (std::string(100, 'x') + "\r\n\r\nshort").c_str();
  kovtest::RecordingContext ctx;
  t.Draw(ctx);
  ASSERT_EQ(ctx.calls.size(), 2u);
  // A line is drawn up to 79 characters, and the rest is dropped, not wrapped.
  EXPECT_EQ(ctx.calls[0].text, std::string(79, 'x'));
  EXPECT_EQ(ctx.calls[0].textProp.position, DPoint(0, 1000));
  EXPECT_EQ(ctx.calls[1].text, "short");
  // An empty line is not drawn but takes its place. Lines are 102 apart for height 100, so the
  // third stands at 1000 - 204 = 796.
  EXPECT_EQ(ctx.calls[1].textProp.position, DPoint(0, 1000 - 2 * 102));
  DRect first, second;
  t.textProp.CalcOverRect(std::string(79, 'x').c_str(), &first, true);
  DTextProp low(t.textProp);
  low.position = DPoint(0, 796);
  low.CalcOverRect("short", &second, true);
  // Starts as the single point of the text position and grows by the box of each line drawn, which
  // is how the table's own rectangle should come out.
  DRect want(0, 1000, 0, 1000);
  want.Grow(first);
  want.Grow(second);
  EXPECT_EQ(t.GetOverRect(), want);
  // This hit depends on the Draw above: the square the table starts with lies above y = 1000, and
  // the point is below it.
  EXPECT_EQ(t.BehindCursor(DPoint(10, 900)), 1);

  DSelectorPic set;
  t.SelectByPoint(DPoint(10, 900), set);
  EXPECT_EQ(t.selector, &set);
  EXPECT_EQ(t.BehindCursor(DPoint(10, 900)), 2);
  t.Move(DPoint(5, 5));
  EXPECT_EQ(t.textProp.position, DPoint(5, 1005));
  set.RemoveAll();
}

// ---- areas on a sheet

class AreasOnASheet : public JointTest {
 protected:
  // Builds a rectangular area as a polygon of four corners and ties it to the board. Inserting it
  // in the sheet already moves the parts of the symbols it covers to that board.
  DAreaPic* Area(DPlatePic* board, DRect r) {
    NCommon::NVector<DPoint> v(0, 5);
    v.Add(r.LeftBottom());
    v.Add(r.RightBottom());
    v.Add(r.RightTop());
    v.Add(r.LeftTop());
    DLineProp prop(10, 0, 0);
    auto* area = new DAreaPic(v, prop, board);
    sheet->Insert(area);
    return area;
  }
  DPlatePic* NewBoard(const char* name) {
    auto* b = new DPlatePic(name, "");
    project->Insert(b);
    return b;
  }
};

TEST_F(AreasOnASheet, SymbolsFollowTheAreaThatCoversThem) {
  DSymImpPic* s = Place(DPoint(1000, 2000));
  DSymImpPic* outside = Place(DPoint(90000, 2000));
  DPlatePic* standard = Board();
  DPlatePic* b = NewBoard("B");
  // The area covers x from 0 to 5000, so the symbol at 1000 passes to board B and the one at 90000
  // stays on the standard board.
  DAreaPic* area = Area(b, DRect(0, 0, 5000, 5000));
  ASSERT_NE(s->placedPart, nullptr);
  EXPECT_EQ(s->placedPart->GetPlate(), b);
  EXPECT_EQ(outside->placedPart->GetPlate(), standard);
  EXPECT_EQ(standard->parts.Count(), 1);

  // Dragging the area away sends the symbol back; over the other one takes that.
  DSelectorPic set;
  area->Select(set);
  // The area now spans x from 88000 to 93000. It stays tied to B, so the two symbols exchange
  // boards.
  area->Move(DPoint(88000, 0));
  EXPECT_EQ(s->placedPart->GetPlate(), standard);
  EXPECT_EQ(outside->placedPart->GetPlate(), b);
  area->Move(DPoint(-88000, 0));
  EXPECT_EQ(s->placedPart->GetPlate(), b);
  EXPECT_EQ(outside->placedPart->GetPlate(), standard);
  set.RemoveAll();

  // Deleting the area re-links what it covered to the board it now belongs to.
  area->Destroy();
  EXPECT_EQ(sheet->areas.Count(), 0);
  ASSERT_NE(s->placedPart, nullptr);
  EXPECT_EQ(s->placedPart->GetPlate(), standard);
  // A part left behind on B would mean the symbol had been linked twice.
  EXPECT_EQ(b->parts.Count(), 0);
}

TEST_F(AreasOnASheet, AreaAndItsBoardSurviveSaveAndLoad) {
  DSymImpPic* s = Place(DPoint(1000, 2000));
  DPlatePic* b = NewBoard("B");
  b->boardNumber = 3;
  Area(b, DRect(0, 0, 5000, 5000));
  EXPECT_EQ(s->placedPart->GetPlate(), b);
  Bytes saved = SaveOf(*project);
  DProjectPic loaded("u", false);
  LoadInto(loaded, saved);
  ASSERT_EQ(loaded.sheets[0]->areas.Count(), 1);
  DAreaPic* back = loaded.sheets[0]->areas[0];
  EXPECT_EQ(back->board, loaded.FindObject("B"));
  // The number was given to the board; the loaded area carries it as well.
  EXPECT_EQ(back->boardNumber, 3);
  EXPECT_EQ(loaded.sheets[0]->symbols[0]->placedPart->GetPlate(), back->board);
  EXPECT_EQ(SaveOf(loaded), saved);
}

class AreasJournaled : public AreasOnASheet {
 protected:
  // Turns on the journal of the fixture's project, which the actions and the undo below rely on.
  bool Journal() const override { return true; }
};

TEST_F(AreasJournaled, UndoingADragBringsTheSymbolsBack) {
  DSymImpPic* s = Place(DPoint(1000, 2000));
  DPlatePic* b = NewBoard("B");
  DAreaPic* area = Area(b, DRect(0, 0, 5000, 5000));
  DSelectorPic set;
  area->Select(set);
  project->undo->BeginAction();
  // Only the area saves its state here. The symbols change boards as a result of the move, and
  // undoing it has to bring their links back as well.
  area->SaveState();
  area->Move(DPoint(88000, 0));
  project->undo->EndAction("drag");
  EXPECT_EQ(s->placedPart->GetPlate(), Board());
  project->undo->Undo();
  EXPECT_EQ(area->GetOverRect(), DRect(0, 0, 5000, 5000));
  ASSERT_NE(s->placedPart, nullptr);
  EXPECT_EQ(s->placedPart->GetPlate(), b);
  EXPECT_EQ(b->parts.Count(), 1);
  EXPECT_EQ(Board()->parts.Count(), 0);
  // The part is linked to its one section once; a second linking during the undo would show here
  // as 2.
  EXPECT_EQ(s->placedPart->sectionCount, 1);
  set.RemoveAll();
  Bytes saved = SaveOf(*project);
  DProjectPic loaded("u", false);
  LoadInto(loaded, saved);
  // Equal bytes after a load and a second save show that the undo left no link the file cannot
  // hold.
  EXPECT_EQ(SaveOf(loaded), saved);
}

TEST_F(AreasJournaled, UndoingTheDeletionBringsTheSymbolsBack) {
  DSymImpPic* s = Place(DPoint(1000, 2000));
  DPlatePic* b = NewBoard("B");
  DAreaPic* area = Area(b, DRect(0, 0, 5000, 5000));
  EXPECT_EQ(s->placedPart->GetPlate(), b);
  project->undo->BeginAction();
  area->Destroy();
  project->undo->EndAction("delete");
  EXPECT_EQ(s->placedPart->GetPlate(), Board());
  project->undo->Undo();
  // Undo puts the area back in the sheet's list, and the symbol it covers returns to B with it.
  ASSERT_EQ(sheet->areas.Count(), 1);
  ASSERT_NE(s->placedPart, nullptr);
  EXPECT_EQ(s->placedPart->GetPlate(), b);
}

}  // namespace

namespace {

// Derives from JointTest and not from NetLists, so no symbol is placed beforehand and a test that
// needs a part makes its own.
class NetListsJournaled : public jointtest::JointTest {
 protected:
  bool Journal() const override { return true; }
};

// Undoing the insertion takes the table off the sheet with its rows still bound;
// the file saved then must load.
TEST_F(NetListsJournaled, AnUndoneTableIsNotInTheFile) {
  DPrtPic* pkg3 = MakePackage("PKG3", 3);
  DSymImpPic* placed = Place(DPoint(1000, 2000), symbol, pkg3);
  DPrtImpPic* part = placed->placedPart;
  // The insertion and the filling of the row form one action, so a single Undo takes the table off
  // the sheet.
  project->undo->BeginAction();
  DTextProp p;
  p.height = 100;
  auto* t = new DNetListPic(DPoint(0, 0), p);
  sheet->Insert(t);
  t->rows.Add(DNetListItem());
  t->rows[0].SetIdent("DD0", project.get(), t);
  t->rows[0].SetPin("3");
  t->rows[0].SetNet("VCC");
  project->undo->EndAction("table");
  project->undo->Undo();
  EXPECT_EQ(sheet->graphics.Count(), 0);
  kovtest::Bytes saved = SaveOf(*project);
  DProjectPic loaded("u", false);
  LoadInto(loaded, saved);
  DPlatePic* board = dynamic_cast<DPlatePic*>(loaded.FindObject("Конструктив"));
  ASSERT_NE(board, nullptr);
  ASSERT_EQ(board->parts.Count(), 1);
  EXPECT_EQ(board->parts[0]->netList, nullptr);
  // In memory the part still names the table that was taken off, while the saved part names none:
  // a table that is on no sheet must not be referred to in the file.
  EXPECT_EQ(part->netList, t);
}

TEST_F(NetListsJournaled, UndoPutsTheTableBack) {
  DTextProp p;
  p.height = 100;
  auto* t = new DNetListPic(DPoint(0, 0), p);
  // Inserted before the action begins, so the undo reverts the move and the new height but leaves
  // the table on the sheet.
  sheet->Insert(t);
  project->undo->BeginAction();
  t->SaveState();
  t->Move(DPoint(300, 400));
  DProp bundle;
  bundle.textProp.height = 250;
  t->SetPProp(bundle);
  project->undo->EndAction("move");
  EXPECT_EQ(t->textProp.position, DPoint(300, 400));
  project->undo->Undo();
  EXPECT_EQ(t->textProp.position, DPoint(0, 0));
  EXPECT_EQ(int(t->textProp.height), 100);
  // The rectangle has to come back too, not just the position and height it goes with.
  EXPECT_EQ(t->GetOverRect(), DRect(0, 0, 100, 100));
}

}  // namespace
namespace {

TEST_F(NetLists, APartNamingATableWithoutItsRowsOutlivesTheTable) {
  DNetListPic* t = Table();
  Row(t, "DD0", "3", "VCC");
  ASSERT_EQ(part->netList, t);
  // A damaged file: the part names the table, but no row names the part.
  t->rows.Flush();
  kovtest::Bytes saved = SaveOf(*project);
  DProjectPic loaded("u", false);
  LoadInto(loaded, saved);
  DSheetPic* s = loaded.sheets[0];
  auto* b = dynamic_cast<DPlatePic*>(loaded.FindObject("Конструктив"));
  ASSERT_NE(b, nullptr);
  ASSERT_EQ(s->graphics.Count(), 1);
  ASSERT_EQ(b->parts.Count(), 1);
  DPrtImpPic* p = b->parts[0];
  // With no rows the table cannot find the part through them, yet the part's link to it must not
  // outlive it.
  s->graphics[0]->Destroy();
  // The table is gone: saving and destroying the part must not reach it.
  kovtest::Bytes again = SaveOf(loaded);
  EXPECT_FALSE(again.empty());
  // The pad the table connected is the part's own to release now.
  p->PinDisconnect(2);
  p->Destroy();
  EXPECT_EQ(b->parts.Count(), 0);
}

}  // namespace
