// The board tools' fixture: a board with a part of two pads at (10000, 0) and
// (11000, 0), the first connected to net "GND"; a trace of "GND" from
// (0, 5000) to (4000, 5000) on the top trace layer and a via of "GND" at
// (6000, 5000). New traces take width 250 on the top layer, free angles.
#ifndef KOVREL_TEST_TOOLS_BOARDFIXTURE_H
#define KOVREL_TEST_TOOLS_BOARDFIXTURE_H

#include "modetest.h"

enum { topLayer = 11, bottomLayer = 12 };

class BoardModeTest : public ModeTest {
 protected:
  void SetUp() override {
    ModeTest::SetUp();
    board = Add(new DPlatePic("Плата", ""));
    package = new DPrtPic("DIP", "");
    project->Insert(package);
    modeltest::AddPads(*package, 2);
    part = Place(DPoint(10000, 0), 0, 0);
    part->PinConnect(0, "GND");
    gnd = board->GetNet("GND");
    DRoadProp road(250, topLayer);
    trace = new DTrasePic(DPoint(0, 5000), DPoint(4000, 5000), road);
    gnd->Insert(trace);
    via = new DViaPic(DPoint(6000, 5000), DIntProp<int>(3));
    gnd->Insert(via);
    viewer->defProp.roadProp = DRoadProp(250, topLayer);
    viewer->defProp.wireMode = DProp::modeFree;
    viewer->defProp.viaProp.type = 5;
  }
  DPrtImpPic* Place(DPoint at, int angle, int mirror) {
    DPrtImpProp placement;
    placement.angle = DAngle(angle);
    placement.mirror = static_cast<char>(mirror);
    placement.side = 1;
    auto* p = new DPrtImpPic(at, placement, package, 0);
    board->Insert(p);
    return p;
  }
  int Roads(DPlateNetPic* net) { return net ? net->roads.Count() : -1; }

  DPlatePic* board = nullptr;
  DPrtPic* package = nullptr;
  DPrtImpPic* part = nullptr;
  DPlateNetPic* gnd = nullptr;
  DTrasePic* trace = nullptr;
  DViaPic* via = nullptr;
};

#endif
