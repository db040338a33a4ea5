// Helpers of the placed-symbol and placed-part tests: a project with a symbol
// (pins "A" at (0, 0) and "B" at (0, 500), one line), a package with pads "1"
// and "2" (one line), a sheet, and placed symbols put on the sheet.
#ifndef KOVREL_TEST_JOINTTEST_H
#define KOVREL_TEST_JOINTTEST_H

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "KovObj.h"
#include "dlayermanager.h"
#include "kovtest.h"
#include "modeltest.h"

namespace jointtest {

class JointTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DLayerManager::man.SetDefaults();
    project.reset(new DProjectPic("u", Journal()));
    symbol = MakeSymbol("SYM", 1);
    package = MakePackage("PKG", 2);
    sheet = new DSheetPic("S1", "");
    project->Insert(sheet);
  }
  void TearDown() override {
    if (project->undo->IsActionOpen()) project->undo->EndAction("test");
    project.reset();
    EXPECT_EQ(DDestroyGuard::Pending(), 0);
    DLayerManager::man.SetDefaults();
  }
  virtual bool Journal() const { return false; }

  // Pins "A", "B", ... at (0, 500 k); pin k has the number section * 10 + k + 1
  // in each section (1, 2 for section 0; 11, 12 for section 1 ...).
  DSymbolPic* MakeSymbol(const char* name, int sections, int pinCount = 2) {
    return modeltest::AddSymbol(*project, name, sections, pinCount);
  }
  // Pads "1" .. "n" at (1000 k, 0), plus "11", "12" for a second section.
  DPrtPic* MakePackage(const char* name, int pads) {
    auto* p = new DPrtPic(name, "");
    p->origin = DPoint(0, 0);
    p->originSet = 1;
    p->ident.textProp.position = DPoint(0, 3000);
    p->ident.textProp.height = 1000;
    p->pinned = 1;
    project->Insert(p);
    DLineProp line(0, 0, 0);
    p->Insert(new DLinePic(DPoint(-500, -500), DPoint(5000, 2000), line));
    modeltest::AddPads(*p, pads);
    return p;
  }
  DSymImpPic* Place(DPoint at, DSymbolPic* s = nullptr, DPrtPic* p = nullptr, const char* component = "COMP",
                    const char* param = "", DSheetPic* on = nullptr) {
    DSymImpProp prop;
    prop.angle = DAngle(0);
    prop.mirror = 0;
    auto* placed = new DSymImpPic(at, prop, component, s ? s : symbol, p ? p : package, param);
    (on ? on : sheet)->Insert(placed);
    return placed;
  }
  DWirePic* Wire(DSheetNetPic* net, DPoint a, DPoint b) {
    DLineProp prop(10, 0, 0);
    auto* wire = new DWirePic(a, b, prop);
    net->Insert(wire);
    return wire;
  }

 public:
  // The project file of version 11, with the counter field zeroed.
  static kovtest::Bytes SaveOf(DProjectPic& p) {
    NCommon::NMemoryFile f(0, 4096);
    DStream s(f);
    p.Save(11, s);
    kovtest::Bytes bytes = kovtest::Content(f);
    for (int i = 4; i < 8 && i < static_cast<int>(bytes.size()); ++i) bytes[i] = 0;
    return bytes;
  }
  static void LoadInto(DProjectPic& p, const kovtest::Bytes& bytes) {
    NCommon::NMemoryFile f(0, 4096);
    kovtest::Fill(f, bytes);
    DStream s(f);
    p.Load(s);
  }

 protected:
  DPlatePic* Board() { return dynamic_cast<DPlatePic*>(project->FindObject("Конструктив")); }

  std::unique_ptr<DProjectPic> project;
  DSymbolPic* symbol = nullptr;
  DPrtPic* package = nullptr;
  DSheetPic* sheet = nullptr;
};

}  // namespace jointtest

#endif
