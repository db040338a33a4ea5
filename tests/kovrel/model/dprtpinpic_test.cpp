// Part pads: stored forms of both versions, selection of the pad point, number
// and name place, edits of the selected parts, drawing, snap and undo.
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

// Checks a part's pad, which joins three pieces on layers of their own: the pad point, the number
// text and the place for the name. The tests build it with MakePad and then select pieces through
// a DSelectorPic, because turns and property edits reach only the selected ones; GetClass tells
// which those are. Stored forms are compared as whole byte strings, drawing goes to a context that
// records its calls, and undo runs inside a small project.
class PrtPins : public primtest::LayerFixture {};

using libtest::Text;

// Pad at (20, 10) on layer 1, type 4; number "12" on layer 2 covers
// (10, 0)-(70, 40); the name place on layer 3 covers (-100, 0)-(-40, 40).
std::unique_ptr<DPrtPinPic> MakePad(const char* number = "12") {
  DPrtPinProp prop;
  prop.layer = 1;
  prop.pad = 4;
  prop.flags = -1;  // unset: the new pad keeps all sides
  DTextProp numberText = Text(10, 40, 40, 2), nameText = Text(-100, 40, 40, 3);
  return std::unique_ptr<DPrtPinPic>(new DPrtPinPic(DPoint(20, 10), prop, number, numberText, nameText));
}

TEST_F(PrtPins, WritesItsSixtyFiveBytesAndReadsThemBack) {
  auto pad = MakePad();
  EXPECT_EQ(pad->padProp.flags, 7);
  pad->padProp.flags = 2;
  pad->padSelected = 1;  // never stored
  kovtest::PadRecord r;
  r.x = 20, r.y = 10, r.layer = 1, r.type = 4, r.sides = 2;
  r.number.x = 10, r.number.y = 40, r.number.height = 40, r.number.layer = 2;
  r.name.x = -100, r.name.y = 40, r.name.height = 40, r.name.layer = 3;
  r.text = "12";
  Bytes want = kovtest::Pad11(r);
  ASSERT_EQ(want.size(), 65u);
  EXPECT_EQ(Hex(Written(*pad)), Hex(want));
  // Starts at -1, so a 0 afterwards shows that ReadBody really reported no bytes left over.
  int left = -1;
  auto back = ReadBody<DPrtPinPic>(want, 11, &left);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(back->GetClass(), 0u);
  EXPECT_EQ(Hex(Written(*back)), Hex(want));
}

TEST_F(PrtPins, Version10PadIsScaledWithFontZeroAndAllSides) {
  using kovtest::Text10;
  // Old lengths grow by 25: the pad's 4 and -2 become 100 and -50, the number's 1, 1 becomes (25,
  // 25) and its height 2 becomes 50. The turn of 3 becomes 270000, three quarter turns in
  // thousandths of a degree, and layer -1 is read as 0.
  Bytes body = kovtest::Pad10(-1, 4, -2, 9, Text10(1, 1, 2, 2, 3, 1, 0, 0), Text10(0, 0, 2, -1, 0), "A7");
  ASSERT_EQ(body.size(), 88u);
  int left = -1;
  auto pad = ReadBody<DPrtPinPic>(body, 10, &left);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(pad->position, DPoint(100, -50));
  EXPECT_EQ(pad->padProp.layer, 0);
  EXPECT_EQ(pad->padProp.pad, 9);
  EXPECT_EQ(pad->padProp.flags, 7);
  EXPECT_EQ(pad->numberProp.position, DPoint(25, 25));
  EXPECT_EQ(pad->numberProp.height, 50);
  EXPECT_EQ(pad->numberProp.angle, DAngle(270000));
  EXPECT_EQ(pad->numberProp.hAlign, 1);
  EXPECT_EQ(pad->numberProp.font, 0);
  EXPECT_EQ(pad->nameProp.font, 0);
  EXPECT_STREQ(pad->number.Text(), "A7");
}

