// A mass deletion of a sheet's graphics and its undo, long enough that the list
// is turned round meanwhile: the journal's indices and every order after it are
// those of the plain list, whatever the order of the deletion.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "KovObj.h"
#include "consistencywalk.h"
#include "kovtest.h"

namespace {

class HookedLine : public DLinePic {
 public:
  explicit HookedLine(int i) : DLinePic(DPoint(i * 10, 0), DPoint(i * 10, 100), Line()) {}
  void Destroy() override {
    if (before) before();
    DLinePic::Destroy();
  }
  static DLineProp& Line() {
    static DLineProp prop(1, 0, 0);
    return prop;
  }
  std::function<void()> before;
};

class ListBatch : public ::testing::Test {
 protected:
  void SetUp() override {
    DLayerManager::man.SetDefaults();
    project.reset(new DProjectPic("u", true));
    sheet = new DSheetPic("S1", "");
    project->Insert(sheet);
    for (int i = 0; i < kLines; ++i) {
      lines.push_back(new HookedLine(i));
      sheet->Insert(lines.back());
    }
    original = Graphics();
  }
  void TearDown() override {
    set.RemoveAll();
    project.reset();
  }
  std::vector<DGraphObjectPic*> Graphics() {
    std::vector<DGraphObjectPic*> out;
    for (DGraphObjectPic* g : sheet->graphics) out.push_back(g);
    return out;
  }
  void Delete() {
    project->undo->BeginAction();
    set.DeleteAll();
    project->undo->EndAction("delete");
  }

  static const int kLines = 300;
  std::unique_ptr<DProjectPic> project;
  DSheetPic* sheet = nullptr;
  DSelectorPic set;
  std::vector<HookedLine*> lines;
  std::vector<DGraphObjectPic*> original;
};

TEST_F(ListBatch, AnyOrderOfDeletionUndoesToTheSameOrder) {
  std::vector<int> forward(kLines), backward, evensFirst, shuffled;
  for (int i = 0; i < kLines; ++i) forward[i] = i;
  backward.assign(forward.rbegin(), forward.rend());
  for (int i = 0; i < kLines; i += 2) evensFirst.push_back(i);
  for (int i = 1; i < kLines; i += 2) evensFirst.push_back(i);
  shuffled = forward;
  std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(7));
  // Only some: the first two thirds, so the rest must keep its place.
  std::vector<int> front(forward.begin(), forward.begin() + 2 * kLines / 3);
  for (const std::vector<int>* order : {&forward, &backward, &evensFirst, &shuffled, &front}) {
    SCOPED_TRACE(order - &forward);
    for (int i : *order) set.Insert(lines[i]);
    Delete();
    std::vector<DGraphObjectPic*> left;
    for (int i = static_cast<int>(order->size()); order == &front && i < kLines; ++i) left.push_back(lines[i]);
    EXPECT_EQ(Graphics(), left);
    project->undo->Undo();
    EXPECT_EQ(Graphics(), original);
    EXPECT_TRUE(kovtest::IsSound(*project));
  }
}

// A line added by the sheet's owner while the list is turned goes to its end.
TEST_F(ListBatch, AnObjectAddedMeanwhileGoesToTheEnd) {
  auto* extra = new DLinePic(DPoint(0, 500), DPoint(10, 500), HookedLine::Line());
  lines[150]->before = [&] { sheet->Insert(extra); };
  for (int i = 0; i < 200; ++i) set.Insert(lines[i]);
  Delete();
  std::vector<DGraphObjectPic*> left(original.begin() + 200, original.end());
  left.push_back(extra);
  EXPECT_EQ(Graphics(), left);
  lines[150]->before = nullptr;
  project->undo->Undo();
  EXPECT_EQ(Graphics(), original);
  EXPECT_TRUE(kovtest::IsSound(*project));
}

}  // namespace
