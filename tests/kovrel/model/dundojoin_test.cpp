// After an undo, the board nets the replay put on a board join the first net of
// their name and go when left empty; boards and nets the undone action did not
// touch stay as they are.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "KovObj.h"
#include "consistencywalk.h"
#include "kovtest.h"

namespace {

DRoadProp& Road() {
  static DRoadProp road(250, 11);
  return road;
}

DPlateNetPic* NetWithTrace(DPlatePic* board, const char* name, int y) {
  auto* net = new DPlateNetPic(name);
  board->Insert(net);
  net->Insert(new DTrasePic(DPoint(0, y), DPoint(100, y), Road()));
  return net;
}

// A board line whose undo puts nets on its board, as a replay that remakes a
// connection before the old net comes back does: a second "N1" and an empty "N3".
class NetMaker : public DLinePic {
 public:
  NetMaker() : DLinePic(DPoint(0, 0), DPoint(10, 0), Line()) {}
  static DLineProp& Line() {
    static DLineProp prop(1, 0, 0);
    return prop;
  }
  void SaveState() override {
    DUndo* undo = GetUndo();
    undo->OpenObject();
    *undo << int32_t(1);
    undo->CloseObject(this);
  }
  void Restore(DUndo* undo) override {
    int32_t marker = 0;
    *undo >> marker;
    auto* board = static_cast<DPlatePic*>(owner);
    NetWithTrace(board, "N1", 500);
    board->Insert(new DPlateNetPic("N3"));
  }
};

// Name and trace count of every net of the board, in order.
std::vector<std::pair<std::string, int>> NetsOf(DPlatePic* board) {
  std::vector<std::pair<std::string, int>> out;
  for (DPlateNetPic* net : board->nets) out.emplace_back(net->name.Text(), net->roads.Count());
  return out;
}

class UndoJoin : public ::testing::Test {
 protected:
  void SetUp() override {
    DLayerManager::man.SetDefaults();
    project.reset(new DProjectPic("u", true));
    board = new DPlatePic("Плата", "");
    project->Insert(board);
    other = new DPlatePic("Плата 2", "");
    project->Insert(other);
  }
  void TearDown() override {
    project.reset();
    EXPECT_EQ(DDestroyGuard::Pending(), 0);
  }

  std::unique_ptr<DProjectPic> project;
  DPlatePic* board = nullptr;
  DPlatePic* other = nullptr;
};

TEST_F(UndoJoin, TheNetsTheReplayPutOnABoardJoinTheFirstOfTheirName) {
  DPlateNetPic* first = NetWithTrace(board, "N1", 0);
  NetWithTrace(board, "N2", 100);
  auto* maker = new NetMaker;
  board->Insert(maker);
  project->undo->BeginAction();
  maker->SaveState();
  project->undo->EndAction("make");
  project->undo->Undo();
  EXPECT_EQ(NetsOf(board), (std::vector<std::pair<std::string, int>>{{"N1", 2}, {"N2", 1}}));
  EXPECT_EQ(board->nets[0], first);
  // Nothing is left for a join of the whole board.
  board->JoinNets();
  EXPECT_EQ(NetsOf(board), (std::vector<std::pair<std::string, int>>{{"N1", 2}, {"N2", 1}}));
  EXPECT_TRUE(kovtest::IsSound(*project));
}

// Two nets of one name that hold only conductors are a sound board; an undo on
// another board leaves them apart.
TEST_F(UndoJoin, AnUndoLeavesTheBoardsItDidNotTouchAsTheyAre) {
  NetWithTrace(other, "N1", 0);
  NetWithTrace(other, "N1", 100);
  ASSERT_TRUE(kovtest::IsSound(*project));
  DPlateNetPic* net = NetWithTrace(board, "N5", 0);
  DRoadPic* trace = net->roads[0];
  project->undo->BeginAction();
  trace->SaveState();
  trace->Move(DPoint(1000, 0));
  project->undo->EndAction("move");
  project->undo->Undo();
  EXPECT_EQ(NetsOf(other), (std::vector<std::pair<std::string, int>>{{"N1", 1}, {"N1", 1}}));
  EXPECT_EQ(NetsOf(board), (std::vector<std::pair<std::string, int>>{{"N5", 1}}));
  EXPECT_TRUE(kovtest::IsSound(*project));
}

}  // namespace
