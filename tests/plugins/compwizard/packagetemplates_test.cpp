/*
 * Runs the template builders on an empty part and compares the resulting geometry as short text
 * lines. The fixture attaches a creator to the part, Rows fills pinRows, a builder turns the
 * template fields into Add calls, and Built reads the part back. Because each row's number is its
 * own index, the listing shows which row every pad was given.
 */
#include "packagetemplates.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "KovObj.h"
#include "modeltest.h"
#include "objectlist.h"
#include "packagecreator.h"
#include "pinrows.h"

namespace {

using Lines = std::vector<std::string>;

// The part's outline, then its pads, in short: "line x,y x,y", "rect ..", "circle x,y rR",
// "pin x,y number direction" (the direction read back from the name text).
Lines Built(DPrtPic& part) {
  struct Lister : DBaseIterator<DBasePic> {
    Lines lines;
    bool operator()(DBasePic* o) override {
      using kovtest::objectlist::P;
      if (auto* l = dynamic_cast<DLinePic*>(o))
        lines.push_back("line " + P(l->a) + " " + P(l->b));
      else if (auto* r = dynamic_cast<DRectPic*>(o))
        lines.push_back("rect " + P(r->p1) + " " + P(r->p2));
      else if (auto* c = dynamic_cast<DCirclePic*>(o))
        lines.push_back("circle " + P(c->centre) + " r" + std::to_string(c->radius));
      else if (auto* p = dynamic_cast<DPrtPinPic*>(o)) {
        // The name lies off its pad along one axis, so the sign of the offset gives the direction.
        // A pad at 10000,0 with its name at 7500,0 has d.x = -2500 and reads as 2.
        DPoint d(p->nameProp.position.x - p->position.x, p->nameProp.position.y - p->position.y);
        const char* side = d.x > 0 ? "0" : d.y > 0 ? "1" : d.x < 0 ? "2" : "3";
        lines.push_back("pin " + P(p->position) + " " + p->number.Text() + " " + side);
      }
      return true;
    }
  } list;
  part.ForEach(list);
  return list.lines;
}

class Templates : public modeltest::DefaultTables {
 protected:
  void SetUp() override {
    DefaultTables::SetUp();
    part.reset(new DPrtPic("P", ""));
    // The creator is renewed with the part, so it never keeps a target from an earlier SetUp.
    creator = PackageCreator();
    creator.Attach(part.get());
  }
  void Rows(int n) {
    ResetPinRows(n);
    for (int i = 0; i < n; ++i) pinRows[i].number = std::to_string(i).c_str();
  }
  std::unique_ptr<DPrtPic> part;
  PackageCreator creator;
};

TemplateFields Fields(int a, int b, int c, int d) {
  TemplateFields f;
  f.a = a;
  f.b = b;
  f.c = c;
  f.d = d;
  return f;
}

struct Case {
  const char* name;
  std::function<void(PackageCreator&, const TemplateFields&)> build;
  TemplateFields fields;
  int rows;
  Lines built;
};

// In case 41 the leads are (10000 - 6000) / 2 = 2000 long and the body reaches 3000 / 2 = 1500 to
// each side of the axis. Seven rows in case 44 split into 3 pads on the left and 4 on the right;
// the right column is listed downwards but numbered upwards, 6 to 3. Its body is centred on the
// longer column: the middle of 0 and -7500 is -3750, and 6000 either way gives 2250 and -9750.
TEST_F(Templates, Geometry) {
  const Case cases[] = {
      {"41",
       BuildRectTwoPin,
       Fields(10000, 6000, 3000, 0),
       2,
       {"line 0,0 2000,0", "line 8000,0 10000,0", "rect 2000,-1500 8000,1500", "pin 0,0 0 0", "pin 10000,0 1 2"}},
      {"42",
       BuildRoundTwoPin,
       Fields(10000, 0, 0, 4000),
       2,
       {"line 0,0 3000,0", "line 7000,0 10000,0", "circle 5000,0 r2000", "pin 0,0 0 0", "pin 10000,0 1 2"}},
      {"43", BuildRoundLeads, Fields(5000, 0, 0, 8000), 2, {"circle 2500,0 r4000", "pin 0,0 0 0", "pin 5000,0 1 2"}},
      {"44 of 7 rows",
       BuildDualRow,
       Fields(6000, 10000, 2500, 12000),
       7,
       {"line 0,0 2000,0", "line 0,-2500 2000,-2500", "line 0,-5000 2000,-5000", "line 8000,0 10000,0",
        "line 8000,-2500 10000,-2500", "line 8000,-5000 10000,-5000", "line 8000,-7500 10000,-7500",
        "rect 2000,2250 8000,-9750", "pin 0,0 0 0", "pin 0,-2500 1 0", "pin 0,-5000 2 0", "pin 10000,0 6 2",
        "pin 10000,-2500 5 2", "pin 10000,-5000 4 2", "pin 10000,-7500 3 2"}},
      {"45 of 1 row", BuildSingleRow, Fields(4000, 0, 2540, 3000), 1, {"rect -2000,1500 2000,-1500", "pin 0,0 0 0"}},
      {"45 of 3 rows",
       BuildSingleRow,
       Fields(4000, 0, 2000, 6000),
       3,
       {"rect -2000,1000 2000,-5000", "pin 0,0 0 0", "pin 0,-2000 1 0", "pin 0,-4000 2 0"}},
  };
  for (const Case& c : cases) {
    // Called again for each case, because the builders add to the part and earlier objects would
    // show up in the next list.
    SetUp();
    Rows(c.rows);
    c.build(creator, c.fields);
    EXPECT_EQ(Built(*part), c.built) << c.name;
  }
}

TemplateFields Quad(uint32_t h, uint32_t v, int k) {
  TemplateFields f = Fields(20000, 2000, 1000, 20000);
  f.h = h;
  f.v = v;
  f.k = k;
  return f;
}

TEST_F(Templates, QuadCountsCounterclockwise) {
  Rows(44);
  // Pads run down the left side, right along the bottom, up the right side and left along the top.
  // Numbers start at row 6 and wrap after row 43, so pad i gets (i + 6) % 44: pad 37 takes 43 and
  // pad 38 takes 0.
  ASSERT_TRUE(BuildQuad(creator, Quad(11, 11, 6)));
  Lines pins;
  for (const std::string& l : Built(*part))
    if (l.compare(0, 4, "pin ") == 0) pins.push_back(l);
  ASSERT_EQ(pins.size(), 44u);
  // x0 = (20000 - 11000 + 1000) / 2, t likewise; the bottom row at -(20000 - 5000).
  EXPECT_EQ(pins[0], "pin 0,0 6 0");
  EXPECT_EQ(pins[10], "pin 0,-10000 16 0");
  EXPECT_EQ(pins[11], "pin 5000,-15000 17 1");
  EXPECT_EQ(pins[22], "pin 20000,-10000 28 2");
  EXPECT_EQ(pins[33], "pin 15000,5000 39 3");
  EXPECT_EQ(pins[37], "pin 11000,5000 43 3");
  EXPECT_EQ(pins[38], "pin 10000,5000 0 3");
  EXPECT_EQ(pins[43], "pin 5000,5000 5 3");
  // The 44 leads come before the body, which puts the rectangle at index 44. It lies 2000 inside
  // each row of pads, as field b says.
  EXPECT_EQ(Built(*part)[44], "rect 2000,3000 18000,-13000");
}

TEST_F(Templates, QuadOfOnePadEachSide) {
  Rows(10);
  // A single pad sits in the middle of its side: (20000 - 1000 + 1000) / 2 = 10000.
  ASSERT_TRUE(BuildQuad(creator, Quad(1, 1, 3)));
  EXPECT_EQ(Built(*part), (Lines{"line 0,0 2000,0", "line 10000,-10000 10000,-8000", "line 20000,0 18000,0",
                                 "line 10000,10000 10000,8000", "rect 2000,8000 18000,-8000", "pin 0,0 3 0",
                                 "pin 10000,-10000 4 1", "pin 20000,0 5 2", "pin 10000,10000 6 3"}));
}

TEST_F(Templates, QuadRefusesWhatItCannotNumber) {
  // Refused are an empty table, a first pad outside rows 0 to 9, and too many pads: 2 * (300 +
  // 201) = 1002. The count of 4000000000 would be negative as a signed int, so it must not slip
  // under an upper limit.
  struct {
    int rows;
    TemplateFields fields;
  } refused[] = {{0, Quad(11, 11, 0)},
                 {10, Quad(1, 1, 10)},
                 {10, Quad(1, 1, -1)},
                 {10, Quad(4000000000u, 1, 0)},
                 {10, Quad(300, 201, 0)}};
  for (const auto& r : refused) {
    Rows(r.rows);
    EXPECT_FALSE(BuildQuad(creator, r.fields));
    // All the refused cases share one part, so a single object left by any of them would fail the
    // checks that follow.
    EXPECT_TRUE(Built(*part).empty());
  }
  Rows(10);
  // Both limits are just met here: 2 * (300 + 200) = 1000 pads, and 9 is the last of ten rows.
  EXPECT_TRUE(BuildQuad(creator, Quad(300, 200, 9)));
}

}  // namespace
