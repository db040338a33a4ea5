// The placement modes' fixture: a project whose sheets "S1" and "S2" hold
// placed symbols of one symbol and package; each symbol's part stands on the
// board "Конструктив", moved where the test puts it. The placement mode's
// dialog answers from the viewer's scripted answers, its sheet browsing is
// logged.
#ifndef KOVREL_TEST_TOOLS_PLACETEST_H
#define KOVREL_TEST_TOOLS_PLACETEST_H

#include <string>

#include "dplacemode.h"
#include "modetest.h"

class TestPlaceMode : public DPlaceMode {
 public:
  using DPlaceMode::DPlaceMode;
  // The answer's text is the component name typed in.
  int AskNext() override {
    auto* fake = static_cast<kovtest::FakeViewer*>(viewer);
    kovtest::Answer a = fake->Ask("next");
    dialog.component = a.text.c_str();
    return a.result;
  }
  void BrowseSheet(DSheetPic* sheet) override {
    static_cast<kovtest::FakeViewer*>(viewer)->Add(std::string("browse ") + sheet->GetName());
  }
};

class PlaceModeTest : public ModeTest {
 protected:
  void SetUp() override {
    ModeTest::SetUp();
    symbol = modeltest::AddSymbol(*project, "SYM");
    package = new DPrtPic("PKG", "");
    package->origin = DPoint(0, 0);
    package->originSet = 1;
    package->pinned = 1;
    project->Insert(package);
    DLineProp line(0, 0, 0);
    package->Insert(new DLinePic(DPoint(-500, -500), DPoint(1500, 500), line));
    modeltest::AddPads(*package, 2);
    sheet = Add(new DSheetPic("S1", ""));
    sheet2 = Add(new DSheetPic("S2", ""));
  }
  // The symbol DD<number> placed at the point of the sheet; its part moved to the board point.
  DSymImpPic* Symbol(int number, DPoint at, DPoint onBoard, DSheetPic* on = nullptr) {
    DSymImpProp prop;
    prop.angle = DAngle(0);
    prop.mirror = 0;
    auto* placed = new DSymImpPic(at, prop, "COMP", symbol, package, "");
    (on ? on : sheet)->Insert(placed);
    placed->SetIdentInfo("DD", number, 0);
    if (DPrtImpPic* part = placed->placedPart) part->Move(onBoard - part->position);
    return placed;
  }
  DPrtImpPic* Part(int number, DPoint at, DPoint onBoard, DSheetPic* on = nullptr) {
    return Symbol(number, at, onBoard, on)->placedPart;
  }
  DPlatePic* Board() { return dynamic_cast<DPlatePic*>(project->FindObject("Конструктив")); }
  TestPlaceMode* Start() { return mode = Make<TestPlaceMode>(Board()); }
  static std::string Ident(DPrtImpPic* part) {
    NCommon::NString text;
    part->GetIdent(text);
    return text.Text();
  }
  // The saved project, its run counter left out.
  kovtest::Bytes Saved() {
    kovtest::Bytes bytes = modeltest::SaveOf(*project);
    for (size_t i = 4; i < 8 && i < bytes.size(); ++i) bytes[i] = 0;
    return bytes;
  }

  DSymbolPic* symbol = nullptr;
  DPrtPic* package = nullptr;
  DSheetPic* sheet = nullptr;
  DSheetPic* sheet2 = nullptr;
  TestPlaceMode* mode = nullptr;
};

#endif
