// The pad table's edits on the fixture board: refused types and names keep the
// old values, pads hold one use each, sorting, collecting and taking pads from
// another board; random edits keep every part's count to its users through a
// save and a load.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>
#include <vector>

#include "boardfixture.h"
#include "consistencywalk.h"
#include "dpadtableedit.h"

namespace {

// The tests edit a real board's pad table through DPadTableEdit and look at two things side by
// side: the entries left in padTable, and the useCount of the parts those entries point to. The
// fixture starts from an empty table and one pinned pad part in the project. For the random run,
// Users recounts the holders of uses by walking the project, while Counts reads the stored
// counters. The two maps must agree after each step and again after a save and a load.
class DPadTableEditTest : public BoardModeTest {
 protected:
  void SetUp() override {
    BoardModeTest::SetUp();
    pad = new DPrtPic("КП1", "");
    // A pinned part stays in the project when its last use goes, so pad can still be read after an
    // entry has given its use back.
    pad->pinned = 1;
    project->Insert(pad);
    // The fixture board may come with entries; the tests address entries by index from 0 and need
    // an empty table.
    board->padTable.Flush();
  }
  // Types come in table order, so one comparison checks both the values and the sorting.
  std::vector<int> Types() {
    std::vector<int> t;
    for (int i = 0; i < board->padTable.Count(); ++i) t.push_back(board->padTable[i].pinType);
    return t;
  }
  DPadTableEdit Edit() { return DPadTableEdit(board); }
  DPrtPic* pad = nullptr;
};

TEST_F(DPadTableEditTest, TypesAndNamesRefusedKeepTheOldValue) {
  DPadTableEdit e = Edit();
  e.Append();
  e.Append();
  // The cases run in order on the same two entries. After the first two rows they hold 5 and 3, so
  // entry 1 is refused "5" because of entry 0, and is refused "3" although it is the holder
  // itself.
  struct Case {
    int entry;
    const char* text;
    DPadTableEdit::Result want;
  } types[] = {{0, "5", DPadTableEdit::stored},        {1, "3", DPadTableEdit::stored},
               {1, "5", DPadTableEdit::duplicateType}, {1, "3", DPadTableEdit::duplicateType},
               {0, "-1", DPadTableEdit::stored},       {0, "-2", DPadTableEdit::stored}};
  for (const Case& c : types) EXPECT_EQ(e.SetType(c.entry, c.text), c.want) << c.text;
  // The two negative texts came back as stored, yet entry 0 still holds 5: a result of stored does
  // not prove that the type changed.
  EXPECT_EQ(Types(), (std::vector<int>{5, 3}));
  int uses = pad->useCount;
  EXPECT_EQ(e.SetPad(0, "КП1"), DPadTableEdit::stored);
  EXPECT_EQ(e.SetPad(0, "КП1"), DPadTableEdit::stored);
  // Naming the pad an entry already holds must not count it twice: two equal calls add one use.
  EXPECT_EQ(pad->useCount, uses + 1);
  EXPECT_EQ(e.SetPad(0, "НЕТ"), DPadTableEdit::padNotFound);
  EXPECT_EQ(e.SetPad(1, "Плата"), DPadTableEdit::padNotFound);
  // Both refusals left their entry alone, and entry 0 keeps КП1 with its one use.
  EXPECT_EQ(board->padTable[0].pad, pad);
  EXPECT_EQ(e.SetPad(0, ""), DPadTableEdit::stored);
  EXPECT_EQ(board->padTable[0].pad, nullptr);
  EXPECT_EQ(board->padTable[0].pinType, 5);
  // Taking the pad off gave its use back, while the entry and its type 5 stay.
  EXPECT_EQ(pad->useCount, uses);
  e.SetPad(1, "КП1");
  // Remove has to release the pad of the entry it drops, or the count would stay one above its
  // users.
  e.Remove(1);
  EXPECT_EQ(pad->useCount, uses);
  EXPECT_EQ(Types(), (std::vector<int>{5}));
}

TEST_F(DPadTableEditTest, SortCollectAndTakeFromAnotherBoard) {
  DPadTableEdit e = Edit();
  // Append puts the new entry last, so Count() - 1 is the entry whose type is set. The order 5, 1,
  // 3 gives Sort something to do.
  for (const char* t : {"5", "1", "3"}) {
    e.Append();
    e.SetType(board->padTable.Count() - 1, t);
  }
  e.Sort();
  EXPECT_EQ(Types(), (std::vector<int>{1, 3, 5}));
  // The fixture's pads are of type 3: nothing new.
  e.AccumUsed();
  EXPECT_EQ(Types(), (std::vector<int>{1, 3, 5}));
  // No entry has been given a pad yet, so emptying the table directly, past the editor, leaves no
  // use uncounted.
  board->padTable.Flush();
  e.AccumUsed();
  EXPECT_EQ(Types(), (std::vector<int>{3}));
  // The table is now 3, 1, 5. Entry 0 is the one whose type the other board also has.
  for (const char* t : {"1", "5"}) {
    e.Append();
    e.SetType(board->padTable.Count() - 1, t);
  }
  // The other project's board has pads for 3 and 7 only.
  DProjectPic second("u", true);
  auto* other = new DPlatePic("Чужая", "");
  second.Insert(other);
  auto* foreign = new DPrtPic("КП2", "");
  second.Insert(foreign);
  DPadTableEdit o(other);
  o.Append();
  o.SetType(0, "3");
  o.SetPad(0, "КП2");
  o.Append();
  o.SetType(1, "7");
  // Entries are matched by pin type: 3 finds the other board's КП2, while 1 and 5 find nothing and
  // keep a null pad.
  e.TakeFrom(*other);
  DPrtPic* copied = dynamic_cast<DPrtPic*>(project->FindObject("КП2"));
  ASSERT_NE(copied, nullptr);
  // The entry may not point into the other project. The pad is copied here under its own name, and
  // the copy starts with the one use of entry 0.
  EXPECT_NE(copied, foreign);
  EXPECT_EQ(board->padTable[0].pad, copied);
  EXPECT_EQ(copied->useCount, 1);
  EXPECT_EQ(board->padTable[1].pad, nullptr);
  EXPECT_EQ(board->padTable[2].pad, nullptr);
  // Each pointer is cleared together with its count, which keeps the counts equal to the users
  // before the projects are torn down.
  board->padTable[0].pad = nullptr;
  --copied->useCount;
  other->padTable[0].pad = nullptr;
  --foreign->useCount;
}

// Every part of the project by name with its users: placed parts, pad tables,
// placed symbols and aliases holding uses.
std::map<std::string, int> Users(DProjectPic& project) {
  std::map<std::string, int> users;
  // Adding 0 creates the key, so a part without users appears with 0 and the map has the same keys
  // as the one from Counts.
  for (DPrtPic* part : project.parts) users[part->GetName()] += 0;
  for (DPlatePic* board : project.boards) {
    for (DPrtImpPic* placed : board->parts)
      if (placed->attached && placed->part) ++users[placed->part->GetName()];
    for (const DPadAssotiation& entry : board->padTable)
      if (entry.pad) ++users[entry.pad->GetName()];
  }
  for (DSheetPic* sheet : project.sheets)
    for (DSymImpPic* placed : sheet->symbols)
      if (placed->attached && placed->package) ++users[placed->package->GetName()];
  for (DAliasPic* alias : project.aliases)
    if (alias->usesHeld && alias->prt) ++users[alias->prt->GetName()];
  return users;
}

// Keyed by name like Users, so part names must be unique: two parts of one name would be summed
// there but overwritten here.
std::map<std::string, int> Counts(DProjectPic& project) {
  std::map<std::string, int> counts;
  for (DPrtPic* part : project.parts) counts[part->GetName()] = part->useCount;
  return counts;
}

TEST_F(DPadTableEditTest, RandomEditsKeepEveryCountToItsUsersThroughASave) {
  // КП1 is pinned, КП2 and КП3 go with their last use; КП4 is another project's.
  auto* second = new DPrtPic("КП2", "");
  project->Insert(second);
  // A temporary use held by hand keeps the part alive until a placed part holds one; it is given
  // back after both insertions.
  ++second->useCount;
  auto* third = new DPrtPic("КП3", "");
  project->Insert(third);
  ++third->useCount;
  DPlatePic* boards[] = {board, Add(new DPlatePic("Вторая", ""))};
  DPrtImpProp placement;
  placement.angle = DAngle(0);
  placement.mirror = 0;
  placement.side = 1;
  board->Insert(new DPrtImpPic(DPoint(0, 9000), placement, second, 0));
  boards[1]->Insert(new DPrtImpPic(DPoint(0, 9000), placement, third, 0));
  --second->useCount;
  --third->useCount;
  DProjectPic library("lib", false);
  auto* foreign = new DPrtPic("КП4", "");
  library.Insert(foreign);
  const char* names[] = {"КП1", "КП2", "КП3", "", "НЕТ"};
  // The project is not reset between seeds. Each seed goes on from the state the one before it
  // left, so a failure at a later seed depends on the earlier ones too.
  for (unsigned seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    // Gives 0 to n - 1. n must be above 0, since the remainder by zero is undefined; this is why
    // an empty table yields entry -1 below without a draw.
    auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int step = 0; step < 60; ++step) {
      DPlatePic* at = boards[below(2)];
      DPadTableEdit e(at);
      int entries = e.table.Count();
      int entry = entries ? below(entries) : -1;
      switch (below(7)) {
        case 0: e.Append(); break;
        case 1:
          // The types run from -1 to 6, few enough that duplicates come up often.
          if (entry >= 0) e.SetType(entry, std::to_string(below(8) - 1).c_str());
          break;
        case 2:
        case 3:
          if (entry >= 0) e.SetPad(entry, names[below(5)]);
          break;
        case 4:
          // The entry must end on a part of this project. Users would count a pad left in library
          // under КП4, but Counts walks this project's parts, and the maps would differ.
          if (entry >= 0) e.ChoosePad(entry, foreign);
          break;
        case 5:
          if (entry >= 0) e.Remove(entry);
          break;
        case 6: {
          // A placed part of a pad part, or one of them deleted, as one action.
          DUndoAction action(project->GetUndo(), "Правка");
          // The last part goes only when there are more than two, so the parts at index 0 and 1
          // stay, among them the placed КП3 of the second board.
          if (at->parts.Count() > 2 && below(2)) {
            at->parts[at->parts.Count() - 1]->Destroy();
          } else if (auto* part = dynamic_cast<DPrtPic*>(project->FindObject(names[below(3)]))) {
            // A pad part that went with its last use is not found by name, the cast gives null and
            // the step changes nothing.
            at->Insert(new DPrtImpPic(DPoint(step * 100, 0), placement, part, 0));
          }
          action.End();
          break;
        }
      }
      ASSERT_EQ(Counts(*project), Users(*project)) << "step " << step;
    }
    ASSERT_TRUE(kovtest::IsSound(*project));
    DProjectPic reloaded("u", false);
    modeltest::LoadInto(reloaded, modeltest::SaveOf(*project));
    EXPECT_TRUE(kovtest::IsSound(reloaded));
    EXPECT_EQ(Counts(reloaded), Users(reloaded));
    // Comparing with the saved project also shows that the same parts came back, which the check
    // against the loaded project's own users would miss.
    EXPECT_EQ(Counts(reloaded), Counts(*project));
  }
}

}  // namespace
