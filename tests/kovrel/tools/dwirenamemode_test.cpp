// The net name mode and the pin disconnect mode through the mode driver.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ducompinmode.h"
#include "dwirenamemode.h"
#include "modetest.h"

namespace {

// Drives the label-placing mode and the pin-disconnecting mode with scripted clicks, then compares
// the sheet, the undo journal and the viewer's log. The first fixture lays one wire of the net CLK
// from (0,0) to (1000,0), so that a click at (500,0) picks the net and the next clicks place
// labels on it. Its set-up ends by emptying the journal and the log, so what a test finds there
// comes from its own steps. The second fixture adds nothing to its base; its test builds symbols,
// package and wire itself.
class DWireNameModeTest : public ModeTest {
 protected:
  void SetUp() override {
    ModeTest::SetUp();
    sheet = Add(new DSheetPic("Лист", ""));
    net = sheet->CreateNet("CLK");
    DLineProp prop(10, 0, 5);
    net->Insert(new DWirePic(DPoint(0, 0), DPoint(1000, 0), prop));
    // Set before the mode is made: labels placed before a bar change are expected at this height.
    viewer->defProp.wireNameProp.height = 200;
    mode = Make<DWireNameMode>(sheet);
    mode->Refresh(context);
    project->GetUndo()->Reset();
    viewer->Take();
  }
  // Looks the net up by name at each call instead of using the stored pointer, so a net no longer
  // on the sheet gives an empty list. The labels come in the order of the net's children.
  std::vector<DWireNamePic*> Labels() {
    std::vector<DWireNamePic*> out;
    if (DSheetNetPic* n = sheet->GetNet("CLK"))
      for (DGraphObjectPic* child : n->children)
        if (auto* l = dynamic_cast<DWireNamePic*>(child)) out.push_back(l);
    return out;
  }

