// A placed part's pin points follow it: edit scripts of the whole project
// (pads deleted, parts moved, refreshed and deleted, board areas deleted,
// symbols pasted) keep every link sound after each step, the saved file loads,
// and undo gives back the pin points of each step exactly.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "consistencywalk.h"
#include "wholeproject.h"

namespace {

using PinPoints = std::set<std::tuple<uint32_t, std::string, uint32_t, int>>;
using Step = std::function<void()>;

// Board, net name, placed part and pin of every pin point of the project.
PinPoints PinPointsOf(DProjectPic& project) {
  PinPoints points;
  for (DPlatePic* board : project.boards)
    for (DPlateNetPic* net : board->nets)
      for (const DNetPinPoint& pp : net->pinPoints)
        points.emplace(board->GetSerial(), net->name.Text(), pp.part ? pp.part->GetSerial() : 0, pp.pin);
  return points;
}

class PinPointRoads : public wholeproject::WholeProject, public ::testing::WithParamInterface<bool> {
 protected:
  bool Journal() const override { return GetParam(); }

  DPrtImpPic* Part() { return placed->placedPart; }

  // Each step one journalled action; after it the links hold and the file loads.
  void Run(const std::vector<Step>& steps, int undos = 0) {
    std::vector<PinPoints> before;
    for (const Step& step : steps) {
      before.push_back(PinPointsOf(*project));
      project->undo->BeginAction();
      step();
      project->undo->EndAction("step");
      ASSERT_TRUE(kovtest::IsSound(*project));
      SavesAndLoads();
    }
    if (!Journal()) return;
    for (int i = static_cast<int>(steps.size()) - 1; i >= 0 && undos-- != 0; --i) {
      project->undo->Undo();
      ASSERT_TRUE(kovtest::IsSound(*project)) << "undo of step " << i;
      EXPECT_EQ(PinPointsOf(*project), before[i]) << "undo of step " << i;
      SavesAndLoads();
    }
  }
  void SavesAndLoads() {
    kovtest::Bytes saved = SaveOf(*project);
    DProjectPic again("u", false);
    try {
      LoadInto(again, saved);
    } catch (const NCommon::NError& e) {
      FAIL() << e.text;
    }
    EXPECT_TRUE(kovtest::IsSound(again));
    EXPECT_EQ(SaveOf(again), saved);
  }
};

TEST_P(PinPointRoads, APadDeletedThenThePartMovedAndDeleted) {
  Build();
  ASSERT_NE(Part(), nullptr);
  DPrtImpPic* part = Part();
  Run({[&] { pkg3->pins[1]->Destroy(); },
       [&] {
         part->SaveState();
         part->Move(DPoint(5000, 0));
       },
       [&] { part->Destroy(); }},
      -1);
}

TEST_P(PinPointRoads, APadDeletedThenThePartRefreshedAndTheAreaDeleted) {
  Build();
  DPrtImpPic* part = Part();
  ASSERT_NE(part, nullptr);
  Run({[&] { pkg3->pins[1]->Destroy(); }, [&] { part->UpdateImp(pkg3); }, [&] { area->Destroy(); }}, -1);
}

TEST_P(PinPointRoads, APastedSymbolThenTheAreaDeletedAndTwoUndos) {
  Build();
  Run({[&] { sheet->Insert(placed->Copy()); }, [&] { area->Destroy(); }}, 2);
  EXPECT_TRUE(kovtest::IsSound(*project));
}

TEST_P(PinPointRoads, APartOffItsBoardLeavesItsNetsAndComesBack) {
  Build();
  DPrtImpPic* part = Part();
  ASSERT_NE(part, nullptr);
  int count = 0;
  for (const DPrtImpPin& pin : part->pins) count += pin.connected;
  ASSERT_GT(count, 0);
  DPlatePic* other = new DPlatePic("Плата 3", "");
  project->Insert(other);
  Run({[&] {
        try {
          other->Insert(part);
        } catch (const NCommon::NError& e) {
          ADD_FAILURE() << e.text;
        }
      }},
      1);
  if (Journal()) {
    EXPECT_EQ(part->GetPlate(), board2);
  }
}

TEST_P(PinPointRoads, ADeletedBoardNetLetsItsPinsGo) {
  Build();
  DPlateNetPic* vcc = board2->GetNet("VCC");
  ASSERT_NE(vcc, nullptr);
  ASSERT_GT(vcc->pinPoints.Count(), 0);
  Run({[&] { vcc->Destroy(); }}, 1);
}

// The schematic still drives the pins of a deleted board net: only its
// conductors go, the pins stay in a net of that name.
TEST_P(PinPointRoads, ADeletedBoardNetKeepsThePinsTheSchematicDrives) {
  Build();
  DPlateNetPic* n1 = board2->GetNet("N1");
  ASSERT_NE(n1, nullptr);
  PinPoints before = PinPointsOf(*project);
  Run({[&] { n1->Destroy(); }}, 1);
  if (!Journal()) {
    EXPECT_EQ(PinPointsOf(*project), before);
  }
}

// A row drives its part only while the part is on a board.
TEST_P(PinPointRoads, ARowLetsGoOfAPartOffItsBoard) {
  Build();
  DNetListPic* table = nullptr;
  for (DGraphObjectPic* g : sheet->graphics)
    if (auto* t = dynamic_cast<DNetListPic*>(g)) table = t;
  ASSERT_TRUE(table && table->rows.Count() == 1);
  DPrtImpPic* part = table->rows[0].GetPart();
  ASSERT_NE(part, nullptr);
  DPlatePic* board = part->GetPlate();
  board->Remove(part);
  EXPECT_EQ(table->rows[0].GetPart(), nullptr);
  board->Insert(part);
  EXPECT_EQ(table->rows[0].GetPart(), part);
  EXPECT_TRUE(kovtest::IsSound(*project));
}

INSTANTIATE_TEST_SUITE_P(Journal, PinPointRoads, ::testing::Bool());

}  // namespace

namespace {

class JoinNetsTest : public jointtest::JointTest {};

// After an undo, nets of one name join the first of them and empty nets go.
TEST_F(JoinNetsTest, NetsOfOneNameJoinAndEmptyOnesGo) {
  auto* board = new DPlatePic("Плата", "");
  project->Insert(board);
  DRoadProp road(250, 11);
  DPlateNetPic* nets[3] = {new DPlateNetPic("N1"), new DPlateNetPic("N1"), new DPlateNetPic("N2")};
  for (DPlateNetPic* net : nets) board->Insert(net);
  nets[0]->Insert(new DTrasePic(DPoint(0, 0), DPoint(100, 0), road));
  nets[1]->Insert(new DTrasePic(DPoint(0, 100), DPoint(100, 100), road));
  nets[1]->Insert(new DTrasePic(DPoint(0, 200), DPoint(100, 200), road));
  board->JoinNets();
  ASSERT_EQ(board->nets.Count(), 1);
  EXPECT_EQ(board->nets[0], nets[0]);
  EXPECT_EQ(board->nets[0]->roads.Count(), 3);
  EXPECT_TRUE(kovtest::IsSound(*project));
}

}  // namespace
