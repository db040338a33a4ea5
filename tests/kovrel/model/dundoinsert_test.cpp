// Undo of an insertion: the object taken out of the tree belongs to nobody (there
// is no redo), so the undo frees it; an object that only changed owners goes back
// to its old owner alive. A document stays alive outside the project: a window
// may still show it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "consistencywalk.h"
#include "jointtest.h"

namespace {

// Asks the base fixture for a project with a journal; Act then runs the given code as one action,
// so a single Undo takes all of it back.
class UndoInsert : public jointtest::JointTest {
 protected:
  bool Journal() const override { return true; }

  void Act(const std::function<void()>& action) {
    project->undo->BeginAction();
    action();
    project->undo->EndAction("test");
  }
};

TEST_F(UndoInsert, AnObjectWhoseInsertionIsUndoneIsFreed) {
  // Serials are kept rather than pointers, since the objects are expected to be freed and a
  // pointer to them could not be used afterwards. Documents outlive the undo, so for them the
  // pointers are kept and the test deletes them itself.
  std::vector<uint32_t> made;
  std::vector<DBasePic*> documents;
  auto keep = [&](DBasePic* object) { made.push_back(object->GetSerial()); };
  auto stays = [&](DBasePic* document) { documents.push_back(document); };
  DLineProp line(10, 0, 0);
  DRoadProp road(250, 11);
  struct Case {
    const char* what;
    std::function<void()> act;
  };
  // The functions capture by reference and run only inside the loop, so they use the project and
  // sheet that SetUp has just made, not those present when the list is built.
  const std::vector<Case> cases = {
      {"a line on the sheet",
       [&] {
         auto* l = new DLinePic(DPoint(0, 0), DPoint(100, 0), line);
         sheet->Insert(l);
         keep(l);
       }},
      {"a wire in a new net",
       [&] {
         DSheetNetPic* net = sheet->CreateNet("N1");
         keep(net);
         keep(Wire(net, DPoint(0, 0), DPoint(100, 0)));
       }},
      {"a placed symbol with its placed part and the board made for it",
       [&] {
         DSymImpPic* s = Place(DPoint(0, 0));
         keep(s);
         keep(s->placedPart);
         stays(Board());
       }},
      {"a board net with a trace",
       [&] {
         auto* board = dynamic_cast<DPlatePic*>(project->FindObject("Плата"));
         auto* net = new DPlateNetPic("N2");
         board->Insert(net);
         auto* trace = new DTrasePic(DPoint(0, 0), DPoint(100, 0), road);
         net->Insert(trace);
         keep(net);
         keep(trace);
       }},
      {"a sheet of the project",
       [&] {
         auto* s = new DSheetPic("S2", "");
         project->Insert(s);
         s->Insert(new DLinePic(DPoint(0, 0), DPoint(100, 0), line));
         stays(s);
       }},
      {"a line made and deleted in the same action",
       [&] {
         // The undo runs backwards: it first brings the deleted line back and then takes back its
         // insertion, after which the line has no owner and must be freed. Until then the journal
         // keeps it alive, so its serial can still be found after the action.
         auto* l = new DLinePic(DPoint(0, 0), DPoint(100, 0), line);
         sheet->Insert(l);
         keep(l);
         l->Destroy();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a fresh project. The board is inserted outside an action, so the undo does
    // not remove it.
    TearDown();
    SetUp();
    project->Insert(new DPlatePic("Плата", ""));
    made.clear();
    documents.clear();
    Act(c.act);
    // A case that noted nothing would pass without having checked anything.
    ASSERT_FALSE(made.empty() && documents.empty());
    for (uint32_t serial : made) EXPECT_NE(DBasePic::FindBySerial(serial), nullptr);
    project->undo->Undo();
    for (uint32_t serial : made) EXPECT_EQ(DBasePic::FindBySerial(serial), nullptr) << "serial " << serial;
    for (DBasePic* d : documents) {
      EXPECT_EQ(d->owner, nullptr);
      delete d;
    }
    EXPECT_EQ(DDestroyGuard::Pending(), 0);
    EXPECT_TRUE(kovtest::IsSound(*project));
  }
}

// Moved to another owner: the undo puts it back where it was, alive.
TEST_F(UndoInsert, AnObjectThatChangedOwnersGoesBackAlive) {
  DLineProp line(10, 0, 0);
  auto* other = new DSheetPic("S2", "");
  project->Insert(other);
  auto* l = new DLinePic(DPoint(0, 0), DPoint(100, 0), line);
  sheet->Insert(l);
  // Inserting the line into a second sheet also takes it out of the first. The undo of this Insert
  // must not free the line, because it has an old owner to go back to.
  Act([&] { other->Insert(l); });
  ASSERT_EQ(l->owner, other);
  project->undo->Undo();
  ASSERT_EQ(DBasePic::FindBySerial(l->GetSerial()), l);
  EXPECT_EQ(l->owner, sheet);
  // The line comes back into the list of the first sheet at index 0, the place it had before.
  EXPECT_EQ(sheet->graphics.IndexOfObject(l), 0);
  EXPECT_TRUE(kovtest::IsSound(*project));
}

// A deleted object comes back, the same one.
TEST_F(UndoInsert, ADeletedObjectComesBackAlive) {
  DSymImpPic* s = Place(DPoint(0, 0));
  uint32_t serial = s->GetSerial();
  Act([&] { s->Destroy(); });
  project->undo->Undo();
  EXPECT_EQ(DBasePic::FindBySerial(serial), s);
  EXPECT_EQ(s->owner, sheet);
  EXPECT_TRUE(kovtest::IsSound(*project));
}

}  // namespace
