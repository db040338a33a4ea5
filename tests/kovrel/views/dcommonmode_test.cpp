// The drawing modes on a symbol with a real journal: scripts of clicks, moves,
// space bar and right clicks per mode with the objects they leave, the
// proposals, the smart mark, the cost of a pointer move and the states' tables.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "darcmode.h"
#include "dcirclemode.h"
#include "dlinemode.h"
#include "drectmode.h"
#include "dregionmode.h"
#include "dsnapinfo.h"
#include "modetest.h"
#include "objectlist.h"

namespace {

using kovtest::FakeViewer;
using kovtest::RecordingContext;
using Lines = std::vector<std::string>;

// A line that notes in the viewer's log each time it is asked for its points.
class CountingLine : public DLinePic {
 public:
  // The log is borrowed, not owned. PointerMoveCost passes the viewer's own log, so searches and
  // the viewer's own notes land in one list, in the order they happen.
  CountingLine(DPoint a, DPoint b, DLineProp& prop, kovtest::ModeLog* log) : DLinePic(a, b, prop), log(log) {}
  // The base class still gives the answer, so the search finds the same points as with a plain
  // DLinePic and the note is the sole difference.
  bool SnapPoint(DSnapInfo& snap) override {
    log->push_back("snap");
    return DLinePic::SnapPoint(snap);
  }
  kovtest::ModeLog* log;
};

class DCommonModeTest : public ModeTest {
 protected:
  void SetUp() override {
    ModeTest::SetUp();
    // The remembered sizes are static members that outlive a mode, and the proposals are made from
    // them. Without this reset a test would depend on the tests run before it.
    ResetRun();
    symbol = Add(new DSymbolPic("SYM", ""));
    viewer->document = symbol;
    // Width 5 with style 0 and layer 0 gives the "w5 s0 l0" at the end of the expected object
    // lines, and the width 5 that RubberBands checks.
    viewer->defProp.lineProp = DLineProp(5, 0, 0);
  }
  void TearDown() override {
    ModeTest::TearDown();
    ResetRun();
  }
  static void ResetRun() {
    DLineMode::lastOffset = DPoint();
    DRectMode::lastSize = DPoint();
    DFillRectMode::lastSize = DPoint();
    DCircleMode::lastRadius = 0;
    DArcMode::startOffset = DPoint();
    DArcMode::endOffset = DPoint();
  }

  // A started mode held by the viewer, with the bar's values taken.
  template <class M>
  M* Make() {
    auto* m = new M(viewer.get(), symbol);
    // The viewer holds the mode from here on; the returned pointer is for looking at it and must
    // not be deleted by a test.
    viewer->SetMode(m);
    m->Refresh(context);
    // Drops what starting the mode wrote to the log, so a later Take returns just what the test
    // itself caused.
    viewer->Take();
    return m;
  }
  // The symbol's graphics without the type numbers; then they are undone,
  // one action at a time, each of which must be an insertion.
  Lines TakeObjects(int& actions) {
    Lines lines;
    for (int i = 0; i < symbol->graphics.Count(); ++i) {
      kovtest::objectlist::LineOperator op;
      op.Operation(symbol->graphics[i]);
      // Cuts up to and including the first space. A line without a space would be kept whole,
      // because npos + 1 wraps to 0.
      lines.push_back(op.line.substr(op.line.find(' ') + 1));
    }
    actions = 0;
    DUndo* undo = project->GetUndo();
    // Emptying the undo list also clears the symbol for the next case of the table. The lines had
    // to be collected before this, as the objects are gone afterwards.
    while (!undo->IsEmpty()) {
      NCommon::NString name;
      undo->GetActionName(name);
      EXPECT_STREQ(name.Text(), "Вставка");
      undo->Undo();
      ++actions;
    }
    // An object that got into the symbol without an undo action would still be here.
    EXPECT_EQ(symbol->graphics.Count(), 0);
    return lines;
  }

