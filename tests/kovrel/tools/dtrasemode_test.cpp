// The trace mode on the fixture board through the mode driver: where a trace
// may start, one journalled segment per click, the layer switch with its via
// mark, an undo in the middle of a trace, the preview and the paint order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "boardfixture.h"
#include "dtrasemode.h"
#include "dundoaction.h"

namespace {

// Drives the trace mode over the fixture's net gnd, which starts with two roads. New segments are
// therefore expected from index 2 on, and a count still at 2 means nothing was inserted.
class DTraseModeTest : public BoardModeTest {
 protected:
  void SetUp() override {
    BoardModeTest::SetUp();
    mode = Make<DTraseMode>(board);
  }
  DTraseMode* mode = nullptr;
};

// A start layer of -1 stands for a start that is not bound to one layer, as on the via at (6000,
// 5000). A start on a trace takes the layer of that trace.
TEST_F(DTraseModeTest, StartsOnlyOnWhatCarriesANet) {
  struct Case {
    DPoint at;
    bool starts;
    int startLayer;
  } cases[] = {{{10000, 0}, true, -1},
               {{2000, 5000}, true, topLayer},
               {{6000, 5000}, true, -1},
               {{11000, 0}, false, 0},
               {{20000, 20000}, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y));
    // Cleared for each case, so that "GND" below proves that this very click wrote the net name to
    // the defaults.
    viewer->defProp.netName = "";
    Run({C(c.at.x, c.at.y)});
    EXPECT_EQ(mode->state, c.starts ? 1 : 0);
    // A refused click leaves the mode in state 0, so there is no trace for the right button to
    // end.
    if (!c.starts) continue;
    EXPECT_EQ(mode->net, gnd);
    EXPECT_EQ(mode->startLayer, c.startLayer);
    EXPECT_STREQ(viewer->defProp.netName.Text(), "GND");
    EXPECT_FALSE(mode->viaMark);
    Run({R});
  }
  EXPECT_EQ(Roads(gnd), 2);
}

// The first click only fixes the start and opens no action; every later click inserts a segment
// from the previous point to the new one.
TEST_F(DTraseModeTest, EachClickIsOneSegmentAndUndoTakesTheLastOnly) {
  Run({C(10000, 0), C(10000, 3000), C(12000, 3000)});
  EXPECT_EQ(ActionNames(), (std::vector<std::string>{"", "Вставка дорожки", "Вставка дорожки"}));
  ASSERT_EQ(Roads(gnd), 4);
  auto* last = dynamic_cast<DTrasePic*>(gnd->roads[3]);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->start, DPoint(10000, 3000));
  EXPECT_EQ(last->end, DPoint(12000, 3000));
  EXPECT_EQ(last->roadProp.width.value, 250);
  EXPECT_EQ(last->roadProp.layer.value, topLayer);
  // The trace began with no layer of its own, but the second segment starts on the end of the
  // first, which lies on the top layer.
  EXPECT_EQ(mode->startLayer, topLayer);  // on its own new trace
  Run({Undo});
  EXPECT_EQ(Roads(gnd), 3);
  EXPECT_EQ(dynamic_cast<DTrasePic*>(gnd->roads[2])->end, DPoint(10000, 3000));
  EXPECT_EQ(mode->state, 1);
  // The undo took a segment but not the trace in progress, so a single click is enough for the
  // next segment.
  Run({C(10000, 6000)});  // the mode runs on after the undo
  EXPECT_EQ(Roads(gnd), 4);
}

// A click on the point where the trace stands switches the layer instead of inserting. From the
// top-layer trace the layer goes bottom, top, bottom, so the mark goes on, off, on. Starts without
// a layer of their own never get the mark.
TEST_F(DTraseModeTest, TheLayerSwitchMarksAViaOnlyOffTheStartLayer) {
  struct Case {
    DPoint start;
    std::vector<bool> marks;  // after each click on the start point
  } cases[] = {{{2000, 5000}, {true, false, true}}, {{10000, 0}, {false, false}}, {{6000, 5000}, {false}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.start.x));
    // The mode writes each switch back to the defaults, so the layer must be reset or the next
    // case would start on the one left over.
    viewer->defProp.roadProp.layer = topLayer;
    Run({C(c.start.x, c.start.y)});
    int layer = topLayer;
    for (bool mark : c.marks) {
      Run({C(c.start.x, c.start.y)});
      layer = layer == topLayer ? bottomLayer : topLayer;
      EXPECT_EQ(mode->viaMark, mark);
      EXPECT_EQ(mode->roadProp.layer.value, layer);
      EXPECT_EQ(viewer->defProp.roadProp.layer.value, layer);
    }
    Run({R});
  }
  EXPECT_EQ(Roads(gnd), 2);
}

