// The modes' test support proves itself: events reach the mode as the window
// sends them, the Hide check catches a Hide that forgets a primitive, the test
// bar's values reach a mode's Refresh, the undo event takes back a drawing
// mode's last action and leaves the mode active, and the scripted answers fail
// a test on a leftover or a missing one.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "dlinemode.h"
#include "modetest.h"

namespace {

// Logs the mouse and key calls it gets.
class CallMode : public kovtest::FakeMode {
 public:
  CallMode(kovtest::FakeViewer* viewer, DOwnerPic* document) : kovtest::FakeMode(viewer, document, "Calls") {}
  void Note(const char* what, DPoint p) {
    log->push_back(what + (" " + std::to_string(p.x) + "," + std::to_string(p.y)));
  }
  void EnterPoint(DPoint p, DContext&) override { Note("enter", p); }
  void MovePoint(DPoint p, DContext&) override { Note("move", p); }
  void BeginDrag(DPoint p, DContext&) override { Note("begin", p); }
  void Drag(DPoint p, DContext&) override { Note("drag", p); }
  void EndDrag(DPoint p, DContext&) override { Note("end", p); }
  bool KeyCommand(int code, DContext&) override {
    log->push_back("key " + std::to_string(code));
    return true;
  }
};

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

// A press, moves with the button held and the release are a drag, as the window
// makes one; a click without a move is only the press.
TEST_F(ModeSupportTest, EventsReachTheModeAsTheWindowSendsThem) {
  Make<CallMode>(symbol);
  Run({Press(0, 0), DragTo(10, 0), DragTo(20, 5), Release(20, 5), C(7, 7), M(8, 8), Release(8, 8), K(DK_F2)});
  EXPECT_EQ(viewer->Take(), (kovtest::ModeLog{"enter 0,0", "begin 0,0", "drag 10,0", "drag 20,5", "end 20,5",
                                              "enter 7,7", "move 8,8", "key 1025"}));
  ASSERT_EQ(steps.size(), 8u);
  EXPECT_EQ(steps[2].log, kovtest::ModeLog{"drag 20,5"});
}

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
