// Free texts and designator prefixes: records, rectangles, hits, transforms and
// journal states.
#include <gtest/gtest.h>

#include <memory>

#include "KovObj.h"
#include "dlayermanager.h"
#include "kovtest.h"
#include "primitivetest.h"
#include "recordingcontext.h"

namespace {

using kovtest::Bytes;
using kovtest::Hex;
using kovtest::PutInt;
using primtest::ReadBody;
using primtest::Written;

// Checks free texts and designator prefixes by their rectangles, stored bytes, drawing calls and
// undo results. Both kinds carry a text property block and a rectangle derived from it, which must
// follow each change of text, height, alignment or position, because hit tests depend on it. A
// designator differs in that its text is cut to two characters and a new one sits at the origin.
// Property edits go through a block that is cleared first, so fields left unset keep their old
// values.
class Texts : public primtest::LayerFixture {};

// Height 80 (characters 60 wide), layer 1, font 1, alignments 0 at (100, 200):
// the rectangle lies right of and below the anchor.
DTextProp Prop() {
  DTextProp p;
  p.position = DPoint(100, 200);
  p.height = 80;
  p.layer = 1;
  p.font = 1;
  return p;
}

// Copies the object's memory as it stands, so the expected record relies on the property block
// being laid out in memory just as it is stored.
Bytes Raw(const void* p, int n) {
  const uint8_t* b = static_cast<const uint8_t*>(p);
  return Bytes(b, b + n);
}

TEST_F(Texts, RectangleFollowsTextAndProperties) {
  DTextProp p = Prop();
  DTextPic t("AB'", p);
  // The final apostrophe is not measured.
  EXPECT_EQ(t.GetOverRect(), DRect(100, 120, 220, 200));
  NCommon::NString text("ABCD");
  DTextProp change;
  change.Clear();
  change.height = 40;
  change.position = DPoint(9, 9);  // never taken by SetText
  t.SetText(0, text, change);
  EXPECT_EQ(t.textProp.position, DPoint(100, 200));
  // Height 40 halves the character width to 30, so four characters again span 120.
  EXPECT_EQ(t.GetOverRect(), DRect(100, 160, 220, 200));
  DProp bundle;
  bundle.Clear();
  bundle.textProp.hAlign = DTextProp::alignRight;
  t.SetPProp(bundle);
  // Right alignment puts the text left of the anchor: 100 - 120 = -20.
  EXPECT_EQ(t.GetOverRect(), DRect(-20, 160, 100, 200));
  DProp got;
  got.Clear();
  t.GetPProp(got);
  EXPECT_EQ(got.textProp.height, 40);
  EXPECT_EQ(int(got.textProp.hAlign), DTextProp::alignRight);
}

TEST_F(Texts, HitsMovesAndRotation) {
  DTextProp p = Prop();
  DTextPic t("AB", p);
  DSelectorPic set;
  EXPECT_EQ(t.BehindCursor(DPoint(99, 200)), 0);
  // Edges belong to the text: this corner is a hit, while one unit outside, at x = 99 or y = 201,
  // is a miss.
  EXPECT_EQ(t.BehindCursor(DPoint(220, 120)), 1);
  EXPECT_EQ(t.BehindCursor(DPoint(220, 201)), 0);
  t.SelectByPoint(DPoint(100, 200), set);
  EXPECT_EQ(t.selector, &set);
  EXPECT_EQ(t.BehindCursor(DPoint(150, 150)), 2);
  NCommon::NString text;
  DTextProp prop;
  EXPECT_TRUE(t.BehindText(DPoint(150, 150), text, prop));
  EXPECT_EQ(text, "AB");
  EXPECT_EQ(prop.position, DPoint(100, 200));
  EXPECT_EQ(prop.height, 80);
  EXPECT_FALSE(t.BehindText(DPoint(0, 0), text, prop));

  t.Move(DPoint(10, -10));
  EXPECT_EQ(t.textProp.position, DPoint(110, 190));
  EXPECT_EQ(t.GetOverRect(), DRect(110, 110, 230, 190));
  t.Rotate(DPoint(110, 190), DAngle(90000));
  EXPECT_EQ(t.textProp.position, DPoint(110, 190));
  EXPECT_EQ(t.textProp.angle, DAngle(90000));
  // The quarter turn swaps the sides: 120 by 80 becomes 80 wide and 120 high, now rising from the
  // anchor.
  EXPECT_EQ(t.GetOverRect(), DRect(110, 190, 190, 310));
  t.Mirror(DPoint(0, 0), DPoint(0, 1));
  // The mirror line is the y axis, so x changes sign while y and the angle stay.
  EXPECT_EQ(t.textProp.position, DPoint(-110, 190));
  EXPECT_EQ(t.textProp.angle, DAngle(90000));

  DTextPic r("AB", p);
  // The rectangle covers only the left part of the text, which is enough to select it.
  r.SelectByRect(DRect(0, 0, 150, 250), set);
  EXPECT_EQ(r.selector, &set);
}

TEST_F(Texts, InactiveLayerAndTables) {
  DLayerManager::man.GetLayer(1)->state = DLayer::shown;
  DTextProp p = Prop();
  DTextPic t("AB", p);
  DSelectorPic set;
  t.SelectByPoint(DPoint(150, 150), set);
  t.SelectByRect(DRect(0, 0, 1000, 1000), set);
  EXPECT_EQ(t.selector, nullptr);
  EXPECT_EQ(t.BehindCursor(DPoint(150, 150)), 0);
  EXPECT_FALSE(t.CanDelLayer(1));
  EXPECT_TRUE(t.CanDelLayer(0));
  EXPECT_FALSE(t.CanDelFont(1));
  EXPECT_TRUE(t.CanDelFont(0));
}

TEST_F(Texts, DrawsTheTextWithItsProperties) {
  DTextProp p = Prop();
  DTextPic t("X'Y", p);
  DIdentPic id("DD", p);
  kovtest::RecordingContext c;
  t.Draw(c);
  id.Draw(c);
  id.DrawAsRect(c);
  ASSERT_EQ(c.calls.size(), 3u);
  EXPECT_EQ(c.calls[0].op, "DrawText");
  EXPECT_EQ(c.calls[0].text, "X'Y");
  EXPECT_FALSE(c.calls[0].flag);
  EXPECT_EQ(c.calls[0].textProp.position, DPoint(100, 200));
  EXPECT_EQ(c.calls[1].text, "DD");
  // The properties passed in say (100, 200), but the designator drops that position and is drawn
  // at the origin.
  EXPECT_EQ(c.calls[1].textProp.position, DPoint(0, 0));
  EXPECT_EQ(c.calls[2].op, "DrawRect");
  EXPECT_EQ(c.calls[2].points, (std::vector<DPoint>{DPoint(0, -80), DPoint(120, 0)}));
  EXPECT_EQ(c.calls[2].style, 1);
  EXPECT_EQ(c.calls[2].width, 0);
  EXPECT_EQ(c.calls[2].layer, 1);
}

TEST_F(Texts, Version11Records) {
  DTextProp p = Prop();
  DTextPic t("Hi", p);
  // A version 11 text is the 21-byte property block, the length as an int, the characters and a
  // closing zero that the length does not count.
  Bytes want = Raw(&t.textProp, 21);
  PutInt(want, 2);
  want.insert(want.end(), {'H', 'i', 0});
  EXPECT_EQ(Hex(Written(t)), Hex(want));
  auto back = ReadBody<DTextPic>(want, 11);
  EXPECT_EQ(back->text, "Hi");
  EXPECT_EQ(back->GetOverRect(), t.GetOverRect());

  DIdentPic id("VDX", p);
  EXPECT_EQ(id.prefix, "VD");
  Bytes b = Written(id);
  // 21 bytes of properties, 3 for the prefix with its zero and 16 for the four rectangle ints make
  // 40.
  ASSERT_EQ(b.size(), 40u);
  EXPECT_EQ(Hex(Bytes(b.begin() + 21, b.begin() + 24)), Hex(Bytes{'V', 'D', 0}));
  Bytes rect;
  for (int32_t v : {0, -80, 120, 0}) PutInt(rect, v);
  EXPECT_EQ(Hex(Bytes(b.begin() + 24, b.end())), Hex(rect));
  auto idBack = ReadBody<DIdentPic>(b, 11);
  EXPECT_EQ(Hex(Written(*idBack)), Hex(b));

  DTextPic empty(nullptr);
  // An empty text stores the block and a zero length, 21 + 4 bytes, with no closing zero.
  EXPECT_EQ(Written(empty).size(), 25u);
}

Bytes Old(int32_t turns, int32_t height, int32_t layer) {
  Bytes b;
  for (int32_t v : {4, 8, height, layer, turns, 1, 0, 1}) PutInt(b, v);
  return b;
}

TEST_F(Texts, Version10Records) {
  Bytes b = Old(3, 2, 1);
  PutInt(b, 2);
  b.push_back('O');
  b.push_back('K');
  b.push_back(0x55);  // the next record
  int left = -1;
  auto t = ReadBody<DTextPic>(b, 10, &left);
  // Version 10 has no zero after the characters, so the read must leave the next record's byte
  // untouched.
  EXPECT_EQ(left, 1);
  EXPECT_EQ(t->text, "OK");
  EXPECT_EQ(t->textProp.position, DPoint(100, 200));
  EXPECT_EQ(t->textProp.height, 50);
  EXPECT_EQ(t->textProp.layer, 1);
  EXPECT_EQ(t->textProp.angle, DAngle(270000));
  EXPECT_EQ(int(t->textProp.hAlign), 1);
  EXPECT_EQ(int(t->textProp.mirror), 1);
  EXPECT_EQ(t->textProp.font, 0);
  DRect want;
  t->textProp.CalcOverRect("OK", &want, true);
  EXPECT_EQ(t->GetOverRect(), want);

  Bytes e = Old(5, -1, -2);
  PutInt(e, 0);
  e.push_back(0x55);
  auto none = ReadBody<DTextPic>(e, 10, &left);
  EXPECT_EQ(left, 1);
  EXPECT_EQ(none->text, "");
  // Five quarter turns wrap to one, and the negative height and layer both become 0.
  EXPECT_EQ(none->textProp.angle, DAngle(90000));
  EXPECT_EQ(none->textProp.height, 0);
  EXPECT_EQ(none->textProp.layer, 0);

  Bytes id = Old(0, 4, 2);
  id.insert(id.end(), {'A', 'B', 'C'});
  auto ident = ReadBody<DIdentPic>(id, 10, &left);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(ident->prefix, "AB");
  // Height 4 scales to 100, so characters are 75 wide and "AB" spans 150. Alignment 1 centres it
  // on x = 100, giving 25 to 175. Unlike a newly built designator, this one keeps its stored
  // position.
  EXPECT_EQ(ident->GetOverRect(), DRect(25, 100, 175, 200));

  // A length beyond the record fails cleanly.
  Bytes bad = Old(0, 1, 1);
  // The length claims 1000 characters but none follow; the negative length below must be refused
  // too.
  PutInt(bad, 1000);
  EXPECT_THROW(ReadBody<DTextPic>(bad, 10), NCommon::NError);
  Bytes neg = Old(0, 1, 1);
  PutInt(neg, -5);
  EXPECT_THROW(ReadBody<DTextPic>(neg, 10), NCommon::NError);
}

TEST_F(Texts, JournalRestoresTextAndRectangle) {
  DProjectPic project("test", true);
  auto* sheet = new DSheetPic(nullptr);
  project.Insert(sheet);
  DTextProp p = Prop();
  auto* t = new DTextPic("", p);
  sheet->Insert(t);
  DSelectorPic set;
  project.undo->BeginAction();
  t->SaveState();
  t->Move(DPoint(1000, 0));
  NCommon::NString text("Longer");
  DTextProp keep;
  keep.Clear();
  t->SetText(0, text, keep);
  project.undo->EndAction("move");
  t->SelectByPoint(DPoint(100, 200), set);
  // The old anchor no longer hits, so the rectangle has moved away with the text.
  EXPECT_EQ(t->selector, nullptr);
  project.undo->Undo();
  EXPECT_EQ(t->text, "");
  EXPECT_EQ(t->textProp.position, DPoint(100, 200));
  t->SelectByPoint(DPoint(100, 200), set);
  // The hit works again after Undo, so the rectangle is restored along with the text; an empty
  // text can still be picked at its anchor.
  EXPECT_EQ(t->selector, &set);

  // A designator lives in the record of its symbol or part, owned by it.
  DIdentPic ident("R", p);
  DIdentPic* id = &ident;
  // The designator is not inserted anywhere, so this link is what ties it to the project and its
  // journal.
  id->owner = sheet;
  Bytes before = Written(*id);
  project.undo->BeginAction();
  id->SaveState();
  id->Rotate(DPoint(0, 0), DAngle(180000));
  NCommon::NString c("C");
  id->SetText(0, c, keep);
  project.undo->EndAction("turn");
  // Without a real change in the bytes, the comparison after Undo would prove nothing.
  EXPECT_NE(Hex(Written(*id)), Hex(before));
  project.undo->Undo();
  EXPECT_EQ(Hex(Written(*id)), Hex(before));
}

TEST_F(Texts, CopiesAndDesignators) {
  DTextProp p = Prop();
  DTextPic t("copy me", p);
  std::unique_ptr<DBasePic> c(t.Copy());
  ASSERT_EQ(c->GetObjType(), otText);
  EXPECT_EQ(Hex(Written(*c)), Hex(Written(t)));
  EXPECT_EQ(c->owner, nullptr);
  DTextPic u(nullptr);
  u = t;
  EXPECT_EQ(Hex(Written(u)), Hex(Written(t)));
  EXPECT_EQ(u.GetOverRect(), t.GetOverRect());

  DIdentPic id("U", p);
  EXPECT_EQ(id.Copy(), nullptr);
  NCommon::NString three("XYZ");
  DTextProp same;
  same.Clear();
  id.SetText(0, three, same);
  EXPECT_EQ(id.prefix, "XY");
  EXPECT_EQ(id.GetOverRect(), DRect(0, -80, 120, 0));
  DIdentPic other(nullptr);
  other = id;
  EXPECT_EQ(Hex(Written(other)), Hex(Written(id)));
  // Destroy only leaves the selection.
  DSelectorPic set;
  id.Select(set);
  // The designator is a local variable here, so Destroy must not free it.
  id.Destroy();
  EXPECT_EQ(id.selector, nullptr);
  EXPECT_EQ(set.Count(), 0);
}

}  // namespace
