// The text mode on a sheet with a real journal: new texts, edits of existing
// ones, what a click finds, the states' prompts and the edit commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "dtextmode.h"
#include "modetest.h"

namespace {

using kovtest::FakeViewer;
using kovtest::RecordingContext;

class DTextModeTest : public ModeTest {
 protected:
  void SetUp() override {
    ModeTest::SetUp();
    sheet = Add(new DSheetPic("S1", ""));
    mode = Make<DTextMode>(sheet);
  }

  void Type(const char* text) { ModeTest::Type(mode, text); }
  DTextPic* Text(int i) { return dynamic_cast<DTextPic*>(sheet->graphics[i]); }
  // A text of the sheet outside any action, as a loaded one.
  DTextPic* Place(const char* text, DPoint at) {
    DTextProp prop = viewer->defProp.textProp;
    prop.position = at;
    auto* t = new DTextPic(text, prop);
    sheet->Insert(t);
    return t;
  }

  DSheetPic* sheet = nullptr;
  DTextMode* mode = nullptr;
};

TEST_F(DTextModeTest, NewTextIsOneInsertionAtTheClickInTheDefaultStyle) {
  mode->EnterPoint(DPoint(1000, 1000), context);
  EXPECT_EQ(mode->state, DTextMode::stType);
  ASSERT_NE(mode->editor, nullptr);
  EXPECT_EQ(mode->editor->textProp.position, DPoint(1000, 1000));
  EXPECT_EQ(context.Count("DrawTextBox"), 1);  // the editor shows at once
  Type("Тест");
  EXPECT_TRUE(mode->KeyCommand(DK_ENTER, context));
  EXPECT_EQ(mode->state, DTextMode::stWait);
  EXPECT_EQ(mode->editor, nullptr);
  ASSERT_EQ(sheet->graphics.Count(), 1);
  DTextPic* t = Text(0);
  ASSERT_NE(t, nullptr);
  EXPECT_STREQ(t->text.Text(), "Тест");
  EXPECT_EQ(t->textProp.position, DPoint(1000, 1000));
  EXPECT_EQ(t->textProp.height, viewer->defProp.textProp.height);
  EXPECT_EQ(t->textProp.vAlign, viewer->defProp.textProp.vAlign);
  EXPECT_EQ(ActionName(), "Вставка");
  project->GetUndo()->Undo();
  EXPECT_TRUE(project->GetUndo()->IsEmpty());
  EXPECT_EQ(sheet->graphics.Count(), 0);
}

// An empty text would be an invisible object that piles up.
TEST_F(DTextModeTest, EmptyNewTextInsertsNothing) {
  for (int end : {+DK_ENTER, 0}) {
    SCOPED_TRACE(end);
    mode->EnterPoint(DPoint(1000, 1000), context);
    viewer->Take();
    if (end)
      mode->KeyCommand(end, context);
    else
      mode->EnterPoint(DPoint(5000, 5000), context);  // a click accepts as well
    EXPECT_EQ(mode->state, DTextMode::stWait);
    EXPECT_EQ(sheet->graphics.Count(), 0);
    EXPECT_TRUE(project->GetUndo()->IsEmpty());
    kovtest::ModeLog log = viewer->Take();
    EXPECT_NE(std::find(log.begin(), log.end(), "redraw"), log.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "modified"), log.end());
  }
}

// Undoing an earlier move of the text must not take the edit back.
TEST_F(DTextModeTest, EditOfAnExistingTextIsOneActionUndoneAlone) {
  DTextPic* t = Place("Old", DPoint(0, 0));
  DUndo* undo = project->GetUndo();
  undo->BeginAction();
  t->SaveState();
  t->Move(DPoint(100, 0));
  undo->EndAction("Перенос");
  DPoint inside = t->GetOverRect().Center();

  mode->EnterPoint(inside, context);
  EXPECT_EQ(mode->state, DTextMode::stEdit);
  EXPECT_EQ(mode->object, t);
  EXPECT_EQ(mode->part, 1);
  ASSERT_NE(mode->editor, nullptr);
  EXPECT_STREQ(mode->editor->GetText(), "Old");
  EXPECT_EQ(mode->editor->textProp.position, DPoint(100, 0));
  EXPECT_EQ(mode->prop.textProp.height, t->textProp.height);
  kovtest::ModeLog log = viewer->Take();
  EXPECT_NE(std::find(log.begin(), log.end(), "redraw"), log.end());

  // The edited text is left out of the painting; the editor shows it.
  RecordingContext paint;
  mode->Paint(paint);
  EXPECT_EQ(paint.Count("DrawText"), 0);
  EXPECT_EQ(paint.Count("DrawTextBox"), 1);

  Type("New");
  mode->KeyCommand(DK_ENTER, context);
  EXPECT_EQ(mode->state, DTextMode::stWait);
  EXPECT_EQ(mode->object, nullptr);
  EXPECT_STREQ(t->text.Text(), "New");
  EXPECT_EQ(sheet->graphics.Count(), 1);
  EXPECT_EQ(ActionName(), "Изменение текста");
  log = viewer->Take();
  EXPECT_NE(std::find(log.begin(), log.end(), "modified"), log.end());

  undo->Undo();
  EXPECT_STREQ(t->text.Text(), "Old");
  EXPECT_EQ(t->textProp.position, DPoint(100, 0));
  undo->Undo();
  EXPECT_STREQ(t->text.Text(), "Old");
  EXPECT_EQ(t->textProp.position, DPoint(0, 0));
  EXPECT_TRUE(undo->IsEmpty());
}

