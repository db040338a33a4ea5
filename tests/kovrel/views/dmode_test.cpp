// The defaults of the mode base on real documents: keys, states, hover text,
// painting, the temporary mode's painting, inserting and the property bar.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dautomation.h"
#include "modetest.h"

namespace {

using kovtest::FakeViewer;
using kovtest::RecordingContext;

// A mode whose overlay is one cursor mark and that logs its cancels.
template <class Base>
class OverlayMode : public kovtest::CountingMode<Base> {
 public:
  // The mark serves as both x and y of the overlay's cursor, so giving two modes different marks,
  // such as 7 and 9, shows in a recording which of them drew.
  OverlayMode(FakeViewer* viewer, DOwnerPic* document, const char* name, int mark)
      : kovtest::CountingMode<Base>(viewer, document, name), mark(mark) {}
  void Show(DContext& context) override { context.DrawCursor(DPoint(mark, mark), 0); }
  // Logs the point through the viewer's log and keeps just the address of the context, so a test
  // can check that the caller's own context was handed on. The log is reached through this->
  // because the base class depends on the template parameter.
  void CancelPoint(DPoint point, DContext& context) override {
    this->log->push_back("cancel " + std::to_string(point.x) + "," + std::to_string(point.y));
    cancelContext = &context;
  }
  int mark;
  DContext* cancelContext = nullptr;
};

using Mode = OverlayMode<DMode>;
using TempMode = OverlayMode<DTempMode>;

// Each test starts with an empty sheet that belongs to the project and is also the viewer's
// document. ModeTest::SetUp has to run first, since the viewer and the project come from it.
class DModeTest : public ModeTest {
 protected:
  void SetUp() override {
    ModeTest::SetUp();
    sheet = Add(new DSheetPic("S1", ""));
    viewer->document = sheet;
  }

  // Joins the names of the recorded calls in drawing order, so one string comparison checks both
  // which calls were made and their sequence.
  std::string Ops(const RecordingContext& c) {
    std::string r;
    for (const kovtest::DrawCall& call : c.calls) r += (r.empty() ? "" : " ") + call.op;
    return r;
  }
  // Take hands over the lines logged since the last call, so each check sees just the steps after
  // the previous one. Calling Log twice in a row for the same step would lose the lines.
  std::string Log() {
    std::string r;
    for (const std::string& line : viewer->Take()) r += (r.empty() ? "" : "; ") + line;
    return r;
  }

  DSheetPic* sheet = nullptr;
};

TEST_F(DModeTest, TakesTheJournalOfTheDocumentsProject) {
  Mode onSheet(viewer.get(), sheet, "M", 0);
  EXPECT_EQ(onSheet.undo, project->GetUndo());
  EXPECT_EQ(onSheet.state, 0);
  // This sheet is never inserted into a project, so the mode finds no journal and its undo is
  // null. Code that uses undo has to allow for that.
  DSheetPic loose("free", "");
  Mode outside(viewer.get(), &loose, "N", 0);
  EXPECT_EQ(outside.undo, nullptr);
}

TEST_F(DModeTest, EscapeCancelsAtTheOriginAndIsTheOnlyKeyConsumed) {
  Mode mode(viewer.get(), sheet, "M", 0);
  RecordingContext context;
  struct Case {
    int code;
    bool consumed;
    const char* log;
  } cases[] = {{DK_ESCAPE, true, "cancel 0,0"},
               {DK_OTHER, false, ""},
               {DK_ENTER, false, ""},
               {DK_DELETE, false, ""},
               {DK_F10, false, ""},
               {'a', false, ""},
               {255, false, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(mode.KeyCommand(c.code, context), c.consumed);
    EXPECT_EQ(Log(), c.log);
    // KeyUp answers true for each code in the table, including those KeyCommand has just refused;
    // the two answers are independent.
    EXPECT_TRUE(mode.KeyUp(c.code, context));
  }
  // Escape is the first row and the later keys don't cancel, so the pointer kept by CancelPoint is
  // still the one from Escape. The cancel itself draws nothing into the context.
  EXPECT_EQ(mode.cancelContext, &context);
  EXPECT_TRUE(context.calls.empty());
}

TEST_F(DModeTest, SetStateShowsCursorPromptAndGuideInThatOrder) {
  Mode mode(viewer.get(), sheet, "M", 0);
  mode.cursor = 81;
  mode.prompt = "Укажите точку";
  mode.guide = "LineStart";
  mode.SetState(3);
  EXPECT_EQ(mode.state, 3);
  EXPECT_EQ(Log(), "cursor 81; prompt Укажите точку; guide LineStart");
  // A null guide is still announced, and it is logged as "-". Start then puts the state back from
  // 3 to 0 and shows cursor, prompt and guide again after its own "start" line.
  mode.guide = nullptr;
  mode.Start();
  EXPECT_EQ(mode.state, 0);
  EXPECT_EQ(Log(), "start M; cursor 81; prompt Укажите точку; guide -");
  EXPECT_EQ(kovtest::Twin().guides, (std::vector<std::string>{"LineStart", "-"}));
}

// The plain line lies on y=0, the wire of N1 on y=500 and the wire of N2 on x=500, so the wires
// cross at (500, 500). N1 was created first and therefore answers there.
TEST_F(DModeTest, GetInfoAsksTheObjectsDepthFirst) {
  DLineProp line(10, 0, 0);
  sheet->Insert(new DLinePic(DPoint(0, 0), DPoint(1000, 0), line));
  DSheetNetPic* n1 = sheet->CreateNet("N1");
  n1->Insert(new DWirePic(DPoint(0, 500), DPoint(1000, 500), line));
  DSheetNetPic* n2 = sheet->CreateNet("N2");
  n2->Insert(new DWirePic(DPoint(500, 0), DPoint(500, 1000), line));
  Mode mode(viewer.get(), sheet, "M", 0);
  struct Case {
    DPoint point;
    bool found;
    const char* text;
  } cases[] = {{DPoint(3000, 3000), false, ""},  // empty area
               {DPoint(200, 0), false, ""},      // a line has no description
               {DPoint(200, 500), true, "Цепь: N1"},
               {DPoint(500, 800), true, "Цепь: N2"},
               {DPoint(500, 500), true, "Цепь: N1"}};  // both wires: the first in the walk
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y));
    // The text starts as "old" to prove that a miss empties it: at (3000, 3000) GetInfo returns
    // false and leaves "", not the former contents.
    NCommon::NString text("old");
    EXPECT_EQ(mode.GetInfo(c.point, text), c.found);
    EXPECT_STREQ(text.Text(), c.text);
  }
}