  // One script and what it leaves. The state is the mode's own number at the end of the script.
  // The angle mode is 0 for orthogonal, 1 for diagonal, and 2, the default, for lines that go
  // straight to the clicked point.
  struct Case {
    const char* what;
    Script script;
    Lines objects;
    int state;
    bool smart = true;
    int angleMode = 2;
  };
  // Each case starts a new mode; the run-wide sizes carry from case to case.
  template <class M>
  void RunTable(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      // Both settings are written before Make, so the new mode runs with them from its first step.
      // They are set for each case, so nothing carries over from the case before.
      viewer->options.smartMode = c.smart;
      viewer->defProp.lineMode = c.angleMode;
      M* m = Make<M>();
      Run(c.script);
      int actions = 0;
      EXPECT_EQ(TakeObjects(actions), c.objects);
      EXPECT_EQ(actions, static_cast<int>(c.objects.size()));  // one insertion each
      // Compares the pointers without touching the mode, because in a -1 case the viewer may no
      // longer hold it. Its state is read below just where the mode is expected to stay.
      EXPECT_EQ(viewer->GetCurrentMode() == m, c.state >= 0);  // -1: the mode was left
      if (c.state >= 0) {
        EXPECT_EQ(m->state, c.state);
      }
    }
  }

  DSymbolPic* symbol = nullptr;
};

TEST_F(DCommonModeTest, LineMode) {
  // Orthogonal keeps the longer side: (100,99) becomes (100,0), while the tie (100,100) becomes
  // (0,100). Diagonal takes the shorter side for both axes, so (100,40) becomes (40,40). The
  // proposal repeats the last offset: after the line from (0,0) to (100,50) the space bar adds
  // (100,50) once more and ends at (200,100).
  RunTable<DLineMode>({
      {"ties go vertical", {C(0, 0), C(100, 100)}, {"line 0,0 0,100 w5 s0 l0"}, 1, true, 0},
      {"orthogonal", {C(0, 0), C(100, 99)}, {"line 0,0 100,0 w5 s0 l0"}, 1, true, 0},
      {"diagonal", {C(0, 0), C(100, 40)}, {"line 0,0 40,40 w5 s0 l0"}, 1, true, 1},
      {"diagonal on an axis", {C(0, 0), C(100, 0)}, {"line 0,0 100,0 w5 s0 l0"}, 1, true, 1},
      {"a click on the start", {C(0, 0), C(0, 0)}, {}, 1},
      {"polyline", {C(0, 0), C(100, 50), C(200, 0)}, {"line 0,0 100,50 w5 s0 l0", "line 100,50 200,0 w5 s0 l0"}, 1},
      {"the proposal ends the polyline",
       {C(0, 0), C(100, 50), F},
       {"line 0,0 100,50 w5 s0 l0", "line 100,50 200,100 w5 s0 l0"},
       0},
      {"smart mode off", {C(0, 0), C(100, 50), F, M(7, 7), F}, {"line 0,0 100,50 w5 s0 l0"}, 1, false},
      {"right click ends the polyline", {C(0, 0), C(100, 0), R}, {"line 0,0 100,0 w5 s0 l0"}, 0},
      {"Escape twice leaves", {C(0, 0), C(100, 0), Esc, Esc}, {"line 0,0 100,0 w5 s0 l0"}, -1},
  });
  // The offset, not the end point, is remembered. It comes from the last case's line and survives
  // the mode being left by Escape.
  EXPECT_EQ(DLineMode::lastOffset, DPoint(100, 0));
}

TEST_F(DCommonModeTest, RectangleModes) {
  // The space bar puts the last size at the new first corner: 300 by 200 from (1000,1000) ends at
  // (1300,1200). In the last case the first right click drops the corner just set, and the second
  // one, with no rectangle under way, leaves the mode.
  RunTable<DRectMode>({
      {"the size is proposed",
       {C(0, 0), C(300, 200), C(1000, 1000), F},
       {"rect 0,0 300,200 w5 s0 l0", "rect 1000,1000 1300,1200 w5 s0 l0"},
       0},
      {"smart mode off", {C(0, 0), F}, {}, 1, false},
      {"right clicks", {C(0, 0), R, C(0, 0), C(10, 10), R}, {"rect 0,0 10,10 w5 s0 l0"}, -1},
  });
  // Runs after the DRectMode table on purpose: the checks below then show that the two modes keep
  // their sizes apart, although both draw from corner to corner.
  RunTable<DFillRectMode>({
      {"the size of its own",
       {C(0, 0), C(50, 60), C(1000, 1000), F},
       {"fillrect 0,0 50,60 w5 s0 l0", "fillrect 1000,1000 1050,1060 w5 s0 l0"},
       0},
  });
  // The 10 by 10 rectangle was the last one finished in the first table; the corner dropped by a
  // right click left no size behind.
  EXPECT_EQ(DRectMode::lastSize, DPoint(10, 10));
  EXPECT_EQ(DFillRectMode::lastSize, DPoint(50, 60));
}

