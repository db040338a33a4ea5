// User roads over the stored fixtures, with and without a renamed default board
// and a journal: after every step the links hold; after undoing everything the
// project saves, loads and saves the same bytes, and with a journal gives back
// the file of before. An edit outside any action leaves nothing older to undo.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "KovObj.h"
#include "consistencywalk.h"
#include "kovtest.h"
#include "modeltest.h"

namespace {

kovtest::Bytes Fixture(const std::string& name) {
  std::ifstream in(std::string(KOV_TEST_DATA) + "/../../fuzz/corpus/project_fuzz/" + name, std::ios::binary);
  return kovtest::Bytes(std::istreambuf_iterator<char>(in), {});
}

// The load counter aside, two saves of one state are the same bytes.
kovtest::Bytes SaveOf(DProjectPic& project) {
  kovtest::Bytes b = modeltest::SaveOf(project);
  for (size_t i = 4; i < 8 && i < b.size(); ++i) b[i] = 0;
  return b;
}

DSymImpPic* FirstPlaced(DProjectPic& p) {
  for (DSheetPic* sheet : p.sheets)
    for (DSymImpPic* placed : sheet->symbols)
      if (placed->placedPart) return placed;
  return nullptr;
}

DPrtImpPic* FirstPart(DProjectPic& p) {
  for (DPlatePic* board : p.boards)
    if (board->parts.Count()) return board->parts[0];
  return nullptr;
}

// One step of a road: false when the fixture has nothing it could take.
using Step = std::function<bool(DProjectPic&)>;

bool RefreshSymbol(DProjectPic& p) {
  if (!p.symbols.Count()) return false;
  p.symbols[0]->UpdateImp();
  return true;
}

bool RefreshPackage(DProjectPic& p) {
  if (!p.parts.Count()) return false;
  p.parts[0]->UpdateImp();
  return true;
}

// The select mode's copy: a copy beside the original, its move completed.
bool CopyPlaced(DProjectPic& p) {
  DSymImpPic* placed = FirstPlaced(p);
  if (!placed) return false;
  auto* copy = static_cast<DSymImpPic*>(placed->Copy());
  placed->GetSheet()->Insert(copy);
  copy->SaveState();
  copy->Move(DPoint(3000, 0));
  copy->MoveComplete(DPoint(3000, 0));
  return true;
}

bool DeleteFirstPlaced(DProjectPic& p) {
  DSymImpPic* placed = FirstPlaced(p);
  if (!placed) return false;
  placed->Destroy();
  return true;
}

bool DeletePart(DProjectPic& p) {
  DPrtImpPic* part = FirstPart(p);
  if (!part) return false;
  part->Destroy();
  return true;
}

// A pin of the symbol's own drawing: its instances keep theirs till a refresh.
bool DeleteSymbolPin(DProjectPic& p) {
  if (!p.symbols.Count() || !p.symbols[0]->pins.Count()) return false;
  p.symbols[0]->pins.At(0)->Destroy();
  return true;
}

// The select mode's move of the first placed part.
bool MovePart(DProjectPic& p) {
  DPrtImpPic* part = FirstPart(p);
  if (!part) return false;
  part->SaveState();
  part->Move(DPoint(2500, 0));
  return true;
}

Step Both(Step a, Step b) {
  return [a, b](DProjectPic& p) { return a(p) && b(p); };
}

struct Road {
  const char* name;
  std::vector<Step> actions;
  // A placed symbol deleted and brought back tests its pins on the sheet again.
  bool deletesASymbol = false;
  // The later steps join the first action, as a kind window's refresh on leaving.
  bool joined = false;
};

const Road roads[] = {
    {"refresh of the symbol", {RefreshSymbol}},
    {"refresh of the package", {RefreshPackage}},
    {"copy and delete in one action", {Both(CopyPlaced, DeleteFirstPlaced)}, true},
    {"copy and delete in two actions", {CopyPlaced, DeleteFirstPlaced}, true},
    {"part deleted, then the symbol refreshed", {DeletePart, RefreshSymbol}},
    {"part deleted, then the package refreshed", {DeletePart, RefreshPackage}},
    {"a symbol pin deleted, then the symbol refreshed", {DeleteSymbolPin, RefreshSymbol}},
    {"part deleted, the symbol refreshed into it", {DeletePart, RefreshSymbol}, false, true},
    {"copy, the original deleted and the package refreshed into it",
     {CopyPlaced, DeleteFirstPlaced, RefreshPackage},
     true,
     true},
};

struct Case {
  const char* file;
  bool renamed;
  bool journal;
  // An old file's pin connected off its wire is let go when its deleted symbol
  // comes back: undo gives back other bytes there.
  bool pinsOffWires = false;
};

class UndoRoads : public modeltest::DefaultTables, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    modeltest::DefaultTables::SetUp();
    envir.undoSize = 100000;
    saved = DEnvir::envir;
    DEnvir::envir = &envir;
  }
  void TearDown() override {
    DEnvir::envir = saved;
    modeltest::DefaultTables::TearDown();
  }
  // The file loaded with the default tables, its default board renamed when asked.
  static void Load(DProjectPic& project, const kovtest::Bytes& file, bool renamed) {
    DLayerManager::man.SetDefaults();
    DFontManager::man.SetDefaults();
    modeltest::LoadInto(project, file);
    if (renamed)
      if (auto* board = project.FindObject(DSheetPic::defaultBoard)) board->SetName("Плата 1");
  }
  // The saved bytes load sound and save again the same.
  static void ExpectReloadsTheSame(const kovtest::Bytes& bytes) {
    DProjectPic again("u", false);
    modeltest::LoadInto(again, bytes);
    EXPECT_TRUE(kovtest::IsSound(again));
    EXPECT_TRUE(SaveOf(again) == bytes);
  }

  // The body runs for each road on a fresh load of the case's fixture.
  template <class R, size_t N, class Body>
  void OnEachLoad(const R (&list)[N], Body body) {
    const Case c = GetParam();
    kovtest::Bytes file = Fixture(c.file);
    ASSERT_FALSE(file.empty());
    for (const R& road : list) {
      SCOPED_TRACE(road.name);
      DProjectPic project("u", c.journal);
      Load(project, file, c.renamed);
      body(road, project, c);
    }
  }

  DEnvir envir;
  DEnvir* saved = nullptr;
};