TEST_F(DModeTest, PaintDrawsTheDocumentThenTheOverlayInverting) {
  DLineProp line(10, 0, 0);
  sheet->Insert(new DLinePic(DPoint(0, 0), DPoint(1000, 0), line));
  sheet->Insert(new DRectPic(DPoint(0, 0), DPoint(500, 500), line));
  Mode mode(viewer.get(), sheet, "M", 7);
  RecordingContext context;
  mode.Paint(context);
  EXPECT_EQ(Ops(context), "SetCopyMode DrawLine DrawRect SetInvertMode DrawCursor");
  // The context is left in the mode set by the last SetInvertMode, so whatever is drawn next
  // through it inverts as well.
  EXPECT_EQ(context.mode, 1);

  // Hide draws the overlay once more.
  RecordingContext again;
  // Show and Hide make the same DrawCursor call. Under inverting drawing the second pass over the
  // same pixels removes the first, so an overlay must not change between the two.
  mode.Show(again);
  mode.Hide(again);
  EXPECT_EQ(Ops(again), "DrawCursor DrawCursor");
}

// The unrouted connections are drawn as the viewer's options say.
TEST_F(DModeTest, PaintShowsUnroutedConnectionsByTheViewOptions) {
  DPlatePic board("B", "");
  auto* part = new DPrtImpPic(nullptr);
  for (DPoint p : {DPoint(0, 0), DPoint(1000, 0)}) {
    DPrtImpPin pin;
    pin.position = p;
    pin.padProp.pad = 1;
    pin.padProp.flags = 1;
    part->pins.Add(pin);
  }
  board.parts.Add(part);  // a placement without package: nothing to attach
  // The part went straight into the parts list, so its owner is set by hand here.
  part->owner = &board;
  auto* net = new DPlateNetPic("N");
  board.Insert(net);
  // Both pins join the net but no trace is added between them, which leaves exactly one connection
  // unrouted.
  net->InsertPinPoint(part, 0);
  net->InsertPinPoint(part, 1);
  Mode mode(viewer.get(), &board, "M", 0);
  for (int show : {1, 0}) {
    viewer->options.showUnrouted = static_cast<uint8_t>(show);
    RecordingContext context;
    mode.Paint(context);
    int rats = 0;
    // Unrouted connections are recognised by layer -18. The option value doubles as the expected
    // count: 1 gives one such line, 0 gives none.
    for (const kovtest::DrawCall* c : context.Of("DrawLine")) rats += c->layer == -18;
    EXPECT_EQ(rats, show) << show;
  }
}

