// The bus mode through the mode driver: the pattern, its label and its copies
// as nets, the refused point, the attach chain of the smart switch and the
// lists asked for again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dbusmode.h"
#include "modetest.h"

namespace {

// The list dialog answered from the viewer's queue: a non-zero result with
// the text typed; the message box of a refused point is logged.
class TestBusMode : public DBusMode {
 public:
  using DBusMode::DBusMode;
  kovtest::FakeViewer* Fake() { return static_cast<kovtest::FakeViewer*>(viewer); }
  bool AskNets() override {
    kovtest::Answer a = Fake()->Ask("nets");
    return TakeList(a.result != 0 && DBusList::Parse(a.text.c_str(), names));
  }
  void ReportBadPoint() override { Fake()->Add("bad point"); }
};

// "NAME: x,y-x,y ... [label x,y]; " for each net of the sheet.
std::string Nets(DSheetPic* sheet) {
  std::string out;
  for (DSheetNetPic* net : sheet->nets) {
    out += std::string(net->name.Text()) + ":";
    for (DGraphObjectPic* child : net->children) {
      if (auto* w = dynamic_cast<DWirePic*>(child))
        out += " " + std::to_string(w->start.x) + "," + std::to_string(w->start.y) + "-" + std::to_string(w->end.x) +
               "," + std::to_string(w->end.y);
      if (auto* l = dynamic_cast<DWireNamePic*>(child))
        out += " [" + std::to_string(l->textProp.position.x) + "," + std::to_string(l->textProp.position.y) + "]";
    }
    out += "; ";
  }
  return out;
}

class DBusModeTest : public ModeTest {
 protected:
  void SetUp() override {
    ModeTest::SetUp();
    sheet = Add(new DSheetPic("Лист", ""));
    DBusMode::Pattern().Flush();
    DBusMode::LabelProp().position = DPoint(-100, -100);
    viewer->defProp.wireMode = DProp::modeOrtho;
    viewer->defProp.wireProp = DLineProp(10, 0, 0);
  }
  TestBusMode* Start(const char* list) {
    viewer->answers.push_back({1, list});
    TestBusMode* m = Make<TestBusMode>(sheet);
    m->Refresh(context);
    viewer->Take();
    return m;
  }
  // The next list refused: the mode ends.
  void Refuse() { viewer->answers.push_back({0, ""}); }
  bool Running(DMode* m) { return viewer->GetActiveMode() == m; }

