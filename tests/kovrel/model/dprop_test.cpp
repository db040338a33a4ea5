/*
 * Pins down the byte layout of the property groups bundled in DProp and the rules for combining
 * them. The layout tests compare raw memory with hand-built bytes. The later ones treat -1 as
 * unset and -2 as mixed: Clear empties a group, Append folds selected objects into it, assignment
 * carries its set fields to an object, and Match or == uses it as a filter. The last test works
 * out text rectangles.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "dprop.h"
#include "kovtest.h"

namespace {

using kovtest::Bytes;

Bytes BytesOf(const void* p, size_t n) {
  const uint8_t* b = static_cast<const uint8_t*>(p);
  return Bytes(b, b + n);
}

void Put16(Bytes& b, int v) {
  b.push_back(v & 0xff);
  b.push_back((v >> 8) & 0xff);
}

// A text group's stored bytes at position (0, 0), angle 0, font 0, plain style.
Bytes TextGroup(int height, int layer, int hAlign, int vAlign) {
  Bytes b(8, 0);
  kovtest::PutInt(b, height);
  kovtest::PutInt(b, 0);
  Put16(b, layer);
  b.push_back(0);
  b.push_back(static_cast<uint8_t>(hAlign | vAlign << 3));
  b.push_back(0);
  return b;
}

// Each offset is the one before plus the length of its bytes, as 0 + 7 = 7 and 7 + 21 = 28. The
// lengths must add up to the whole object, so a group missing from the table fails the last check
// even when the listed ones match.
TEST(DPropTest, DefaultBytesAtEveryGroup) {
  struct Group {
    int offset;
    Bytes want;
  };
  Bytes line(7, 0), wire = {0, 0, 0, 0, 0, 5, 0}, free = TextGroup(375, 0, 0, 1);
  Bytes road;
  kovtest::PutInt(road, 500);
  Put16(road, 11);
  const Group groups[] = {
      {0, line},
      {7, free},
      {28, wire},
      {35, free},
      {56, {1, 0, 0}},
      {59, {1, 0, 0, 0, 0, 0, 7}},
      {66, TextGroup(375, 3, 0, 1)},
      {87, TextGroup(375, 2, 0, 1)},
      {108, {0, 0, 0, 0, 0}},
      {113, {0, 0, 0, 0, 0, 1}},
      {119, TextGroup(375, 4, 1, 1)},
      {140, TextGroup(3750, 4, 1, 1)},
      {161, road},
      {167, {0, 0, 0, 0}},
      {171, Bytes(21, 0)},
      {192, Bytes(8, 0)},
      {200, Bytes(8, 0)},
      {208, Bytes(3, 0)},
      {211, {0, 0, 0, 0, 3}},
  };
  DProp p;
  Bytes all = BytesOf(&p, sizeof p);
  ASSERT_EQ(all.size(), 216u);
  size_t covered = 0;
  for (const Group& g : groups) {
    Bytes got(all.begin() + g.offset, all.begin() + g.offset + g.want.size());
    EXPECT_EQ(kovtest::Hex(got), kovtest::Hex(g.want)) << "group at " << g.offset;
    covered += g.want.size();
  }
  EXPECT_EQ(covered, 216u);
}

TEST(DPropTest, GroupsStoreRaw) {
  NCommon::NMemoryFile file(0, 64);
  DTextProp t;
  t.position = DPoint(-1, 2);
  t.height = 400;
  t.hAlign = 2;
  DRoadProp road(500, 11);
  file << t << road;
  // 21 bytes of text group plus 6 of road group, with nothing between them.
  EXPECT_EQ(kovtest::Content(file).size(), 27u);
  file.Seek(0, 0);
  DTextProp back;
  DRoadProp backRoad;
  back.Clear();
  file >> back >> backRoad;
  EXPECT_EQ(std::memcmp(&back, &t, sizeof t), 0);
  EXPECT_EQ(backRoad.width, 500);
}

TEST(DPropTest, BitFieldsShareTheirBytes) {
  DTextProp t;
  t.hAlign = 2;
  t.vAlign = 1;
  t.mirror = 1;
  t.bold = 1;
  t.italic = 1;
  t.underline = 1;
  Bytes b = BytesOf(&t, sizeof t);
  // hAlign 2 stays in the low bits, vAlign 1 shifted by 3 gives 0x08 and mirror 1 shifted by 6
  // gives 0x40.
  EXPECT_EQ(b[19], 0x02 | 0x08 | 0x40);
  EXPECT_EQ(b[20], 0x01 | 0x04 | 0x10);
  t.Clear();
  b = BytesOf(&t, sizeof t);
  // The comparison starts after the eight position bytes, which Clear leaves alone. The last byte
  // is 0x3f because three two-bit fields fill just six bits.
  EXPECT_EQ(kovtest::Hex(Bytes(b.begin() + 8, b.end())),
            kovtest::Hex(Bytes{0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x3f}));
  EXPECT_EQ(t.hAlign, -1);
  EXPECT_EQ(t.underline, -1);
}

TEST(DPropTest, ClearKeepsSettingsAndSpares) {
  DProp p;
  p.lineMode = 1;
  p.wireMode = 2;
  p.netName = "GND";
  p.textProp.position = DPoint(4, 5);
  p.Clear();
  EXPECT_EQ(p.lineMode, 1);
  EXPECT_EQ(p.wireMode, 2);
  EXPECT_EQ(p.sideFilter, 3);
  EXPECT_EQ(p.netName[0], 0);
  EXPECT_EQ(p.textProp.position, DPoint(4, 5));
  EXPECT_EQ(p.spareTextProp.height, 0);  // the spare group is not cleared
  EXPECT_EQ(p.lineProp.width, -1);
  EXPECT_EQ(p.viaProp.type, -1);
  EXPECT_EQ(p.prtImpProp.angle.value, -1);
  EXPECT_EQ(static_cast<uint8_t>(p.prtImpProp.side.value), 255);
  DProp copy = p;  // a bundle copy is whole, unset fields included
  EXPECT_EQ(std::memcmp(&copy, &p, sizeof p), 0);
  DProp other;
  // Assigning a whole bundle copies unset fields too, unlike assignment between single groups,
  // which skips them.
  other = p;
  EXPECT_EQ(std::memcmp(&other, &p, sizeof p), 0);
}

TEST(DPropTest, AppendMergesASelection) {
  auto merged = [](std::initializer_list<int> layers) {
    DLineProp g;
    g.Clear();
    for (int l : layers) g.Append(DLineProp(100, 0, l));
    return static_cast<int>(g.layer);
  };
  EXPECT_EQ(merged({3, 3, 4}), -2);
  EXPECT_EQ(merged({3, 3}), 3);
  EXPECT_EQ(merged({}), -1);
  // Once mixed, the layer stays mixed: the closing 3 does not bring it back.
  EXPECT_EQ(merged({3, 4, 3}), -2);

  DLineProp g;
  g.Clear();
  g.Append(DLineProp(-2, -1, 7));  // negative values of the object are ignored
  EXPECT_EQ(g.width, -1);
  EXPECT_EQ(g.layer, 7);

  DTextProp t;
  t.Clear();
  DTextProp a, b;
  a.hAlign = 1;
  b.hAlign = 2;
  t.Append(a);
  EXPECT_EQ(t.hAlign, 1);
  t.Append(b);
  EXPECT_EQ(t.hAlign, -2);
  Bytes bytes = BytesOf(&t, sizeof t);
  EXPECT_EQ(bytes[19] & 7, 6);  // mixed is 110

  DPrtImpProp imp;
  imp.Clear();
  DPrtImpProp top, bottom;
  top.side = 1;
  bottom.side = 2;
  imp.Append(top);
  imp.Append(bottom);
  EXPECT_EQ(static_cast<uint8_t>(imp.side.value), 254);
}

TEST(DPropTest, AssignSkipsUnsetAndMixed) {
  DLineProp obj(100, 1, 3);
  DLineProp edit;
  edit.Clear();
  edit.width = -2;
  edit.layer = 7;
  // Width -2 (mixed) and style -1 (unset) do not reach the object, which keeps its 100 and 1.
  obj = edit;
  EXPECT_EQ(obj.width, 100);
  EXPECT_EQ(obj.style, 1);
  EXPECT_EQ(obj.layer, 7);
  edit.layer = -12;  // pseudo-layers below -2 are real values
  obj = edit;
  EXPECT_EQ(obj.layer, -12);

  DTextProp text;
  text.position = DPoint(1, 2);
  text.height = 500;
  text.hAlign = 2;
  DTextProp src;
  src.Clear();
  src.position = DPoint(9, 9);
  src.vAlign = 1;
  // Assignment leaves the position out, so the edited text stays where it stands; Assign below
  // copies it.
  text = src;
  EXPECT_EQ(text.position, DPoint(1, 2));
  EXPECT_EQ(text.height, 500);
  EXPECT_EQ(text.hAlign, 2);
  EXPECT_EQ(text.vAlign, 1);
  text.Assign(src);
  EXPECT_EQ(text.position, DPoint(9, 9));
}

TEST(DPropTest, MatchAndFilter) {
  DTextProp a, b;
  a.height = 375;
  b.height = -2;
  // A mixed or unset field in the argument matches any value, while a real one must be equal.
  EXPECT_TRUE(a.Match(b));
  b.height = 400;
  EXPECT_FALSE(a.Match(b));
  b.height = 375;
  b.hAlign = 1;
  EXPECT_FALSE(a.Match(b));
  b.hAlign = -1;
  EXPECT_TRUE(a.Match(b));

  DLineProp wire(0, 0, 5);
  DLineProp filter;
  filter.Clear();
  filter.layer = 5;
  EXPECT_TRUE(wire == filter);
  filter.width = 10;
  EXPECT_FALSE(wire == filter);
  DRoadProp road(500, 11), rf;
  rf.Clear();
  EXPECT_TRUE(road == rf);
  rf.layer = 12;
  EXPECT_FALSE(road == rf);
  DSymImpProp s1, s2;
  s1.angle = DAngle(90000);
  s2.angle = DAngle::Raw(-1);
  EXPECT_TRUE(s1.Match(s2));
  s2.angle = DAngle(0);
  EXPECT_FALSE(s1.Match(s2));
}

TEST(DPropTest, TextRectangles) {
  DTextProp t;
  t.height = 400;
  DRect r;
  t.CalcSize("ABCD", &r, 4);
  // A character is three quarters of the height wide: 4 * 400 * 3 / 4 = 1200.
  EXPECT_EQ(r, DRect(0, 0, 1200, 400));
  t.hAlign = 1;
  t.vAlign = 1;
  t.CalcDimension("ABCD", &r, 4);
  EXPECT_EQ(r, DRect(-600, -200, 600, 200));
  struct {
    int h, v;
    DRect want;
  } aligns[] = {{0, 0, {10, -380, 1210, 20}}, {2, 2, {-1190, 20, 10, 420}}, {1, 0, {-590, -380, 610, 20}}};
  // Alignment picks the edge that meets the point: 0/0 at (10, 20) starts at x 10 and reaches down
  // to 20 - 400 = -380, while 2/2 ends at x 10 and rises to 420.
  t.position = DPoint(10, 20);
  for (auto& c : aligns) {
    t.hAlign = c.h;
    t.vAlign = c.v;
    t.CalcDimension("ABCD", &r, 4);
    EXPECT_EQ(r, c.want) << c.h << "/" << c.v;
  }
  t.position = DPoint(0, 0);
  t.hAlign = 0;
  t.vAlign = 2;
  // With true, a closing apostrophe adds no width, but a text made of the apostrophe alone still
  // counts as one character.
  t.CalcOverRect("ABC'", &r, true);
  EXPECT_EQ(r.Width(), 900);
  t.CalcOverRect("ABC'", &r, false);
  EXPECT_EQ(r.Width(), 1200);
  t.CalcOverRect("'", &r, true);
  EXPECT_EQ(r.Width(), 300);
  t.CalcOverRect(nullptr, &r, true);
  EXPECT_EQ(r, DRect(0, 0, 0, 400));
  t.angle = DAngle(90000);
  // The unrotated box is 600 by 400; a quarter turn maps (x, y) to (-y, x), giving x from -400 to
  // 0 and y from 0 to 600.
  t.CalcOverRect("AB", &r, true);
  EXPECT_EQ(r, DRect(-400, 0, 0, 600));
}

}  // namespace
