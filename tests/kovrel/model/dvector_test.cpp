// DVector: owned children stored as a count and objects; reading checks classes.
#include <gtest/gtest.h>

#include "KovObj.h"
#include "kovtest.h"

namespace {

// Returns false on the call whose number equals stopAt. Calls count from 1, as seen is raised
// before the comparison, so a stopAt of 0 lets these short walks run to the end.
class Counter : public DBaseIterator<DGraphObjectPic> {
 public:
  explicit Counter(int stop) : stopAt(stop) {}
  bool operator()(DGraphObjectPic*) override { return ++seen != stopAt; }
  int seen = 0;
  int stopAt;
};

// The local vector owns the lines and frees them on return, so just the bytes remain. The file
// position is left behind them: a reader has to Seek to the start first.
void WriteLines(NCommon::NMemoryFile& file, int n) {
  DVector<DGraphObjectPic> lines;
  DLineProp prop(1, 0, 0);
  for (int i = 0; i < n; ++i) lines.Add(new DLinePic(DPoint(i, 0), DPoint(i, 1), prop));
  DStream out(file);
  lines.Write(out);
}

TEST(DVector, WritesCountAndObjectsAndReadsThemBack) {
  NCommon::NMemoryFile file(64, 64);
  WriteLines(file, 2);
  kovtest::Bytes b = kovtest::Content(file);
  // The four-byte count, the first object's type byte and four bytes more must be there before
  // b[0] to b[5] are looked at.
  ASSERT_GE(b.size(), 4u + 5u);
  EXPECT_EQ(b[0], 2);
  EXPECT_EQ(b[4], otLine);
  EXPECT_EQ(b[5], 0xFF);

  file.Seek(0, 0);
  DSheetPic owner;
  DVector<DGraphObjectPic> read;
  DStream in(file);
  read.Read(in, &owner);
  ASSERT_EQ(read.Count(), 2);
  EXPECT_EQ(read[0]->GetObjType(), otLine);
  EXPECT_EQ(read[1]->owner, &owner);
}

TEST(DVector, AnObjectOfAnotherClassFailsTheReadAndLeaksNothing) {
  NCommon::NMemoryFile file(64, 64);
  WriteLines(file, 3);
  file.Seek(0, 0);
  DVector<DSymPinPic> pins;
  DStream in(file);
  EXPECT_NERROR(pins.Read(in, nullptr), 0, "DVector::Read: объект не того типа");
  EXPECT_EQ(pins.Count(), 0);
}

TEST(DVector, ACountBeyondTheBytesLeftFails) {
  // Five bytes follow the count, so 2 is already more than they can hold; a negative count and the
  // largest int must fail the same way.
  for (int32_t n : {-1, 2, 0x7fffffff}) {
    SCOPED_TRACE(n);
    kovtest::Bytes b;
    kovtest::PutInt(b, n);
    b.push_back(otLine);
    kovtest::PutInt(b, -1);
    NCommon::NMemoryFile file(64, 64);
    kovtest::Fill(file, b);
    DVector<DGraphObjectPic> v;
    DStream in(file);
    EXPECT_NERROR(v.Read(in, nullptr), 0, "DVector::Read: неверное число объектов");
    EXPECT_EQ(v.Count(), 0);
  }
}

TEST(DVector, ForEachStopsAtTheFirstFalse) {
  DVector<DGraphObjectPic> v;
  DLineProp prop;
  for (int i = 0; i < 4; ++i) v.Add(new DLinePic(DPoint(i, 0), DPoint(i, 1), prop));
  Counter all(0);
  EXPECT_TRUE(v.ForEach(all));
  EXPECT_EQ(all.seen, 4);
  // Of four lines the second ends the walk: seen goes 1, 2, the last two are not visited, and
  // ForEach passes the false on.
  Counter two(2);
  EXPECT_FALSE(v.ForEach(two));
  EXPECT_EQ(two.seen, 2);
}

TEST(DVector, CopyToInsertsCopiesAndDiscardsRefusedOnes) {
  DVector<DGraphObjectPic> v;
  DLineProp prop;
  v.Add(new DLinePic(DPoint(0, 0), DPoint(1, 1), prop));
  v.Add(new DCirclePic(DPoint(0, 0), 3, prop));
  DSheetPic sheet;
  v.CopyTo(sheet);
  ASSERT_EQ(sheet.graphics.Count(), 2);
  EXPECT_NE(sheet.graphics[0], v[0]);
  EXPECT_EQ(sheet.graphics[1]->GetObjType(), otCircle);
  // A board net takes no lines: the copy is freed and the error passes on.
  DPlateNetPic net;
  EXPECT_NERROR(v.CopyTo(net), 0, "DPlateNetPic::Insert: объект не того типа");
  EXPECT_EQ(net.roads.Count(), 0);
}

}  // namespace