TEST_F(PrtPins, PointSelectionPrefersThePadAndNeverReaimsASelectedPad) {
  DSelectorPic set(false);
  auto pad = MakePad();
  // The pad point lies inside the number text as well.
  pad->SelectByPoint(DPoint(20, 10), set);
  EXPECT_EQ(pad->GetClass(), unsigned(ocPrtPin));
  // This point hits only the number text, but the pad is already selected, so the second click
  // must not switch pieces.
  pad->SelectByPoint(DPoint(60, 30), set);
  EXPECT_EQ(pad->GetClass(), unsigned(ocPrtPin));
  // The answer is 1 over a piece that is not selected, here the number, and 2 over the selected
  // pad point.
  EXPECT_EQ(pad->BehindCursor(DPoint(60, 30)), 1);
  EXPECT_EQ(pad->BehindCursor(DPoint(20, 10)), 2);

  auto other = MakePad();
  other->SelectByPoint(DPoint(-50, 20), set);
  EXPECT_EQ(other->GetClass(), unsigned(ocPrtPinName));
  auto none = MakePad();
  // With no piece selected a move has nothing to act on, so the pad stays at (20, 10).
  none->Move(DPoint(5, 5));
  EXPECT_EQ(none->GetClass(), 0u);
  EXPECT_EQ(none->position, DPoint(20, 10));
}

TEST_F(PrtPins, RectangleSelectsSeveralParts) {
  DSelectorPic set(false);
  auto pad = MakePad();
  // Takes in the pad point and cuts through both texts, which need not lie wholly inside.
  pad->SelectByRect(DRect(-60, 5, 25, 15), set);
  EXPECT_EQ(pad->GetClass(), unsigned(ocPrtPin | ocPrtPinNum | ocPrtPinName));
  auto texts = MakePad();
  // Between y 30 and 35 both texts are still crossed, but the pad point at y 10 is missed.
  texts->SelectByRect(DRect(-60, 30, 60, 35), set);
  EXPECT_EQ(texts->GetClass(), unsigned(ocPrtPinNum | ocPrtPinName));
  auto enclosed = MakePad();
  enclosed->SelectByRect(DRect(-1000, -1000, 1000, 1000), set);
  EXPECT_EQ(enclosed->GetClass(), unsigned(ocPrtPin | ocPrtPinNum | ocPrtPinName));
  // Each piece has its own layer, so all three are changed; a layer that is merely shown offers
  // nothing to select or to find under the cursor.
  for (int layer : {1, 2, 3}) DLayerManager::man.GetLayer(layer)->state = DLayer::shown;
  auto hidden = MakePad();
  hidden->SelectByRect(DRect(-1000, -1000, 1000, 1000), set);
  EXPECT_EQ(hidden->GetClass(), 0u);
  EXPECT_EQ(hidden->BehindCursor(DPoint(20, 10)), 0);
}

TEST_F(PrtPins, EditsActOnTheSelectedPartsOnly) {
  DSelectorPic set(false);
  auto pad = MakePad();
  // Picks the name place alone, so the half turn about the origin takes (-100, 40) to (100, -40)
  // and nothing else turns.
  pad->SelectByPoint(DPoint(-50, 20), set);
  pad->Rotate(DPoint(0, 0), DAngle(180000));
  EXPECT_EQ(pad->position, DPoint(20, 10));
  EXPECT_EQ(pad->nameProp.position, DPoint(100, -40));
  EXPECT_EQ(pad->nameProp.angle, DAngle(180000));
  EXPECT_EQ(pad->numberProp.angle, DAngle(0));
  DProp bundle;
  bundle.pinNameProp.layer = 5;
  bundle.pinNumberProp.layer = 6;
  bundle.prtPinProp.pad = 8;
  pad->SetPProp(bundle);
  EXPECT_EQ(pad->nameProp.layer, 5);
  EXPECT_EQ(pad->numberProp.layer, 2);
  EXPECT_EQ(pad->padProp.pad, 4);
  // Selects all three pieces so that GetPProp can report each of them.
  pad->Select(set);
  DProp got;
  got.Clear();
  pad->GetPProp(got);
  EXPECT_EQ(got.prtPinProp.pad, 4);
  EXPECT_EQ(got.pinNameProp.layer, 5);
  EXPECT_EQ(got.pinNumberProp.layer, 2);
}

