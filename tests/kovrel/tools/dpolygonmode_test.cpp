// The copper polygon mode on the fixture board, its net and layer dialogs
// answered from the viewer's queue: the outline closed on its first point or
// by finish, the cancelled dialogs, the one undo action of polygon and
// windows, and the windows' records in the saved file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "boardfixture.h"
#include "boardwriter.h"
#include "dpolygonmode.h"
#include "dpolygonwindowcreator.h"

namespace {

// Answers 1 for OK, the net's name or the layer number as the text.
class TestPolygonMode : public DPolygonMode {
 public:
  TestPolygonMode(DViewer* viewer, DOwnerPic* document) : DPolygonMode(viewer, document) {}
  // Null stands for a cancelled dialog as well as for an OK with a name the board has no net for;
  // the mode drops the outline in both cases. The document must be a board, as the cast is not
  // checked.
  DPlateNetPic* ChooseNet() override {
    kovtest::Answer a = Fake()->Ask("net");
    return a.result == 1 ? dynamic_cast<DPlatePic*>(document)->GetNet(a.text.c_str()) : nullptr;
  }
  DPolygonWindowCreator* CreateWindowCreator() override { return noCreator ? nullptr : new Creator(Fake()); }

  bool noCreator = false;

 private:
  struct Creator : DPolygonWindowCreator {
    explicit Creator(kovtest::FakeViewer* viewer) : viewer(viewer) {}
    void CreateWindows(DPolygonPic* polygon) override {
      NetOf(polygon);
      // Emptied before the question, so a cancelled layer dialog leaves the polygon without
      // windows.
      polygon->windows.Flush();
      kovtest::Answer a = viewer->Ask("layers");
      if (a.result != 1) return;
      // One flag for each layer, indexed by the layer's number: the answer "11" sets
      // selection[11]. An OK answer must therefore carry a number below the layer count.
      std::vector<uint8_t> selection(DLayerManager::man.Count(), 0);
      selection[std::stoi(a.text)] = 1;
      Cut(polygon, selection, 0.25);
    }
    kovtest::FakeViewer* viewer;
  };
  // The cast is unchecked and holds because the fixture makes the mode on a FakeViewer.
  kovtest::FakeViewer* Fake() { return static_cast<kovtest::FakeViewer*>(viewer); }
};

class DPolygonModeTest : public BoardModeTest {
 protected:
  void SetUp() override {
    BoardModeTest::SetUp();
    DLineProp line(0, 0, topLayer);
    // The circle lies inside the triangle below, so its window shows that the cut took place.
    board->Insert(new DCirclePic(DPoint(27000, 22000), 500, line));
    mode = Make<TestPolygonMode>(board);
  }
  // Answers are used in the order they are queued: the net first, then the layers.
  void Answer(int result, const char* text) { viewer->answers.push_back({result, text}); }
  // A triangle over the circle, closed on its first point.
  const Script triangle = {C(20000, 20000), C(30000, 20000), C(30000, 30000), C(20000, 20000)};
  // The fixture's GND net has two roads, so a new polygon is the one at index 2. Null means that
  // none went in.
  DPolygonPic* Polygon() { return Roads(gnd) > 2 ? dynamic_cast<DPolygonPic*>(gnd->roads[2]) : nullptr; }

