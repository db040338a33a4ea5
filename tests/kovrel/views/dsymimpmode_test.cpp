// The symbol placement mode with a scripted browse step: components placed one
// per click, fragments copied as one action, the bar's angle, the browse step
// cancelled.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

#include "dnetcopyiterator.h"
#include "dsymimpmode.h"
#include "selecttest.h"

namespace {

using selecttest::SelectTest;

// Each browse takes the next scripted choice: an alias, a fragment, or nothing.
class TestSymImpMode : public DSymImpMode {
 public:
  // With both pointers null the browse returns false, the same as with an empty script.
  struct Choice {
    DAliasPic* alias;
    DSelectorPic* fragment;  // handed over
  };
  using DSymImpMode::DSymImpMode;

  DCopyIterator* CreateCopyIterator(DSelectorPic& target, int dx, int dy) override {
    return new DNetCopyIterator(target, document, DPoint(dx, dy));
  }
  // Counts every call, cancelled ones included. An empty script returns before component and
  // fragment are written, so the null component seen after a cancelled browse is the mode's own
  // doing.
  bool BrowseObject() override {
    ++browses;
    if (script.empty()) return false;
    Choice next = script.front();
    script.pop_front();
    component = next.alias;
    fragment = next.fragment;
    return component || fragment;
  }

  std::deque<Choice> script;
  int browses = 0;
};

class DSymImpModeTest : public SelectTest {
 protected:
  void SetUp() override {
    SelectTest::SetUp();
    alias = new DAliasPic("COMP", symbol, package, "Номинал=1к");
    project->Insert(alias);
    // The viewer does not have the mode yet; a test that never calls Start must delete it itself.
    placer = new TestSymImpMode(viewer.get(), sheet);
  }
  // Starts the mode with its first choice.
  void Start(TestSymImpMode::Choice first) {
    // The choice is queued before SetMode, because setting the mode already runs the first browse.
    placer->script.push_back(first);
    viewer->SetMode(placer);
  }
  void Undo() { project->GetUndo()->Undo(); }

