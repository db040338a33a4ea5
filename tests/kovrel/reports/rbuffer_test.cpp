// The form text buffer: growth, the selection bits, the cursor moves over the
// stamped form and the deletion of a selection.
#include <gtest/gtest.h>

#include <memory>

#include "formfixture.h"

using namespace formtest;

namespace {

// A position named by the text around it: offset cells after the first
// occurrence of anchor in the cell shape.
int Pos(const RBuffer& b, const std::string& anchor, int offset = 0) {
  // Shape gives one character per cell, so an index into its string is also a cell position. An
  // empty anchor matches at 0.
  size_t at = Shape(b).find(anchor);
  EXPECT_NE(at, std::string::npos) << anchor;
  return static_cast<int>(at) + offset;
}

// MoveCursor takes a distance, not a position, so the target is turned into a step from the
// present cursor; false means the move does not extend a selection.
void Put(RBuffer& b, int pos) { b.MoveCursor(pos - b.Cursor(), false); }

// Checks both ways: the bit must be set inside the half-open range from SelStart to SelEnd and
// clear outside it. Control cells are skipped, as their attribute word holds other things, such as
// a field's width and alignment.
bool SelectedBitsMatch(const RBuffer& b) {
  for (int p = 0; p < b.Count(); ++p) {
    RCell c = b.Cell(p);
    if (c.IsControl()) continue;
    bool want = p >= b.SelStart() && p < b.SelEnd();
    if (((c.Attr() & RBuffer::aSelected) != 0) != want) return false;
  }
  return true;
}

}  // namespace

// With no cells, a read at any position tried, even -1, gives a zero cell, the searches answer -1,
// and moves and deletion leave the cursor at 0.
TEST(RBuffer, EmptyBufferReadsZerosAndDoesNotMove) {
  RBuffer b(nullptr, 1000, 1000);
  EXPECT_EQ(b.Cell(0).ch, 0);
  EXPECT_EQ(b.Cell(-1).Attr(), 0);
  EXPECT_EQ(b.Find(0, RBuffer::cFieldEnd), -1);
  EXPECT_EQ(b.FindRowEnd(0), -1);
  b.CharLeft(false);
  b.CharRight(false);
  b.WordLeft(false);
  b.WordRight(false);
  b.LineUp(false);
  b.LineDown(false);
  b.DeleteSelection();
  EXPECT_EQ(b.Cursor(), 0);
  EXPECT_EQ(b.Count(), 0);
}

TEST(RBuffer, CapacityGrowsByHalfInWholeSteps) {
  RBuffer b(nullptr, 1000, 1000);
  std::vector<RCell> cells(100, RCell::Make('x', 5));
  std::vector<int> seen;
  // The 79 inserts of 100 cells end at 7900, just inside the last capacity of 8000. At i = 40
  // there are 4000 cells in a capacity of 5000, so the growth to 8000 happens after the cursor has
  // gone back.
  for (int i = 0; i < 79; ++i) {
    // Half way in, so that the cells behind the gap move too.
    if (i == 40) b.MoveCursor(-2000, false);
    ASSERT_TRUE(b.Insert(cells.data(), 100, false));
    if (seen.empty() || seen.back() != b.Capacity()) seen.push_back(b.Capacity());
  }
  // Each capacity is one and a half times the last, rounded up to the step of 1000: 1000 gives
  // 1500, so 2000; 3000 gives 4500, so 5000; 5000 gives 7500, so 8000.
  EXPECT_EQ(seen, (std::vector<int>{1000, 2000, 3000, 5000, 8000}));
  EXPECT_EQ(Shape(b), std::string(7900, 'x'));
  // Room that cannot be had fails and changes nothing.
  EXPECT_FALSE(b.Insert(cells.data(), 0x40000000, false));
  EXPECT_EQ(b.Count(), 7900);
  // A starting size that cannot be had leaves a capacity of 0, yet the buffer stays usable: the
  // first insertion gets its own room.
  RBuffer none(nullptr, 0x7fffffff, 1000);
  EXPECT_EQ(none.Capacity(), 0);
  EXPECT_TRUE(none.InsertText("ab", 5, false, false, false, false));
  EXPECT_EQ(Shape(none), "ab");
}

