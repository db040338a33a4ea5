// Model test helpers (header only: kovtest_support does not link the model):
// a fixture that starts from, and leaves, the program's default layer and font
// tables, and round trips of a project through a memory file.
#ifndef KOVREL_TEST_MODELTEST_H
#define KOVREL_TEST_MODELTEST_H

#include <gtest/gtest.h>

#include <string>

#include "KovObj.h"
#include "kovtest.h"

namespace modeltest {

class DefaultTables : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    DLayerManager::man.SetDefaults();
    DFontManager::man.SetDefaults();
  }
};

// Pins "A", "B", ... of a symbol at (0, step k) on layer 0; with sections, pin k is
// numbered section * 10 + k + 1 in each of them.
inline void AddPinRow(DSymbolPic& s, int count, int32_t step, int sections = 0) {
  for (int k = 0; k < count; ++k) {
    DSymPinProp prop;
    prop.layer = 0;
    prop.type = 0;
    DTextProp text;
    char pinName[2] = {static_cast<char>('A' + k), 0};
    auto* pin = new DSymPinPic(DPoint(0, step * k), prop, pinName, text, text);
    s.Insert(pin);
    for (int sec = 0; sec < sections; ++sec) pin->numbers[sec] = std::to_string(sec * 10 + k + 1).c_str();
  }
}

// A symbol made by the user (pinned) in the project: origin set, designator "DD"
// at (0, 1000), one line; pins "A", "B", ... at (0, 500 k), pin k numbered
// section * 10 + k + 1 in each section (1, 2 in section 0; 11, 12 in section 1 ...).
inline DSymbolPic* AddSymbol(DProjectPic& project, const char* name, int sections = 1, int pinCount = 2) {
  auto* s = new DSymbolPic(name, "");
  s->originSet = 1;
  s->ident.prefix = "DD";
  s->ident.textProp.position = DPoint(0, 1000);
  s->ident.textProp.height = 100;
  s->pinned = 1;
  project.Insert(s);
  s->SetNumSection(sections);
  DLineProp line(0, 0, 0);
  s->Insert(new DLinePic(DPoint(-100, -100), DPoint(300, 900), line));
  AddPinRow(*s, pinCount, 500, sections);
  return s;
}

// Pads "1" .. "n" of the package at (1000 k, 0): layer 0, pad type 3, all sides.
inline void AddPads(DPrtPic& package, int count) {
  for (int k = 0; k < count; ++k) {
    DPrtPinProp prop;
    prop.layer = 0;
    prop.pad = 3;
    prop.flags = 7;
    DTextProp text;
    package.Insert(new DPrtPinPic(DPoint(1000 * k, 0), prop, std::to_string(k + 1).c_str(), text, text));
  }
}

// A package made by the user (origin set, pinned) in the project, pads "1" .. "n" as AddPads.
inline DPrtPic* AddPackage(DProjectPic& project, const char* name, int pads) {
  auto* p = new DPrtPic(name, "");
  p->originSet = 1;
  p->pinned = 1;
  project.Insert(p);
  AddPads(*p, pads);
  return p;
}

// A placed symbol on the sheet, unturned; with a package its part goes to the
// sheet's board.
inline DSymImpPic* PlaceSymbol(DSheetPic& sheet, DPoint at, DSymbolPic* symbol, DPrtPic* package,
                               const char* param = "") {
  DSymImpProp placement;
  placement.angle = DAngle(0);
  placement.mirror = 0;
  auto* placed = new DSymImpPic(at, placement, "C", symbol, package, param);
  sheet.Insert(placed);
  return placed;
}

// The project saved as version 11.
inline kovtest::Bytes SaveOf(DProjectPic& project) {
  NCommon::NMemoryFile f(0, 4096);
  DStream s(f);
  project.Save(11, s);
  return kovtest::Content(f);
}

inline void LoadInto(DProjectPic& project, const kovtest::Bytes& bytes) {
  NCommon::NMemoryFile f(0, 4096);
  kovtest::Fill(f, bytes);
  DStream s(f);
  project.Load(s);
}

}  // namespace modeltest

#endif
