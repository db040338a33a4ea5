/*
 * Logs what the view functions send to a window, and checks that CommandAction puts a command's
 * edits into one undo action. The recording view keeps sends, posts and invalidations in one
 * string, so their order is compared too. The action tests read the project's journal and its
 * modified mark afterwards, also when the command throws.
 */
#include <gtest/gtest.h>

#include <string>

#include "KovObj.h"
#include "commandaction.h"
#include "viewlink.h"

namespace {

class RecordingView : public ViewLink {
 public:
  void Send(int command) override { log += "send " + std::to_string(command) + "\n"; }
  void Post(int command) override { log += "post " + std::to_string(command) + "\n"; }
  void Invalidate() override { log += "invalidate\n"; }
  std::string log;
};

std::string LastAction(DProjectPic& p) {
  NCommon::NString name;
  p.GetUndo()->GetActionName(name);
  return name.Text();
}

}  // namespace

TEST(ViewLink, CommandsInOrder) {
  RecordingView v;
  EmptyView(&v);
  FitView(&v);
  RedrawView(&v);
  RepaintView(&v);
  EXPECT_EQ(v.log, "send 106\nsend 127\nsend 126\npost 135\npost 160\ninvalidate\n");
}

// Passes by not crashing: each function must accept a null view.
TEST(ViewLink, NoWindowNothingSent) {
  EmptyView(nullptr);
  FitView(nullptr);
  RedrawView(nullptr);
  RepaintView(nullptr);
}

TEST(CommandAction, OneActionNamedByTheCommand) {
  DProjectPic p("user", true);
  auto* sheet = new DSheetPic("Лист", "");
  p.Insert(sheet);
  // Cleared after the sheet is inserted, so that the later check can only be met by the command.
  p.modified = 0;
  DLineProp line(0, 0, 0);
  CommandAction(sheet, "Две линии", [&] {
    sheet->Insert(new DLinePic(DPoint(0, 0), DPoint(10, 0), line));
    sheet->Insert(new DLinePic(DPoint(0, 0), DPoint(0, 10), line));
  });
  EXPECT_EQ(LastAction(p), "Две линии");
  EXPECT_TRUE(p.modified);
  EXPECT_FALSE(p.GetUndo()->IsActionOpen());
  // Two lines went in, and a single Undo must take both out.
  p.GetUndo()->Undo();
  int left = 0;
  struct Count : DBaseIterator<DBasePic> {
    int* n;
    // The comma operator counts the object, then returns true whatever the count.
    bool operator()(DBasePic*) override { return ++*n, true; }
  } count;
  count.n = &left;
  sheet->ForEach(count);
  EXPECT_EQ(left, 0);
}

// A command that fails part way still closes its action and marks the project:
// what it did is in the journal and is not lost on closing.
TEST(CommandAction, ThrowClosesTheActionAndMarks) {
  DProjectPic p("user", true);
  auto* sheet = new DSheetPic("Лист", "");
  p.Insert(sheet);
  p.modified = 0;
  DLineProp line(0, 0, 0);
  EXPECT_THROW(CommandAction(sheet, "Сбой",
                             [&] {
                               sheet->Insert(new DLinePic(DPoint(0, 0), DPoint(10, 0), line));
                               throw NCommon::NError(5, "x");
                             }),
               NCommon::NError);
  EXPECT_FALSE(p.GetUndo()->IsActionOpen());
  EXPECT_EQ(LastAction(p), "Сбой");
  EXPECT_TRUE(p.modified);
}

TEST(CommandAction, DocumentOfNoProjectJustRuns) {
  DSheetPic sheet("Лист", "");
  bool ran = false;
  CommandAction(&sheet, "x", [&] { ran = true; });
  // Anding with the old value keeps a first call that did not run from being covered up by this
  // one.
  CommandAction(nullptr, "x", [&] { ran = ran && true; });
  EXPECT_TRUE(ran);
}