TEST(RBuffer, SelectionBitsMarkExactlyTheSelection) {
  RBuffer b(nullptr, 1000, 1000);
  Load(b, Fixture());
  Put(b, Pos(b, "Резистор", 3));
  b.MoveCursor(20, true);
  EXPECT_EQ(b.SelStart(), Pos(b, "Резистор", 3));
  EXPECT_TRUE(SelectedBitsMatch(b));
  b.MoveCursor(-30, true);  // over the anchor: the ends swap
  // The cursor went 20 forward and 30 back, so it stands 10 cells before the anchor, and the
  // anchor that was the start is now the end.
  EXPECT_EQ(b.SelEnd(), Pos(b, "Резистор", 3));
  EXPECT_TRUE(SelectedBitsMatch(b));
  // The new cell arrives with the selected bit already set. Insert leaves an empty selection, so
  // the check passes only if that bit is cleared on the way in.
  RCell x = RCell::Make('x', 5 | RBuffer::aSelected);
  ASSERT_TRUE(b.Insert(&x, 1, false));
  EXPECT_EQ(b.SelStart(), b.SelEnd());
  EXPECT_TRUE(SelectedBitsMatch(b));
  b.MoveCursor(0, false);
  EXPECT_TRUE(SelectedBitsMatch(b));
}

// One move to try: op is called at from plus fromOffset and must end at to plus toOffset. Equal
// pairs are moves that must leave the cursor where it is.
struct Move {
  const char* name;
  void (RBuffer::*op)(bool);
  const char* from;
  int fromOffset;
  const char* to;
  int toOffset;
};

// Anchors may include the shape's marks, | for a field end and / for a row end. "R1 R2" with
// offset 5 is the field end after the text, and the next stop is the "2" of the following row, so
// the row end between them is never a resting place. In the last row LineDown runs to the field
// end: offset 1 to 4 in "Диод".
TEST(RBuffer, MovesOverTheForm) {
  const Move moves[] = {
      {"CharRight stays at the last field end", &RBuffer::CharRight, "VD1", 3, "VD1", 3},
      {"CharLeft stays at 0", &RBuffer::CharLeft, "", 0, "", 0},
      {"CharRight passes the row end", &RBuffer::CharRight, "R1 R2", 5, "2|К", 0},
      {"CharLeft passes the row end", &RBuffer::CharLeft, "2|К", 0, "R1 R2", 5},
      {"WordLeft to a Cyrillic word", &RBuffer::WordLeft, "МЛТ", 3, "МЛТ", 0},
      {"WordLeft over a space", &RBuffer::WordLeft, "МЛТ", 0, "Резистор", 0},
      {"WordRight over a space", &RBuffer::WordRight, "Резистор", 0, "МЛТ", 0},
      {"WordRight over fields and digits", &RBuffer::WordRight, "МЛТ", 0, "R1 R2", 0},
      {"LineUp keeps field and column", &RBuffer::LineUp, "Конденсатор", 3, "Резистор", 3},
      {"LineDown keeps field and column", &RBuffer::LineDown, "Резистор", 3, "Конденсатор", 3},
      {"LineUp from the body into the last stamp", &RBuffer::LineUp, "Резистор", 1, "Листов", 1},
      {"LineUp from the first field", &RBuffer::LineUp, "1|Рез", 0, "Листов", 0},
      {"LineUp between stamp rows", &RBuffer::LineUp, "Листов", 1, "Лист|", 1},
      {"LineUp stays in the first row", &RBuffer::LineUp, "|/Плата", 0, "|/Плата", 0},
      {"LineDown from the stamps, column from the right", &RBuffer::LineDown, "Листов", 1, "R1 R2", 1},
      {"LineDown stays in the last row", &RBuffer::LineDown, "Диод", 1, "Диод", 4},
      {"LineStart", &RBuffer::LineStart, "Конденсатор", 5, "Конденсатор", 0},
      {"LineEnd", &RBuffer::LineEnd, "Конденсатор", 5, "Конденсатор", 11},
  };
  // The stamp part may be closed by the section end alone or by a row end and a section end; the
  // moves must come out the same for both.
  for (bool closeBySection : {true, false}) {
    RBuffer b(nullptr, 1000, 1000);
    Load(b, Fixture(closeBySection));
    for (const Move& m : moves) {
      Put(b, Pos(b, m.from, m.fromOffset));
      (b.*m.op)(false);
      EXPECT_EQ(b.Cursor(), Pos(b, m.to, m.toOffset)) << m.name << (closeBySection ? "" : ", row end and section end");
    }
  }
}

