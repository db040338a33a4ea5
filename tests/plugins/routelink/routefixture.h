// A board ready for the autorouter: two placed parts R1 and R2 (pads "1", "2"
// of type 3) from a sheet, an outline and a routing boundary rectangle, pad
// stacks for types 3 and 0 (a circle on "Площадки"), nets "A+B" and "GND".
#ifndef KOVREL_TEST_ROUTEFIXTURE_H
#define KOVREL_TEST_ROUTEFIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "consistencywalk.h"
#include "jointtest.h"
#include "specprepare.h"
#include "specscript.h"

namespace routetest {

class RouteTest : public jointtest::JointTest {
 protected:
  bool Journal() const override { return true; }
  void SetUp() override {
    JointTest::SetUp();
    DLayerManager& m = DLayerManager::man;
    pads = m.NeedLayer("Площадки");
    boundary = m.NeedLayer("Границы трассировки");
    outline = m.FindLayer("Контур платы");
    for (int i = 0; i < 2; ++i) placed.push_back(Place(DPoint(5000 * i, 0)));
    for (int i = 0; i < 2; ++i) placed[i]->SetIdentInfo("R", i + 1, 0);
    board = Board();
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->parts.Count(), 2);
    DLineProp onOutline(0, 0, outline);
    board->Insert(new DRectPic(DPoint(-1000, -1000), DPoint(20000, 10000), onOutline));
    DLineProp onBoundary(0, 0, boundary);
    board->Insert(new DRectPic(DPoint(-500, -500), DPoint(19000, 9000), onBoundary));
    Stack(3, Stack("PAD3"));
    Stack(0, Stack("VIA"));
    Net("A+B");
    Net("GND");
  }
  // A fresh project for the next case of a table.
  void SetUpAgain() {
    JointTest::TearDown();
    placed.clear();
    SetUp();
  }
  // A pad stack with a circle on "Площадки".
  DPrtPic* Stack(const char* name) {
    auto* stack = new DPrtPic(name, "");
    project->Insert(stack);
    DLineProp line(0, 0, pads);
    stack->Insert(new DCirclePic(DPoint(0, 0), 400, line));
    return stack;
  }
  void Stack(int type, DPrtPic* stack) {
    DPadAssotiation entry;
    entry.pinType = type;
    entry.pad = stack;
    board->padTable.Add(entry);
    if (stack) ++stack->useCount;
  }
  void ClearPads() {
    for (DPadAssotiation& e : board->padTable)
      if (e.pad) --e.pad->useCount;
    board->padTable.Flush();
  }
  DPlateNetPic* Net(const char* name) {
    auto* net = new DPlateNetPic(name);
    board->Insert(net);
    DRoadProp road(250, 11);
    net->Insert(new DTrasePic(DPoint(0, 1000 * board->nets.Count()), DPoint(3000, 1000 * board->nets.Count()), road));
    return net;
  }
  std::string Ident(int i) {
    NCommon::NString text;
    board->parts[i]->GetIdent(text);
    return text.Text();
  }
  bool Prepare(std::initializer_list<bool> answers) {
    script.answers.assign(answers);
    script.texts.clear();
    bool ok = prepare.PrepareBoard(board);
    EXPECT_TRUE(script.answers.empty()) << "answers left";
    EXPECT_TRUE(kovtest::IsSound(*project));
    return ok;
  }

  SpecScript script;
  SpecPrepare prepare{script};
  std::vector<DSymImpPic*> placed;
  DPlatePic* board = nullptr;
  int pads = -1, boundary = -1, outline = -1;
};

}  // namespace routetest

#endif
