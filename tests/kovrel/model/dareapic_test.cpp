// Board areas: vertex selection and drags, records of both versions, journal
// states and the board link.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "KovObj.h"
#include "dlayermanager.h"
#include "kovtest.h"
#include "projectwriter.h"
#include "primitivetest.h"
#include "recordingcontext.h"

namespace {

using kovtest::Bytes;
using kovtest::Hex;
using kovtest::PutInt;
using primtest::Written;

class Areas : public primtest::LayerFixture {};

NCommon::NVector<DPoint> Points(std::initializer_list<DPoint> ps) {
  NCommon::NVector<DPoint> v(0, 5);
  for (DPoint p : ps) v.Add(p);
  return v;
}

std::vector<int> Selected(DAreaPic& a) { return std::vector<int>(a.selected.begin(), a.selected.end()); }

// A triangle with its right angle at the origin, on a board numbered 7.
struct Triangle {
  DPlatePic board{"B", ""};
  DLineProp prop{30, 1, 2};
  NCommon::NVector<DPoint> v = Points({DPoint(0, 0), DPoint(100, 0), DPoint(0, 100)});
  Triangle() { board.boardNumber = 7; }
  DAreaPic* Make() { return new DAreaPic(v, prop, &board); }
};

TEST_F(Areas, MadeFromOutlineAndBoard) {
  Triangle t;
  std::unique_ptr<DAreaPic> a(t.Make());
  EXPECT_EQ(a->boardNumber, 7);
  EXPECT_EQ(a->board, &t.board);
  EXPECT_EQ(a->GetOverRect(), DRect(0, 0, 100, 100));
  EXPECT_EQ(a->GetObjType(), 27);
  EXPECT_EQ(a->GetClass(), 1u);
  EXPECT_FALSE(a->IsReferable());
  EXPECT_NERROR(DAreaPic(t.v, t.prop, nullptr), 0, "DAreaPic::DAreaPic");

  // Inside by the even-odd rule; beyond the hypotenuse or the rectangle is outside.
  EXPECT_TRUE(a->IsPointInside(DPoint(10, 10)));
  EXPECT_FALSE(a->IsPointInside(DPoint(90, 90)));
  EXPECT_FALSE(a->IsPointInside(DPoint(-1, 10)));
  EXPECT_FALSE(a->IsPointInside(DPoint(10, 101)));

  std::unique_ptr<DBasePic> copy(a->Copy());
  auto* c = dynamic_cast<DAreaPic*>(copy.get());
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->board, &t.board);
  EXPECT_EQ(Hex(Written(*c)), Hex(Written(*a)));

  kovtest::RecordingContext ctx;
  a->Draw(ctx);
  ASSERT_EQ(ctx.calls.size(), 1u);
  EXPECT_EQ(ctx.calls[0].op, "DrawPolyline");
  EXPECT_TRUE(ctx.calls[0].flag);
  EXPECT_EQ(ctx.calls[0].points, (std::vector<DPoint>{DPoint(0, 0), DPoint(100, 0), DPoint(0, 100)}));
  EXPECT_EQ(ctx.calls[0].width, 30);
}

TEST_F(Areas, ClicksSelectCornersAndEdges) {
  Triangle t;
  std::unique_ptr<DAreaPic> a(t.Make());
  DSelectorPic set;
  a->SelectByPoint(DPoint(100, 0), set);
  EXPECT_EQ(a->selector, &set);
  EXPECT_EQ(Selected(*a), (std::vector<int>{1}));
  a->Move(DPoint(50, 0));
  EXPECT_EQ(a->vertices[1], DPoint(150, 0));
  EXPECT_EQ(a->GetOverRect(), DRect(0, 0, 150, 100));

  // A fresh click on an edge of an unselected area drags both ends.
  set.RemoveAll();
  a->SelectByPoint(DPoint(75, 50), set);
  EXPECT_EQ(Selected(*a), (std::vector<int>{1, 2}));

  // The closing edge is behind the cursor but not selectable.
  std::unique_ptr<DAreaPic> b(t.Make());
  EXPECT_EQ(b->BehindCursor(DPoint(0, 50)), 1);
  b->SelectByPoint(DPoint(0, 50), set);
  EXPECT_EQ(b->selector, nullptr);
  EXPECT_EQ(b->BehindCursor(DPoint(10, 10)), 0);
  b->SelectByRect(DRect(40, -10, 60, 10), set);
  EXPECT_EQ(Selected(*b), (std::vector<int>{0, 1}));
  EXPECT_EQ(b->BehindCursor(DPoint(50, 0)), 2);
  b->Select(set);
  EXPECT_EQ(Selected(*b), (std::vector<int>{0, 1, 2}));
  b->Rotate(DPoint(0, 0), DAngle(90000));
  EXPECT_EQ(b->vertices[1], DPoint(0, 100));
  EXPECT_EQ(b->GetOverRect(), DRect(-100, 0, 0, 100));

  // Not on an active layer: neither hit nor selected.
  DLayerManager::man.GetLayer(2)->state = DLayer::hidden;
  std::unique_ptr<DAreaPic> h(t.Make());
  h->SelectByPoint(DPoint(50, 0), set);
  h->SelectByRect(DRect(-10, -10, 200, 200), set);
  EXPECT_EQ(h->selector, nullptr);
  EXPECT_EQ(h->BehindCursor(DPoint(50, 0)), 0);
  EXPECT_FALSE(h->CanDelLayer(2));
  EXPECT_TRUE(h->CanDelLayer(3));
}

