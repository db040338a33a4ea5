// DeleteAll of a selection: the objects go in the set's order, each once, also
// when destroying one takes others along, keeps itself in the set, adds to the
// set or fails; the journal gives every object back to its owner in its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "KovObj.h"
#include "consistencywalk.h"
#include "kovtest.h"

namespace {

// A line that logs its destruction and may do more first.
class LoggedLine : public DLinePic {
 public:
  LoggedLine(int id, std::vector<int>* log) : DLinePic(DPoint(id, 0), DPoint(id, 100), Line()), id(id), log(log) {}
  void Destroy() override {
    log->push_back(id);
    if (before) before();
    if (!refuse) DLinePic::Destroy();
  }
  static DLineProp& Line() {
    static DLineProp prop(1, 0, 0);
    return prop;
  }

  int id;
  std::vector<int>* log;
  std::function<void()> before;
  // Stays where it is, in its set too.
  bool refuse = false;
};

class SelectorDelete : public ::testing::Test {
 protected:
  void SetUp() override {
    DLayerManager::man.SetDefaults();
    project.reset(new DProjectPic("u", true));
    sheet = new DSheetPic("S1", "");
    project->Insert(sheet);
    for (int i = 0; i < 6; ++i) {
      lines.push_back(new LoggedLine(i, &log));
      sheet->Insert(lines.back());
      set.Insert(lines.back());
    }
  }
  void TearDown() override {
    set.RemoveAll();
    project.reset();
    EXPECT_EQ(DDestroyGuard::Pending(), 0);
  }
  std::vector<DGraphObjectPic*> Graphics() {
    std::vector<DGraphObjectPic*> out;
    for (DGraphObjectPic* g : sheet->graphics) out.push_back(g);
    return out;
  }

  std::unique_ptr<DProjectPic> project;
  DSheetPic* sheet = nullptr;
  DSelectorPic set;
  std::vector<LoggedLine*> lines;
  std::vector<int> log;
};

TEST_F(SelectorDelete, EveryObjectGoesOnceInTheSetsOrderAndUndoBringsThemBack) {
  LoggedLine* extra = new LoggedLine(9, &log);
  sheet->Insert(extra);
  std::vector<DGraphObjectPic*> before = Graphics();
  // Destroying 1 takes 4 along; 2 refuses and stays; 3 puts another line into the set.
  lines[1]->before = [&] { lines[4]->Destroy(); };
  lines[2]->refuse = true;
  lines[3]->before = [&] { set.Insert(extra); };
  project->undo->BeginAction();
  set.DeleteAll();
  project->undo->EndAction("delete");
  EXPECT_EQ(log, (std::vector<int>{0, 1, 4, 2, 3, 5, 9}));
  EXPECT_EQ(set.Count(), 0);
  EXPECT_EQ(lines[2]->selector, nullptr);
  EXPECT_EQ(Graphics(), std::vector<DGraphObjectPic*>{lines[2]});
  for (LoggedLine* line : lines) line->before = nullptr;
  project->undo->Undo();
  std::vector<DGraphObjectPic*> after = Graphics();
  std::sort(before.begin(), before.end());
  std::sort(after.begin(), after.end());
  EXPECT_EQ(after, before);
  for (DGraphObjectPic* g : after) EXPECT_EQ(g->selector, nullptr);
  EXPECT_TRUE(kovtest::IsSound(*project));
}

// A destruction that fails leaves that object and the rest in the set, in order.
TEST_F(SelectorDelete, AFailedDestructionLeavesTheRestInTheSet) {
  lines[2]->before = [] { throw NCommon::NError(0, "refused"); };
  EXPECT_NERROR(set.DeleteAll(), 0, "refused");
  ASSERT_EQ(set.Count(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(set.At(i), lines[i + 2]);
    EXPECT_EQ(set.At(i)->selector, &set);
  }
  EXPECT_EQ(sheet->graphics.Count(), 4);
}

}  // namespace