TEST(RBuffer, LinesInsideAField) {
  RBuffer b(nullptr, 1000, 1000);
  Load(b, "<a5>ab<el>cde<c10lt><r><p>");
  // Cell 6 is the field end, column 3 of the line "cde". The line above has only "ab", so LineUp
  // stops at its line end, cell 2.
  Put(b, 6);
  b.LineUp(false);
  EXPECT_EQ(b.Cursor(), 2);
  Put(b, 1);
  b.LineDown(false);
  // Column 1 is kept: from "b" at cell 1 to "d" at cell 4, since the second line starts at cell 3.
  EXPECT_EQ(b.Cursor(), 4);
  // A wrap-marked cell begins a visual line of its own.
  RBuffer w(nullptr, 1000, 1000);
  Load(w, "<a5>ab<a5l>c<a5>d<c10lt><r><p>");
  Put(w, 3);
  w.LineStart(false);
  EXPECT_EQ(w.Cursor(), 2);
  w.LineUp(false);
  EXPECT_EQ(w.Cursor(), 0);
  w.LineEnd(false);
  // The first line ends on "b" at cell 1, not at cell 2, because a wrap has no line end cell to
  // rest on and cell 2 already belongs to the next line.
  EXPECT_EQ(w.Cursor(), 1);
}

TEST(RBuffer, DeleteOverTwoFieldsKeepsTheFieldEndAndWidths) {
  auto rows = Rows();
  rows[0][1] = "Резистор ";
  rows[0][2] = "";
  // The own format carries the field widths, so comparing the whole text also shows that they
  // survived.
  std::string want = kovtest::StampedForm(Stamps(), rows).Text();
  for (bool fromEnd : {false, true}) {
    RBuffer b(nullptr, 1000, 1000);
    Load(b, Fixture());
    // The range runs from inside the second field up to the third field's end, which stays outside
    // it. The second field's end lies within the range and must still survive, leaving "Резистор "
    // and an empty third field.
    int from = Pos(b, "МЛТ"), to = Pos(b, "R1 R2", -1);
    Put(b, fromEnd ? to : from);
    b.MoveCursor(fromEnd ? from - to : to - from, true);
    b.DeleteSelection();
    EXPECT_EQ(Written(b, own), want);
    EXPECT_EQ(b.Cursor(), from);
    EXPECT_EQ(b.SelStart(), b.SelEnd());
    // The layout has to be redone from the first changed cell or earlier; a later start would keep
    // stale line breaks.
    EXPECT_LE(b.LayoutFrom(), from);
  }
}

TEST(RBuffer, InsertRowCopiesTheFieldsEmptyBelowTheCurrentRow) {
  RBuffer b(nullptr, 1000, 1000);
  Load(b, Fixture());
  auto rows = Rows();
  rows.insert(rows.begin() + 1, std::vector<std::string>());
  Put(b, Pos(b, "МЛТ"));
  ASSERT_TRUE(b.InsertRow());
  EXPECT_EQ(Written(b, own), kovtest::StampedForm(Stamps(), rows).Text());
  // The cursor starts the new row: its first field's end.
  EXPECT_EQ(b.Cell(b.Cursor()).ch, RBuffer::cFieldEnd);
  // A row end right before the cursor, with a field end under it, shows that the new row's first
  // field is empty.
  EXPECT_EQ(b.Cell(b.Cursor() - 1).ch, RBuffer::cRowEnd);
  // In the stamp rows nothing changes.
  Put(b, 1);
  EXPECT_FALSE(b.InsertRow());
  EXPECT_EQ(b.Cursor(), 1);
  // The expected rows still include the one added above, so this shows that the refused call added
  // no second one.
  EXPECT_EQ(Written(b, own), kovtest::StampedForm(Stamps(), rows).Text());
}