  DSheetPic* sheet = nullptr;
  DSheetNetPic* net = nullptr;
  DWireNameMode* mode = nullptr;
};

TEST_F(DWireNameModeTest, AClickOffANetChangesNothing) {
  // A one-pin symbol whose automatic net has no wire on this sheet yet.
  auto* symbol = new DSymbolPic("GND", "");
  symbol->originSet = 1;
  symbol->pinned = 1;
  project->Insert(symbol);
  modeltest::AddPinRow(*symbol, 1, 500);
  DSymImpProp prop;
  prop.angle = DAngle(0);
  prop.mirror = 0;
  sheet->Insert(new DSymImpPic(DPoint(3000, 3000), prop, "", symbol, nullptr, "АвтоЦепь=GND"));
  // Emptied again after the symbol is inserted, so that the check below judges the two clicks
  // alone.
  project->GetUndo()->Reset();
  // The first point lies 500 away from the wire, the second on the placed symbol.
  Run({C(500, 500), C(3000, 3000)});
  EXPECT_EQ(mode->state, DWireNameMode::stPick);
  EXPECT_TRUE(project->GetUndo()->IsEmpty());
  // The click on the symbol must not bring the net into being on the sheet either.
  EXPECT_EQ(sheet->GetNet("GND"), nullptr);
}

TEST_F(DWireNameModeTest, EachClickPlacesOneLabelAsItsOwnAction) {
  Run({C(500, 0)});
  EXPECT_EQ(mode->state, DWireNameMode::stPlace);
  EXPECT_STREQ(mode->GetPrompt(), "Укажите местрасположение имени цепи.");
  Run({M(100, 300), C(100, 300), C(200, 400)});
  // A bar change reaches only the labels placed after it.
  TypeIntoBar([](DProp& p) { p.wireNameProp.height = 500; });
  Run({C(300, 500)});
  // Fatal on a mismatch, because the lines below index three labels.
  ASSERT_EQ(Labels().size(), 3u);
  EXPECT_EQ(Labels()[0]->textProp.position, DPoint(100, 300));
  EXPECT_EQ(int(Labels()[0]->textProp.height), 200);
  EXPECT_EQ(int(Labels()[1]->textProp.height), 200);
  EXPECT_EQ(int(Labels()[2]->textProp.height), 500);
  // Six names for five mouse steps and the bar change. Picking and moving leave no action; the bar
  // change adds none, so the name of the second label's action is read again after it.
  EXPECT_EQ(ActionNames(), (std::vector<std::string>{"", "", "Вставка имени цепи", "Вставка имени цепи",
                                                     "Вставка имени цепи", "Вставка имени цепи"}));
  UndoLastAction(viewer.get());
  EXPECT_EQ(Labels().size(), 2u);
  ExpectHideUndoesShow(mode);
  // Right button: another net may be picked; again: the mode ends.
  Run({R});
  EXPECT_EQ(mode->state, DWireNameMode::stPick);
  Run({R});
  EXPECT_NE(viewer->GetActiveMode(), mode);
}

TEST_F(DWireNameModeTest, ANetUndoneAwayIsPickedAgain) {
  Run({C(500, 0)});
  // Emptied before the net goes, so the final check covers both the removal and the click after
  // it.
  project->GetUndo()->Reset();
  // The net leaves the sheet under the mode (as an undo would take it).
  net->Destroy();
  // This click would have placed a label; without its net the mode falls back to picking and
  // journals nothing.
  Run({C(100, 300)});
  EXPECT_EQ(mode->state, DWireNameMode::stPick);
  EXPECT_TRUE(project->GetUndo()->IsEmpty());
}

class DUcomPinModeTest : public ModeTest {};

TEST_F(DUcomPinModeTest, AClickDisconnectsEveryPinThereAndItsPadUnjournalled) {
  DSymbolPic* symbol = modeltest::AddSymbol(*project, "SYM", 1, 2);
  auto* package = new DPrtPic("PKG", "");
  package->originSet = 1;
  package->pinned = 1;
  project->Insert(package);
  DLineProp line(0, 0, 0);
  package->Insert(new DLinePic(DPoint(-500, -500), DPoint(5000, 2000), line));
  modeltest::AddPads(*package, 2);
  DSheetPic* sheet = Add(new DSheetPic("Лист", ""));
  DSymImpProp prop;
  prop.angle = DAngle(0);
  prop.mirror = 0;
  auto* first = new DSymImpPic(DPoint(0, 0), prop, "COMP", symbol, package, "");
  // Placed on the same point as the first, so one click meets both pins; it has no package.
  auto* second = new DSymImpPic(DPoint(0, 0), prop, "COMP", symbol, nullptr, "");
  sheet->Insert(first);
  sheet->Insert(second);
  DSheetNetPic* net = sheet->CreateNet("SIG");
  DLineProp wire(10, 0, 5);
  net->Insert(new DWirePic(DPoint(-1000, 0), DPoint(0, 0), wire));
  // The wire's end at (0,0) has connected both pins; without this the later checks would pass for
  // nothing.
  ASSERT_TRUE(first->pins[0].connected && second->pins[0].connected);
  DPlatePic* board = first->placedPart->GetPlate();
  ASSERT_NE(board->GetNet("SIG"), nullptr);
  project->GetUndo()->Reset();

  auto* mode = Make<DUcomPinMode>(sheet);
  Run({C(0, 0), C(7000, 7000)});
  EXPECT_FALSE(first->pins[0].connected);
  EXPECT_FALSE(second->pins[0].connected);
  EXPECT_TRUE(first->pins[1].connected == 0);
  // Either outcome will do: the board's net is gone, or it stays without pad points.
  EXPECT_TRUE(board->GetNet("SIG") == nullptr || board->GetNet("SIG")->pinPoints.Count() == 0);
  EXPECT_EQ(sheet->GetNet("SIG")->children.Count(), 1);  // the wire stays
  EXPECT_TRUE(project->GetUndo()->IsEmpty());
  // The click on no pin still marks the document modified.
  EXPECT_EQ(steps[1].log, (kovtest::ModeLog{"modified", "redraw"}));

  // Saved so.
  DProjectPic loaded("u", false);
  // The wire still ends at the pins after loading, so this also shows that loading does not
  // connect them again by position.
  modeltest::LoadInto(loaded, modeltest::SaveOf(*project));
  auto* again = dynamic_cast<DSheetPic*>(loaded.FindObject("Лист"));
  ASSERT_NE(again, nullptr);
  ASSERT_EQ(again->symbols.Count(), 2);
  EXPECT_FALSE(again->symbols[0]->pins[0].connected);
  EXPECT_FALSE(again->symbols[1]->pins[0].connected);

  EXPECT_STREQ(mode->GetPrompt(), "Укажите ножку, от которой нужно отключить цепь.");
  EXPECT_EQ(mode->GetCursor(), 93);
  EXPECT_EQ(mode->GetCommand(), 150);
  Run({R});
  EXPECT_NE(viewer->GetActiveMode(), mode);
}

}  // namespace
