// The zoom modes over the line tool, through the mode driver: the zoomer's
// clicks within the view's limits, the zoom window's rectangle, the cases that
// leave the view, the right button, and each state's prompt, guide and cursor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dlinemode.h"
#include "dviewtransform.h"
#include "dzoommode.h"
#include "modetest.h"

namespace {

using Log = kovtest::ModeLog;

// Lays the zoom modes over a polyline in progress and checks the view they leave behind. The modes
// receive the addresses of the fixture's scale and centre, so their results are read from its view
// after each click. A smaller scale means a closer view: zooming in halves it. When a zoom mode
// ends, the line tool must be active again in the state it had, which the resume entry in the log
// and its state 1 show together.
class DZoomModeTest : public ModeTest {
 protected:
  void SetUp() override {
    ModeTest::SetUp();
    sheet = Add(new DSheetPic("Лист", ""));
    line = Make<DLineMode>(sheet);
    Run({C(0, 0)});  // a polyline under way, which each zoom must leave as it was
    view.scale = 1.0;
    // A centre that no case computes, so finding it again shows that the view was left alone.
    view.centre = DPoint(7, 7);
  }
  DZoomerMode* Zoomer(bool in) { return Call<DZoomerMode>(in, &view.scale, &view.centre); }
  // The client size is the divisor of the scale; tests that do not depend on it take the default.
  DZoomWindowMode* Window(int width = 250, int height = 250) {
    return Call<DZoomWindowMode>(&view.scale, width, height, &view.centre);
  }
  // The line tool runs again in its state, resumed and not started anew.
  void ExpectLineResumed() {
    EXPECT_EQ(viewer->GetActiveMode(), line);
    EXPECT_EQ(viewer->GetTempMode(), nullptr);
    EXPECT_EQ(line->state, 1);  // a Start would have set 0
    // Stops here on an empty log, whose last entry must not be read.
    ASSERT_FALSE(steps.back().log.empty());
    EXPECT_EQ(steps.back().log.back(), "resume MLine");
  }