TEST_F(DCommonModeTest, CircleMode) {
  // The order of the cases matters: the second takes its radius, 99, from the first. The
  // remembered radius is thus the truncated one.
  RunTable<DCircleMode>({
      {"the radius is truncated", {C(0, 0), C(94, 34)}, {"circle 0,0 r99 w5 s0 l0"}, 0},  // 99.96
      {"the radius is proposed", {C(500, 500), F}, {"circle 500,500 r99 w5 s0 l0"}, 0},
      {"smart mode off", {C(500, 500), F}, {}, 1, false},
      {"right clicks", {C(0, 0), R, R}, {}, -1},
  });
}

TEST_F(DCommonModeTest, ArcMode) {
  // The second click fixes the radius, and the third gives just a direction: (0,300) is brought in
  // to (0,100) on the radius 100. Two right clicks leave the mode even with the start already set,
  // so the first gives up the whole arc and not one step of it.
  RunTable<DArcMode>({
      {"the end on the start radius", {C(0, 0), C(100, 0), C(0, 300)}, {"arc 0,0 r100 100,0 0,100 w5 s0 l0"}, 0},
      {"the last arc is proposed", {C(1000, 0), F, F}, {"arc 1000,0 r100 1100,0 1000,100 w5 s0 l0"}, 0},
      {"smart mode off", {C(0, 0), F}, {}, 1, false},
      {"right clicks", {C(0, 0), C(100, 0), R, R}, {}, -1},
      {"a far click", {C(0, 0), C(300, 400), C(-5000, 0)}, {"arc 0,0 r500 300,400 -500,0 w5 s0 l0"}, 0},
  });
  // The start is kept relative to the centre. Its length is 500, as 300 and 400 are the sides of a
  // right triangle, and so the far click lands on (-500,0).
  EXPECT_EQ(DArcMode::startOffset, DPoint(300, 400));
  // The end is kept as start minus end, taken after the end was brought onto the radius: 300 -
  // (-500) = 800 and 400 - 0 = 400. The raw click at -5000 would have given 5300.
  EXPECT_EQ(DArcMode::endOffset, DPoint(800, 400));
}

TEST_F(DCommonModeTest, RegionMode) {
  // Fewer than three vertices make no region, yet closing still returns the mode to state 0. In
  // the orthogonal case the rule works from the previous corrected vertex: (100,10) becomes
  // (100,0), and (90,100), seen from there, becomes (100,100).
  RunTable<DRegionMode>({
      {"a click on the first vertex closes",
       {C(0, 0), C(100, 0), C(100, 100), C(0, 0)},
       {"region 0,0 100,0 100,100 w5 s0 l0"},
       0},
      {"the space bar closes", {C(0, 0), C(100, 0), C(100, 100), F}, {"region 0,0 100,0 100,100 w5 s0 l0"}, 0},
      {"orthogonal", {C(0, 0), C(100, 10), C(90, 100), F}, {"region 0,0 100,0 100,100 w5 s0 l0"}, 0, true, 0},
      {"two vertices by space", {C(0, 0), C(100, 0), F}, {}, 0},
      {"two vertices by a click", {C(0, 0), C(100, 0), C(0, 0)}, {}, 0},
      {"one vertex", {C(0, 0), C(0, 0)}, {}, 0},
      // The space bar is the region's own end, whatever the smart mode.
      {"smart mode off", {C(0, 0), C(100, 0), C(0, 100), F}, {"region 0,0 100,0 0,100 w5 s0 l0"}, 0, false},
      {"right clicks drop the vertices", {C(0, 0), C(100, 0), C(0, 100), R, F, R}, {}, -1},
  });
}