TEST_F(DModeTest, TemporaryModePaintsItsUnderlyingModeFirst) {
  DLineProp line(10, 0, 0);
  sheet->Insert(new DLinePic(DPoint(0, 0), DPoint(1000, 0), line));
  auto* select = new Mode(viewer.get(), sheet, "S", 7);
  viewer->SetSelectMode(select);
  auto* temp = new TempMode(viewer.get(), sheet, "T", 9);
  viewer->CallMode(temp);
  ASSERT_EQ(temp->underlying, select);
  RecordingContext context;
  viewer->GetActiveMode()->Paint(context);
  // The first four calls come from the select mode's own Paint, document included; the temporary
  // mode adds the last two. The marks at (7, 7) and (9, 9) below confirm that order.
  EXPECT_EQ(Ops(context), "SetCopyMode DrawLine SetInvertMode DrawCursor SetInvertMode DrawCursor");
  ASSERT_EQ(context.Count("DrawCursor"), 2);
  EXPECT_EQ(context.Of("DrawCursor")[0]->points[0], DPoint(7, 7));
  EXPECT_EQ(context.Of("DrawCursor")[1]->points[0], DPoint(9, 9));

  // Without an underlying mode the temporary one paints its overlay alone. It doesn't draw the
  // document itself, so the sheet's line is missing from the recording.
  TempMode alone(viewer.get(), sheet, "U", 9);
  RecordingContext bare;
  alone.Paint(bare);
  EXPECT_EQ(Ops(bare), "SetInvertMode DrawCursor");
}

TEST_F(DModeTest, InsertObjectIsOneUndoActionNamedInsertion) {
  DLineProp line(10, 0, 0);
  // Inserting directly into the sheet records nothing, so the journal stays empty and the later
  // Undo can't take this line away.
  sheet->Insert(new DLinePic(DPoint(0, 0), DPoint(1000, 0), line));  // outside any action
  ASSERT_TRUE(project->GetUndo()->IsEmpty());
  Mode mode(viewer.get(), sheet, "M", 0);
  auto* inserted = new DLinePic(DPoint(5, 5), DPoint(50, 50), line);
  mode.InsertObject(inserted);
  EXPECT_EQ(Log(), "modified; redraw");
  ASSERT_EQ(sheet->graphics.Count(), 2);
  EXPECT_EQ(sheet->graphics[1], inserted);
  EXPECT_EQ(inserted->owner, sheet);
  DUndo* undo = project->GetUndo();
  EXPECT_FALSE(undo->IsActionOpen());
  NCommon::NString name;
  undo->GetActionName(name);
  EXPECT_STREQ(name.Text(), "Вставка");

  // Undo removes the object inserted by the mode and empties the journal. The remaining line is
  // told apart by its end: (1000, 0), not (50, 50).
  undo->Undo();
  EXPECT_TRUE(undo->IsEmpty());
  ASSERT_EQ(sheet->graphics.Count(), 1);
  EXPECT_EQ(dynamic_cast<DLinePic*>(sheet->graphics[0])->b, DPoint(1000, 0));
}

// A refused insertion closes its action, so the next one can begin.
TEST_F(DModeTest, RefusedInsertionLeavesNoActionOpen) {
  Mode mode(viewer.get(), sheet, "M", 0);
  // A null object is refused with an NError. The action opened for it is closed without leaving an
  // entry, so there is nothing to undo afterwards.
  EXPECT_THROW(mode.InsertObject(nullptr), NCommon::NError);
  EXPECT_FALSE(project->GetUndo()->IsActionOpen());
  EXPECT_TRUE(project->GetUndo()->IsEmpty());
  DLineProp line(10, 0, 0);
  mode.InsertObject(new DLinePic(DPoint(5, 5), DPoint(50, 50), line));
  EXPECT_EQ(sheet->graphics.Count(), 1);
  EXPECT_FALSE(project->GetUndo()->IsEmpty());
}

TEST_F(DModeTest, SetPropBoxAsksTheFrameAndAnswersItsAnswer) {
  Mode mode(viewer.get(), sheet, "M", 0);
  DProp prop;
  kovtest::Twin().answer = 1;
  EXPECT_EQ(mode.SetPropBox(5, &prop), 1);
  kovtest::Twin().answer = 0;
  EXPECT_EQ(mode.SetPropBox(3, nullptr), 0);
  // The kind arrives as a and the property pointer as p, passed on unchanged even when it is null,
  // while b stays 0. The frame's answer, 1 or 0, comes back as the result.
  const auto& calls = kovtest::Twin().calls;
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].code, ShowPropBox);
  EXPECT_EQ(calls[0].a, 5);
  EXPECT_EQ(calls[0].b, 0);
  EXPECT_EQ(calls[0].p, &prop);
  EXPECT_EQ(calls[1].a, 3);
  EXPECT_EQ(calls[1].p, nullptr);
}

}  // namespace