  DSheetPic* sheet = nullptr;
  DLineMode* line = nullptr;
  DViewTransform view;
};

TEST_F(DZoomModeTest, EachClickZoomsAboutItsPointWithinTheLimits) {
  // Each click halves or doubles the scale, held between 0.0001 and 10000. From 0.0002 the first
  // click in gives 0.0001 and the second stays there; from 8000 a click out would give 16000 and
  // is held at 10000.
  struct Case {
    bool in;
    double from;
    std::vector<double> after;
  } cases[] = {
      {true, 0.0002, {0.0001, 0.0001}},
      {false, 8000, {10000, 10000}},
      {true, 1, {0.5, 0.25}},
      {false, 1, {2, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.in) + " " + std::to_string(c.from));
    view.scale = c.from;
    DZoomerMode* zoom = Zoomer(c.in);
    EXPECT_EQ(viewer->GetActiveMode(), zoom);
    for (size_t i = 0; i < c.after.size(); ++i) {
      // The clicks fall at (-50,-3000) and (50,-3000); the centre must become exactly the clicked
      // point, negative coordinates included.
      DPoint at(int(100 * i) - 50, -3000);
      Run({C(at.x, at.y)});
      EXPECT_EQ(view.scale, c.after[i]);
      EXPECT_EQ(view.centre, at);
      EXPECT_EQ(steps.back().log, Log{"redraw"});
    }
    // The right button ends it.
    Run({RightAt(5, 5)});
    EXPECT_EQ(steps.back().log, Log{"resume MLine"});
    ExpectLineResumed();
  }
}

TEST_F(DZoomModeTest, TheWindowFramesTheRectangle) {
  // The scale is the larger of the two ratios of rectangle to client, so that the whole rectangle
  // fits. For the tall case, 500/250 is 2 and 1000/250 is 4, so 4 is taken. The centre is the mean
  // of the corners cut towards zero: -503/2 gives -251. The last case gives 1/20000, below the
  // zoomer's lower limit, and is kept.
  struct Case {
    const char* what;
    DPoint a, b;
    int width, height;
    double scale;
    DPoint centre;
  } cases[] = {
      {"wide", {0, 0}, {500, 100}, 250, 250, 2, {250, 50}},
      {"tall, corners reversed", {600, 950}, {100, -50}, 250, 250, 4, {350, 450}},
      {"the mean truncates", {-1, -1}, {-502, -102}, 100, 50, 5.01, {-251, -51}},
      {"not clamped", {0, 0}, {1, 1}, 20000, 20000, 0.00005, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    view.scale = 1;
    DZoomWindowMode* zoom = Window(c.width, c.height);
    // The first move stops 10 beside the corner, so the second has an old band to erase before it
    // draws its own.
    Run({C(c.a.x, c.a.y), M(c.b.x + 10, c.b.y), M(c.b.x, c.b.y)});
    EXPECT_EQ(zoom->state, 1);
    ExpectHideUndoesShow(zoom);
    // The band between the corners, drawn inverting.
    const kovtest::RecordingContext& moved = steps.back().context;
    ASSERT_EQ(moved.Count("DrawRect"), 2);
    // The first rectangle of the step erases the previous band; the second is the new one.
    const kovtest::DrawCall* band = moved.Of("DrawRect")[1];
    // The corners stay in the order they were given, also when the second lies above or left of
    // the first.
    EXPECT_EQ(band->points, (std::vector<DPoint>{c.a, c.b}));
    EXPECT_EQ(band->mode, 1);
    EXPECT_EQ(band->layer, -13);
    EXPECT_EQ(band->style, 1);
    EXPECT_EQ(band->width, 0);
    Run({C(c.b.x, c.b.y)});
    // Compared with a tolerance, as the scale is a quotient such as 501/100.
    EXPECT_DOUBLE_EQ(view.scale, c.scale);
    EXPECT_EQ(view.centre, c.centre);
    // The band erased, one redraw, the line tool back.
    EXPECT_EQ(steps.back().context.Count("DrawRect"), 1);
    EXPECT_EQ(steps.back().log, (Log{"redraw", "resume MLine"}));
    ExpectLineResumed();
  }
}

TEST_F(DZoomModeTest, AFlatRectangleOrANoSizeClientLeavesTheView) {
  // Either side of the rectangle or of the client being zero is enough to leave scale and centre
  // alone. The second click still ends the mode, but without a redraw.
  struct Case {
    const char* what;
    DPoint b;
    int width, height;
  } cases[] = {
      {"horizontal", {500, 100}, 250, 250}, {"vertical", {100, 500}, 250, 250}, {"same point", {100, 100}, 250, 250},
      {"no width", {500, 500}, 0, 250},     {"no height", {500, 500}, 250, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Window(c.width, c.height);
    Run({C(100, 100), C(c.b.x, c.b.y)});
    EXPECT_EQ(view.scale, 1.0);
    EXPECT_EQ(view.centre, DPoint(7, 7));
    EXPECT_EQ(steps.back().log, Log{"resume MLine"});
    ExpectLineResumed();
  }
}

TEST_F(DZoomModeTest, TheRightButtonInTheWindowGoesBackAStateThenEnds) {
  DZoomWindowMode* zoom = Window();
  Run({C(100, 100), M(300, 200), R});
  EXPECT_EQ(viewer->GetActiveMode(), zoom);
  EXPECT_EQ(zoom->state, 0);
  // The band shown by the move is drawn once more: erased.
  const kovtest::DrawCall* shown = steps[steps.size() - 2].context.Of("DrawRect")[1];
  ASSERT_EQ(steps.back().context.Count("DrawRect"), 1);
  // The band is drawn inverting, so only the same rectangle with the same attributes removes it
  // from the screen.
  EXPECT_EQ(ModeTest::Describe(*steps.back().context.Of("DrawRect")[0]), ModeTest::Describe(*shown));
  EXPECT_EQ(steps.back().log, (Log{"cursor 99", "prompt Укажите первый угол окна", "guide ZoomFirstCorner"}));
  // A move in the first state draws nothing.
  Run({M(400, 400), R});
  EXPECT_TRUE(steps[steps.size() - 2].context.calls.empty());
  EXPECT_EQ(view.scale, 1.0);
  EXPECT_EQ(steps.back().log, Log{"resume MLine"});
  ExpectLineResumed();
}

TEST_F(DZoomModeTest, EachStateShowsItsPromptGuideAndCursor) {
  struct Case {
    const char* what;
    int state;
    const char* name;
    int command;
    Log log;
  } cases[] = {
      {"in", 0, "MZoom", 136, {"cursor 75", "prompt Нажмите мышью для увеличения", "guide ZoomIn"}},
      {"out", 0, "MZoom", 137, {"cursor 76", "prompt Нажмите мышью для уменьшения", "guide ZoomOut"}},
      {"window", 0, "MZoomWindow", 171, {"cursor 99", "prompt Укажите первый угол окна", "guide ZoomFirstCorner"}},
      {"window", 1, "MZoomWindow", 171, {"cursor 99", "prompt Укажите второй угол окна", "guide ZoomSecondCorner"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.state));
    // The command number picks the mode: 171 the window, 136 zooming in, 137 zooming out.
    DMode* m = c.command == 171 ? static_cast<DMode*>(Window()) : Zoomer(c.command == 136);
    // Drops what starting the mode logged, so that only the entries of the state change are
    // compared.
    viewer->Take();
    m->SetState(c.state);
    EXPECT_EQ(viewer->Take(), c.log);
    EXPECT_STREQ(m->GetName(), c.name);
    EXPECT_EQ(m->GetCommand(), c.command);
  }
}

TEST_F(DZoomModeTest, TheZoomerNeedsAScale) {
  try {
    // Built directly and not through the fixture's helper, since the constructor itself must throw
    // on the null scale.
    DZoomerMode zoom(viewer.get(), sheet, true, nullptr, &view.centre);
    ADD_FAILURE() << "no error";
  } catch (const NCommon::NError& e) {
    EXPECT_EQ(e.code, 0);
    EXPECT_STREQ(e.text, "DZoomerMode::DZoomerMode: нет масштаба");
  }
}

}  // namespace
