// kovrel.exe driven from outside: a free text typed in Cyrillic on a sheet, an
// existing text edited and undone, the editor's copy over a copied document,
// and rows of two pins entered in a symbol and in a part with clicks, typing,
// the space bar and Enter; each project saved by the program and parsed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphscenario.h"
#include "pagescene.h"

namespace {

std::string Fixture() {
  DProjectPic project(kovscenario::UserName().c_str(), false);
  DSheetPic* sheet = new DSheetPic("Лист", "");
  project.Insert(sheet);
  DLineProp prop(0, 0, 8);
  sheet->Insert(new DRectPic(DPoint(0, 0), DPoint(5000, 2500), prop));
  DSymbolPic* symbol = new DSymbolPic("Символ", "");
  project.Insert(symbol);
  symbol->Insert(new DRectPic(DPoint(0, 0), DPoint(3000, 2000), prop));
  DPrtPic* part = new DPrtPic("Корпус", "");
  project.Insert(part);
  part->Insert(new DRectPic(DPoint(0, 0), DPoint(30000, 20000), prop));
  return kovscenario::FileBytes(project);
}

TEST(KovrelTextAndPins, ATypedTextIsSavedAtTheClick) {
  kovscenario::GraphScene s("text_typed", Fixture());
  ASSERT_TRUE(s.Start());
  ASSERT_TRUE(s.Show("Лист"));
  s.Command(111);
  EXPECT_NE(s.Info().find("mode=MText\n"), std::string::npos) << s.Info();
  s.Click(1000, 1250);
  for (unsigned char ch : {0xD2, 0xE5, 0xF1, 0xF2}) s.Char(ch);
  s.Key(VK_RETURN);
  EXPECT_NE(s.Info().find("lastaction=Вставка\n"), std::string::npos) << s.Info();
  s.d.Screenshot(s.Page(), "sheet");
  std::unique_ptr<kovscenario::Saved> saved = s.Save();
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved->project.sheets.Count(), 1);
  DSheetPic* sheet = saved->project.sheets[0];
  ASSERT_EQ(sheet->graphics.Count(), 2) << kovtest::ObjectText(saved->project);
  DTextPic* text = dynamic_cast<DTextPic*>(sheet->graphics[1]);
  ASSERT_TRUE(text);
  EXPECT_STREQ(text->text.Text(), "Тест");
  EXPECT_EQ(text->textProp.position, DPoint(1000, 1250));
  EXPECT_EQ(s.d.Close(), 0);
}

// An existing text edited in place is one undo step of its own.
TEST(KovrelTextAndPins, AnEditedTextIsUndoneAlone) {
  DProjectPic project(kovscenario::UserName().c_str(), false);
  DSheetPic* sheet = new DSheetPic("Лист", "");
  project.Insert(sheet);
  DLineProp prop(0, 0, 8);
  sheet->Insert(new DRectPic(DPoint(0, 0), DPoint(5000, 2500), prop));
  DTextProp style = DProp().textProp;
  style.position = DPoint(1000, 1250);
  sheet->Insert(new DTextPic("Old", style));
  kovscenario::GraphScene s("text_edited", kovscenario::FileBytes(project));
  ASSERT_TRUE(s.Start());
  ASSERT_TRUE(s.Show("Лист"));
  s.Command(111);
  s.Click(1250, 1250);
  EXPECT_NE(s.Info().find("prompt=Редактируйте текст\n"), std::string::npos) << s.Info();
  s.Type("New");
  s.Key(VK_RETURN);
  EXPECT_NE(s.Info().find("lastaction=Изменение текста\n"), std::string::npos) << s.Info();
  std::unique_ptr<kovscenario::Saved> saved = s.Save();
  ASSERT_TRUE(saved);
  std::string listing = kovtest::ObjectText(saved->project);
  EXPECT_NE(listing.find("text [1000,1250 h375 a0 l0 f0 al0/1 m0 st0/0/0] \"New\""), std::string::npos) << listing;
  s.Command(215);
  saved = s.Save();
  ASSERT_TRUE(saved);
  listing = kovtest::ObjectText(saved->project);
  EXPECT_NE(listing.find("\"Old\""), std::string::npos) << listing;
  EXPECT_NE(listing.find("2 rect 0,0 5000,2500"), std::string::npos) << listing;
  EXPECT_EQ(s.d.Close(), 0);
}

void Chord(kovscenario::GraphScene& s, int held, int key) {
  s.Post(WM_KEYDOWN, held, 1);
  s.Key(key);
  s.Post(WM_KEYUP, held, 0xC0000001);
}

