// Helpers of the sheet and wire tests: a project with one sheet, run with and
// without an undo journal (with one, every test step runs inside an action).
#ifndef KOVREL_TEST_SHEETTEST_H
#define KOVREL_TEST_SHEETTEST_H

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include "KovObj.h"
#include "dlayermanager.h"
#include "kovtest.h"

namespace sheettest {

// Parameter: whether the project keeps an undo journal.
class SheetTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    DLayerManager::man.SetDefaults();
    project.reset(new DProjectPic("u", GetParam()));
    sheet = new DSheetPic("S1", "");
    project->Insert(sheet);
    Begin();
  }
  void TearDown() override {
    End();
    project.reset();
    EXPECT_EQ(DDestroyGuard::Pending(), 0);
    DLayerManager::man.SetDefaults();
  }

  bool Journal() const { return GetParam(); }
  void Begin() {
    if (Journal()) project->undo->BeginAction();
  }
  void End() {
    if (Journal() && project->undo->IsActionOpen()) project->undo->EndAction("test");
  }
  // Closes the action so far (what the test builds) and opens the next.
  void Commit() {
    End();
    Begin();
  }
  // Ends the action and undoes it; false (nothing done) without a journal.
  bool Undo() {
    if (!Journal()) return false;
    End();
    project->undo->Undo();
    Begin();
    return true;
  }

  DWirePic* Wire(DSheetNetPic* net, DPoint a, DPoint b, int width = 10) {
    DLineProp prop(width, 0, 0);
    auto* wire = new DWirePic(a, b, prop);
    net->Insert(wire);
    return wire;
  }
  DWireNamePic* Label(DSheetNetPic* net, DPoint at) {
    DTextProp prop;
    prop.position = at;
    prop.height = 100;
    auto* label = new DWireNamePic(prop);
    net->Insert(label);
    return label;
  }

  // The wires of a net as (start, end) pairs in child order.
  static std::vector<std::pair<DPoint, DPoint>> Wires(DSheetNetPic* net) {
    std::vector<std::pair<DPoint, DPoint>> out;
    for (DGraphObjectPic* child : net->children)
      if (auto* w = dynamic_cast<DWirePic*>(child)) out.push_back({w->start, w->end});
    return out;
  }
  // The same, each segment with its ends in a fixed order, sorted.
  static std::vector<std::tuple<int, int, int, int>> Segments(DSheetNetPic* net) {
    std::vector<std::tuple<int, int, int, int>> out;
    for (auto& w : Wires(net)) {
      DPoint a = w.first, b = w.second;
      if (std::make_pair(int(b.x), int(b.y)) < std::make_pair(int(a.x), int(a.y))) std::swap(a, b);
      out.emplace_back(int(a.x), int(a.y), int(b.x), int(b.y));
    }
    std::sort(out.begin(), out.end());
    return out;
  }

  std::unique_ptr<DProjectPic> project;
  DSheetPic* sheet = nullptr;
};

inline std::string JournalName(const ::testing::TestParamInfo<bool>& info) {
  return info.param ? "Journal" : "NoJournal";
}

}  // namespace sheettest

#endif
