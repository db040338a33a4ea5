// The via mode on the fixture board: a click on a trace inserts a via of the
// default type into its net, resting on a via turns to deleting, and a click
// on empty board does nothing; each change one action, undone by the window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardfixture.h"
#include "dviamode.h"

namespace {

class DViaModeTest : public BoardModeTest {
 protected:
  void SetUp() override {
    BoardModeTest::SetUp();
    mode = Make<DViaMode>(board);
  }
  DViaMode* mode = nullptr;
};

TEST_F(DViaModeTest, AClickOnATraceInsertsAViaIntoItsNet) {
  Run({M(2000, 5000), C(2000, 5000)});
  EXPECT_EQ(ActionNames(), (std::vector<std::string>{"", "Вставка переходного"}));
  ASSERT_EQ(Roads(gnd), 3);
  auto* v = dynamic_cast<DViaPic*>(gnd->roads[2]);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->point, DPoint(2000, 5000));
  EXPECT_EQ(v->viaType, 5);
  Run({Undo});
  EXPECT_EQ(Roads(gnd), 2);
}

TEST_F(DViaModeTest, RestingOnAViaDeletesIt) {
  Run({M(6000, 5000)});
  EXPECT_EQ(mode->state, 1);
  EXPECT_EQ(mode->GetCursor(), 59);
  EXPECT_STREQ(mode->GetPrompt(), "Нажмите левую кнопку для удаления переходного отверстия");
  EXPECT_STREQ(mode->GetGuideName(), "ViaDelete");
  Run({C(6000, 5000)});
  EXPECT_EQ(steps.back().action, "Удаление переходного");
  EXPECT_EQ(Roads(gnd), 1);
  EXPECT_EQ(mode->state, 0);
  EXPECT_EQ(mode->GetCursor(), 60);
  // Undone, the via is back and found again by its point.
  Run({Undo, M(6000, 5000), C(6000, 5000)});
  EXPECT_EQ(Roads(gnd), 1);
  // A via the undo takes away while the pointer rests on it is not deleted twice.
  Run({C(2000, 5000), M(2000, 5000), Undo, C(2000, 5000)});
  EXPECT_EQ(Roads(gnd), 1);
  EXPECT_EQ(mode->state, 0);
}

TEST_F(DViaModeTest, EmptyBoardAndAnUnconnectedPadTakeNothing) {
  Run({M(20000, 20000), C(20000, 20000), C(11000, 0), M(1000, 5001), C(1000, 5001)});
  EXPECT_EQ(ActionNames(), (std::vector<std::string>(5, "")));
  EXPECT_EQ(Roads(gnd), 2);
  EXPECT_STREQ(mode->GetName(), "MVia");
  EXPECT_EQ(mode->GetCommand(), 206);
  EXPECT_STREQ(mode->GetGuideName(), "ViaInsert");
  Run({R});
  EXPECT_EQ(viewer->GetActiveMode(), nullptr);
}

}  // namespace