// A move costs one hide, one smart search and one show, and never a redraw;
// a move to the same point costs nothing. The mark is the nearest point.
TEST_F(DCommonModeTest, PointerMoveCost) {
  DLineProp line(0, 0, 0);
  // The end at (500,500) is the nearer one to the pointer at (300,300), so it is where the mark is
  // expected. This line is also what turns a search into a "snap" note.
  symbol->Insert(new CountingLine(DPoint(500, 500), DPoint(900, 500), line, viewer->log.get()));
  struct Case {
    const char* what;
    std::function<DCommonMode*()> make;
    // False for the region mode, which must neither ask the line for its points nor add a mark for
    // it.
    bool searches;
  } cases[] = {
      {"line", [this] { return Make<DLineMode>(); }, true},
      {"rect", [this] { return Make<DRectMode>(); }, true},
      {"fillrect", [this] { return Make<DFillRectMode>(); }, true},
      {"circle", [this] { return Make<DCircleMode>(); }, true},
      {"arc", [this] { return Make<DArcMode>(); }, true},
      {"region", [this] { return Make<DRegionMode>(); }, false},
  };
  // Joins the names of the calls, each followed by a space, so that recordings can be put together
  // as plain strings and compared.
  auto ops = [](const RecordingContext& c) {
    std::string s;
    for (const kovtest::DrawCall& call : c.calls) s += call.op + " ";
    return s;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DCommonMode* m = c.make();
    // Starts a figure and moves away from its first point, so that there is something drawn to
    // hide. The log is emptied afterwards, so this first move is not counted.
    m->EnterPoint(DPoint(0, 0), context);
    m->MovePoint(DPoint(200, 100), context);
    viewer->Take();
    RecordingContext before, moved, after;
    // Show records what the mode draws at the old point, and below what it draws at the new one.
    // In invert mode drawing the same thing twice removes it, so the move must repeat the first
    // list and then draw the second.
    m->Show(before);
    m->MovePoint(DPoint(300, 300), moved);
    m->Show(after);
    EXPECT_EQ(ops(moved), "SetInvertMode " + ops(before) + "SetInvertMode " + ops(after));
    // The two Show calls fall in the same stretch of the log, so a single "snap" also proves that
    // showing the mark does not search again.
    EXPECT_EQ(viewer->Take(), c.searches ? kovtest::ModeLog{"snap"} : kovtest::ModeLog{});
    if (c.searches) {
      // Stops here unless there is exactly one mark, since the next lines index the result.
      ASSERT_EQ(after.Count("DrawCursor"), 1);
      EXPECT_EQ(after.Of("DrawCursor")[0]->points[0], DPoint(500, 500));
      EXPECT_EQ(after.Of("DrawCursor")[0]->values[0], DSnapInfo::spEnd);
    }
    RecordingContext still;
    m->MovePoint(DPoint(300, 300), still);
    EXPECT_TRUE(still.calls.empty());
    EXPECT_TRUE(viewer->Take().empty());
  }
}

