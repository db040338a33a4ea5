// The origin, designator and ruler modes with a real journal: what each click
// changes, what Undo takes back, the ruler's prompt and the states' tables.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "dorgmode.h"
#include "drulermode.h"
#include "dsymidentmode.h"
#include "modetest.h"

namespace {

using kovtest::FakeViewer;
using kovtest::ModeLog;
using kovtest::RecordingContext;

// One project holds a symbol, a part and a sheet, so a test can run the same mode on documents
// with a designator and on one without.
class DOrgModeTest : public ModeTest {
 protected:
  void SetUp() override {
    ModeTest::SetUp();
    symbol = Add(new DSymbolPic("SYM", ""));
    part = Add(new DPrtPic("PRT", ""));
    sheet = Add(new DSheetPic("S1", ""));
  }

  // A plain current mode named "tool".
  DMode* Tool(DGraphTopPic* document) {
    // The viewer gets its document before the mode, and the lines logged by SetMode are thrown
    // away so that a test begins with an empty log.
    viewer->document = document;
    auto* m = new kovtest::FakeMode(viewer.get(), document, "tool");
    viewer->SetMode(m);
    viewer->Take();
    return m;
  }

  DSymbolPic* symbol = nullptr;
  DPrtPic* part = nullptr;
  DSheetPic* sheet = nullptr;
};

TEST_F(DOrgModeTest, EachClickMovesTheOriginOutsideTheJournal) {
  DLineProp line(0, 0, 0);
  DMode* tool = Tool(symbol);
  // This insertion is a witness: it puts one named action into the journal, and the clicks that
  // follow must leave it as the latest.
  tool->InsertObject(new DLinePic(DPoint(0, 0), DPoint(100, 0), line));
  viewer->Take();
  // The constructor already asks for a redraw and reads the symbol's present origin, before the
  // viewer has made the mode current.
  auto* m = new DOrgMode(viewer.get(), symbol);
  EXPECT_EQ(viewer->Take(), ModeLog{"redraw"});
  EXPECT_EQ(m->origin, symbol->GetOrigin());
  viewer->SetMode(m);
  struct Case {
    DPoint click;
  } cases[] = {{DPoint(500, 500)}, {DPoint(-250, 750)}};
  for (const Case& c : cases) {
    viewer->Take();
    RecordingContext clicked;
    m->EnterPoint(c.click, clicked);
    EXPECT_EQ(symbol->origin, c.click);
    EXPECT_EQ(symbol->originSet, 1);
    EXPECT_EQ(m->origin, c.click);
    EXPECT_EQ(viewer->Take(), ModeLog{"modified"});
    // The old mark erased, the new one drawn: a circle and a cross each.
    ASSERT_EQ(clicked.Count("DrawCircle"), 2);
    // Index 0 is the circle that erases the old mark and index 1 the new one.
    const kovtest::DrawCall* mark = clicked.Of("DrawCircle")[1];
    EXPECT_EQ(mark->points[0], c.click);
    EXPECT_EQ(mark->values[0], 50);
    EXPECT_EQ(mark->layer, -13);
    // Each cross takes two lines, so the old mark uses indexes 0 and 1 and the new one starts at
    // 2. For the click (500, 500) that line runs from (400, 500) to (600, 500).
    const kovtest::DrawCall* across = clicked.Of("DrawLine")[2];
    EXPECT_EQ(across->points, (std::vector<DPoint>{c.click - DPoint(100, 0), c.click + DPoint(100, 0)}));
  }
  EXPECT_EQ(ActionName(), "Вставка");
  project->GetUndo()->Undo();  // the line goes, the origin stays
  EXPECT_EQ(symbol->graphics.Count(), 0);
  EXPECT_EQ(symbol->origin, DPoint(-250, 750));
  EXPECT_EQ(symbol->originSet, 1);
  EXPECT_TRUE(project->GetUndo()->IsEmpty());
  m->CancelPoint(DPoint(), context);
  // After the cancel the mode is no longer current, so its address is compared and the object
  // isn't touched.
  EXPECT_NE(viewer->GetCurrentMode(), m);

  // A null document is accepted by the constructor; the error comes with the first click.
  DOrgMode lost(viewer.get(), nullptr);
  try {
    lost.EnterPoint(DPoint(1, 1), context);
    FAIL() << "no error";
  } catch (const NCommon::NError& e) {
    EXPECT_STREQ(e.text, "morg");
    EXPECT_GT(e.code, 0);
  }
}

TEST_F(DOrgModeTest, AcceptedDesignatorIsOneActionAndEndsTheMode) {
  struct Case {
    bool sym;
    const char* typed;
    const char* stored;  // the model keeps two characters
  } cases[] = {{true, "DD1", "DD"}, {false, "U1", "U1"}, {true, "", ""}};
  // The two heights differ so that the test shows which default was taken: 123 for the symbol's
  // designator, 77 for the part's.
  viewer->defProp.symIdentProp.height = 123;
  viewer->defProp.prtIdentProp.height = 77;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    DGraphTopPic* doc = c.sym ? static_cast<DGraphTopPic*>(symbol) : part;
    DIdentPic& ident = c.sym ? symbol->ident : part->ident;
    // An earlier journaled move of the designator.
    DUndo* undo = project->GetUndo();
    undo->BeginAction();
    // The state is saved before the move, inside the open action, so that Undo has the old
    // position to return to.
    ident.SaveState();
    ident.Move(DPoint(10, 10));
    undo->EndAction("Перемещение");
    NCommon::NString before(ident.prefix.Text());

    auto* m = Make<DSymIdentMode>(doc);
    m->EnterPoint(DPoint(1000, 2000), context);
    EXPECT_EQ(m->state, DSymIdentMode::stType);
    // The click opens the editor at the clicked point; the designator's text isn't stored until
    // Enter.
    ASSERT_NE(m->editor, nullptr);
    EXPECT_EQ(m->editor->textProp.position, DPoint(1000, 2000));
    EXPECT_EQ(viewer->Take()[0], "modified");
    Type(m, c.typed);
    m->KeyCommand(DK_ENTER, context);
    EXPECT_STREQ(ident.prefix.Text(), c.stored);
    EXPECT_EQ(ident.textProp.position, DPoint(1000, 2000));
    EXPECT_EQ(int(ident.textProp.height), c.sym ? 123 : 77);
    EXPECT_EQ(ActionName(), "Изменение текста");
    EXPECT_NE(viewer->GetCurrentMode(), m);  // one designator ends the mode
    // The first Undo takes back text and position together, to (10, 10), and the second takes back
    // the earlier move, to (0, 0). This also resets the symbol for the third row, which uses it
    // again.
    undo->Undo();
    EXPECT_STREQ(ident.prefix.Text(), before.Text());
    EXPECT_EQ(ident.textProp.position, DPoint(10, 10));
    undo->Undo();
    EXPECT_EQ(ident.textProp.position, DPoint(0, 0));
  }
}

