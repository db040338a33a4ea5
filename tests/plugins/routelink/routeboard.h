// A board for the autorouter link's tests: the default layers (LTop layer 0,
// LBot layer 1), an outline and a routing boundary, one package "SO8" placed
// twice under two component names and once as "CAP", nets A and B, and pad
// stacks for types 0 and 3.
#ifndef KOVREL_TEST_ROUTEBOARD_H
#define KOVREL_TEST_ROUTEBOARD_H

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "KovObj.h"
#include "consistencywalk.h"
#include "modeltest.h"
#include "specroleview.h"

namespace routetest {

// Layer numbers kept apart from the routing layers 0 and 1, so a shape's role follows from its
// layer alone.
enum { outlineLayer = 20, boundaryLayer = 21, padLayer = 22 };

class RouteBoard : public modeltest::DefaultTables {
 protected:
  void SetUp() override {
    // The base tables are set up before the project is made, and TearDown takes them down in the
    // opposite order.
    modeltest::DefaultTables::SetUp();
    project.reset(new DProjectPic("u", true));
    roles.routing = {{0, "LTop", 0, 0}, {1, "LBot", 0, 1}};
    roles.pads = {{padLayer, "signal", 0, 0}};
    roles.outlineLayer = outlineLayer;
    roles.boundaryLayer = boundaryLayer;
    so8 = Package("SO8", 2);
    cap = Package("CAP", 2);
    DPrtPic* via = Package("VIA", 0);
    DLineProp pad(0, 0, padLayer);
    so8->Insert(new DRectPic(DPoint(-300, -200), DPoint(300, 200), pad));
    via->Insert(new DCirclePic(DPoint(0, 0), 250, pad));
    board = new DPlatePic("Плата", "");
    project->Insert(board);
    DLineProp outline(0, 0, outlineLayer), inner(0, 0, boundaryLayer);
    board->Insert(new DRectPic(DPoint(0, 0), DPoint(50000, 40000), outline));
    board->Insert(new DRectPic(DPoint(1000, 1000), DPoint(49000, 39000), inner));
    // The order of these calls fixes the indices that Connect uses: U1 is part 0, C1 part 1 and U2
    // part 2. Pins count from 0, so Connect(2, 0, "B") joins the first pin of U2, which the design
    // text calls U2-1.
    Place(so8, "U", 1, "LM358", DPoint(10000, 10000), 45000, 1);
    Place(cap, "C", 1, "100n", DPoint(20000, 10000), 0, 2);
    Place(so8, "U", 2, "LM324", DPoint(30000, 10000), 359000, 1);
    Connect(0, 0, "A");
    Connect(1, 0, "A");
    Connect(2, 1, "A");
    Connect(2, 0, "B");
    // One entry variable serves both pad types, so type and pad must both be set again before the
    // second AddPad.
    DPadAssotiation a;
    a.pinType = 3;
    a.pad = so8;
    AddPad(a);
    a.pinType = 0;
    a.pad = via;
    AddPad(a);
  }
  void TearDown() override {
    // The project goes first, while the default tables it was built on are still there.
    project.reset();
    modeltest::DefaultTables::TearDown();
  }

  // The table holds one use of the pad.
  void AddPad(DPadAssotiation entry) {
    // The count is raised here because the table is filled directly; an entry added without it
    // would leave the package's use count one short.
    ++entry.pad->useCount;
    board->padTable.Add(entry);
  }
  DPrtPic* Package(const char* name, int pads) {
    auto* p = new DPrtPic(name, "");
    p->originSet = 1;
    project->Insert(p);
    modeltest::AddPads(*p, pads);
    return p;
  }
  DPrtImpPic* Place(DPrtPic* p, const char* prefix, int number, const char* component, DPoint at, int angle, int side) {
    DPrtImpProp prop;
    prop.angle = DAngle(angle);
    prop.mirror = 0;
    prop.side = side;
    auto* placed = new DPrtImpPic(at, prop, p, 0);
    board->Insert(placed);
    placed->prefix = prefix;
    placed->identNumber = number;
    // A component name that is too long is cut to the field's size less one.
    std::strncpy(placed->component, component, sizeof placed->component - 1);
    return placed;
  }
  void Connect(int part, int pin, const char* net) { board->parts[part]->PinConnect(pin, net); }
  DPlateNetPic* Net(const char* name) { return board->GetNet(name); }
  void Trace(const char* net, DPoint a, DPoint b, int layer, int width = 250) {
    // The width and layer travel together in the road property; the layer is a plain number, so a
    // test can pass one that is not among the routing layers.
    DRoadProp road(width, layer);
    Net(net)->Insert(new DTrasePic(a, b, road));
  }

  std::unique_ptr<DProjectPic> project;
  SpecRoleView roles;
  // These point to objects inserted into the project, so they must not be used once TearDown has
  // reset it.
  DPrtPic* so8 = nullptr;
  DPrtPic* cap = nullptr;
  DPlatePic* board = nullptr;
};

}  // namespace routetest

#endif