TEST_P(UndoRoads, EveryStepHoldsAndUndoGivesBackTheFile) {
  OnEachLoad(roads, [](const Road& road, DProjectPic& project, const Case& c) {
    ASSERT_TRUE(kovtest::IsSound(project));
    kovtest::Bytes before = SaveOf(project);
    int actions = 0, steps = 0;
    for (const Step& step : road.actions) {
      bool join = road.joined && steps > 0;
      auto action = join ? std::make_unique<DUndoAction>(project.undo, DUndoAction::append)
                         : std::make_unique<DUndoAction>(project.undo, "road");
      if (!step(project)) break;
      action->End();
      ++steps;
      if (!join) ++actions;
      ASSERT_TRUE(kovtest::IsSound(project)) << "after step " << steps;
    }
    for (int i = 0; i < actions; ++i) {
      project.undo->Undo();
      ASSERT_TRUE(kovtest::IsSound(project)) << "after undo " << i + 1;
    }
    kovtest::Bytes after;
    ASSERT_NO_THROW(after = SaveOf(project));
    bool exact = !(c.pinsOffWires && road.deletesASymbol);
    if (c.journal && exact && steps == static_cast<int>(road.actions.size())) {
      EXPECT_TRUE(after == before);
    }
    ExpectReloadsTheSame(after);
  });
}

