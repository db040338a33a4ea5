// Symbols and parts as library documents: children, sections, copies,
// SetFromPattern with undo, and their stored forms inside a project file of
// both versions.
#include <gtest/gtest.h>

#include <memory>

#include "KovObj.h"
#include "kovtest.h"
#include "librarytest.h"
#include "modeltest.h"
#include "primitivetest.h"
#include "projectwriter.h"

namespace {

using kovtest::Bytes;
using kovtest::Hex;

class Library : public modeltest::DefaultTables {};

using libtest::Text;

// The pin sits at (x, 0) with its name text at y 40 on layer 3 and its number text at y -10 on
// layer 2. Expected() repeats these figures by hand, so a change here needs the same change there.
// The caller owns the new pin until a symbol's Insert accepts it.
DSymPinPic* NewPin(int x, const char* name) {
  DSymPinProp prop;
  prop.layer = 1;
  prop.type = 1;
  DTextProp nameText = Text(x, 40, 40, 3), numberText = Text(x, -10, 40, 2);
  return new DSymPinPic(DPoint(x, 0), prop, name, nameText, numberText);
}

// The constructor takes the number text before the name text, the reverse of NewPin, though both
// use layer 2 for numbers and layer 3 for names. Swapping the two would still compile, because
// both are DTextProp.
DPrtPinPic* NewPad(int x, const char* number) {
  DPrtPinProp prop;
  prop.layer = 1;
  prop.pad = 2;
  prop.flags = -1;  // a new pad keeps all sides
  DTextProp numberText = Text(x, 30, 20, 2), nameText = Text(x, -30, 20, 3);
  return new DPrtPinPic(DPoint(x, 0), prop, number, numberText, nameText);
}

// The start is fixed at (0, 0) and the three property values are those that Expected() passes to
// LineBytes; the saved form matches only while both agree.
DLinePic* NewLine(int x) {
  DLineProp prop(5, 0, 8);
  return new DLinePic(DPoint(0, 0), DPoint(x, 0), prop);
}

using modeltest::LoadInto;
using modeltest::SaveOf;

TEST_F(Library, CheckPinIndexNamesOnlyExistingPins) {
  DSymbolPic symbol("S", "");
  symbol.Insert(NewPin(0, "A"));
  symbol.Insert(NewPin(100, "B"));
  EXPECT_EQ(symbol.CheckPinIndex(1), 1);
  EXPECT_EQ(symbol.CheckPinIndex(0), 0);
  // Two pins make 0 and 1 the valid indexes, so 2 is the first one past the end and -1 the first
  // below. A refused index must raise the error and also return 0.
  for (int bad : {2, -1})
    EXPECT_NERROR(symbol.CheckPinIndex(bad), 0, "DSymbolPic::CheckPinIndex:нарушение индекса ножки");
}

// The symbol's sectionCount rules the numberCount of its pins at two moments: when a pin is
// inserted, and when SetNumSection changes the count for pins already there.
TEST_F(Library, SectionsKeepEveryPinsNumberCount) {
  DSymbolPic symbol("S", "");
  DSymPinPic* a = NewPin(0, "A");
  a->Resize(7);  // whatever it had: the symbol decides
  symbol.Insert(a);
  // The new symbol has no sections yet, so the seven slots given by Resize are cut to none on
  // insertion.
  EXPECT_EQ(a->numberCount, 0);
  symbol.SetNumSection(2);
  DSymPinPic* b = NewPin(100, "B");
  symbol.Insert(b);
  a->numbers[0] = "1";
  a->numbers[1] = "2";
  // Going from 2 to 3 sections must keep the numbers "1" and "2" in a and add an empty third slot.
  // Going down to 1 afterwards drops the tail and keeps slot 0.
  symbol.SetNumSection(3);
  EXPECT_EQ(b->numberCount, 3);
  EXPECT_STREQ(a->GetNumber(1), "2");
  EXPECT_STREQ(a->GetNumber(2), "");
  symbol.SetNumSection(1);
  EXPECT_EQ(a->numberCount, 1);
  EXPECT_STREQ(a->GetNumber(0), "1");
  symbol.SetNumSection(4);
  DSymPinPic* c = NewPin(200, "C");
  symbol.Insert(c);
  EXPECT_EQ(c->numberCount, 4);
  // There is no pin here on which a negative size could fail, yet the call has to be refused with
  // the pin's message and leave the count at 0.
  DSymbolPic empty("E", "");
  EXPECT_NERROR(empty.SetNumSection(-1), 0, "DSymPinPic::Resize: отрицательный размер");
  EXPECT_EQ(empty.sectionCount, 0);
}

TEST_F(Library, InsertTakesDrawingAndPinsAndRefusesTheRest) {
  DSymbolPic symbol("S", "");
  DPrtPic part("P", "");
  EXPECT_NERROR(symbol.Insert(nullptr), 0, "DSymbolPic::Insert: нулевой аргумент для вставки");
  EXPECT_NERROR(part.Insert(nullptr), 0, "DPrtPic::Insert: нет объекта");
  // Ownership stays with the unique_ptr while an insertion is expected to fail, so a refused child
  // must be neither freed nor adopted. Further down release() hands over the same objects once
  // they go to a parent that accepts them.
  std::unique_ptr<DPrtPinPic> pad(NewPad(0, "1"));
  std::unique_ptr<DSymPinPic> pin(NewPin(0, "A"));
  EXPECT_NERROR(symbol.Insert(pad.get()), 0, "DSymbolPic::Insert:неверный тип объекта");
  EXPECT_NERROR(part.Insert(pin.get()), 0, "DPrtPic::Insert: объект не того типа");
  EXPECT_EQ(pad->owner, nullptr);
  symbol.Insert(NewLine(10));
  symbol.Insert(pin.release());
  part.Insert(NewLine(10));
  part.Insert(pad.release());
  EXPECT_EQ(symbol.graphics.Count(), 1);
  EXPECT_EQ(symbol.pins.Count(), 1);
  EXPECT_EQ(part.pins.Count(), 1);
  // A pad moved to another part leaves the first.
  DPrtPic second("Q", "");
  DPrtPinPic* moved = part.pins[0];
  // Insert has to detach the pad from its present owner first; a pad listed in both parts would be
  // freed twice.
  second.Insert(moved);
  EXPECT_EQ(part.pins.Count(), 0);
  EXPECT_EQ(moved->owner, &second);
}

TEST_F(Library, RemovingAStrangerLeavesNoUndoRecord) {
  DProjectPic project("u", true);
  DPrtPic* part = new DPrtPic("P", "");
  project.Insert(part);
  DLineProp prop(0, 0, 0);
  // The line lives on the stack and belongs to no document. Remove must therefore leave it alone:
  // freeing it or keeping it in an undo record would touch memory that the test function owns.
  DLinePic stranger(DPoint(0, 0), DPoint(1, 1), prop);
  project.undo->BeginAction();
  part->Remove(&stranger);
  project.undo->EndAction("none");
  EXPECT_TRUE(project.undo->IsEmpty());
}

TEST_F(Library, CopiesAreFreeDocumentsWithCopiedChildren) {
  DSymbolPic symbol("S", "Тип=R");
  symbol.SetNumSection(2);
  symbol.origin = DPoint(5, 6);
  symbol.originSet = 1;
  // Uses count the instances of this one symbol. The copy has none yet, so it must start from 0
  // and not from 3.
  symbol.useCount = 3;
  symbol.Insert(NewLine(10));
  symbol.Insert(NewPin(0, "A"));
  symbol.pins[0]->numbers[1] = "8";
  symbol.ident.prefix = "DD";
  // Copy returns a base pointer, hence the cast. The copy belongs to no project, so the test has
  // to free it.
  std::unique_ptr<DSymbolPic> copy(static_cast<DSymbolPic*>(symbol.Copy()));
  EXPECT_STREQ(copy->GetName(), "S");
  EXPECT_STREQ(copy->param.Text(), "Тип=R");
  EXPECT_EQ(copy->useCount, 0);
  EXPECT_EQ(copy->sectionCount, 2);
  EXPECT_EQ(copy->origin, DPoint(5, 6));
  ASSERT_EQ(copy->pins.Count(), 1);
  EXPECT_NE(copy->pins[0], symbol.pins[0]);
  EXPECT_EQ(copy->pins[0]->owner, copy.get());
  EXPECT_STREQ(copy->pins[0]->GetNumber(1), "8");
  EXPECT_STREQ(copy->ident.prefix.Text(), "DD");
  // The ident is a member with a back pointer to its symbol. A plain member copy would leave it
  // pointing at the source, so the owner is checked as well as the text.
  EXPECT_EQ(copy->ident.owner, copy.get());

  DPrtPic part("P", "x");
  part.reserved = 77;
  part.Insert(NewPad(0, "1"));
  std::unique_ptr<DPrtPic> partCopy(static_cast<DPrtPic*>(part.Copy()));
  EXPECT_EQ(partCopy->reserved, 77);
  ASSERT_EQ(partCopy->pins.Count(), 1);
  EXPECT_STREQ(partCopy->pins[0]->number.Text(), "1");
}

TEST_F(Library, SymbolSetFromPatternIsUndoneInOneAction) {
  DProjectPic project("u", true);
  DSymbolPic* symbol = new DSymbolPic("S", "Old=1");
  project.Insert(symbol);
  // Three sections must exist before number slot 2 can be filled below; the pin gets its slots
  // from the symbol on insertion.
  symbol->SetNumSection(3);
  symbol->Insert(NewLine(10));
  DSymPinPic* old = NewPin(0, "A");
  symbol->Insert(old);
  old->numbers[2] = "33";
  symbol->ident.prefix = "DA";
  symbol->useCount = 2;

  DSymbolPic pattern("T", "New=2");
  pattern.SetNumSection(1);
  pattern.origin = DPoint(9, 9);
  pattern.originSet = 1;
  pattern.Insert(NewPin(50, "X"));
  pattern.Insert(NewPin(60, "Y"));
  pattern.ident.prefix = "R";

  // A null pattern and the symbol itself both have to leave everything as it was. Replacing a
  // symbol by itself would otherwise risk clearing the children before they are copied.
  symbol->SetFromPattern(nullptr);
  symbol->SetFromPattern(symbol);
  EXPECT_EQ(symbol->pins.Count(), 1);

  project.undo->BeginAction();
  symbol->SetFromPattern(&pattern);
  project.undo->EndAction("replace");
  // The symbol keeps its own name and use count, because its instances still refer to it;
  // parameters, section count, drawing, pins, ident and origin come from the pattern.
  EXPECT_STREQ(symbol->GetName(), "S");
  EXPECT_EQ(symbol->useCount, 2);
  EXPECT_STREQ(symbol->param.Text(), "New=2");
  EXPECT_EQ(symbol->sectionCount, 1);
  EXPECT_EQ(symbol->graphics.Count(), 0);
  ASSERT_EQ(symbol->pins.Count(), 2);
  EXPECT_STREQ(symbol->pins[1]->name.Text(), "Y");
  EXPECT_EQ(symbol->pins[1]->owner, symbol);
  // The pattern still has both pins, so the symbol received copies and the pattern can be used
  // again.
  EXPECT_EQ(pattern.pins.Count(), 2);
  EXPECT_STREQ(symbol->ident.prefix.Text(), "R");
  EXPECT_EQ(symbol->origin, DPoint(9, 9));

  project.undo->Undo();
  EXPECT_EQ(symbol->sectionCount, 3);
  EXPECT_STREQ(symbol->param.Text(), "Old=1");
  EXPECT_EQ(symbol->originSet, 0);
  EXPECT_EQ(symbol->graphics.Count(), 1);
  ASSERT_EQ(symbol->pins.Count(), 1);
  // Undo has to bring back the very same pin object, not an equal one, with its third number
  // intact. That holds only if the section count returns to 3 without trimming the pin's numbers
  // on the way.
  EXPECT_EQ(symbol->pins[0], old);
  EXPECT_STREQ(old->GetNumber(2), "33");
  EXPECT_STREQ(symbol->ident.prefix.Text(), "DA");
}

TEST_F(Library, PartSetFromPatternKeepsNameParametersAndUses) {
  DProjectPic project("u", true);
  DPrtPic* part = new DPrtPic("P", "Old=1");
  project.Insert(part);
  part->useCount = 4;
  DPrtPinPic* old = NewPad(0, "1");
  part->Insert(old);
  DPrtPic pattern("Q", "New=2");
  pattern.reserved = 5;
  pattern.Insert(NewLine(30));
  pattern.Insert(NewPad(10, "7"));
  pattern.Insert(NewPad(20, "8"));
  project.undo->BeginAction();
  part->SetFromPattern(&pattern);
  project.undo->EndAction("replace");
  EXPECT_STREQ(part->GetName(), "P");
  // Here parts differ from symbols: the part keeps "Old=1", whereas a symbol takes the pattern's
  // parameters.
  EXPECT_STREQ(part->param.Text(), "Old=1");
  EXPECT_EQ(part->useCount, 4);
  EXPECT_EQ(part->reserved, 5);
  EXPECT_EQ(part->graphics.Count(), 1);
  ASSERT_EQ(part->pins.Count(), 2);
  EXPECT_STREQ(part->pins[0]->number.Text(), "7");
  project.undo->Undo();
  EXPECT_EQ(part->reserved, 0);
  EXPECT_EQ(part->graphics.Count(), 0);
  ASSERT_EQ(part->pins.Count(), 1);
  EXPECT_EQ(part->pins[0], old);
}

TEST_F(Library, LastUnLockDestroysTheSymbolAndUndoBringsItBackWhole) {
  DProjectPic project("u", true);
  DSymbolPic* symbol = new DSymbolPic("S", "");
  project.Insert(symbol);
  symbol->SetNumSection(2);
  DSymPinPic* pin = NewPin(0, "A");
  symbol->Insert(pin);
  pin->numbers[1] = "5";
  symbol->Insert(NewLine(10));
  // The count is set by hand to stand for one instance, so the single UnLock below brings it to 0
  // and the symbol leaves the project.
  symbol->useCount = 1;
  project.undo->BeginAction();
  symbol->UnLock();
  project.undo->EndAction("unlock");
  EXPECT_EQ(project.symbols.Count(), 0);
  project.undo->Undo();
  ASSERT_EQ(project.symbols.Count(), 1);
  // The pointers taken before the unlock must be valid again, since earlier undo records and other
  // objects may refer to them; an equal symbol rebuilt from data would not do.
  EXPECT_EQ(project.symbols[0], symbol);
  ASSERT_EQ(symbol->pins.Count(), 1);
  EXPECT_EQ(symbol->pins[0], pin);
  EXPECT_STREQ(pin->GetNumber(1), "5");
  EXPECT_EQ(symbol->graphics.Count(), 1);
}

// A symbol of three sections with a line and two pins, and a part with two pads.
struct Fixture {
  DProjectPic project{"", false};
  Fixture() {
    DSymbolPic* symbol = new DSymbolPic("S1", "");
    symbol->SetNumSection(3);
    symbol->origin = DPoint(-5, 7);
    symbol->originSet = 1;
    symbol->Insert(NewLine(100));
    symbol->Insert(NewPin(0, "A"));
    symbol->Insert(NewPin(100, "B"));
    // Pin A gets "1", nothing, "13" and pin B nothing, "7", nothing. The gaps make sure that empty
    // numbers keep their place in the file and do not shift the later ones.
    symbol->pins[0]->numbers[0] = "1";
    symbol->pins[0]->numbers[2] = "13";
    symbol->pins[1]->numbers[1] = "7";
    symbol->ident.prefix = "DD";
    symbol->ident.textProp = Text(0, 0, 50, 4);
    project.Insert(symbol);
    DPrtPic* part = new DPrtPic("P1", "");
    part->reserved = 3;
    part->Insert(NewPad(0, "1"));
    part->Insert(NewPad(250, "2"));
    // The first pad keeps the -1 from NewPad and the second gets a single bit, so the file shows
    // both a full and a partial set of sides.
    part->pins[1]->padProp.flags = 1;
    project.Insert(part);
  }
};

kovtest::TextRecord Rec(int x, int y, int height, int layer) {
  kovtest::TextRecord r;
  r.x = x, r.y = y, r.height = height, r.layer = static_cast<int16_t>(layer);
  return r;
}

// Builds by hand the file that Fixture should save, from the byte helpers of kovtest and not
// through the documents' own Write. A mistake shared by writing and reading would pass a mere
// round trip but not this comparison.
kovtest::ProjectFile11 Expected() {
  using namespace kovtest;
  // The property bytes are followed by eight zero bytes for the start point (0, 0), then by the
  // end point (100, 0) that NewLine(100) gives.
  Bytes line = Join({primtest::LineBytes(5, 0, 8), Bytes(8, 0)});
  Put32(line, 100);
  Put32(line, 0);
  std::vector<Bytes> pins;
  const char* numbers[2][3] = {{"1", "", "13"}, {"", "7", ""}};
  for (int i = 0; i < 2; ++i) {
    SymPinRecord p;
    p.x = i * 100, p.layer = 1, p.type = 1;
    p.number = Rec(i * 100, -10, 40, 2);
    p.name = Rec(i * 100, 40, 40, 3);
    p.pinName = i ? "B" : "A";
    p.numbers = {numbers[i][0], numbers[i][1], numbers[i][2]};
    pins.push_back(Owned(otSymPin, -1, SymPin11(p)));
  }
  std::vector<Bytes> pads;
  for (int i = 0; i < 2; ++i) {
    PadRecord p;
    // The first pad has flags -1 in memory but is stored with 7, the lowest three bits; the second
    // is stored with its 1 unchanged.
    p.x = i * 250, p.layer = 1, p.type = 2, p.sides = i ? 1 : 7;
    p.number = Rec(i * 250, 30, 20, 2);
    p.name = Rec(i * 250, -30, 20, 3);
    p.text = i ? "2" : "1";
    pads.push_back(Owned(otPrtPin, -1, Pad11(p)));
  }
  ProjectFile11 file;
  file.lists[listSymbols] = {Owned(
      otSymbol, 1,
      Symbol11(GraphTop11("S1", 0, 0, -5, 7, 1), 3, {Owned(otLine, -1, line)}, pins, Ident11(Rec(0, 0, 50, 4), "DD")))};
  file.lists[listParts] = {Owned(otPrt, 2, Prt11(GraphTop11("P1"), 3, {}, pads))};
  return file;
}

TEST_F(Library, ProjectSavesTheStoredFormsAndReloadsEqual) {
  Fixture f;
  Bytes saved = SaveOf(f.project);
  EXPECT_EQ(Hex(saved), Hex(Expected().Build()));

  DProjectPic loaded("", false);
  LoadInto(loaded, saved);
  ASSERT_EQ(loaded.symbols.Count(), 1);
  DSymbolPic* symbol = loaded.symbols[0];
  EXPECT_EQ(symbol->sectionCount, 3);
  ASSERT_EQ(symbol->pins.Count(), 2);
  EXPECT_STREQ(symbol->pins[0]->GetNumber(2), "13");
  EXPECT_EQ(symbol->pins[1]->owner, symbol);
  EXPECT_EQ(symbol->graphics.Count(), 1);
  EXPECT_STREQ(symbol->ident.prefix.Text(), "DD");
  ASSERT_EQ(loaded.parts.Count(), 1);
  EXPECT_EQ(loaded.parts[0]->reserved, 3);
  ASSERT_EQ(loaded.parts[0]->pins.Count(), 2);
  EXPECT_EQ(loaded.parts[0]->pins[1]->padProp.flags, 1);

  Bytes again = SaveOf(loaded);
  // The sizes must agree before the bytes are patched, or the loop below could write past the end
  // of the shorter buffer.
  ASSERT_EQ(again.size(), saved.size());
  // Only the save counter moves.
  for (int i = 4; i < 8; ++i) again[i] = saved[i];
  EXPECT_EQ(Hex(again), Hex(saved));
}

TEST_F(Library, Version10DocumentsConvert) {
  using namespace kovtest;
  ProjectFile10 file;
  file.layers = DefaultLayers();
  Bytes line10;
  for (int32_t v : {0, 0, 4, 0, 1, 0, 8}) Put32(line10, v);
  Bytes pin = SymPin10(4, -2, 1, 2, Text10(4, 2, 2, 2, 0), Text10(4, -4, 2, 3, 0), "A", {"1", "2"});
  file.lists[listSymbols] = {Owned10(
      12, Symbol10("S1", 2, 3, 2, {Owned10(1, line10)}, {Owned10(6, pin)}, Ident10(Text10(1, 1, 2, 4, 0), "DD")))};
  Bytes pad = Pad10(1, 0, 0, 3, Text10(0, 1, 1, 2, 0), Text10(0, -1, 1, 3, 0), "1");
  file.lists[listParts] = {
      Owned10(16, Prt10("P1", -1, 1, {}, {Owned10(15, pad)}, Ident10(Text10(0, 0, 0, 4, 0)), "Корпус=DIP"))};
  DProjectPic project("", false);
  LoadInto(project, file.Build());
  ASSERT_EQ(project.symbols.Count(), 1);
  DSymbolPic* symbol = project.symbols[0];
  // Version 10 coordinates are multiplied by 25 on loading: the origin (2, 3) becomes (50, 75),
  // the pin at (4, -2) moves to (100, -50), and the part's (-1, 1) gives (-25, 25).
  EXPECT_EQ(symbol->origin, DPoint(50, 75));
  EXPECT_EQ(symbol->originSet, 1);
  EXPECT_EQ(symbol->pinned, 1);
  EXPECT_EQ(symbol->sectionCount, 2);
  ASSERT_EQ(symbol->graphics.Count(), 1);
  ASSERT_EQ(symbol->pins.Count(), 1);
  EXPECT_EQ(symbol->pins[0]->point, DPoint(100, -50));
  EXPECT_STREQ(symbol->pins[0]->GetNumber(1), "2");
  EXPECT_STREQ(symbol->ident.prefix.Text(), "DD");
  ASSERT_EQ(project.parts.Count(), 1);
  DPrtPic* part = project.parts[0];
  EXPECT_EQ(part->origin, DPoint(-25, 25));
  EXPECT_EQ(part->pinned, 1);
  EXPECT_STREQ(part->param.Text(), "Корпус=DIP");
  ASSERT_EQ(part->pins.Count(), 1);
  EXPECT_EQ(part->pins[0]->padProp.pad, 3);
  EXPECT_EQ(part->pins[0]->padProp.flags, 7);
}

TEST_F(Library, DamagedSectionCountsFailTheLoad) {
  using namespace kovtest;
  // The three counts are one below the range, one above it and the largest 32-bit value. Each has
  // to be refused before pins or sections are sized by it.
  for (int32_t sections : {-1, DPrtImpPic::maxSections + 1, 0x7fffffff}) {
    ProjectFile11 file;
    file.lists[listSymbols] = {Owned(otSymbol, 1, Symbol11(GraphTop11("S1"), sections))};
    DProjectPic project("", false);
    EXPECT_NERROR_AS(NCommon::ReadFileError, LoadInto(project, file.Build()), 0,
                     "DSymbolPic::Read: неверное число секций");
    // A failed load must not leave a half-read symbol in the project.
    EXPECT_EQ(project.symbols.Count(), 0);
  }
}

// Sections take no bytes: a symbol of many sections and nothing else, last in
// its file, saves and loads again.
TEST_F(Library, ManySectionsAtTheEndOfASmallFileLoadAgain) {
  DProjectPic project("", false);
  auto* symbol = new DSymbolPic("S1", "");
  project.Insert(symbol);
  symbol->SetNumSection(5000);
  kovtest::Bytes saved = modeltest::SaveOf(project);
  // Guards the point of the test: the file must hold fewer bytes than the symbol has sections. A
  // reader that limits the count by the bytes left in the file would then wrongly refuse this one.
  ASSERT_LT(saved.size(), 5000u);
  DProjectPic again("", false);
  LoadInto(again, saved);
  ASSERT_EQ(again.symbols.Count(), 1);
  EXPECT_EQ(again.symbols[0]->sectionCount, 5000);
  EXPECT_NERROR(symbol->SetNumSection(DPrtImpPic::maxSections + 1), 0,
                "DSymbolPic::SetNumSection: слишком много секций");
  // The refused count must not be stored, so the earlier 5000 is still there.
  EXPECT_EQ(symbol->sectionCount, 5000);
}

}  // namespace
