// Undoing a deletion or a move gives back the lists in their old order: the
// listing and the saved bytes equal those before, so drawing order, pin order
// and designator order are what they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "KovObj.h"
#include "consistencywalk.h"
#include "dlayermanager.h"
#include "kovtest.h"
#include "modeltest.h"
#include "objectlist.h"

namespace {

using Objects = std::vector<DGraphObjectPic*>;

// Builds a symbol with five pins and three lines, and a sheet with four lines and three placed
// symbols, then notes the project's listing and saved bytes. A test deletes or moves some of them,
// undoes that and calls ExpectAsBefore, which compares with those two notes.
class UndoOrder : public ::testing::Test {
 protected:
  void SetUp() override {
    DLayerManager::man.SetDefaults();
    project.reset(new DProjectPic("u", true));
    symbol = new DSymbolPic("SYM", "");
    symbol->originSet = 1;
    symbol->pinned = 1;
    project->Insert(symbol);
    symbol->SetNumSection(1);
    modeltest::AddPinRow(*symbol, 5, 300);
    DLineProp line(10, 0, 0);
    for (int k = 0; k < 3; ++k) symbol->Insert(new DLinePic(DPoint(-100 * k, 0), DPoint(-100 * k, 900), line));
    sheet = new DSheetPic("S1", "");
    project->Insert(sheet);
    for (int k = 0; k < 4; ++k) sheet->Insert(new DLinePic(DPoint(0, 50 * k), DPoint(2000, 50 * k + 7), line));
    for (int k = 0; k < 3; ++k) {
      DSymImpProp prop;
      prop.angle = DAngle(0);
      prop.mirror = 0;
      std::string component = "D" + std::to_string(k + 1);
      sheet->Insert(new DSymImpPic(DPoint(3000 * (k + 1), 0), prop, component.c_str(), symbol, nullptr, ""));
    }
    // The building itself is no action to undo.
    project->undo->Reset();
    // Taken once per test and after the journal is emptied, so an undo too many could not take the
    // building apart.
    text = kovtest::ObjectText(*project);
    bytes = Save();
  }
  void TearDown() override {
    // The selection has to let go of its objects before the project frees them, or it would be
    // left with pointers to dead objects.
    set.RemoveAll();
    project.reset();
    EXPECT_EQ(DDestroyGuard::Pending(), 0);
  }
  kovtest::Bytes Save() {
    NCommon::NMemoryFile f(0, 4096);
    DStream s(f);
    project->Save(11, s);
    return kovtest::Content(f);
  }
  // The listing shows in readable form what differs, the bytes catch what the listing leaves out,
  // and the soundness walk checks that the tree still hangs together.
  void ExpectAsBefore() {
    EXPECT_EQ(kovtest::ObjectText(*project), text);
    EXPECT_TRUE(Save() == bytes);
    EXPECT_TRUE(kovtest::IsSound(*project));
  }

 public:
  // Turns indexes into pointers in one go, before anything is deleted, so the indexes mean the
  // untouched list and removing one object does not shift the next. The order given is the order
  // of deletion. Public, because the functions in DeleteCases call the pickers from outside the
  // class.
  template <class V>
  static Objects Of(V& list, std::vector<int> at) {
    Objects out;
    for (int i : at) out.push_back(list[i]);
    return out;
  }
  Objects Pins(std::vector<int> at) { return Of(symbol->pins, at); }
  Objects SymbolLines(std::vector<int> at) { return Of(symbol->graphics, at); }
  Objects SheetLines(std::vector<int> at) { return Of(sheet->graphics, at); }
  Objects Placed(std::vector<int> at) { return Of(sheet->symbols, at); }