// Roads with an edit made outside any action after the actions: the journal no
// longer describes the project, so nothing older may be undone over it.
struct OutsideRoad {
  const char* name;
  std::vector<Step> actions;
  Step outside;
};

const OutsideRoad outsideRoads[] = {
    {"part deleted, then the symbol refreshed outside", {DeletePart}, RefreshSymbol},
    {"symbol refreshed, then a part deleted outside", {RefreshSymbol}, DeletePart},
    {"package refreshed, then the symbol refreshed outside", {RefreshPackage}, RefreshSymbol},
    {"copy, then the original deleted outside", {CopyPlaced}, DeleteFirstPlaced},
    {"the symbol refreshed outside only", {}, RefreshSymbol},
    {"part moved, then the symbol refreshed outside", {MovePart}, RefreshSymbol},
    {"part moved, then deleted outside", {MovePart}, DeletePart},
};

TEST_P(UndoRoads, AnEditOutsideAnyActionLeavesNothingOlderToUndo) {
  OnEachLoad(outsideRoads, [](const OutsideRoad& road, DProjectPic& project, const Case&) {
    for (const Step& step : road.actions) {
      DUndoAction action(project.undo, "road");
      ASSERT_TRUE(step(project));
      action.End();
    }
    ASSERT_TRUE(road.outside(project));
    ASSERT_TRUE(kovtest::IsSound(project)) << "after the edit outside";
    kovtest::Bytes edited = SaveOf(project);
    if (project.undo) {
      EXPECT_TRUE(project.undo->IsEmpty());
      for (size_t i = 0; i < road.actions.size(); ++i) project.undo->Undo();
    }
    ASSERT_TRUE(kovtest::IsSound(project)) << "after the undo";
    kovtest::Bytes after;
    ASSERT_NO_THROW(after = SaveOf(project));
    EXPECT_TRUE(after == edited);
    ExpectReloadsTheSame(after);
  });
}

// A damaged sample the load accepts sound (a section pin on another net than
// its part pin, another off its part pin): a pin of the symbol deleted, then
// its instances refreshed, each an action, are undone with every link whole.
TEST_F(UndoRoads, OnADamagedSampleASymbolPinDeletedAndARefreshAreUndone) {
  std::ifstream in(std::string(KOV_TEST_DATA) + "/../../fuzz/corpus/editscript_fuzz/damagedpindeleterefresh",
                   std::ios::binary);
  kovtest::Bytes seed(std::istreambuf_iterator<char>(in), {});
  ASSERT_GT(seed.size(), 8u);
  kovtest::Bytes file(seed.begin() + 2 + (seed[0] | seed[1] << 8), seed.end());
  DProjectPic project("u", true);
  Load(project, file, false);
  ASSERT_TRUE(kovtest::IsSound(project));
  kovtest::Bytes before = SaveOf(project);
  const Step steps[] = {DeleteSymbolPin, RefreshSymbol};
  for (const Step& step : steps) {
    DUndoAction action(project.undo, "road");
    ASSERT_TRUE(step(project));
    action.End();
    ASSERT_TRUE(kovtest::IsSound(project));
  }
  for (size_t i = 0; i < std::size(steps); ++i) {
    project.undo->Undo();
    ASSERT_TRUE(kovtest::IsSound(project)) << "after undo " << i + 1;
  }
  kovtest::Bytes after;
  ASSERT_NO_THROW(after = SaveOf(project));
  EXPECT_TRUE(after == before);
  ExpectReloadsTheSame(after);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, UndoRoads,
                         ::testing::Values(Case{"sample11.kvp", false, true}, Case{"sample11.kvp", true, true},
                                           Case{"sample11.kvp", true, false}, Case{"everyclass11.kvp", false, true},
                                           Case{"everyclass11.kvp", true, true}, Case{"everyclass11.kvp", true, false},
                                           Case{"everyclass10.kvp", false, true, true},
                                           Case{"everyclass10.kvp", true, true, true}));

}  // namespace
