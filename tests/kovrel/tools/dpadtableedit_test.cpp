// The pad table's edits on the fixture board: refused types and names keep the
// old values, pads hold one use each, sorting, collecting and taking pads from
// another board.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "boardfixture.h"
#include "dpadtableedit.h"

namespace {

class DPadTableEditTest : public BoardModeTest {
 protected:
  void SetUp() override {
    BoardModeTest::SetUp();
    pad = new DPrtPic("КП1", "");
    pad->pinned = 1;
    project->Insert(pad);
    board->padTable.Flush();
  }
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
  struct Case {
    int entry;
    const char* text;
    DPadTableEdit::Result want;
  } types[] = {{0, "5", DPadTableEdit::stored},        {1, "3", DPadTableEdit::stored},
               {1, "5", DPadTableEdit::duplicateType}, {1, "3", DPadTableEdit::duplicateType},
               {0, "-1", DPadTableEdit::stored},       {0, "-2", DPadTableEdit::stored}};
  for (const Case& c : types) EXPECT_EQ(e.SetType(c.entry, c.text), c.want) << c.text;
  EXPECT_EQ(Types(), (std::vector<int>{5, 3}));
  int uses = pad->useCount;
  EXPECT_EQ(e.SetPad(0, "КП1"), DPadTableEdit::stored);
  EXPECT_EQ(e.SetPad(0, "КП1"), DPadTableEdit::stored);
  EXPECT_EQ(pad->useCount, uses + 1);
  EXPECT_EQ(e.SetPad(0, "НЕТ"), DPadTableEdit::padNotFound);
  EXPECT_EQ(e.SetPad(1, "Плата"), DPadTableEdit::padNotFound);
  EXPECT_EQ(board->padTable[0].pad, pad);
  EXPECT_EQ(e.SetPad(0, ""), DPadTableEdit::stored);
  EXPECT_EQ(board->padTable[0].pad, nullptr);
  EXPECT_EQ(board->padTable[0].pinType, 5);
  EXPECT_EQ(pad->useCount, uses);
  e.SetPad(1, "КП1");
  e.Remove(1);
  EXPECT_EQ(pad->useCount, uses);
  EXPECT_EQ(Types(), (std::vector<int>{5}));
}

TEST_F(DPadTableEditTest, SortCollectAndTakeFromAnotherBoard) {
  DPadTableEdit e = Edit();
  for (const char* t : {"5", "1", "3"}) {
    e.Append();
    e.SetType(board->padTable.Count() - 1, t);
  }
  e.Sort();
  EXPECT_EQ(Types(), (std::vector<int>{1, 3, 5}));
  // The fixture's pads are of type 3: nothing new.
  e.AccumUsed();
  EXPECT_EQ(Types(), (std::vector<int>{1, 3, 5}));
  board->padTable.Flush();
  e.AccumUsed();
  EXPECT_EQ(Types(), (std::vector<int>{3}));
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
  e.TakeFrom(*other);
  DPrtPic* copied = dynamic_cast<DPrtPic*>(project->FindObject("КП2"));
  ASSERT_NE(copied, nullptr);
  EXPECT_NE(copied, foreign);
  EXPECT_EQ(board->padTable[0].pad, copied);
  EXPECT_EQ(copied->useCount, 1);
  EXPECT_EQ(board->padTable[1].pad, nullptr);
  EXPECT_EQ(board->padTable[2].pad, nullptr);
  board->padTable[0].pad = nullptr;
  --copied->useCount;
  other->padTable[0].pad = nullptr;
  --foreign->useCount;
}

}  // namespace
