// The part insertion mode with a scripted browse step: parts inserted one per
// click as the bar turns them, board fragments copied as one action without
// their nets, the browse step cancelled.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "boardfixture.h"
#include "dnetcopyiterator.h"
#include "dprtimpmode.h"

namespace {

// Each browse takes the next scripted choice: a part, a fragment, or nothing.
class TestPrtImpMode : public DPrtImpMode {
 public:
  // In every script here one of the two pointers is set and the other is null. A choice with both
  // null would count as a cancelled browse, since BrowseObject returns whether either is set.
  struct Choice {
    DPrtPic* part;
    DSelectorPic* fragment;  // handed over
  };
  using DPrtImpMode::DPrtImpMode;

  // The mode gets its copier for a fragment through this override, which binds it to the document
  // and to the offset (dx, dy). The last test of the file overrides it once more to return null.
  DCopyIterator* CreateCopyIterator(DSelectorPic& target, int dx, int dy) override {
    return new DNetCopyIterator(target, document, DPoint(dx, dy));
  }
  // The count goes up before the script is looked at, so a cancelled browse is counted too. On an
  // empty script the part and fragment of the previous browse stay as they were.
  bool BrowseObject() override {
    ++browses;
    if (script.empty()) return false;
    Choice next = script.front();
    script.pop_front();
    part = next.part;
    fragment = next.fragment;
    return part || fragment;
  }

  std::deque<Choice> script;
  int browses = 0;
};

// Runs the scripted mode on the fixture board. Start has to come before Shown or any use of mode,
// which is null until then.
class DPrtImpModeTest : public BoardModeTest {
 protected:
  // Starts the mode on the fixture board with its first choice.
  TestPrtImpMode* Start(TestPrtImpMode::Choice first) {
    viewer->document = board;
    mode = new TestPrtImpMode(viewer.get(), board);
    // The choice is queued before the viewer gets the mode because the first browse happens during
    // the start. With an empty script that browse would be cancelled.
    mode->script.push_back(first);
    viewer->SetMode(mode);
    viewer->Take();
    return mode;
  }
  int Placements() { return board->parts.Count(); }
  // Every point the mode's Show draws, through the converters.
  std::vector<DPoint> Shown() {
    kovtest::RecordingContext c;
    c.SetInvertMode();
    mode->Show(c);
    std::vector<DPoint> points;
    for (const kovtest::DrawCall& call : c.calls)
      points.insert(points.end(), call.converted.begin(), call.converted.end());
    return points;
  }
  static bool Has(const std::vector<DPoint>& points, DPoint p) {
    return std::find(points.begin(), points.end(), p) != points.end();
  }

  TestPrtImpMode* mode = nullptr;  // owned by the viewer once set
};

// The preview follows the pointer and the angle from the bar, and each click then leaves one
// placement with that angle as an action of its own.
TEST_F(DPrtImpModeTest, EachClickInsertsOnePlacementAsTheBarTurnsIt) {
  Start({package, nullptr});
  EXPECT_EQ(viewer->GetActiveMode(), mode);
  EXPECT_STREQ(mode->GetPrompt(), "Укажите местрасположение компонента");
  EXPECT_STREQ(mode->GetGuideName(), "PrtImpPart");
  EXPECT_STREQ(mode->GetName(), "MPrtImp");
  EXPECT_EQ(mode->GetCursor(), 90);
  EXPECT_EQ(mode->GetCommand(), 207);
  EXPECT_EQ(mode->GetPropKind(), 14);
  Run({M(5000, 5000)});
  // The second pad of the part sits 1000 right of its origin.
  EXPECT_TRUE(Has(Shown(), DPoint(6000, 5000)));
  ExpectHideUndoesShow(mode);
  // 90000 raw is a quarter turn: the pad offset (1000, 0) becomes (0, 1000), so with the pointer
  // still at (5000, 5000) the pad shows at (5000, 6000).
  TypeIntoBar([](DProp& p) { p.prtImpProp.angle = DAngle::Raw(90000); });
  EXPECT_EQ(mode->angle.value, DAngle::Raw(90000).value);
  EXPECT_TRUE(Has(Shown(), DPoint(5000, 6000)));
  ExpectHideUndoesShow(mode);
  int before = Placements();
  Run({C(5000, 5000), M(20000, 0), C(20000, 0)});
  EXPECT_EQ(ActionNames().back(), "Вставка");
  ASSERT_EQ(Placements(), before + 2);
  DPrtImpPic* last = board->parts[board->parts.Count() - 1];
  EXPECT_EQ(last->position, DPoint(20000, 0));
  EXPECT_EQ(last->placement.angle.value, DAngle::Raw(90000).value);
  EXPECT_EQ(last->part, package);
  // One undo takes back the second click only, which leaves the placement at (5000, 5000) as the
  // last one.
  Run({Undo});
  EXPECT_EQ(Placements(), before + 1);
  EXPECT_EQ(board->parts[board->parts.Count() - 1]->position, DPoint(5000, 5000));
}

// Negative values in the bar mean "not set" and leave the mode's own value alone. The rows share
// one mode, so their order matters: the -1 and -2 rows expect what the first row left behind.
TEST_F(DPrtImpModeTest, TheBarAppliesOnlyWhatIsSet) {
  struct Case {
    int angle, side, mirror;
    int wantAngle, wantSide, wantMirror;
  } cases[] = {
      {90000, 2, 1, 90000, 2, 1},
      {-1, -1, -1, 90000, 2, 1},
      {-2, -2, -2, 90000, 2, 1},
      {180000, 1, 0, 180000, 1, 0},
  };
  TestPrtImpMode m(viewer.get(), board);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    DProp bar;
    bar.prtImpProp.angle = DAngle::Raw(c.angle);
    bar.prtImpProp.side = c.side;
    bar.prtImpProp.mirror = c.mirror;
    m.SetProp(bar);
    EXPECT_EQ(m.angle.value, c.wantAngle);
    EXPECT_EQ(m.side, c.wantSide);
    EXPECT_EQ(m.mirror, c.wantMirror);
  }
}

