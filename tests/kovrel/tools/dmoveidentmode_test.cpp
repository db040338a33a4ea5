// The designator modes: a placed symbol's or part's designator dragged and
// restyled while held, journalled as one move; the part drawing's designator
// placed with one click.
#include <gtest/gtest.h>

#include <string>

#include "boardfixture.h"
#include "dmoveidentmode.h"
#include "dprtidentmode.h"

namespace {

using kovtest::RecordingContext;

class DMoveIdentModeTest : public BoardModeTest {
 protected:
  void SetUp() override {
    BoardModeTest::SetUp();
    sheet = Add(new DSheetPic("S1", ""));
    DSymbolPic* symbol = modeltest::AddSymbol(*project, "SYM");
    DSymImpProp prop;
    prop.angle = DAngle(0);
    prop.mirror = 0;
    placed = new DSymImpPic(DPoint(5000, 5000), prop, "COMP", symbol, package, "");
    sheet->Insert(placed);
    // The height and place are set by hand, so that the part's designator has known values before
    // the modes change it.
    part->identProp.height = 120;
    part->identProp.position = DPoint(10000, 800);
  }
  // The designator of the held kind and a point inside its object.
  struct Held {
    DGraphObjectPic* object;
    // Points at the live field inside the object, so it shows the state after a drag or an undo
    // without being fetched again. A test that needs the old values has to copy them first.
    DTextProp* ident;
    DGraphTopPic* document;
  };
  std::vector<Held> Both() { return {{placed, &placed->identProp, sheet}, {part, &part->identProp, board}}; }
  // The centre of the object's bounding rectangle, so that a click lands on the object whatever
  // its size.
  static DPoint Inside(DGraphObjectPic* o) { return o->GetOverRect().Center(); }
  static Event At(char op, DPoint p) { return {op, p, 0}; }