// A document copied from the project tree leaves the private format on the
// clipboard; the editor's copy puts the plain text there instead of it.
TEST(KovrelTextAndPins, TheEditorsCopyReplacesACopiedDocument) {
  kovscenario::GraphScene s("text_copied", Fixture());
  ASSERT_TRUE(s.Start());
  ASSERT_EQ(s.Request("tree-select Символ"), "ok");
  HWND tree = kovtest::ChildByClass(s.d.MainWindow(), "SysTreeView32");
  ASSERT_TRUE(tree);
  ASSERT_TRUE(PostMessageA(GetParent(tree), WM_COMMAND, 122, 0));
  std::string bytes;
  ASSERT_TRUE(kovtest::WaitFor([&] { return kovtest::ReadClipboard("KOVREL_Clipboard", &bytes); }));
  ASSERT_TRUE(s.Show("Лист"));
  s.Command(111);
  s.Click(1000, 1250);
  s.Type("abc");
  Chord(s, VK_SHIFT, VK_HOME);
  Chord(s, VK_CONTROL, VK_INSERT);
  EXPECT_TRUE(kovtest::ReadClipboard("CF_TEXT", &bytes));
  EXPECT_STREQ(bytes.c_str(), "abc");  // the block may be larger than the text
  EXPECT_FALSE(kovtest::ReadClipboard("KOVREL_Clipboard", &bytes));
  // The first Escape restores the empty text, the second ends the typing.
  s.Key(VK_ESCAPE);
  s.Key(VK_ESCAPE);
  EXPECT_NE(s.Info().find("state=0\n"), std::string::npos) << s.Info();
  EXPECT_EQ(s.d.Close(), 0);
}

struct PinRow {
  const char* scene;
  const char* document;
  int command;
  int grid;                // the window's grid step: the clicks stand on its points
  const char* first;       // typed for the first pin
  const char* second;      // proposed for the second
  const char* typedLayer;  // the layer of the typed text's bar, then of the other text's
  const char* otherLayer;
};

class KovrelPinRow : public ::testing::TestWithParam<PinRow> {};

// The pin point, the place of the typed text, the text and the place of the
// other text; then a second pin with the smart mode's proposals (space, Enter, space).
TEST_P(KovrelPinRow, TheSecondPinFollowsTheFirst) {
  const PinRow& row = GetParam();
  kovscenario::GraphScene s(row.scene, Fixture());
  ASSERT_TRUE(s.Start());
  ASSERT_TRUE(s.Show(row.document));
  // Each state shows its bar with the user's defaults: the layer list tells them apart.
  std::vector<std::string> layers;
  auto seen = [&] {
    HWND bar = kovscenario::ShownBar(s.d.MainWindow(), 406);
    layers.push_back(bar ? kovtest::RemoteText(GetDlgItem(bar, 406)) : "no bar");
  };
  s.Command(row.command);
  seen();
  const int g = row.grid;
  s.Click(4 * g, 4 * g);
  seen();
  s.Click(5 * g, 4 * g);
  s.Type(row.first);
  seen();
  s.Key(VK_RETURN);
  seen();
  s.Click(4 * g, 5 * g);
  seen();
  EXPECT_EQ(layers, (std::vector<std::string>{"Ножки", row.typedLayer, row.typedLayer, row.otherLayer, "Ножки"}));
  s.Click(4 * g, 6 * g);
  s.Char(' ');
  s.Key(VK_RETURN);
  s.Char(' ');
  std::unique_ptr<kovscenario::Saved> saved = s.Save();
  ASSERT_TRUE(saved);
  std::string listing = kovtest::ObjectText(saved->project);
  struct Pin {
    DPoint point, typed, other;
    std::string text;
  } a, b;
  if (row.command == 145) {
    ASSERT_EQ(saved->project.symbols.Count(), 1);
    DSymbolPic* symbol = saved->project.symbols[0];
    ASSERT_EQ(symbol->pins.Count(), 2) << listing;
    for (int i = 0; i < 2; ++i) {
      DSymPinPic* p = symbol->pins[i];
      (i ? b : a) = {p->point, p->nameProp.position, p->numberProp.position, p->name.Text()};
    }
  } else {
    ASSERT_EQ(saved->project.parts.Count(), 1);
    DPrtPic* part = saved->project.parts[0];
    ASSERT_EQ(part->pins.Count(), 2) << listing;
    for (int i = 0; i < 2; ++i) {
      DPrtPinPic* p = part->pins[i];
      (i ? b : a) = {p->position, p->numberProp.position, p->nameProp.position, p->number.Text()};
    }
  }
  EXPECT_EQ(a.text, row.first);
  EXPECT_EQ(b.text, row.second);
  EXPECT_EQ(a.point, DPoint(4 * g, 4 * g));
  EXPECT_EQ(b.point, DPoint(4 * g, 6 * g));
  EXPECT_EQ(a.typed, DPoint(5 * g, 4 * g)) << listing;
  EXPECT_EQ(a.other, DPoint(4 * g, 5 * g)) << listing;
  EXPECT_EQ(b.typed - b.point, a.typed - a.point) << listing;
  EXPECT_EQ(b.other - b.point, a.other - a.point) << listing;
  EXPECT_EQ(s.d.Close(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Documents, KovrelPinRow,
    ::testing::Values(PinRow{"sympin_row", "Символ", 145, 250, "A7", "A8", "Имена ножек", "Номера ножек"},
                      PinRow{"prtpin_row", "Корпус", 169, 2500, "9", "10", "Номера ножек", "Имена ножек"}));

}  // namespace