// Line group, board number, rectangle, the vertex vector, then the board reference.
Bytes Record11(const Bytes& boardRef) {
  Bytes b = primtest::LineBytes(30, 1, 2);
  for (int32_t x : {7, 0, 0, 100, 100, 3, 5, 0, 0, 100, 0, 0, 100}) PutInt(b, x);
  kovtest::PutBytes(b, boardRef);
  return b;
}

TEST_F(Areas, RecordVersion11KeepsTheBoardReference) {
  Triangle t;
  std::unique_ptr<DAreaPic> a(t.Make());
  NCommon::NMemoryFile f(0, 64);
  DStream out(f);
  a->Write(out);
  // The board is the first object the stream mentions.
  EXPECT_EQ(Hex(kovtest::Content(f)), Hex(Record11(kovtest::Ref(20, 1))));

  NCommon::NMemoryFile g(0, 64);
  kovtest::Fill(g, Record11(kovtest::Ref(20, 1)));
  DStream in(g);
  DPlatePic* board = new DPlatePic(nullptr);
  in.table.Add(board);
  DAreaPic back(nullptr);
  back.Read(in);
  EXPECT_EQ(in.BytesLeft(), 0);
  EXPECT_EQ(back.board, board);
  EXPECT_EQ(back.vertices.Count(), 3);
  EXPECT_EQ(back.GetOverRect(), DRect(0, 0, 100, 100));
  in.table.Detach(1);
  delete board;

  // A reference to something else is no board.
  auto other = primtest::ReadBody<DAreaPic>(Record11(kovtest::Ref(0, 0)), 11);
  EXPECT_EQ(other->board, nullptr);
  EXPECT_EQ(Hex(Written(*other)), Hex(Record11(kovtest::Ref(0, 0))));
}

TEST_F(Areas, RecordVersion10IsScaled) {
  Bytes b;
  // width, style, layer, board number, rectangle, three words (count second), points.
  for (int32_t x : {2, 1, -1, 4, 0, 0, 4, 4, 9, 2, 9, 0, 0, 4, 4}) PutInt(b, x);
  int left = -1;
  auto a = primtest::ReadBody<DAreaPic>(b, 10, &left);
  EXPECT_EQ(left, 0);
  EXPECT_EQ(a->lineProp.width, 50);
  EXPECT_EQ(a->lineProp.style, 1);
  EXPECT_EQ(a->lineProp.layer, 0);
  EXPECT_EQ(a->boardNumber, 4);
  EXPECT_EQ(a->GetOverRect(), DRect(0, 0, 100, 100));
  ASSERT_EQ(a->vertices.Count(), 2);
  EXPECT_EQ(a->vertices[1], DPoint(100, 100));
  EXPECT_EQ(a->board, nullptr);
  // Its copy has no board either, and writes the same record.
  std::unique_ptr<DBasePic> copy(a->Copy());
  EXPECT_EQ(Hex(Written(*copy)), Hex(Written(*a)));

  // A vertex count beyond the bytes left fails before anything is allocated.
  Bytes bad;
  for (int32_t x : {2, 1, -1, 4, 0, 0, 4, 4, 9, 100000000, 9, 0, 0}) PutInt(bad, x);
  NCommon::NMemoryFile f(0, 64);
  kovtest::Fill(f, bad);
  DStream s(f);
  s.version = 10;
  DAreaPic victim(nullptr);
  EXPECT_NERROR_AS(NCommon::ReadFileError, victim.Read(s), 160, "DAreaPic::Read");
}

TEST_F(Areas, JournalRestoresOutlineAndBoard) {
  DProjectPic project("test", true);
  auto* plate = new DPlatePic("B", "");
  auto* other = new DPlatePic("C", "");
  project.Insert(plate);
  project.Insert(other);
  auto v = Points({DPoint(0, 0), DPoint(100, 0), DPoint(0, 100)});
  DLineProp prop(30, 1, 2);
  auto* a = new DAreaPic(v, prop, plate);
  // Journal without a sheet: the area alone.
  DSheetPic* sheet = new DSheetPic("S", "");
  project.Insert(sheet);
  sheet->Insert(a);
  Bytes before = Written(*a);
  DSelectorPic set;
  a->Select(set);
  project.undo->BeginAction();
  a->SaveState();
  a->Move(DPoint(10, 10));
  a->vertices.Add(DPoint(5, 5));
  a->board = other;
  project.undo->EndAction("drag");
  project.undo->Undo();
  EXPECT_EQ(a->board, plate);
  EXPECT_EQ(Hex(Written(*a)), Hex(before));
  set.RemoveAll();
}

}  // namespace
