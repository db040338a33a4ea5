// Destruction: objects that destroy themselves or their owner in the middle of
// a call, with and without a journal. Run under AddressSanitizer, a use of a
// freed object fails these tests.
#include <gtest/gtest.h>

#include "KovObj.h"
#include "kovtest.h"

namespace {

DLineProp Prop() { return DLineProp(1, 0, 0); }

struct Sheet {
  DSheetPic* sheet;
  DSheetNetPic* net;
  DWirePic* w1;
  DWirePic* w2;
};

// A sheet with a line, a net of two wires and the given owner.
Sheet MakeSheet(DOwnerPic* owner) {
  DLineProp prop = Prop();
  Sheet s;
  s.sheet = new DSheetPic(nullptr);
  if (owner) owner->Insert(s.sheet);
  s.sheet->Insert(new DLinePic(DPoint(0, 0), DPoint(5, 5), prop));
  s.net = new DSheetNetPic("N1");
  s.sheet->Insert(s.net);
  s.w1 = new DWirePic(DPoint(0, 0), DPoint(10, 0), prop);
  s.w2 = new DWirePic(DPoint(10, 0), DPoint(10, 10), prop);
  s.net->Insert(s.w1);
  s.net->Insert(s.w2);
  return s;
}

TEST(DDestroy, FreeObjectWithoutJournalIsFreed) {
  DLineProp prop = Prop();
  auto* line = new DLinePic(DPoint(0, 0), DPoint(1, 1), prop);
  uint32_t serial = line->GetSerial();
  line->Destroy();
  EXPECT_EQ(DBasePic::FindBySerial(serial), nullptr);
  EXPECT_FALSE(DDestroyGuard::IsActive());
  EXPECT_EQ(DDestroyGuard::Pending(), 0);
}

TEST(DDestroy, DisposeWaitsForTheOutermostGuard) {
  DLineProp prop = Prop();
  auto* line = new DLinePic(DPoint(0, 0), DPoint(1, 1), prop);
  uint32_t serial = line->GetSerial();
  {
    DDestroyGuard outer;
    {
      DDestroyGuard inner;
      line->Destroy();
      // Gone for lookups at once, but still readable memory.
      EXPECT_EQ(DBasePic::FindBySerial(serial), nullptr);
      EXPECT_EQ(line->GetObjType(), otLine);
    }
    EXPECT_EQ(DDestroyGuard::Pending(), 1);
    DBasePic::Dispose(line);  // a second dispose is harmless
    EXPECT_EQ(DDestroyGuard::Pending(), 1);
  }
  EXPECT_EQ(DDestroyGuard::Pending(), 0);
}

TEST(DDestroy, NetDestroysItselfWithItsLastWireWithoutJournal) {
  DProjectPic project("u", false);
  Sheet s = MakeSheet(&project);
  uint32_t net = s.net->GetSerial();
  s.w1->Destroy();
  EXPECT_EQ(s.net->children.Count(), 1);
  s.w2->Destroy();
  EXPECT_EQ(DBasePic::FindBySerial(net), nullptr);
  EXPECT_EQ(s.sheet->nets.Count(), 0);
  EXPECT_EQ(s.sheet->graphics.Count(), 1);
}

TEST(DDestroy, NetDestroysItselfInAnActionAndComesBackOnUndo) {
  DProjectPic project("u", true);
  Sheet s = MakeSheet(&project);
  project.undo->BeginAction();
  s.w1->Destroy();
  s.w2->Destroy();
  project.undo->EndAction("delete wires");
  EXPECT_EQ(s.sheet->nets.Count(), 0);

  project.undo->Undo();
  ASSERT_EQ(s.sheet->nets.Count(), 1);
  EXPECT_EQ(s.sheet->nets[0], s.net);
  // Undo puts them back in their old order.
  ASSERT_EQ(s.net->children.Count(), 2);
  EXPECT_EQ(s.net->children[0], s.w1);
  EXPECT_EQ(s.net->children[1], s.w2);
  EXPECT_EQ(s.w1->owner, s.net);
  EXPECT_EQ(s.w2->owner, s.net);
  EXPECT_EQ(s.net->owner, s.sheet);
}

TEST(DDestroy, BoardNetDestroysItselfWithoutRoadsOrPins) {
  DProjectPic project("u", false);
  auto* board = new DPlatePic("B", nullptr);
  project.Insert(board);
  auto* net = new DPlateNetPic("GND");
  board->Insert(net);
  DRoadProp prop(10, 0);
  auto* trace = new DTrasePic(DPoint(0, 0), DPoint(1, 0), prop);
  net->Insert(trace);
  uint32_t serial = net->GetSerial();
  trace->Destroy();
  EXPECT_EQ(DBasePic::FindBySerial(serial), nullptr);
  EXPECT_EQ(board->nets.Count(), 0);
}

TEST(DDestroy, DocumentDestroysEverythingBelowItWithoutJournal) {
  DProjectPic project("u", false);
  Sheet s = MakeSheet(&project);
  DSelectorPic picked;
  picked.Insert(s.w1);
  uint32_t serials[] = {s.sheet->GetSerial(), s.net->GetSerial(), s.w1->GetSerial(), s.w2->GetSerial()};
  s.sheet->Destroy();
  EXPECT_EQ(project.sheets.Count(), 0);
  for (uint32_t serial : serials) EXPECT_EQ(DBasePic::FindBySerial(serial), nullptr);
  EXPECT_EQ(picked.Count(), 0);
}

TEST(DDestroy, DocumentDestroyedInAnActionComesBackWhole) {
  DProjectPic project("u", true);
  Sheet s = MakeSheet(&project);
  auto* symbol = new DSymbolPic(nullptr);
  project.Insert(symbol);
  DLineProp prop = Prop();
  symbol->Insert(new DLinePic(DPoint(0, 0), DPoint(1, 0), prop));

  project.undo->BeginAction();
  s.sheet->Destroy();
  symbol->Destroy();
  project.undo->EndAction("delete documents");
  EXPECT_EQ(project.sheets.Count(), 0);
  EXPECT_EQ(project.symbols.Count(), 0);
  // The embedded designator is never taken out of its symbol.
  EXPECT_EQ(symbol->ident.owner, symbol);

  project.undo->Undo();
  ASSERT_EQ(project.sheets.Count(), 1);
  EXPECT_EQ(project.sheets[0], s.sheet);
  EXPECT_EQ(s.sheet->graphics.Count(), 1);
  ASSERT_EQ(s.sheet->nets.Count(), 1);
  EXPECT_EQ(s.sheet->nets[0]->children.Count(), 2);
  ASSERT_EQ(project.symbols.Count(), 1);
  EXPECT_EQ(symbol->graphics.Count(), 1);
}

// The journal frees what it kept when an action outgrows the ring; nothing of
// the destruction still running may be freed under it.
TEST(DDestroy, ActionLargerThanTheRingFreesOnlyAfterTheCall) {
  for (int size : {40, 80, 120, 200, 400}) {
    SCOPED_TRACE(size);
    int32_t saved = DEnvir::envir->undoSize;
    DEnvir::envir->undoSize = size;
    DProjectPic project("u", true);
    DEnvir::envir->undoSize = saved;
    Sheet s = MakeSheet(&project);
    DLineProp prop = Prop();
    for (int i = 0; i < 5; ++i) s.net->Insert(new DWirePic(DPoint(i, 1), DPoint(i, 2), prop));
    uint32_t sheet = s.sheet->GetSerial();
    project.undo->BeginAction();
    s.sheet->Destroy();
    project.undo->EndAction("delete sheet");
    EXPECT_EQ(project.sheets.Count(), 0);
    EXPECT_EQ(DDestroyGuard::Pending(), 0);
    if (project.undo->IsEmpty()) {
      EXPECT_EQ(DBasePic::FindBySerial(sheet), nullptr);
    }
  }
}

TEST(DDestroy, ProjectDeletedWithObjectsKeptByItsJournal) {
  auto* project = new DProjectPic("u", true);
  Sheet s = MakeSheet(project);
  project->undo->BeginAction();
  s.w1->Destroy();
  project->undo->EndAction("delete");
  // The journal frees the wire; the project frees the rest.
  delete project;
  SUCCEED();
}

}  // namespace