// The source board holds a line, two placements and a net with a trace and a via. Everything is
// selected, yet only the line and the placements may reach the target board.
TEST_F(DPrtImpModeTest, ABoardFragmentIsOneActionWithoutItsNets) {
  auto* other = Add(new DPlatePic("Другая", ""));
  DLineProp prop(10, 0, 0);
  other->Insert(new DLinePic(DPoint(0, 0), DPoint(100, 0), prop));
  DPrtImpProp placement;
  placement.side = 1;
  other->Insert(new DPrtImpPic(DPoint(300, 0), placement, package, 0));
  other->Insert(new DPrtImpPic(DPoint(900, 0), placement, package, 0));
  auto* net = new DPlateNetPic("N1");
  other->Insert(net);
  DRoadProp road(250, topLayer);
  net->Insert(new DTrasePic(DPoint(0, 0), DPoint(500, 0), road));
  net->Insert(new DViaPic(DPoint(500, 0), DIntProp<int>(3)));
  auto* fragment = new DSelectorPic(false);
  SelectAllIterator all(*fragment);
  all(other);
  // A placement inserted before: the fragment's undo must leave it.
  Start({package, nullptr});
  // Queued behind the part that Start has already taken, so the right click below is what turns
  // the mode from the part to the fragment.
  mode->script.push_back({nullptr, fragment});
  Run({C(-9000, 0)});
  // Counted after the click at (-9000, 0), so that parts includes the earlier placement and parts
  // - 1 is its index.
  int lines = board->graphics.Count(), parts = Placements(), nets = board->nets.Count(), roads = Roads(gnd);
  Run({R});
  EXPECT_STREQ(mode->GetPrompt(), "Укажите местрасположение фрагмента");
  EXPECT_STREQ(mode->GetGuideName(), "PrtImpFragment");
  ExpectHideUndoesShow(mode);
  Run({M(50000, 50000), C(50000, 50000)});
  EXPECT_EQ(steps.back().action, "Вставка фрагмента");
  ASSERT_EQ(board->graphics.Count(), lines + 1);
  EXPECT_EQ(board->graphics[lines]->GetOverRect().x1, 50000);
  ASSERT_EQ(Placements(), parts + 2);
  // The fragment is shifted by the clicked point: the second source placement at (900, 0) lands at
  // (50900, 50000). Index parts + 1 also shows that the copies keep their order.
  EXPECT_EQ(board->parts[parts + 1]->position, DPoint(50900, 50000));
  EXPECT_EQ(board->nets.Count(), nets);
  EXPECT_EQ(Roads(gnd), roads);
  // The source board keeps its line and its placements: the fragment is copied, not moved.
  EXPECT_EQ(other->graphics.Count(), 1);
  EXPECT_EQ(other->parts.Count(), 2);
  // A single undo has to remove the line and both placements together, and nothing older.
  Run({Undo});
  EXPECT_EQ(board->graphics.Count(), lines);
  ASSERT_EQ(Placements(), parts);
  EXPECT_EQ(board->parts[parts - 1]->position, DPoint(-9000, 0));
}

TEST_F(DPrtImpModeTest, ARightClickBrowsesAgainAndCancelEndsTheMode) {
  Start({package, nullptr});
  mode->script.push_back({package, nullptr});
  Run({R});
  EXPECT_EQ(viewer->GetActiveMode(), mode);
  EXPECT_EQ(mode->part, package);
  int before = Placements();
  // The script is empty by now, so this right click cancels the browse and ends the mode, and the
  // click after it inserts nothing. The three browses are the start and the two right clicks.
  Run({R, C(0, 0)});
  EXPECT_NE(viewer->GetActiveMode(), mode);
  EXPECT_EQ(mode->browses, 3);
  EXPECT_EQ(Placements(), before);
}

TEST_F(DPrtImpModeTest, AMissingCopyIteratorIsAnError) {
  class NoIterator : public TestPrtImpMode {
   public:
    using TestPrtImpMode::TestPrtImpMode;
    DCopyIterator* CreateCopyIterator(DSelectorPic&, int, int) override { return nullptr; }
  } m(viewer.get(), board);
  // The fragment is set directly and EnterPoint called by hand, without the viewer or a browse, so
  // the error reaches the test itself.
  m.fragment = new DSelectorPic(false);
  try {
    m.EnterPoint(DPoint(0, 0), context);
    ADD_FAILURE() << "no error";
  } catch (const NCommon::NError& e) {
    EXPECT_EQ(e.code, 53);
    EXPECT_STREQ(e.text, "DPrtImpMode::EnterPoint: не создан итератор копирования");
  }
  // The throw must not leave an undo action open, or later changes would be gathered into it.
  EXPECT_FALSE(project->GetUndo()->IsActionOpen());
}

}  // namespace