// What each mode draws while a figure is under way, with the bar's line properties.
TEST_F(DCommonModeTest, RubberBands) {
  // With the mark off, the one DrawCursor expected below comes from the region mode itself.
  viewer->options.smartKinds = 0;  // no mark
  struct Case {
    const char* what;
    std::function<DCommonMode*()> make;
    Script script;
    // The calls of one Show, in order, each name followed by a space.
    const char* ops;
  } cases[] = {
      {"line", [this] { return Make<DLineMode>(); }, {C(0, 0), M(100, 30)}, "DrawLine DrawLine "},
      {"line on the pointer", [this] { return Make<DLineMode>(); }, {C(0, 0), M(100, 0)}, "DrawLine "},
      {"rect", [this] { return Make<DRectMode>(); }, {C(0, 0), M(100, 30)}, "DrawRect "},
      {"fillrect", [this] { return Make<DFillRectMode>(); }, {C(0, 0), M(100, 30)}, "DrawFillRect "},
      {"circle", [this] { return Make<DCircleMode>(); }, {C(0, 0), M(30, 40)}, "DrawCircle "},
      {"arc start", [this] { return Make<DArcMode>(); }, {C(0, 0), M(30, 40)}, "DrawLine "},
      {"arc end", [this] { return Make<DArcMode>(); }, {C(0, 0), C(50, 0), M(0, 40)}, "DrawAngleArc DrawLine "},
      {"region",
       [this] { return Make<DRegionMode>(); },
       {C(0, 0), C(100, 0), M(90, 50)},
       "DrawPolyline DrawLine DrawLine DrawCursor "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DCommonMode* m = c.make();
    Run(c.script);
    RecordingContext shown;
    m->Show(shown);
    std::string ops;
    for (const kovtest::DrawCall& call : shown.calls) {
      ops += call.op + " ";
      // The check of the width is for calls drawn with line properties; a cursor mark has none to
      // compare.
      if (call.op != "DrawCursor") {
        EXPECT_EQ(call.width, 5);
      }
    }
    EXPECT_EQ(ops, c.ops);
    if (shown.calls[0].op == "DrawAngleArc") {
      // About the centre with the start's radius, to the pointer's direction.
      EXPECT_EQ(shown.calls[0].values[0], 50);
      // Angles are in thousandths of a degree. The pointer at (0,40) lies on the positive y axis
      // from the centre (0,0), hence 90000.
      EXPECT_EQ(shown.calls[0].angles[1].value, 90000);
    }
  }
}

TEST_F(DCommonModeTest, EachStateShowsItsCursorPromptAndGuide) {
  struct Case {
    std::function<DCommonMode*()> make;
    int state;
    const char* name;
    int command;
    const char* log[3];
  } cases[] = {
      {[this] { return Make<DLineMode>(); },
       0,
       "MLine",
       107,
       {"cursor 70", "prompt Укажите начальную точку линии", "guide LineFirstPoint"}},
      {[this] { return Make<DLineMode>(); },
       1,
       "MLine",
       107,
       {"cursor 70", "prompt Укажите очередную точку ломанной", "guide LineNextPoint"}},
      {[this] { return Make<DRectMode>(); },
       0,
       "MRect",
       109,
       {"cursor 71", "prompt Укажите первый угол прямоугольника", "guide RectFirstCorner"}},
      {[this] { return Make<DRectMode>(); },
       1,
       "MRect",
       109,
       {"cursor 71", "prompt Укажите второй угол прямоугольника", "guide RectSeconfCorner"}},
      {[this] { return Make<DFillRectMode>(); },
       0,
       "MFRect",
       192,
       {"cursor 71", "prompt Укажите первый угол прямоугольника", "guide FRectFirstCorner"}},
      {[this] { return Make<DFillRectMode>(); },
       1,
       "MFRect",
       192,
       {"cursor 71", "prompt Укажите второй угол прямоугольника", "guide FRectSeconfCorner"}},
      {[this] { return Make<DCircleMode>(); },
       0,
       "MCircle",
       110,
       {"cursor 72", "prompt Укажите точку центра окружности", "guide CircleCenter"}},
      {[this] { return Make<DCircleMode>(); },
       1,
       "MCircle",
       110,
       {"cursor 72", "prompt Задайте радиус окружности", "guide CircleRadius"}},
      {[this] { return Make<DArcMode>(); },
       0,
       "MArc",
       108,
       {"cursor 73", "prompt Укажите точку центра дуги", "guide ArcCenter"}},
      {[this] { return Make<DArcMode>(); },
       1,
       "MArc",
       108,
       {"cursor 73", "prompt Укажите точку начала дуги", "guide ArcFirstPoint"}},
      {[this] { return Make<DArcMode>(); },
       2,
       "MArc",
       108,
       {"cursor 73", "prompt Укажите точку конца дуги", "guide ArcSecondPoint"}},
      {[this] { return Make<DRegionMode>(); },
       0,
       "MRegion",
       217,
       {"cursor 55", "prompt Укажите начальную точку региона", "guide RegionFirst"}},
      {[this] { return Make<DRegionMode>(); },
       1,
       "MRegion",
       217,
       {"cursor 55", "prompt Укажите очередную точку региона (пробел - завершение)", "guide RegionNext"}},
  };
  for (const Case& c : cases) {
    // The state is part of the trace because the name repeats for the states of one mode.
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.state));
    DCommonMode* m = c.make();
    // The state is set directly, without the clicks that normally lead to it, so just the tables
    // are tested here and no figure is under way.
    m->SetState(c.state);
    // The three notes must come in this order with nothing between or after them. The outer
    // parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(viewer->Take(), (kovtest::ModeLog{c.log[0], c.log[1], c.log[2]}));
    EXPECT_STREQ(m->GetName(), c.name);
    EXPECT_EQ(m->GetCommand(), c.command);
    EXPECT_EQ(m->GetPropKind(), 3);
    // Activation shows the line bar with the user's defaults.
    kovtest::Twin().calls.clear();
    m->Activate();
    // Exactly one call is expected, and it must exist before it is indexed. Its kind, 3, is the
    // same number that GetPropKind returned.
    ASSERT_EQ(kovtest::Twin().calls.size(), 1u);
    EXPECT_EQ(kovtest::Twin().calls[0].a, 3);
    EXPECT_EQ(kovtest::Twin().calls[0].p, nullptr);
  }
}

}  // namespace