  TestPolygonMode* mode = nullptr;
};

TEST_F(DPolygonModeTest, AClosedOutlineGoesIntoTheChosenNetWithItsWindows) {
  Answer(1, "GND");
  Answer(1, "11");
  Run(triangle);
  EXPECT_EQ(steps.back().action, "Вставка полигона");
  EXPECT_EQ(mode->state, 0);
  DPolygonPic* p = Polygon();
  ASSERT_NE(p, nullptr);
  // The fourth click, on the first point, closes the outline and adds no point of its own.
  EXPECT_EQ(p->outline.Count(), 3);
  EXPECT_EQ(p->roadProp.width.value, 250);
  EXPECT_EQ(p->roadProp.layer.value, topLayer);
  ASSERT_EQ(p->windows.Count(), 1);
  // The circle's radius 500 grown by the clearance of 0.25, which is 250 in board units, gives
  // 750.
  kovtest::Bytes record = kovtest::PolyWindow(0, {27000, 22000, 750});
  kovtest::Bytes saved = modeltest::SaveOf(*project);
  // The record is looked for anywhere in the saved bytes, so the check does not depend on what the
  // file holds before it.
  EXPECT_NE(std::search(saved.begin(), saved.end(), record.begin(), record.end()), saved.end());
  Run({Undo});
  EXPECT_EQ(Roads(gnd), 2);
}

TEST_F(DPolygonModeTest, CancelledDialogsDropTheOutlineOrLeaveNoWindow) {
  // A cancelled net dialog ends the work at once, so no answer for the layers is queued.
  Answer(2, "");
  Run(triangle);
  EXPECT_EQ(Roads(gnd), 2);
  EXPECT_EQ(mode->state, 0);
  Answer(1, "NONE");  // OK with nothing chosen
  Run(triangle);
  EXPECT_EQ(Roads(gnd), 2);
  Answer(1, "GND");
  Answer(2, "");
  Run(triangle);
  ASSERT_NE(Polygon(), nullptr);
  EXPECT_EQ(Polygon()->windows.Count(), 0);
}

TEST_F(DPolygonModeTest, FinishClosesTheOutlineButTwoPointsMakeNoPolygon) {
  // Two points enclose no area. No answer is queued, as the outline must be dropped before the net
  // is asked for.
  Run({C(20000, 20000), C(30000, 20000), F});
  EXPECT_EQ(mode->state, 0);
  EXPECT_EQ(Roads(gnd), 2);
  Answer(1, "GND");
  Answer(1, "12");
  Run({C(20000, 20000), C(30000, 20000), C(30000, 30000), F});
  ASSERT_NE(Polygon(), nullptr);
  EXPECT_EQ(Polygon()->windows.Count(), 0);  // the circle lies on the other layer
}

TEST_F(DPolygonModeTest, WithoutACutterNoPolygonGoesIn) {
  mode->noCreator = true;
  // The net is chosen before the lack of a cutter shows, so one answer is enough.
  Answer(1, "GND");
  try {
    Run(triangle);
    // Unlike FAIL, this does not leave the test, so the checks of the state after the error still
    // run.
    ADD_FAILURE() << "no error";
  } catch (const NCommon::NError& e) {
    EXPECT_EQ(e.code, 56);
    EXPECT_STREQ(e.text, "mpolygon");
  }
  // The error must leave nothing half done: no road in the net, the mode back at its start and no
  // undo action open, or later edits would land in that action.
  EXPECT_EQ(Roads(gnd), 2);
  EXPECT_EQ(mode->state, 0);
  EXPECT_FALSE(project->GetUndo()->IsActionOpen());
}

TEST_F(DPolygonModeTest, PreviewAndFixedAnswers) {
  EXPECT_STREQ(mode->GetName(), "MPolygon");
  EXPECT_EQ(mode->GetCursor(), 55);
  EXPECT_EQ(mode->GetCommand(), 201);
  EXPECT_EQ(mode->GetPropKind(), 16);
  EXPECT_STREQ(mode->GetPrompt(), "Укажите начальную точку полигона");
  Run({C(20000, 20000), C(30000, 20000), M(31000, 25000)});
  EXPECT_STREQ(mode->GetPrompt(), "Укажите очередную точку полигона (пробел - завершение)");
  EXPECT_STREQ(mode->GetGuideName(), "PolygonNext");
  ExpectHideUndoesShow(mode);
  // The first right button drops the outline but keeps the mode; the second, with nothing begun,
  // leaves it.
  Run({R});
  EXPECT_EQ(mode->state, 0);
  Run({R});
  EXPECT_EQ(viewer->GetActiveMode(), nullptr);
}

}  // namespace