TEST_F(PrtPins, BehindTextAndSetTextUseTheNumber) {
  auto pad = MakePad();
  NCommon::NString text;
  DTextProp prop;
  EXPECT_TRUE(pad->BehindText(DPoint(60, 30), text, prop));
  EXPECT_STREQ(text.Text(), "12");
  EXPECT_EQ(prop.position, DPoint(10, 40));
  EXPECT_FALSE(pad->BehindText(DPoint(-50, 20), text, prop));
  NCommon::NString longer("ABCDEFGHIJ");
  DTextProp change;
  // Clear leaves the fields unset, so SetText takes over only the height and the number keeps its
  // position.
  change.Clear();
  change.height = 60;
  pad->SetText(0, longer, change);
  // The number holds seven characters, so the last three of the ten are cut off.
  EXPECT_STREQ(pad->number.Text(), "ABCDEFG");
  EXPECT_EQ(pad->numberProp.height, 60);
  EXPECT_EQ(pad->numberProp.position, DPoint(10, 40));
}

TEST_F(PrtPins, NextCopyCountsTheLastDigits) {
  struct {
    const char* from;
    const char* to;
  } cases[] = {{"A9", "A10"}, {"12B", "13B"}, {"GND", "GND"}, {"X999999", "X100000"}};
  for (auto& c : cases) {
    auto pad = MakePad(c.from);
    // The last run of digits counts up even when letters follow it. X999999 would become X1000000,
    // which is eight characters, and the cut to seven leaves X100000.
    std::unique_ptr<DPrtPinPic> next(static_cast<DPrtPinPic*>(pad->NextCopy()));
    EXPECT_STREQ(next->number.Text(), c.to);
    EXPECT_EQ(next->padProp.pad, 4);
  }
}

TEST_F(PrtPins, DrawsInThePartWindowAndInAPlacement) {
  auto pad = MakePad();
  kovtest::RecordingContext own;
  pad->Draw(own);
  ASSERT_EQ(own.calls.size(), 3u);
  EXPECT_EQ(own.calls[0].op, "DrawPadPoint");
  EXPECT_EQ(own.calls[1].text, "12");
  EXPECT_EQ(own.calls[2].op, "DrawRect");
  EXPECT_EQ(own.calls[2].points[0], DPoint(-100, 0));
  EXPECT_EQ(own.calls[2].layer, 3);
  kovtest::RecordingContext placed;
  pad->Draw(placed, false, "VCC");
  ASSERT_EQ(placed.calls.size(), 2u);
  EXPECT_EQ(placed.calls[1].text, "VCC");
  // Union of the number's box and the name place; the pad point lies inside it.
  EXPECT_EQ(pad->GetOverRect(), DRect(-100, 0, 70, 40));
  DSnapInfo snap;
  snap.mask = DSnapInfo::spPin;
  EXPECT_TRUE(pad->SnapPoint(snap));
  EXPECT_EQ(snap.kind, 0x2000);
}

TEST_F(PrtPins, UndoBringsBackTheBody) {
  DProjectPic project("u", true);
  DPrtPic* part = new DPrtPic("P", "");
  project.Insert(part);
  // The part takes the pad over, so it must be released; otherwise the temporary pointer would
  // delete it at the end of this statement.
  DPrtPinPic* pad = MakePad().release();
  part->Insert(pad);
  project.undo->BeginAction();
  // The state has to be saved inside the action and before the first change, since this is what
  // Undo restores.
  pad->SaveState();
  pad->number = "99";
  pad->padProp.pad = 1;
  project.undo->EndAction("edit");
  project.undo->Undo();
  EXPECT_STREQ(pad->number.Text(), "12");
  EXPECT_EQ(pad->padProp.pad, 4);
}

}  // namespace