 protected:
  std::unique_ptr<DProjectPic> project;
  DSymbolPic* symbol = nullptr;
  DSheetPic* sheet = nullptr;
  DSelectorPic set;
  std::string text;
  kovtest::Bytes bytes;
};

struct DeleteCase {
  const char* name;
  // Takes the fixture as its argument because the objects exist only once SetUp has run.
  std::function<Objects(UndoOrder&)> pick;
  // Through a selection's DeleteAll (as the select mode deletes) or one Destroy each.
  bool viaSet;
};

// The cases vary the order as well as the choice. Ascending, descending and mixed orders matter
// because each removal shifts the places behind it, so a place noted at removal is right only if
// the objects return in exactly the reverse order.
std::vector<DeleteCase> DeleteCases() {
  return {
      {"pins from the middle",
       [](UndoOrder& t) {
         return t.Pins({1, 3});
       },
       false},
      {"pins from the middle, last first",
       [](UndoOrder& t) {
         return t.Pins({3, 1});
       },
       true},
      {"everything in the symbol",
       [](UndoOrder& t) {
         Objects o = t.SymbolLines({0, 1, 2});
         Objects p = t.Pins({0, 1, 2, 3, 4});
         o.insert(o.end(), p.begin(), p.end());
         return o;
       },
       true},
      {"everything in the symbol, pins first, one by one",
       [](UndoOrder& t) {
         // Neither first to last nor the reverse, so an undo that merely appends the pins, or puts
         // them at the front, cannot come out right by chance.
         Objects o = t.Pins({4, 0, 2, 1, 3});
         Objects l = t.SymbolLines({1, 0, 2});
         o.insert(o.end(), l.begin(), l.end());
         return o;
       },
       false},
      {"sheet lines from the middle",
       [](UndoOrder& t) {
         return t.SheetLines({1, 2});
       },
       true},
      {"placed symbols from the middle", [](UndoOrder& t) { return t.Placed({1}); }, false},
      {"all placed symbols and lines",
       [](UndoOrder& t) {
         Objects o = t.Placed({0, 1, 2});
         Objects l = t.SheetLines({3, 0, 2, 1});
         o.insert(o.end(), l.begin(), l.end());
         return o;
       },
       true},
  };
}

TEST_F(UndoOrder, UndoingADeletionPutsEveryObjectBackInItsPlace) {
  for (const DeleteCase& c : DeleteCases()) {
    SCOPED_TRACE(c.name);
    // The undo brings back the same objects, so each case starts from the project as SetUp left
    // it; a case that fails can therefore make the later ones fail too.
    Objects picked = c.pick(*this);
    project->undo->BeginAction();
    if (c.viaSet) {
      for (DGraphObjectPic* o : picked) set.Insert(o);
      set.DeleteAll();
    } else {
      for (DGraphObjectPic* o : picked) o->Destroy();
    }
    project->undo->EndAction("delete");
    // Makes sure that the deletion changed something, as otherwise the comparison after the undo
    // would prove nothing.
    ASSERT_NE(kovtest::ObjectText(*project), text);
    project->undo->Undo();
    ExpectAsBefore();
  }
}

// Several deletions, each its own action, undone one after another.
TEST_F(UndoOrder, DeletionsUndoneOneByOneComeBackInPlace) {
  // Indexes into the lists as they are at each step.
  std::vector<std::function<Objects()>> steps = {[&] { return Pins({2}); }, [&] { return Pins({0}); },
                                                 [&] { return SheetLines({1}); },
                                                 [&] {
                                                   return Placed({0, 2});
                                                 },
                                                 [&] {
                                                   // With the pins counted 0 to 4 at the start, pin 2
                                                   // went first and then pin 0, leaving 1, 3, 4.
                                                   // Indexes 1 and 2 are therefore pins 3 and 4 here,
                                                   // and only pin 1 remains.
                                                   return Pins({1, 2});
                                                 }};
  std::vector<std::string> texts;
  for (const auto& step : steps) {
    // The listing is noted before the step, so the last entry is always the state that the next
    // undo has to reach.
    texts.push_back(kovtest::ObjectText(*project));
    project->undo->BeginAction();
    // The step is called only now, so its indexes are looked up in the lists as the earlier
    // deletions left them.
    for (DGraphObjectPic* o : step()) o->Destroy();
    project->undo->EndAction("delete");
  }
  while (!texts.empty()) {
    project->undo->Undo();
    EXPECT_EQ(kovtest::ObjectText(*project), texts.back()) << "undo " << texts.size();
    texts.pop_back();
  }
  ExpectAsBefore();
}

TEST_F(UndoOrder, UndoingAMoveKeepsTheOrder) {
  Objects moved = Pins({3, 1});
  Objects more = SheetLines({2, 0});
  moved.insert(moved.end(), more.begin(), more.end());
  // Selected whole, as the select mode moves them.
  for (DGraphObjectPic* o : moved) o->Select(set);
  project->undo->BeginAction();
  for (DGraphObjectPic* o : moved) {
    // Saved before the move. The undo has to set each object's old position where it stands in its
    // list; taking it out and appending it again would change the order.
    o->SaveState();
    o->Move(DPoint(500, -250));
  }
  project->undo->EndAction("move");
  ASSERT_NE(kovtest::ObjectText(*project), text);
  project->undo->Undo();
  ExpectAsBefore();
}

// A board's nets, emptied and so destroyed, come back in their order, and the
// name index still finds each.
TEST(UndoOrderBoard, EmptiedNetsComeBackInTheirOrder) {
  // The setting is static and so shared by all boards: it is put back at the end, after the inner
  // block has freed the project. Zero lets the name index serve even this board of four nets.
  int saved = DPlatePic::netIndexFrom;
  DPlatePic::netIndexFrom = 0;
  {
    DProjectPic project("u", true);
    auto* board = new DPlatePic("B", nullptr);
    project.Insert(board);
    DRoadProp prop(10, 0);
    std::vector<DPlateNetPic*> nets;
    std::vector<DTrasePic*> traces;
    for (int k = 0; k < 4; ++k) {
      std::string name = "N" + std::to_string(k);
      nets.push_back(new DPlateNetPic(name.c_str()));
      board->Insert(nets.back());
      traces.push_back(new DTrasePic(DPoint(0, k * 100), DPoint(500, k * 100), prop));
      nets.back()->Insert(traces.back());
    }
    project.undo->Reset();
    // This lookup by name comes before the deletion, so the index is already in use when nets
    // leave the board and return.
    ASSERT_EQ(board->GetNet("N1"), nets[1]);
    std::string before = kovtest::ObjectText(project);
    project.undo->BeginAction();
    // Each net holds a single trace and goes when that trace is destroyed. N2 leaves first and N0
    // after it, so two nets remain, and the undo has to put N0 back before N2 for both to land in
    // their old places.
    traces[2]->Destroy();
    traces[0]->Destroy();
    project.undo->EndAction("delete");
    ASSERT_EQ(board->nets.Count(), 2);
    project.undo->Undo();
    EXPECT_EQ(kovtest::ObjectText(project), before);
    ASSERT_EQ(board->nets.Count(), 4);
    for (int k = 0; k < 4; ++k) {
      // The pointers are compared, not just the names: the old net objects themselves must return,
      // and the index must lead to them.
      EXPECT_EQ(board->nets[k], nets[k]);
      EXPECT_EQ(board->GetNet(nets[k]->name.Text()), nets[k]);
    }
    EXPECT_TRUE(kovtest::IsSound(project));
  }
  DPlatePic::netIndexFrom = saved;
}

}  // namespace