TEST_F(DOrgModeTest, DesignatorEscapeAndDocumentsWithoutOne) {
  auto* m = Make<DSymIdentMode>(symbol);
  m->EnterPoint(DPoint(0, 0), context);
  // Escape while typing drops the editor and returns to placing, with the mode still current and
  // nothing in the journal. Cancelling once more, now from the placing state, ends the mode.
  EXPECT_TRUE(m->KeyCommand(DK_ESCAPE, context));
  EXPECT_EQ(m->state, DSymIdentMode::stPlace);
  EXPECT_EQ(m->editor, nullptr);
  EXPECT_EQ(viewer->GetCurrentMode(), m);
  EXPECT_TRUE(project->GetUndo()->IsEmpty());
  m->CancelPoint(DPoint(), context);
  EXPECT_NE(viewer->GetCurrentMode(), m);

  // A sheet has no designator, yet the click and the typing are accepted. The error with code 0
  // appears on Enter, and the journal stays empty.
  m = Make<DSymIdentMode>(sheet);
  m->EnterPoint(DPoint(0, 0), context);
  Type(m, "X");
  try {
    m->KeyCommand(DK_ENTER, context);
    FAIL() << "no error";
  } catch (const NCommon::NError& e) {
    EXPECT_STREQ(e.text, "DIdentMode::EndEdit: нет корпуса");
    EXPECT_EQ(e.code, 0);
  }
  EXPECT_TRUE(project->GetUndo()->IsEmpty());
}

