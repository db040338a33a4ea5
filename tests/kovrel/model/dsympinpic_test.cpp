// Symbol pins: stored forms of both versions, numbers per section, selection of
// their three parts, edits of the selected parts, drawing, snap and undo.
#include <gtest/gtest.h>

#include <memory>

#include "KovObj.h"
#include "kovtest.h"
#include "librarytest.h"
#include "primitivetest.h"
#include "projectwriter.h"
#include "recordingcontext.h"

namespace {

using kovtest::Bytes;
using kovtest::Hex;
using primtest::ReadBody;
using primtest::Written;

// Checks a symbol pin through its stored bytes, its selection state and the calls it makes on a
// recording context. A pin has three parts, the mark, the name and the number place, each on its
// own layer and selected separately; GetClass reports the selected parts as a bit mask, and moves,
// rotations and property edits reach only those parts. Most tests start from MakePin, whose
// coordinates fix which points hit which part. Numbers form an array with one entry per section,
// which must be sized before entries are written. Layers come from the global layer manager, so
// changing a layer's state there decides whether a part can be hit.
class SymPins : public primtest::LayerFixture {};

using libtest::Text;

// Mark at (20, 10) on layer 1; name "A1" on layer 3 covers (10, 0)-(70, 40);
// the number place on layer 2 covers (-100, 0)-(-40, 40).
std::unique_ptr<DSymPinPic> MakePin(const char* name = "A1") {
  DSymPinProp prop;
  prop.layer = 1;
  prop.type = 3;
  // Height 40 makes a character 30 wide, so "A1" spans 60, from x = 10 to 70. The number place is
  // also 60 wide, from -100 to -40, even while the pin has no numbers.
  DTextProp nameText = Text(10, 40, 40, 3), numberText = Text(-100, 40, 40, 2);
  return std::unique_ptr<DSymPinPic>(new DSymPinPic(DPoint(20, 10), prop, name, nameText, numberText));
}

void SetLayerState(int layer, int state) { DLayerManager::man.GetLayer(layer)->state = static_cast<uint8_t>(state); }

TEST_F(SymPins, WritesTheBlockThenTheNumbersAndReadsThemBack) {
  auto pin = MakePin("CLK");
  pin->Resize(2);
  pin->numbers[0] = "1";
  pin->numbers[1] = "12";
  pin->nameProp.font = 1;
  pin->nameProp.hAlign = DTextProp::alignRight;
  pin->markSelected = true;  // never stored
  kovtest::SymPinRecord r;
  r.x = 20, r.y = 10, r.layer = 1, r.type = 3;
  r.number.x = -100, r.number.y = 40, r.number.height = 40, r.number.layer = 2;
  r.name.x = 10, r.name.y = 40, r.name.height = 40, r.name.layer = 3, r.name.font = 1, r.name.align = 2;
  r.pinName = "CLK";
  r.numbers = {"1", "12"};
  Bytes want = kovtest::SymPin11(r);
  // Each number adds 8 bytes whatever its length, so "1" and "12" together add 16.
  ASSERT_EQ(want.size(), 69u + 16u);
  EXPECT_EQ(Hex(Written(*pin)), Hex(want));

  int left = -1;
  auto back = ReadBody<DSymPinPic>(want, 11, &left);
  // left is the count of bytes the read did not consume; zero proves that it stops exactly at the
  // end of the record.
  EXPECT_EQ(left, 0);
  // The pin was written with its mark selected, yet the one read back has no part selected.
  EXPECT_EQ(back->GetClass(), 0u);
  EXPECT_STREQ(back->GetNumber(1), "12");
  EXPECT_EQ(back->nameProp.hAlign, DTextProp::alignRight);
  EXPECT_EQ(Hex(Written(*back)), Hex(want));
}

// Version 10 units are multiplied by 25: the point (4, -2) becomes (100, -50) and the number
// height 3 becomes 75. Text angles are stored as quarter turns and wrap at four, so the 6 turns of
// the name give 180000, the same as 2 turns. Negative layers, -1 for the mark and -2 for the name,
// become layer 0.
TEST_F(SymPins, Version10PinIsScaledAndKeepsDefaultsForUnsetFields) {
  using kovtest::Text10;
  // Number text: turned once, right-aligned, middle, mirror 1; name text on an unset layer.
  Bytes body =
      kovtest::SymPin10(4, -2, -1, 5, Text10(1, 2, 3, 2, 1, 2, 1, 1), Text10(-1, 0, 4, -2, 6), "RST", {"7", "8", "9"});
  ASSERT_EQ(body.size(), 92u + 24u);
  int left = -1;
  auto pin = ReadBody<DSymPinPic>(body, 10, &left);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(pin->point, DPoint(100, -50));
  EXPECT_EQ(pin->pinProp.layer, 0);
  EXPECT_EQ(pin->pinProp.type, 5);
  EXPECT_EQ(pin->numberProp.position, DPoint(25, 50));
  EXPECT_EQ(pin->numberProp.height, 75);
  EXPECT_EQ(pin->numberProp.layer, 2);
  EXPECT_EQ(pin->numberProp.angle, DAngle(90000));
  EXPECT_EQ(pin->numberProp.hAlign, 2);
  EXPECT_EQ(pin->numberProp.vAlign, 1);
  EXPECT_EQ(pin->numberProp.font, 0);
  EXPECT_EQ(pin->nameProp.layer, 0);
  EXPECT_EQ(pin->nameProp.angle, DAngle(180000));
  EXPECT_STREQ(pin->name.Text(), "RST");
  ASSERT_EQ(pin->numberCount, 3);
  EXPECT_STREQ(pin->GetNumber(2), "9");
  EXPECT_EQ(pin->reserved, 0);
}

TEST_F(SymPins, NumberCountsBeyondTheFileFailTheRead) {
  kovtest::SymPinRecord r;
  r.numbers = {"1"};
  // The record holds one number, so a count of 2 already runs past its end. The largest int
  // matters because multiplying it by the 8 bytes of a number would overflow 32 bits.
  for (int32_t count : {-1, 2, 0x7fffffff}) {
    Bytes body = kovtest::SymPin11(r);
    Bytes bad = body;
    // The count is a little-endian int at offsets 61 to 64, and only these four bytes differ from
    // a valid record.
    bad[61] = static_cast<uint8_t>(count);
    bad[62] = static_cast<uint8_t>(count >> 8);
    bad[63] = static_cast<uint8_t>(count >> 16);
    bad[64] = static_cast<uint8_t>(count >> 24);
    EXPECT_NERROR_AS(NCommon::ReadFileError, ReadBody<DSymPinPic>(bad, 11), 0,
                     "DSymPinPic::Read: неверное число номеров");
  }
}

TEST_F(SymPins, ResizeKeepsTheFirstNumbersAndRefusesNegativeSizes) {
  auto pin = MakePin();
  EXPECT_EQ(pin->Resize(2), 2);
  pin->numbers[0] = "1";
  pin->numbers[1] = "2";
  pin->Resize(3);
  EXPECT_STREQ(pin->GetNumber(1), "2");
  // Entries added by growing the array start as empty strings, while an index equal to the count
  // gives a null pointer.
  EXPECT_STREQ(pin->GetNumber(2), "");
  EXPECT_EQ(pin->GetNumber(3), nullptr);
  EXPECT_NERROR(pin->Resize(-1), 0, "DSymPinPic::Resize: отрицательный размер");
  // The refused call must leave both the count and the stored numbers as they were.
  EXPECT_EQ(pin->numberCount, 3);
  EXPECT_STREQ(pin->GetNumber(0), "1");
  EXPECT_EQ(pin->Resize(0), 0);
  // Size zero releases the array, so code that walks numbers must go by numberCount and not assume
  // a valid pointer.
  EXPECT_EQ(pin->numbers, nullptr);
}

TEST_F(SymPins, PointSelectionTakesEveryPartHitOnAFreshPin) {
  struct Case {
    DPoint p;
    unsigned cls;
  } cases[] = {
      {DPoint(20, 10), ocSymPin | ocSymPinName},  // the mark lies inside the name too
      {DPoint(60, 30), ocSymPinName},
      {DPoint(-50, 20), ocSymPinNum},
      {DPoint(0, 100), 0u},
  };
  // Selection adds up over calls, so each case needs a new pin and a new set.
  for (const Case& c : cases) {
    DSelectorPic set(false);
    auto pin = MakePin();
    // BehindCursor gives 0 for a miss, 1 for a hit on something not selected and 2 for a hit on a
    // selected part.
    EXPECT_EQ(pin->BehindCursor(c.p), c.cls ? 1 : 0);
    pin->SelectByPoint(c.p, set);
    EXPECT_EQ(pin->GetClass(), c.cls) << c.p.x;
    // The set counts pins, not parts: the first case selects both mark and name but adds one
    // entry.
    EXPECT_EQ(set.Count(), c.cls ? 1 : 0);
    if (c.cls) {
      EXPECT_EQ(pin->BehindCursor(c.p), 2);
    }
  }
}

TEST_F(SymPins, LaterHitsAddPartsAndRectanglesCrossTexts) {
  DSelectorPic set(false);
  auto pin = MakePin();
  pin->SelectByPoint(DPoint(-50, 20), set);
  pin->SelectByPoint(DPoint(60, 30), set);
  // The second click adds the name without dropping the number that the first one selected.
  EXPECT_EQ(pin->GetClass(), unsigned(ocSymPinNum | ocSymPinName));
  // The mark is not selected: the number is under the cursor but selected.
  EXPECT_EQ(pin->BehindCursor(DPoint(-50, 20)), 2);

  DSelectorPic other(false);
  auto fresh = MakePin();
  // A rectangle inside the name text meets none of its edges: only the mark.
  fresh->SelectByRect(DRect(15, 5, 25, 15), other);
  EXPECT_EQ(fresh->GetClass(), unsigned(ocSymPin));
  // This rectangle crosses the right edge of the name at x = 70, so the name joins the mark
  // selected before.
  fresh->SelectByRect(DRect(65, 5, 80, 15), other);
  EXPECT_EQ(fresh->GetClass(), unsigned(ocSymPin | ocSymPinName));
  auto far = MakePin();
  // It overlaps the number place in x but lies below it, with y from -10 to -5 against 0 to 40.
  far->SelectByRect(DRect(-45, -10, 0, -5), other);
  EXPECT_EQ(far->GetClass(), 0u);
  auto enclosed = MakePin();
  enclosed->SelectByRect(DRect(-1000, -1000, 1000, 1000), other);
  EXPECT_EQ(enclosed->GetClass(), unsigned(ocSymPin | ocSymPinName | ocSymPinNum));
  // Select takes no position and selects all three parts, even on a pin that the rectangle has
  // just missed.
  far->Select(other);
  EXPECT_EQ(far->GetClass(), unsigned(ocSymPin | ocSymPinName | ocSymPinNum));
}

TEST_F(SymPins, PartsOnInactiveLayersAreNeverHit) {
  // A layer in the shown state is not active, so its parts ignore clicks, rectangles, text lookup
  // and snapping alike.
  for (int layer : {1, 2, 3}) SetLayerState(layer, DLayer::shown);
  DSelectorPic set(false);
  auto pin = MakePin();
  for (DPoint p : {DPoint(20, 10), DPoint(60, 30), DPoint(-50, 20)}) {
    pin->SelectByPoint(p, set);
    EXPECT_EQ(pin->BehindCursor(p), 0);
  }
  pin->SelectByRect(DRect(-1000, -1000, 1000, 1000), set);
  EXPECT_EQ(set.Count(), 0);
  NCommon::NString text;
  DTextProp prop;
  EXPECT_FALSE(pin->BehindText(DPoint(60, 30), text, prop));
  DSnapInfo snap;
  snap.mask = DSnapInfo::spPin;
  EXPECT_FALSE(pin->SnapPoint(snap));
}

TEST_F(SymPins, EditsActOnTheSelectedPartsOnly) {
  DSelectorPic set(false);
  auto pin = MakePin();
  // With no part selected, Move changes nothing.
  pin->Move(DPoint(5, 5));
  EXPECT_EQ(pin->point, DPoint(20, 10));
  pin->SelectByPoint(DPoint(-50, 20), set);
  pin->Move(DPoint(5, 5));
  pin->Rotate(DPoint(0, 0), DAngle(90000));
  EXPECT_EQ(pin->point, DPoint(20, 10));
  EXPECT_EQ(pin->nameProp.position, DPoint(10, 40));
  // The move takes (-100, 40) to (-95, 45), and a quarter turn about the origin maps (x, y) to
  // (-y, x), giving (-45, -95).
  EXPECT_EQ(pin->numberProp.position, DPoint(-45, -95));
  EXPECT_EQ(pin->numberProp.angle, DAngle(90000));
  EXPECT_EQ(pin->nameProp.angle, DAngle(0));

  DProp bundle;
  bundle.pinNumberProp.height = 80;
  bundle.pinNameProp.height = 10;
  bundle.symPinProp.type = 9;
  // The bundle carries values for all three parts, but only the number's height is taken because
  // only the number is selected.
  pin->SetPProp(bundle);
  EXPECT_EQ(pin->numberProp.height, 80);
  EXPECT_EQ(pin->nameProp.height, 40);
  EXPECT_EQ(pin->pinProp.type, 3);
  DProp got;
  got.Clear();
  pin->GetPProp(got);
  EXPECT_EQ(got.pinNumberProp.height, 80);
  // Clear leaves -1 in the fields, and GetPProp fills in selected parts only, so -1 here means
  // that the name was not asked.
  EXPECT_EQ(got.pinNameProp.height, -1);
  EXPECT_EQ(got.symPinProp.type, -1);
}

// The last run of digits grows by one wherever it stands, so "A1B" gives "A2B"; a name without
// digits is kept. Section numbers and position are copied unchanged.
TEST_F(SymPins, NextCopyCountsTheLastDigits) {
  struct {
    const char* from;
    const char* to;
  } cases[] = {{"Q9", "Q10"}, {"CLK", "CLK"}, {"A1B", "A2B"}, {"D9999999", "D10000000"}};
  for (auto& c : cases) {
    auto pin = MakePin(c.from);
    pin->Resize(1);
    pin->numbers[0] = "5";
    std::unique_ptr<DSymPinPic> next(static_cast<DSymPinPic*>(pin->NextCopy()));
    // "D10000000" has nine characters, more than this string type holds, so the expected text is
    // cut to fit before it is compared.
    NCommon::NConstString<8> want(c.to);
    EXPECT_STREQ(next->name.Text(), want.Text()) << c.from;
    EXPECT_STREQ(next->GetNumber(0), "5");
    EXPECT_EQ(next->point, pin->point);
  }
}

TEST_F(SymPins, DrawsTheMarkTheNameAndTheNumberPlaceOrTheSectionNumber) {
  auto pin = MakePin();
  pin->Resize(2);
  pin->numbers[1] = "14";
  kovtest::RecordingContext own;
  pin->Draw(own);
  ASSERT_EQ(own.calls.size(), 3u);
  EXPECT_EQ(own.calls[0].op, "DrawCross");
  EXPECT_EQ(own.calls[0].points[0], DPoint(20, 10));
  EXPECT_EQ(own.calls[1].text, "A1");
  EXPECT_EQ(own.calls[2].op, "DrawRect");
  EXPECT_EQ(own.calls[2].points[0], DPoint(-100, 0));
  EXPECT_EQ(own.calls[2].points[1], DPoint(-40, 40));
  EXPECT_EQ(own.calls[2].style, 1);
  EXPECT_EQ(own.calls[2].layer, 2);

  kovtest::RecordingContext placed;
  // Both draws share one recorder. Index 1 finds "14" in numbers[1], while index 2 is past the two
  // entries and draws no number, so the two draws make three calls in all.
  pin->Draw(placed, true, 1);
  pin->Draw(placed, true, 2);
  ASSERT_EQ(placed.calls.size(), 3u);
  EXPECT_EQ(placed.calls[1].text, "14");
  EXPECT_EQ(placed.calls[2].text, "A1");
  // The bounds join the number place on the left with the name on the right and include the mark
  // between them.
  EXPECT_EQ(pin->GetOverRect(), DRect(-100, 0, 70, 40));
}

TEST_F(SymPins, SnapOffersThePinPointForPinRequestsOnly) {
  auto pin = MakePin();
  DSnapInfo snap;
  snap.mask = DSnapInfo::spCentre | DSnapInfo::spEnd;
  EXPECT_FALSE(pin->SnapPoint(snap));
  snap.mask = DSnapInfo::spPin;
  EXPECT_TRUE(pin->SnapPoint(snap));
  EXPECT_EQ(snap.found, DPoint(20, 10));
  EXPECT_EQ(snap.kind, 0x2000);
}

TEST_F(SymPins, UndoOfAPinEditBringsBackItsNumbersAndBlock) {
  DProjectPic project("u", true);
  DSymbolPic* symbol = new DSymbolPic("S", "");
  project.Insert(symbol);
  // The section count is set first because inserting the pin sizes its numbers to it; the writes
  // to numbers[0] and numbers[1] below rely on that.
  symbol->SetNumSection(2);
  DSymPinPic* pin = MakePin().release();
  symbol->Insert(pin);
  pin->numbers[0] = "1";
  pin->numbers[1] = "2";
  project.undo->BeginAction();
  // The state must be saved inside the action and before the first change, since Undo returns the
  // pin to what was saved here.
  pin->SaveState();
  pin->Resize(1);
  pin->numbers[0] = "X";
  pin->name = "B";
  pin->point = DPoint(0, 0);
  project.undo->EndAction("edit");
  project.undo->Undo();
  // Undo has to restore the array size as well as the texts, as the edit had shrunk it to one
  // entry.
  ASSERT_EQ(pin->numberCount, 2);
  EXPECT_STREQ(pin->GetNumber(0), "1");
  EXPECT_STREQ(pin->GetNumber(1), "2");
  EXPECT_STREQ(pin->name.Text(), "A1");
  EXPECT_EQ(pin->point, DPoint(20, 10));
}

TEST_F(SymPins, LayersAndFontsInUseCannotBeDeleted) {
  auto pin = MakePin();
  pin->numberProp.font = 1;
  // Each of these layers is used by just one part, so one use is enough to block deletion.
  for (int layer : {1, 2, 3}) EXPECT_FALSE(pin->CanDelLayer(layer));
  EXPECT_TRUE(pin->CanDelLayer(4));
  EXPECT_FALSE(pin->CanDelFont(0));
  EXPECT_FALSE(pin->CanDelFont(1));
  EXPECT_TRUE(pin->CanDelFont(2));
}

}  // namespace