  DSheetPic* sheet = nullptr;
};

TEST_F(DBusModeTest, DrawsThePatternThenOneNetPerName) {
  TestBusMode* mode = Start("D<0:2>");
  struct Expect {
    int state;
    const char* prompt;
    int bar;
  };
  std::vector<Expect> seen;
  auto note = [&] { seen.push_back({mode->state, mode->GetPrompt(), mode->GetPropKind()}); };
  note();
  EXPECT_EQ(kovtest::Twin().bar.kind, DBusMode::wireBar);
  EXPECT_STREQ(viewer->defProp.netName.Text(), "D0");
  Run({C(0, 0)});
  note();
  Run({M(0, 900), C(0, 1000)});
  note();
  Run({M(1000, 1100), C(1000, 1100)});
  note();
  ExpectHideUndoesShow(mode);
  Run({R});
  note();
  EXPECT_EQ(kovtest::Twin().bar.kind, DBusMode::labelBar);
  ExpectHideUndoesShow(mode);
  Run({M(500, 1200), C(500, 1200)});
  note();
  EXPECT_EQ(kovtest::Twin().bar.kind, DBusMode::labelBar);
  EXPECT_STREQ(viewer->defProp.netName.Text(), "D1");
  // The copy follows the pointer: its first point where the pointer is.
  Run({M(0, -3000), C(0, -3000)});
  ExpectHideUndoesShow(mode);
  Refuse();
  Run({M(0, -6000), C(0, -6000)});
  EXPECT_FALSE(Running(mode));
  EXPECT_EQ(seen.size(), 6u);
  const Expect expected[] = {{0, "Укажите первую точку ломаной", 5},    {1, "Укажите вторую точку ломаной", 5},
                             {2, "Укажите следующую точку ломаной", 5}, {2, "Укажите следующую точку ломаной", 5},
                             {3, "Укажите точку размещения имени", 6},  {4, "Укажите начало для очередной цепи", 5}};
  for (size_t i = 0; i < seen.size() && i < 6; ++i) {
    EXPECT_EQ(seen[i].state, expected[i].state) << i;
    EXPECT_STREQ(seen[i].prompt, expected[i].prompt) << i;
    EXPECT_EQ(seen[i].bar, expected[i].bar) << i;
  }
  EXPECT_EQ(Nets(sheet),
            "D0: 0,0-0,1000 0,1000-1000,1000 [500,1200]; "
            "D1: 0,-3000-0,-2000 0,-2000-1000,-2000 [500,-1800]; "
            "D2: 0,-6000-0,-5000 0,-5000-1000,-5000 [500,-4800]; ");
  // Each copy is one action of its own.
  int undos = 0;
  while (!project->GetUndo()->IsEmpty() && undos < 5) {
    EXPECT_EQ(ActionName(), "Вставка шины");
    UndoLastAction(viewer.get());
    ++undos;
  }
  EXPECT_EQ(undos, 3);
  EXPECT_EQ(Nets(sheet), "");
}

TEST_F(DBusModeTest, TheCopiesLandInTheSavedFile) {
  Start("A,B");
  Refuse();
  Run({C(0, 0), C(1000, 0), R, C(200, 100), M(0, 2000), C(0, 2000)});
  std::string before = Nets(sheet);
  DProjectPic loaded("u", true);
  modeltest::LoadInto(loaded, modeltest::SaveOf(*project));
  auto* copy = dynamic_cast<DSheetPic*>(loaded.FindObject("Лист"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(Nets(copy), before);
  EXPECT_EQ(before, "A: 0,0-1000,0 [200,100]; B: 0,2000-1000,2000 [200,2100]; ");
}

TEST_F(DBusModeTest, APointOnAnotherNetIsRefusedAndThePatternKept) {
  DSheetNetPic* clk = sheet->CreateNet("CLK");
  clk->Insert(new DWirePic(DPoint(5000, -500), DPoint(5000, 500), viewer->defProp.wireProp));
  DSheetNetPic* own = sheet->CreateNet("A");
  own->Insert(new DWirePic(DPoint(0, 3000), DPoint(-500, 3000), viewer->defProp.wireProp));
  project->GetUndo()->Reset();
  TestBusMode* mode = Start("A");
  Run({C(5000, 0)});
  EXPECT_EQ(steps.back().log, (kovtest::ModeLog{"bad point"}));
  EXPECT_EQ(mode->state, DBusMode::stFirst);
  Run({C(0, 0), C(5000, 100)});
  EXPECT_EQ(steps.back().log, (kovtest::ModeLog{"bad point"}));
  EXPECT_EQ(mode->state, DBusMode::stSecond);
  EXPECT_EQ(DBusMode::Pattern().Count(), 1);
  // A point on the net of the mode's own name is taken.
  Run({C(0, 3000)});
  EXPECT_EQ(mode->state, DBusMode::stNext);
  EXPECT_EQ(DBusMode::Pattern().Count(), 2);
  EXPECT_TRUE(project->GetUndo()->IsEmpty());
  Refuse();
  Run({Esc, R});
}

TEST_F(DBusModeTest, CutNamesShareOneNetAlsoAfterAnUndo) {
  TestBusMode* mode = Start("LONGNAME<1:2>");
  Run({C(0, 0), C(1000, 0), R, C(100, 100)});
  Run({Undo});
  EXPECT_TRUE(Running(mode));
  EXPECT_EQ(Nets(sheet), "");
  Refuse();
  Run({M(0, 1000), C(0, 1000)});
  EXPECT_FALSE(Running(mode));
  Run({Undo});
  EXPECT_EQ(Nets(sheet), "");
  // Both copies, no undo between them: one net.
  DBusMode::Pattern().Flush();
  mode = Start("LONGNAME<1:2>");
  Refuse();
  Run({C(0, 0), C(1000, 0), R, C(100, 100), M(0, 1000), C(0, 1000)});
  EXPECT_FALSE(Running(mode));
  EXPECT_EQ(Nets(sheet), "LONGNAM: 0,0-1000,0 [100,100] 0,1000-1000,1000 [100,1100]; ");
}

TEST_F(DBusModeTest, FinishPlacesTheCopiesOnTheFreePinsAhead) {
  DSymbolPic* symbol = modeltest::AddSymbol(*project, "SYM", 1, 5);
  modeltest::PlaceSymbol(*sheet, DPoint(0, 2000), symbol, nullptr);
  project->GetUndo()->Reset();
  viewer->options.smartMode = true;
  TestBusMode* mode = Start("P<1:4>");
  Run({C(0, 0), C(0, -1000), R, C(200, -500)});
  ASSERT_EQ(mode->state, DBusMode::stCopy);
  Run({M(100, 1500)});
  // One pin for the current name and each after it, upward from the last copy.
  ASSERT_EQ(mode->attach.Count(), 3);
  EXPECT_EQ(mode->attach[0], DPoint(0, 2000));
  EXPECT_EQ(mode->attach[1], DPoint(0, 2500));
  EXPECT_EQ(mode->attach[2], DPoint(0, 3000));
  EXPECT_EQ(mode->direction, 90000);
  int marks = 0;
  for (const kovtest::DrawCall& c : steps.back().context.calls) marks += c.op == "DrawCursor";
  EXPECT_EQ(marks, 3);
  Refuse();
  Run({F});
  EXPECT_FALSE(Running(mode));
  EXPECT_EQ(Nets(sheet),
            "P1: 0,0-0,-1000 [200,-500]; P2: 0,2000-0,1000 [200,1500]; P3: 0,2500-0,1500 [200,2000]; "
            "P4: 0,3000-0,2000 [200,2500]; ");
}

TEST_F(DBusModeTest, FinishAtTheStartOfTheFirstListMakesTheLabelOnly) {
  TestBusMode* mode = Start("A,B");
  Run({F});
  EXPECT_EQ(Nets(sheet), "A: [-100,-100]; ");
  EXPECT_EQ(mode->state, DBusMode::stCopy);
  EXPECT_STREQ(mode->netName.Text(), "B");
  // The right button in state 4 asks for a new list; this one is taken.
  viewer->answers.push_back({1, "C"});
  Run({R});
  EXPECT_TRUE(Running(mode));
  EXPECT_EQ(mode->state, DBusMode::stFirst);
  EXPECT_STREQ(mode->netName.Text(), "C");
  // A faulty list counts as refused here; the placed nets stay.
  viewer->answers.push_back({1, "A<"});
  Run({R});
  EXPECT_FALSE(Running(mode));
  EXPECT_EQ(Nets(sheet), "A: [-100,-100]; ");
}

}  // namespace
