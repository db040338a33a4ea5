// The project check: dangling pin points of board nets go, the rest stays.
#include <gtest/gtest.h>

#include <string>

#include "consistencywalk.h"
#include "modeltest.h"
#include "projectdoctor.h"

namespace {

class ProjectDoctorTest : public modeltest::DefaultTables {
 protected:
  // A placed part of two pins listed on the board.
  DPrtImpPic* Part(DPlatePic& board) {
    auto* part = new DPrtImpPic(nullptr);
    for (int k = 0; k < 2; ++k) part->pins.Add(DPrtImpPin());
    board.parts.Add(part);
    part->owner = &board;
    return part;
  }
  static std::string Report(int count) {
    char text[ProjectDoctor::messageSize];
    ProjectDoctor::Message(count, text);
    return text;
  }
};

TEST_F(ProjectDoctorTest, ProjectWithoutBoardsHasNoErrors) {
  DProjectPic project("u", true);
  project.Insert(new DSheetPic("S", ""));
  project.modified = 0;
  EXPECT_EQ(ProjectDoctor::Repair(project), 0);
  EXPECT_EQ(project.modified, 0);
  EXPECT_EQ(Report(0), "Ошибок не обнаружено.");
  EXPECT_EQ(Report(2), "Удалено 2 повисших компонентов.");
}

TEST_F(ProjectDoctorTest, BothPinPointsOfARemovedPartGo) {
  DProjectPic project("u", true);
  auto* board = new DPlatePic("B", "");
  project.Insert(board);
  DPrtImpPic* kept = Part(*board);
  DPrtImpPic* removed = Part(*board);
  auto* net = new DPlateNetPic("N");
  board->Insert(net);
  net->InsertPinPoint(kept, 0);
  net->InsertPinPoint(removed, 0);
  net->InsertPinPoint(removed, 1);
  net->InsertPinPoint(kept, 1);
  for (DPrtImpPin& pin : kept->pins) pin.Connect("N");
  // A net of nothing but dangling pin points leaves the board.
  auto* lost = new DPlateNetPic("L");
  board->Insert(lost);
  lost->InsertPinPoint(removed, 1);
  // Off the board but alive, as a journal keeps it.
  board->parts.TakeOut(removed);
  removed->owner = nullptr;
  project.modified = 0;

  EXPECT_EQ(ProjectDoctor::Repair(project), 3);
  EXPECT_EQ(project.modified, 1);
  ASSERT_EQ(net->pinPoints.Count(), 2);
  EXPECT_EQ(net->pinPoints[0].part, kept);
  EXPECT_EQ(net->pinPoints[0].pin, 0);
  EXPECT_EQ(net->pinPoints[1].part, kept);
  EXPECT_EQ(net->pinPoints[1].pin, 1);
  ASSERT_EQ(board->nets.Count(), 1);
  EXPECT_EQ(board->nets[0], net);
  EXPECT_EQ(ProjectDoctor::Repair(project), 0);
  DBasePic::Dispose(removed);
  EXPECT_TRUE(kovtest::IsSound(project));
}

}  // namespace
