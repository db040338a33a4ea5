// The modes' test support proves itself: the Hide check catches a Hide that
// forgets a primitive, the test bar's values reach a mode's Refresh, the undo
// event takes back a drawing mode's last action and leaves the mode active,
// and the scripted answers fail a test on a leftover or a missing one.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "dlinemode.h"
#include "modetest.h"

namespace {

// Shows a line and a rectangle; the forgetful one hides only the line.
class ToyMode : public kovtest::FakeMode {
 public:
  ToyMode(kovtest::FakeViewer* viewer, DOwnerPic* document, bool forgetful)
      : kovtest::FakeMode(viewer, document, "Toy"), forgetful(forgetful) {}
  void Show(DContext& context) override {
    context.DrawLine(DPoint(0, 0), DPoint(100, 0), prop);
    if (!hiding || !forgetful) context.DrawRect(DPoint(0, 0), DPoint(50, 50), prop);
  }
  void Hide(DContext& context) override {
    hiding = true;
    Show(context);
    hiding = false;
  }
  DLineProp prop = DLineProp(0, 1, -13);
  bool forgetful;
  bool hiding = false;
};

class ModeSupportTest : public ModeTest {
 protected:
  void SetUp() override {
    ModeTest::SetUp();
    symbol = Add(new DSymbolPic("SYM", ""));
    viewer->defProp.lineProp = DLineProp(5, 0, 0);
  }
  DSymbolPic* symbol = nullptr;
};

TEST_F(ModeSupportTest, HideMustUndoShow) {
  ToyMode fair(viewer.get(), symbol, false), forgetful(viewer.get(), symbol, true);
  ExpectHideUndoesShow(&fair);
  EXPECT_NONFATAL_FAILURE(ExpectHideUndoesShow(&forgetful), "Hide does not undo Show");
}

TEST_F(ModeSupportTest, TheBarShowsTheDefaultsAndItsValuesReachRefresh) {
  DLineMode* line = Make<DLineMode>(symbol);
  line->Activate();
  EXPECT_EQ(kovtest::Twin().bar.kind, 3);
  EXPECT_EQ(kovtest::Twin().bar.shown.lineProp.width, 5);
  TypeIntoBar([](DProp& p) { p.lineProp.width = 7; });
  Run({C(0, 0), C(100, 0)});
  ASSERT_EQ(symbol->graphics.Count(), 1);
  EXPECT_EQ(static_cast<DLinePic*>(symbol->graphics[0])->lineProp.width, 7);
}

TEST_F(ModeSupportTest, UndoTakesBackTheLastActionAndTheModeRunsOn) {
  DLineMode* line = Make<DLineMode>(symbol);
  project->modified = 0;
  Run({C(0, 0), C(100, 0), C(100, 100), Undo});
  EXPECT_EQ(ActionNames(), (std::vector<std::string>{"", "Вставка", "Вставка", "Вставка"}));
  ASSERT_EQ(symbol->graphics.Count(), 1);
  EXPECT_EQ(steps.back().log, kovtest::ModeLog{"redraw"});
  EXPECT_EQ(project->modified, 1);
  EXPECT_EQ(viewer->GetActiveMode(), line);
  EXPECT_EQ(line->state, 1);
  Run({Undo, Undo});
  EXPECT_EQ(symbol->graphics.Count(), 0);
  EXPECT_EQ(steps.back().action, "");
  EXPECT_EQ(viewer->GetActiveMode(), line);
}

TEST_F(ModeSupportTest, AnswersAreTakenInOrderAndNoneMayBeLeft) {
  viewer->answers = {{6, ""}, {1, "R1"}};
  EXPECT_EQ(viewer->Ask("Удалить?").result, 6);
  EXPECT_EQ(viewer->Ask("Имя").text, "R1");
  EXPECT_EQ(viewer->Take(), (kovtest::ModeLog{"ask Удалить?", "ask Имя"}));
  EXPECT_NONFATAL_FAILURE(viewer->Ask("Ещё?"), "no answer left for \"Ещё?\"");
  viewer->answers.push_back({7, ""});
  EXPECT_NONFATAL_FAILURE(viewer->ExpectAnswersTaken(), "answer left over: 7");
  EXPECT_TRUE(viewer->answers.empty());
}

}  // namespace