// A layer chosen in the bar has the same effect as the switching click, and the view has to be
// redrawn for it. Changing only the width keeps the mark, and the next segment uses both values
// and clears it.
TEST_F(DTraseModeTest, ALayerTypedIntoTheBarMarksAViaAndRedraws) {
  Run({C(2000, 5000)});
  TypeIntoBar([](DProp& p) { p.roadProp.layer = bottomLayer; });
  EXPECT_TRUE(mode->viaMark);
  EXPECT_EQ(mode->roadProp.layer.value, bottomLayer);
  const kovtest::ModeLog& log = steps.back().log;
  EXPECT_NE(std::find(log.begin(), log.end(), "redraw"), log.end());
  TypeIntoBar([](DProp& p) { p.roadProp.width = 400; });
  EXPECT_TRUE(mode->viaMark);
  EXPECT_EQ(mode->roadProp.width.value, 400);
  Run({C(2000, 9000)});
  auto* added = dynamic_cast<DTrasePic*>(gnd->roads[2]);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(added->roadProp.layer.value, bottomLayer);
  EXPECT_EQ(added->roadProp.width.value, 400);
  EXPECT_FALSE(mode->viaMark);
}

TEST_F(DTraseModeTest, WithOneTraceLayerOrNoneTheLayerStays) {
  for (int plain : {bottomLayer, topLayer}) {
    SCOPED_TRACE(plain);
    // Clearing the upper bits of the state takes the layer out of the switch. The first pass
    // leaves the top layer alone to trace on; the change stays for the second pass, which leaves
    // none. Either way there is nothing to switch to.
    DLayerManager::man.GetLayer(plain)->state &= 0x0f;
    Run({C(10000, 0), C(10000, 0)});
    EXPECT_EQ(mode->roadProp.layer.value, topLayer);
    EXPECT_EQ(viewer->defProp.roadProp.layer.value, topLayer);
    EXPECT_FALSE(mode->viaMark);
    Run({R});
  }
  // Layer values that fit no trace layer must come through the switching click unchanged.
  for (int odd : {-1, -2, 99}) {
    viewer->defProp.roadProp.layer = odd;
    Run({C(6000, 5000), C(6000, 5000), R});  // a via carries the net on every layer
    EXPECT_EQ(viewer->defProp.roadProp.layer.value, odd);
  }
}

TEST_F(DTraseModeTest, AnUndoneNetMidTraceEndsTheTraceHarmlessly) {
  {
    // A net of one trace, made as one action that the undo takes back.
    DUndoAction action(project->GetUndo(), "Вставка");
    // The block closes the action at its end, so the net and its trace form one step that a single
    // undo removes.
    auto* n2 = new DPlateNetPic("N2");
    board->Insert(n2);
    DRoadProp road(100, topLayer);
    n2->Insert(new DTrasePic(DPoint(0, 9000), DPoint(4000, 9000), road));
  }
  // The undo removes the net the trace was started on. The next click must notice this and give up
  // the trace instead of inserting into a net that is gone, and the last click finds no net to
  // start on.
  Run({C(1000, 9000), Undo, C(1000, 12000), C(3000, 12000)});
  EXPECT_EQ(board->GetNet("N2"), nullptr);
  EXPECT_EQ(mode->state, 0);
  EXPECT_EQ(Roads(gnd), 2);
  Run({C(2000, 5000), Undo, C(2000, 8000)});  // an undo that leaves the net
  EXPECT_EQ(Roads(gnd), 3);
}

TEST_F(DTraseModeTest, PreviewUndoesItselfAndPaintPutsTheTraceLayerLast) {
  Run({C(2000, 5000), M(2000, 8000)});
  EXPECT_EQ(mode->end, DPoint(2000, 8000));
  ExpectHideUndoesShow(mode);
  Run({C(2000, 5000)});  // bottom layer: the via mark joins the preview
  ExpectHideUndoesShow(mode);
  kovtest::RecordingContext c;
  mode->Show(c);
  ASSERT_EQ(c.Count("DrawArc"), 1);
  EXPECT_EQ(c.Count("DrawViaMark"), 1);
  for (const kovtest::DrawCall& call : c.calls) {
    if (call.op == "DrawArc") {
      EXPECT_EQ(call.values, std::vector<int>{300});
    }
  }

  // The bottom layer is current: the top-layer trace comes first.
  DRoadProp bottom(100, bottomLayer);
  // Puts a second trace on the bottom layer, so that the paint order of the two layers can be
  // seen.
  gnd->Insert(new DTrasePic(DPoint(0, 7000), DPoint(3000, 7000), bottom));
  kovtest::RecordingContext paint;
  mode->Paint(paint);
  std::vector<int> layers;
  for (const kovtest::DrawCall& call : paint.calls)
    if (call.op == "DrawLine") layers.push_back(call.layer);
  // The current layer is painted last and so lies on top of the other. The arc of the preview
  // comes after both, or the traces would cover it.
  EXPECT_EQ(layers, (std::vector<int>{topLayer, bottomLayer}));
  EXPECT_EQ(paint.calls.back().op, "DrawArc");
}

// The guide name and the prompt depend on the state: they change as soon as the first click has
// fixed a start.
TEST_F(DTraseModeTest, FixedAnswers) {
  EXPECT_STREQ(mode->GetName(), "MTrace");
  EXPECT_EQ(mode->GetCursor(), 94);
  EXPECT_EQ(mode->GetCommand(), 202);
  EXPECT_EQ(mode->GetPropKind(), 16);
  EXPECT_STREQ(mode->GetGuideName(), "TraseFirst");
  EXPECT_STREQ(mode->GetPrompt(), "Укажите начальную точку дорожки");
  Run({C(10000, 0)});
  EXPECT_STREQ(mode->GetGuideName(), "TraseNext");
  EXPECT_STREQ(mode->GetPrompt(), "Укажите очередную точку дорожки");
}

}  // namespace
