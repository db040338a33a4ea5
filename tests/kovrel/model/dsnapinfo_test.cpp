// The snap record: candidates, exclusions and the walk over a document.
#include <gtest/gtest.h>

#include <cfloat>

#include "KovObj.h"
#include "kovtest.h"

namespace {

// Checks how a snap record gathers the best point. TryPoint compares a candidate with the best so
// far, GetSnap walks a document and lets its objects offer candidates, and SmartSnap sets up a
// record and runs such a search for one pointer position. A new record starts at the largest
// distance, so the first candidate that is not excluded wins.
TEST(DSnapInfo, FreshRecord) {
  DSnapInfo snap;
  EXPECT_EQ(snap.found, DPoint(0, 0));
  EXPECT_EQ(snap.kind, 0);
  EXPECT_EQ(snap.mask, 0);
  EXPECT_EQ(snap.flags, 0);
  EXPECT_EQ(snap.distance, DBL_MAX);
}

TEST(DSnapInfo, NearerWinsTiesKeepTheBest) {
  DSnapInfo snap;
  snap.cursor = DPoint(0, 0);
  EXPECT_TRUE(snap.TryPoint(DPoint(3, 4), 1));
  // (4, 3) is as far from the cursor as (3, 4), both at 5, so the comparison has to be strict and
  // the earlier point stays.
  EXPECT_FALSE(snap.TryPoint(DPoint(4, 3), 2));
  EXPECT_EQ(snap.found, DPoint(3, 4));
  EXPECT_EQ(snap.kind, 1);
  EXPECT_TRUE(snap.TryPoint(DPoint(1, 0), 0x20));
  EXPECT_EQ(snap.distance, 1.0);
  // Only the distance is reset: the last point and kind stay readable until a new candidate
  // replaces them.
  snap.ResetDistance();
  EXPECT_EQ(snap.distance, DBL_MAX);
  EXPECT_EQ(snap.found, DPoint(1, 0));
  EXPECT_EQ(snap.kind, 0x20);
}

TEST(DSnapInfo, CursorAndExcludedPoints) {
  DSnapInfo snap;
  snap.cursor = DPoint(5, 5);
  snap.excluded = DPoint(6, 5);
  snap.flags = DSnapInfo::sfNotCursor | DSnapInfo::sfNotExcluded;
  EXPECT_FALSE(snap.TryPoint(DPoint(5, 5), 1));
  EXPECT_FALSE(snap.TryPoint(DPoint(6, 5), 1));
  EXPECT_TRUE(snap.TryPoint(DPoint(7, 5), 1));
  // Without the flags the same positions are allowed, and a candidate on the cursor itself wins at
  // distance 0.
  DSnapInfo plain;
  plain.cursor = DPoint(5, 5);
  plain.excluded = DPoint(5, 5);
  EXPECT_TRUE(plain.TryPoint(DPoint(5, 5), 1));
  EXPECT_EQ(plain.distance, 0.0);
}

// A drawn object that offers one point.
class Marker : public DLinePic {
 public:
  explicit Marker(DPoint p) : DLinePic(nullptr), at(p) {}
  bool SnapPoint(DSnapInfo& snap) override { return snap.TryPoint(at, 2); }
  DPoint at;
};

TEST(DSnapInfo, GetSnapAsksEveryGraphicObjectBelowTheDocument) {
  DSheetPic sheet;
  sheet.Insert(new Marker(DPoint(100, 0)));
  sheet.Insert(new Marker(DPoint(10, 0)));
  sheet.Insert(new Marker(DPoint(50, 0)));
  DSnapInfo snap;
  snap.cursor = DPoint(12, 0);
  GetSnap(snap, &sheet);
  // The nearest marker is 2 away, the others 88 and 38. It stands second in the list, so neither
  // the first nor the last offer wins by position.
  EXPECT_EQ(snap.found, DPoint(10, 0));
  EXPECT_EQ(snap.kind, 2);
  DSnapInfo none;
  GetSnap(none, nullptr);
  EXPECT_EQ(none.distance, DBL_MAX);
}

// The smart-mode search: the requested kinds only, no distance limit, the
// pointer kept as found point when nothing offers one.
TEST(DSnapInfo, SmartSnapTakesTheKindsAsked) {
  DSheetPic sheet;
  DLineProp line(0, 0, 0);
  sheet.Insert(new DLinePic(DPoint(0, 0), DPoint(1000, 0), line));
  // From (450, 10) the line's middle is about 51 away and the near end about 450, so the middle
  // wins unless the mask leaves only ends. A mask without a matching kind keeps the pointer with
  // kind 0.
  struct Case {
    int32_t kinds;
    DPoint pointer;
    DPoint found;
    int kind;
  } cases[] = {{-1, DPoint(450, 10), DPoint(500, 0), DSnapInfo::spMiddle},
               {DSnapInfo::spEnd, DPoint(450, 10), DPoint(0, 0), DSnapInfo::spEnd},
               {DSnapInfo::spEnd, DPoint(90000, 90000), DPoint(1000, 0), DSnapInfo::spEnd},
               {DSnapInfo::spPin, DPoint(450, 10), DPoint(450, 10), 0},
               {0, DPoint(7, 7), DPoint(7, 7), 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kinds);
    DSnapInfo snap = SmartSnap(&sheet, c.pointer, DPoint(500, 0), c.kinds);
    EXPECT_EQ(snap.found, c.found);
    EXPECT_EQ(snap.kind, c.kind);
    EXPECT_EQ(snap.mask, c.kinds);
    // The excluded point is recorded, but no flag turns the exclusion on, which is why the first
    // case may still find (500, 0).
    EXPECT_EQ(snap.excluded, DPoint(500, 0));
    EXPECT_EQ(snap.flags, 0);
  }
  EXPECT_EQ(SmartSnap(nullptr, DPoint(3, 4), DPoint(), -1).kind, 0);
}

TEST(DSnapInfo, OnlyActiveLayersOfTheTable) {
  // Both values lie just outside the table, one below the first index and one past the last; they
  // must answer false without reading an entry.
  EXPECT_FALSE(IsLayerActive(-1));
  EXPECT_FALSE(IsLayerActive(DLayerManager::man.Count()));
}

}  // namespace