TEST_F(DTextModeTest, RightClickRestoresThenCancelsThenLeaves) {
  DTextPic* t = Place("Old", DPoint(0, 0));
  mode->EnterPoint(t->GetOverRect().Center(), context);
  Type("X");
  mode->CancelPoint(DPoint(), context);
  EXPECT_EQ(mode->state, DTextMode::stEdit);
  EXPECT_STREQ(mode->editor->GetText(), "Old");
  EXPECT_TRUE(mode->KeyCommand(DK_ESCAPE, context));
  EXPECT_EQ(mode->state, DTextMode::stWait);
  EXPECT_EQ(mode->editor, nullptr);
  EXPECT_STREQ(t->text.Text(), "Old");
  EXPECT_TRUE(project->GetUndo()->IsEmpty());
  // Without an editor keys are not the mode's: the space bar does nothing.
  EXPECT_FALSE(mode->KeyCommand(' ', context));
  EXPECT_FALSE(mode->KeyUp(DK_SHIFT, context));
  EXPECT_FALSE(mode->KeyCommand(DK_ESCAPE, context));
  viewer->Take();
  mode->CancelPoint(DPoint(), context);
  EXPECT_EQ(viewer->GetCurrentMode(), nullptr);  // back to the (absent) select mode
  EXPECT_EQ(viewer->GetPreviousMode(), mode);
}

// Only the document's direct children are asked: owners such as nets are not entered.
TEST_F(DTextModeTest, TextInsideANetIsNotFound) {
  DLineProp line(10, 0, 5);
  DSheetNetPic* net = sheet->CreateNet("N1");
  net->Insert(new DWirePic(DPoint(0, 5000), DPoint(1000, 5000), line));
  DTextProp prop = viewer->defProp.textProp;
  auto* inNet = new DTextPic("Net", prop);
  net->children.Add(inNet);
  inNet->owner = net;
  ASSERT_TRUE(inNet->BehindCursor(inNet->GetOverRect().Center()));
  mode->EnterPoint(inNet->GetOverRect().Center(), context);
  EXPECT_EQ(mode->state, DTextMode::stType);
  EXPECT_EQ(mode->object, nullptr);
  EXPECT_STREQ(mode->editor->GetText(), "");
}

TEST_F(DTextModeTest, StatesShowTheirPromptGuideCursorAndTheTextBar) {
  EXPECT_STREQ(mode->GetName(), "MText");
  EXPECT_EQ(mode->GetCommand(), 111);
  EXPECT_EQ(mode->GetPropKind(), 4);
  mode->Start();
  EXPECT_EQ(viewer->Take(),
            (kovtest::ModeLog{"cursor 74", "prompt Укажите место для ввода текста", "guide TextEnterPoint"}));
  DTextPic* t = Place("Old", DPoint(0, 0));
  kovtest::Twin().calls.clear();
  mode->EnterPoint(t->GetOverRect().Center(), context);
  EXPECT_EQ(viewer->Take(), (kovtest::ModeLog{"automation 2 4 0", "editor Old", "cursor 74",
                                              "prompt Редактируйте текст", "guide TextEdit", "redraw"}));
  EXPECT_EQ(kovtest::Twin().calls[0].p, &mode->prop);
  mode->Activate();
  EXPECT_EQ(kovtest::Twin().calls.back().p, &mode->prop);
  mode->KeyCommand(DK_ESCAPE, context);
  mode->Activate();
  EXPECT_EQ(kovtest::Twin().calls.back().p, nullptr);
  viewer->Take();
  mode->EnterPoint(DPoint(9000, 9000), context);
  EXPECT_EQ(viewer->Take(),
            (kovtest::ModeLog{"automation 2 4 0", "editor ", "cursor 74", "prompt Набирайте текст", "guide TextEdit"}));
  EXPECT_EQ(kovtest::Twin().calls.back().p, nullptr);
}

TEST_F(DTextModeTest, CopyNeedsASelectionInTheEditorPasteOnlyPlainText) {
  DTextPic* t = Place("Old", DPoint(0, 0));
  EXPECT_FALSE(mode->CanCopy());
  mode->EnterPoint(t->GetOverRect().Center(), context);
  EXPECT_TRUE(mode->CanCopy());  // the found text starts selected
  viewer->Take();
  mode->KeyCommand(DK_END, context);
  EXPECT_FALSE(mode->CanCopy());
  EXPECT_EQ(viewer->Take(), (kovtest::ModeLog{"buttons"}));
  mode->KeyCommand(DK_LEFT, context);
  EXPECT_EQ(viewer->Take(), kovtest::ModeLog{});  // no change of the copy state
  mode->KeyCommand(DK_SHIFT, context);
  EXPECT_TRUE(mode->KeyUp(DK_SHIFT, context));
  EXPECT_EQ(mode->editor->shift, 0);
  struct Case {
    unsigned mask;
    bool paste;
  } cases[] = {{0x20000000u, true}, {0u, false}, {0x10u, false}, {0x1FFFFFFFu, false}};
  for (const Case& c : cases) EXPECT_EQ(mode->CanPaste(c.mask), c.paste) << c.mask;
}

// The bar's values restyle the editor at once: the edited text's own
// properties in state 1, the user's defaults while typing a new one.
TEST_F(DTextModeTest, RefreshRestylesTheEditor) {
  mode->EnterPoint(DPoint(1000, 1000), context);
  viewer->defProp.textProp.height = 900;
  mode->Refresh(context);
  EXPECT_EQ(mode->editor->textProp.height, 900);
  EXPECT_EQ(mode->editor->textProp.position, DPoint(1000, 1000));
  mode->KeyCommand(DK_ESCAPE, context);
  DTextPic* t = Place("Old", DPoint(0, 0));
  mode->EnterPoint(t->GetOverRect().Center(), context);
  mode->prop.textProp.height = 1200;
  mode->SetProp(viewer->defProp);
  EXPECT_EQ(mode->editor->textProp.height, 1200);
}

}  // namespace