  DAliasPic* alias = nullptr;
  TestSymImpMode* placer = nullptr;  // owned by the viewer once set
};

TEST_F(DSymImpModeTest, EachClickPlacesOneComponent) {
  Start({alias, nullptr});
  EXPECT_EQ(viewer->GetCurrentMode(), placer);
  EXPECT_STREQ(placer->GetPrompt(), "Укажите местрасположение компонента");
  EXPECT_STREQ(placer->GetGuideName(), "SymImpComponent");
  EXPECT_EQ(placer->GetCursor(), 90);
  placer->MovePoint(DPoint(1000, 0), context);
  placer->EnterPoint(DPoint(1000, 0), context);
  // No move leads to this second click, so the component goes to the clicked point and not to the
  // last one shown.
  placer->EnterPoint(DPoint(3000, 0), context);
  ASSERT_EQ(sheet->symbols.Count(), 2);
  for (DSymImpPic* placed : sheet->symbols) {
    EXPECT_STREQ(placed->component.Text(), "COMP");
    EXPECT_EQ(placed->symbol, symbol);
    EXPECT_EQ(placed->package, package);
    EXPECT_STREQ(placed->param.Text(), "Номинал=1к");
  }
  EXPECT_EQ(ActionName(), "Вставка");
  // Each click is an action of its own: one Undo takes back the component at 3000 and leaves the
  // one at 1000.
  Undo();
  EXPECT_EQ(sheet->symbols.Count(), 1);
  EXPECT_EQ(sheet->symbols[0]->position.x, 1000);
}

TEST_F(DSymImpModeTest, TheBarAngleAppliesOnlyWhenSet) {
  // The rows share one placer and depend on their order. A negative field keeps the value of the
  // row before, while 0 is a real value: after {180000, 0}, the row {0, -1} sets the angle to 0
  // and keeps mirror 0.
  struct Case {
    int angle, mirror;
    int wantAngle, wantMirror;
  } cases[] = {
      {90000, 1, 90000, 1},   {-1, -1, 90000, 1}, {-2, -2, 90000, 1},
      {180000, 0, 180000, 0}, {0, -1, 0, 0},      {270000, -2, 270000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    DProp bar;
    bar.symImpProp.angle = DAngle::Raw(c.angle);
    bar.symImpProp.mirror = c.mirror;
    placer->SetProp(bar);
    EXPECT_EQ(placer->angle.value, c.wantAngle);
    EXPECT_EQ(placer->mirror, c.wantMirror);
  }
  // Start was not called, so the viewer never took the mode over.
  delete placer;
}

TEST_F(DSymImpModeTest, AFragmentIsOneUndoableAction) {
  // The fragment's objects lie on another sheet, so whatever appears on the tested sheet was put
  // there by the click.
  auto* other = new DSheetPic("F", "");
  project->Insert(other);
  DLineProp prop(10, 0, 0);
  auto* line = new DLinePic(DPoint(0, 0), DPoint(100, 0), prop);
  other->Insert(line);
  auto* wire = new DWirePic(DPoint(0, 100), DPoint(100, 100), prop);
  other->CreateNet("XN5")->Insert(wire);
  auto* fragment = new DSelectorPic(false);
  line->Select(*fragment);
  wire->Select(*fragment);
  Start({nullptr, fragment});
  EXPECT_STREQ(placer->GetPrompt(), "Укажите местрасположение фрагмента");
  EXPECT_STREQ(placer->GetGuideName(), "SymImpFragment");
  placer->MovePoint(DPoint(500, 500), context);
  placer->EnterPoint(DPoint(500, 500), context);
  ASSERT_EQ(sheet->graphics.Count(), 1);
  // The source line starts at x 0 and the click is at 500, so the copy is shifted by 500.
  EXPECT_EQ(sheet->graphics[0]->GetOverRect().x1, 500);
  ASSERT_EQ(sheet->nets.Count(), 1);
  // The stored rule 1 gives the default-named net a fresh name.
  EXPECT_STRNE(sheet->nets[0]->name.Text(), "XN5");
  // The source line is still selected in the fragment: placing copies the objects and leaves the
  // fragment usable for another click.
  EXPECT_EQ(line->selector, fragment);
  EXPECT_EQ(ActionName(), "Вставка фрагмента");
  Undo();
  EXPECT_EQ(sheet->graphics.Count(), 0);
  int wires = 0;
  // Wires are counted and not nets, so a net left empty by the undo does not fail the test.
  for (DSheetNetPic* net : sheet->nets) wires += net->children.Count();
  EXPECT_EQ(wires, 0);
}

TEST_F(DSymImpModeTest, BrowsingAndItsFailures) {
  // An alias without its symbol cannot be drawn.
  auto* bare = new DAliasPic("BARE", nullptr, nullptr, "");
  project->Insert(bare);
  // A separate mode on the stack, never given to the viewer, so the error comes from the direct
  // call of Show and placer stays unused until Start.
  TestSymImpMode drawing(viewer.get(), sheet);
  drawing.component = bare;
  try {
    drawing.Show(context);
    // Reached only if Show returns normally; without it a missing exception would pass unnoticed.
    ADD_FAILURE() << "no error";
  } catch (const NCommon::NError& e) {
    EXPECT_EQ(e.code, 0);
    EXPECT_STREQ(e.text, "DSymImpMode::Show: в alias не указан символ");
  }
  drawing.component = nullptr;
  // A right click asks again; a cancelled browse ends the mode, placing nothing.
  Start({alias, nullptr});
  // Queued after Start has used up the first choice, so the first right click finds this one and
  // the second finds the script empty.
  placer->script.push_back({alias, nullptr});
  placer->CancelPoint(DPoint(0, 0), context);
  EXPECT_EQ(placer->component, alias);
  EXPECT_EQ(viewer->GetCurrentMode(), placer);
  placer->CancelPoint(DPoint(0, 0), context);
  EXPECT_EQ(placer->component, nullptr);
  EXPECT_NE(viewer->GetCurrentMode(), placer);
  // One browse at the start and one for each of the two right clicks.
  EXPECT_EQ(placer->browses, 3);
  EXPECT_EQ(sheet->symbols.Count(), 0);
  // Started with nothing chosen: back to the mode before.
  auto* again = new TestSymImpMode(viewer.get(), sheet);
  viewer->SetMode(again);
  EXPECT_NE(viewer->GetCurrentMode(), again);
  // The empty script cancels the first browse, and the mode must not ask a second time.
  EXPECT_EQ(again->browses, 1);
}

}  // namespace