TEST_F(DOrgModeTest, RulerPromptsTheDistanceAndGivesTheModeBack) {
  DMode* tool = Tool(sheet);
  // The last argument divides the measured lengths: with 100, a step of (300, 400) is shown as
  // dX=3, dY=4 and a distance of 5.
  auto* ruler = new DRulerMode(viewer.get(), sheet, 100);
  viewer->CallMode(ruler);
  viewer->Take();
  ruler->MovePoint(DPoint(50, 50), context);  // nothing measured yet
  // The first click fixes the start of the measurement at (0, 0) and moves the ruler to state 1,
  // from which moves are measured.
  ruler->EnterPoint(DPoint(0, 0), context);
  EXPECT_EQ(ruler->state, 1);
  viewer->Take();
  struct Case {
    DPoint to;
    ModeLog log;
  } cases[] = {{DPoint(300, 400), {"prompt dX=3, dY=4, расстояние=5"}},
               {DPoint(300, 400), {}},
               {DPoint(-750, 1000), {"prompt dX=-7.5, dY=10, расстояние=12.5"}}};
  for (const Case& c : cases) {
    RecordingContext moved;
    ruler->MovePoint(c.to, moved);
    EXPECT_EQ(viewer->Take(), c.log);
    // The second row repeats the same point and expects an empty log, since an unchanged distance
    // isn't prompted again. Its drawing isn't checked.
    if (c.log.empty()) continue;
    ASSERT_EQ(moved.Count("DrawLine"), 2);  // the old line erased, the new one drawn
    const kovtest::DrawCall* line = moved.Of("DrawLine")[1];
    EXPECT_EQ(line->points, (std::vector<DPoint>{DPoint(0, 0), c.to}));
    EXPECT_EQ(line->style, 1);
    EXPECT_EQ(line->layer, -13);
  }
  // The ruler was called over the tool, so cancelling it clears the temporary mode and resumes the
  // tool, which stayed the current mode underneath.
  ruler->CancelPoint(DPoint(), context);
  EXPECT_EQ(viewer->GetTempMode(), nullptr);
  EXPECT_EQ(viewer->GetCurrentMode(), tool);
  EXPECT_EQ(viewer->Take(), ModeLog{"resume tool"});
}

TEST_F(DOrgModeTest, EachStateShowsItsCursorPromptAndGuide) {
  struct Case {
    // Rows hold functions instead of modes, so each mode is created when its row runs and its
    // construction can't mix into another row's log.
    std::function<DMode*()> make;
    int state;
    const char* name;
    int command;
    const char* log[3];
  } cases[] = {
      {[this] { return Make<DOrgMode>(symbol); },
       0,
       "MOrg",
       147,
       {"cursor 92", "prompt Укажите новую точку привязки", "guide Org"}},
      {[this] { return Make<DSymIdentMode>(symbol); },
       0,
       "MSymIdent",
       146,
       {"cursor 91", "prompt Укажите место позиционного обозначения", "guide SymIdPlace"}},
      {[this] { return Make<DSymIdentMode>(symbol); },
       1,
       "MSymIdent",
       146,
       {"cursor 91", "prompt Введите позиционное обозначение", "guide SymIdEnter"}},
      {[this] { return new DRulerMode(viewer.get(), symbol, 100); },
       0,
       "MRuler",
       208,
       {"cursor 57", "prompt Укажите исходную точку для измерения", "guide RulerFrom"}},
      {[this] { return new DRulerMode(viewer.get(), symbol, 100); },
       1,
       "MRuler",
       208,
       {"cursor 57", "prompt Укажите исходную точку для измерения", "guide RulerFrom"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.state));
    std::unique_ptr<DMode> owned;
    DMode* m = c.make();
    // Modes the viewer already holds are left to it; a ruler made with plain new isn't held, so it
    // is owned here. Owning a held mode as well would delete it twice.
    if (!viewer->Holds(m)) owned.reset(m);
    viewer->Take();
    // The state is set directly, without the click that normally leads to it. The log must then
    // hold exactly cursor, prompt and guide, and the ruler shows the same three in both states.
    m->SetState(c.state);
    EXPECT_EQ(viewer->Take(), (ModeLog{c.log[0], c.log[1], c.log[2]}));
    EXPECT_STREQ(m->GetName(), c.name);
    EXPECT_EQ(m->GetCommand(), c.command);
  }
  auto* ident = Make<DSymIdentMode>(symbol);
  EXPECT_EQ(ident->GetPropKind(), 12);
}

}  // namespace
