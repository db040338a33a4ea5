// The net-list block mode through the mode driver, and Auto Net and Auto Text
// on a block of a project with a part whose pin no symbol pin stands for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dnetlistmode.h"
#include "dnetlisttext.h"
#include "modetest.h"

namespace {

class TestNetListMode : public DNetListMode {
 public:
  using DNetListMode::DNetListMode;
  bool EditNetList(DNetListPic* block) override {
    edited.push_back(block);
    return true;
  }
  std::vector<DNetListPic*> edited;
};

class DNetListModeTest : public ModeTest {
 protected:
  void SetUp() override {
    ModeTest::SetUp();
    sheet = Add(new DSheetPic("Лист", ""));
    viewer->defProp.textProp.height = 500;
  }
  // A placed symbol of pins "1", "2" on a package of pads "1" to "3".
  DSymImpPic* PlaceSymbol(DPoint at, const char* param) {
    if (!symbol) {
      symbol = modeltest::AddSymbol(*project, "SYM");
      package = modeltest::AddPackage(*project, "PKG", 3);
    }
    return modeltest::PlaceSymbol(*sheet, at, symbol, package, param);
  }

  DSheetPic* sheet = nullptr;
  DSymbolPic* symbol = nullptr;
  DPrtPic* package = nullptr;
};

TEST_F(DNetListModeTest, AClickInsideABlockOpensItElseABlockIsPlaced) {
  auto* mode = Make<TestNetListMode>(sheet);
  EXPECT_STREQ(mode->GetPrompt(), "Укажите точку расположения списка цепей");
  EXPECT_EQ(mode->GetPropKind(), 4);
  Run({C(1000, 1000)});
  ASSERT_EQ(mode->edited.size(), 1u);
  DNetListPic* block = mode->edited[0];
  EXPECT_EQ(block->owner, sheet);
  EXPECT_EQ(block->textProp.position, DPoint(1000, 1000));
  EXPECT_EQ(ActionName(), "Вставка");
  // The sheet's block is found again by its rectangle.
  block->overRect = DRect(1000, 1000, 5000, 3000);
  Run({C(4000, 2000)});
  ASSERT_EQ(mode->edited.size(), 2u);
  EXPECT_EQ(mode->edited[1], block);
  // Row edits reach the board unjournalled: the document counts as changed.
  EXPECT_EQ(steps.back().log, (kovtest::ModeLog{"modified", "redraw"}));
  Run({R});
  EXPECT_NE(viewer->GetActiveMode(), mode);
}

TEST_F(DNetListModeTest, AutoNetReplacesTheRowsAndAutoTextDescribesThem) {
  PlaceSymbol(DPoint(0, 0), "ЦЕПИ=VCC(3)");
  PlaceSymbol(DPoint(5000, 0), "");
  auto* block = new DNetListPic(DPoint(0, 5000), viewer->defProp.textProp);
  sheet->Insert(block);
  DPlatePic* board = dynamic_cast<DPlatePic*>(project->FindObject(DSheetPic::defaultBoard));
  ASSERT_NE(board, nullptr);
  ASSERT_EQ(board->parts.Count(), 2);
  // A row typed by hand for the second part's pad "3".
  block->rows.Add(DNetListItem());
  NCommon::NString ident;
  board->parts[1]->GetIdent(ident);
  std::string second = ident.Text();
  block->rows[0].SetIdent(second.c_str(), project.get(), block);
  block->rows[0].SetPin("3");
  block->rows[0].SetNet("GND");
  ASSERT_EQ(NetListText(CollectNetListEntries(*block)),
            "1. Вывод 3 микросхемы " + second + " подключить к цепи GND\r\n");

  AutoNetRows(*block, project.get());
  ASSERT_EQ(block->rows.Count(), 1);
  DPrtImpPic* first = board->parts[0];
  EXPECT_EQ(block->rows[0].GetPart(), first);
  EXPECT_EQ(first->netList, block);
  // The hand-typed row let its pad go.
  EXPECT_FALSE(board->parts[1]->pins[2].connected);
  ident = "";
  first->GetIdent(ident);
  EXPECT_EQ(NetListText(CollectNetListEntries(*block)),
            "1. Вывод 3 микросхемы " + std::string(ident.Text()) + " подключить к цепи VCC\r\n");
  ASSERT_NE(board->GetNet("VCC"), nullptr);

  // A row without a part is no entry.
  block->rows.Add(DNetListItem());
  EXPECT_EQ(CollectNetListEntries(*block).size(), 1u);
  AutoNetRows(*block, nullptr);
  EXPECT_EQ(block->rows.Count(), 0);
  EXPECT_EQ(NetListText(CollectNetListEntries(*block)), "");
}

}  // namespace