  DSheetPic* sheet = nullptr;
  DSymImpPic* placed = nullptr;
};

TEST_F(DMoveIdentModeTest, EmptySpaceKeepsWaitingAndTheRightButtonRestoresExactly) {
  for (const Held& h : Both()) {
    SCOPED_TRACE(h.document->GetObjType());
    auto* m = Make<DMoveIdentMode>(h.document);
    Run({C(-90000, -90000)});
    EXPECT_EQ(m->state, DMoveIdentMode::stSelect);
    DPoint before = h.ident->position;
    DPoint in = Inside(h.object);
    // Each move places the designator anew from the pointer and does not add to the one before:
    // the result is in + (1234, 567), not in + (1567, 490).
    Run({At('c', in), At('m', in + DPoint(333, -77)), At('m', in + DPoint(1234, 567))});
    EXPECT_EQ(m->state, DMoveIdentMode::stPlace);
    // The designator's point follows the pointer.
    EXPECT_EQ(h.ident->position, in + DPoint(1234, 567));
    Run({R});
    EXPECT_EQ(m->state, DMoveIdentMode::stSelect);
    EXPECT_EQ(h.ident->position, before);
    EXPECT_TRUE(project->GetUndo()->IsEmpty());  // a hold that changed nothing
    EXPECT_EQ(m->symbol, nullptr);
    EXPECT_EQ(m->part, nullptr);
    // The first right button only gave up the hold; with nothing held, the second one ends the
    // mode.
    Run({R});
    EXPECT_EQ(viewer->GetActiveMode(), nullptr);
  }
}

TEST_F(DMoveIdentModeTest, BarRestylesAtOnceAndOneUndoTakesTheHoldBack) {
  for (const Held& h : Both()) {
    SCOPED_TRACE(h.document->GetObjType());
    bool onBoard = h.object == part;
    auto* m = Make<DMoveIdentMode>(h.document);
    EXPECT_EQ(m->GetPropKind(), 12);
    DTextProp before(*h.ident);
    DPoint in = Inside(h.object);
    Run({At('c', in)});
    // With nothing held the kind is 12 on the sheet and on the board alike. Only holding a part
    // turns it into 13, and the bar has to follow at once.
    EXPECT_EQ(m->GetPropKind(), onBoard ? 13 : 12);
    EXPECT_EQ(kovtest::Twin().bar.kind, onBoard ? 13 : 12);
    DTextProp& shown = onBoard ? kovtest::Twin().bar.shown.prtIdentProp : kovtest::Twin().bar.shown.symIdentProp;
    EXPECT_EQ(shown.height, before.height);
    TypeIntoBar([onBoard](DProp& p) { (onBoard ? p.prtIdentProp : p.symIdentProp).height = 777; });
    EXPECT_EQ(h.ident->height, 777);
    EXPECT_EQ(h.ident->position, before.position);
    // The move drags the designator and the click drops it, which ends the hold and journals the
    // new height together with the new place.
    Run({At('m', in + DPoint(500, 0)), At('c', in + DPoint(500, 0))});
    EXPECT_EQ(m->state, DMoveIdentMode::stSelect);
    EXPECT_EQ(kovtest::Twin().bar.kind, 12);  // the bar goes back when the hold ends
    EXPECT_EQ(h.ident->height, 777);
    EXPECT_EQ(h.ident->position, in + DPoint(500, 0));
    EXPECT_EQ(ActionName(), "Перенос");
    if (onBoard) {
      DProp saved;
      // Cleared first, so that the 777 read back can only come from the part.
      saved.Clear();
      part->GetIdentProp(saved);
      EXPECT_EQ(saved.prtIdentProp.height, 777);
    }
    // A single undo has to bring back both the height and the position and leave the journal
    // empty, as the restyle and the drag belong to one action.
    project->GetUndo()->Undo();
    EXPECT_EQ(h.ident->height, before.height);
    EXPECT_EQ(h.ident->position, before.position);
    EXPECT_TRUE(project->GetUndo()->IsEmpty());
  }
}

// A restyle cancelled with the right button stays, and so is journalled.
TEST_F(DMoveIdentModeTest, CancelledRestyleIsOneAction) {
  auto* m = Make<DMoveIdentMode>(sheet);
  Run({At('c', Inside(placed)), At('m', DPoint(0, 0))});
  TypeIntoBar([](DProp& p) { p.symIdentProp.height = 555; });
  // The position that the cancel goes back to, read while the hold still lasts.
  DPoint origin = m->origin;
  Run({R});
  EXPECT_EQ(placed->identProp.position, origin);
  EXPECT_EQ(placed->identProp.height, 555);
  EXPECT_EQ(ActionName(), "Перенос");
  // The cancel already put the position back, so what this undo returns is the height, from 555 to
  // 100.
  project->GetUndo()->Undo();
  EXPECT_EQ(placed->identProp.height, 100);
}

// Undoing the symbol's insertion while its designator is held drops the hold.
TEST_F(DMoveIdentModeTest, UndoRemovingTheHeldSymbolIsHarmless) {
  DSymbolPic* symbol = placed->symbol;
  DSymImpProp prop;
  prop.angle = DAngle(0);
  prop.mirror = 0;
  auto* fresh = new DSymImpPic(DPoint(20000, 5000), prop, "COMP", symbol, package, "");
  {
    // The insertion is closed as an action of its own before the mode starts, so the Undo step in
    // the middle of the hold removes the held symbol itself.
    DUndoAction action(project->GetUndo(), "Вставка");
    sheet->Insert(fresh);
  }
  auto* m = Make<DMoveIdentMode>(sheet);
  DPoint in = Inside(fresh);
  Run({At('c', in), At('m', in + DPoint(100, 100)), Undo});
  // From here on a move, a paint, a value typed into the bar and a click at the old place all come
  // after the symbol is gone. None of them may reach it, start a new hold or record an action.
  Run({At('m', in + DPoint(300, 100))});
  EXPECT_EQ(m->state, DMoveIdentMode::stSelect);
  EXPECT_EQ(m->symbol, nullptr);
  RecordingContext paint;
  m->Paint(paint);
  TypeIntoBar([](DProp& p) { p.symIdentProp.height = 555; });
  Run({At('c', in)});
  EXPECT_EQ(viewer->GetActiveMode(), m);
  EXPECT_EQ(m->state, DMoveIdentMode::stSelect);
  EXPECT_TRUE(project->GetUndo()->IsEmpty());
}

TEST_F(DMoveIdentModeTest, HeldObjectIsLeftOutOfThePaintAndShownInverting) {
  auto* m = Make<DMoveIdentMode>(sheet);
  EXPECT_STREQ(m->GetPrompt(), "Выберите компонент для переноски идентификатора");
  EXPECT_STREQ(m->GetGuideName(), "MoveIdentSelect");
  EXPECT_EQ(m->GetCursor(), 91);
  EXPECT_EQ(m->GetCommand(), 185);
  EXPECT_STREQ(m->GetName(), "MMoveIdent");
  RecordingContext idle;
  m->Paint(idle);
  size_t all = idle.calls.size();
  Run({At('c', Inside(placed))});
  EXPECT_STREQ(m->GetGuideName(), "ModeIdentPlace");
  EXPECT_STREQ(m->GetPrompt(), "Выберите новое месторасположение идентификатора");
  RecordingContext held;
  m->Paint(held);
  // Calls whose names start with "Set" only change the drawing state, so they are passed over. The
  // sheet has this one symbol, so all the other calls belong to it and must be inverting.
  for (const kovtest::DrawCall& c : held.calls)
    if (c.op.compare(0, 3, "Set") != 0) {
      EXPECT_EQ(c.mode, 1) << c.op;
    }
  // The same drawing, the held symbol's part of it inverting.
  ASSERT_EQ(held.calls.size(), all);
  // The two lists are as long as each other but shifted by one place: call 2 of the held paint
  // matches call 1 of the idle one, and so on to the end. The first two held calls are left out of
  // the comparison.
  for (size_t i = 2; i < all; ++i) EXPECT_EQ(Describe(held.calls[i]), Describe(idle.calls[i - 1]));
  ExpectHideUndoesShow(m);
  Run({R});
}

class DPrtIdentModeTest : public ModeTest {};

TEST_F(DPrtIdentModeTest, OneClickPlacesIdAndEndsTheMode) {
  auto* drawing = Add(new DPrtPic("DIP", ""));
  // The drawing starts with 50 and the viewer's default is 222, so the height tells whether the
  // click took the viewer's properties and whether the undo gave the old ones back.
  drawing->ident.textProp.height = 50;
  viewer->defProp.prtIdentProp.height = 222;
  viewer->defProp.prtIdentProp.layer = 4;
  auto* m = Make<DPrtIdentMode>(drawing);
  EXPECT_EQ(m->GetPropKind(), 13);
  EXPECT_EQ(m->GetCursor(), 91);
  EXPECT_EQ(m->GetCommand(), 146);
  EXPECT_STREQ(m->GetGuideName(), "PrtIdPlace");
  Run({M(3000, 2000)});
  ExpectHideUndoesShow(m);
  RecordingContext c;
  m->Show(c);
  ASSERT_EQ(c.Count("DrawRect"), 1);
  DRect r;
  // Before the click the mode shows a rectangle in place of the text. Its size comes from the
  // sample "37" in the mode's current text properties, and its first point is the lower left
  // corner.
  m->textProp.CalcOverRect("37", &r, false);
  EXPECT_EQ(c.Of("DrawRect")[0]->points[0], r.LeftBottom());
  Run({C(3000, 2000)});
  EXPECT_EQ(viewer->GetActiveMode(), nullptr);
  EXPECT_EQ(std::string(drawing->ident.prefix.Text()), "Id");
  EXPECT_EQ(drawing->ident.textProp.position, DPoint(3000, 2000));
  EXPECT_EQ(drawing->ident.textProp.height, 222);
  EXPECT_EQ(ActionName(), "Изменение текста");
  // One undo returns the height and the position together, so the click made a single action.
  project->GetUndo()->Undo();
  EXPECT_EQ(drawing->ident.textProp.height, 50);
  EXPECT_EQ(drawing->ident.textProp.position, DPoint(0, 0));
  EXPECT_TRUE(project->GetUndo()->IsEmpty());
}

}  // namespace
