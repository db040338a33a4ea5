// The windows' copy iterator over a real owner window: the net question
// (dialog 39) shows once per run unless the profile says not to ask; OK stores
// the answer, Cancel nothing, and the copy goes on either way.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "KovObj.h"
#include "NWindow.h"
#include "dviewer.h"
#include "kovwintest.h"
#include "mwselect.h"
#include "mwselector.h"

namespace {

// Runs the windows' copy iterator over three selected wires while a second thread answers the
// modal dialog it may open. The fixture puts the wires on sheet S1; the copies go to S2 and into a
// second selector, which the tests read. The net rule and the switch for asking live in the shared
// DEnvir::envir, so each case sets both before copying and compares them afterwards. A second test
// checks what the select mode hands to the iterator.
NProgram program(GetModuleHandleA(nullptr), SW_SHOW, "");
// The caption by which Answerer knows the net question. It must equal the dialog's title exactly,
// or the box stays unanswered and the copying thread keeps waiting on it.
const char* const kQuestion = "Режим объединения цепей при копировании";

class Holder : public DViewer {
 public:
  void ResumeMode(DMode*) override {}
  void Redraw() override {}
  DProp* GetDefProp() override { return &prop; }
  DEnvir* GetViewOptions() override { return DEnvir::envir; }
  DEditor* CreateEditor(const char*, DTextProp*) override { return nullptr; }
  DProp prop;
};

// Answers every net question while it lives: counts them, clicks the items,
// then presses close (IDOK or IDCANCEL).
class Answerer {
 public:
  Answerer(std::vector<int> clicks, int close)
      : thread([this, clicks, close] {
          while (!stop) {
            HWND box = kovtest::FindOwnWindow("#32770", 50);
            if (!box || kovtest::WindowText(box) != kQuestion) continue;
            if (++shown == 1) kovtest::SaveScreenshot(box, "mwselector_question");
            // Sent, so the dialog has handled each click before the next one and before the
            // closing command.
            for (int id : clicks) SendMessageA(GetDlgItem(box, id), BM_CLICK, 0, 0);
            // Posted, so this thread does not wait inside the closing. The loop below waits for
            // the box to go; otherwise the next pass could find it again and count it twice.
            PostMessageA(box, WM_COMMAND, close, 0);
            while (IsWindow(box) && IsWindowVisible(box)) Sleep(10);
          }
        }) {}
  ~Answerer() {
    stop = true;
    // Destroying a joinable std::thread terminates the program, and without stop set first the
    // join would never return.
    thread.join();
  }
  std::atomic<int> shown{0};
  std::atomic<bool> stop{false};
  // Declared last: members are initialised in this order, so shown and stop exist before the
  // thread starts using them.
  std::thread thread;
};

class WinCopyIteratorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DEnvir::envir->SetDefaults();
    HWND h = CreateWindowA("STATIC", "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
    owner.reset(new NProcedWindow(h));
    project.reset(new DProjectPic("u", true));
    sheet = new DSheetPic("S1", "");
    project->Insert(sheet);
    Wire("XN5", DPoint(0, 0), DPoint(100, 0));
    Wire("XN5", DPoint(100, 0), DPoint(100, 100));
    Wire("CLK", DPoint(0, 500), DPoint(100, 500));
    target = new DSheetPic("S2", "");
    project->Insert(target);
  }
  void TearDown() override {
    // Both selectors refer to objects inside the project, so they are emptied before it is
    // deleted.
    source.RemoveAll();
    copies.RemoveAll();
    project.reset();
    DestroyWindow(owner->GetHWND());
    owner.reset();
    DEnvir::envir->SetDefaults();
  }
  void Wire(const char* net, DPoint a, DPoint b) {
    DLineProp prop(10, 0, 0);
    auto* wire = new DWirePic(a, b, prop);
    sheet->CreateNet(net)->Insert(wire);
    wire->Select(source);
  }
  // The copies' net names in order; a name the source does not use is "new".
  std::string Nets() {
    std::string r;
    for (int i = 0; i < copies.Count(); ++i) {
      auto* net = dynamic_cast<DSheetNetPic*>(copies.At(i)->owner);
      std::string name = net ? net->name.Text() : "?";
      if (net && name != "XN5" && name != "CLK") name = "new";
      r += (r.empty() ? "" : " ") + name;
    }
    return r;
  }

  std::unique_ptr<NProcedWindow> owner;
  std::unique_ptr<DProjectPic> project;
  DSheetPic* sheet = nullptr;
  DSheetPic* target = nullptr;
  DSelectorPic source;
  DSelectorPic copies;
};

TEST_F(WinCopyIteratorTest, TheNetQuestionOncePerRunUnlessSwitchedOff) {
  // The second and third cases make the same clicks and differ only in the closing button: OK
  // leaves rule 2 and no further asking, Cancel leaves 0 and 0. With rule 1 stored, the XN5 copies
  // get new nets while CLK is kept.
  struct Case {
    const char* name;
    uint8_t noAsk;
    int stored;
    std::vector<int> clicks;
    int close;
    int shown;
    int rule, noAskAfter;  // the profile afterwards
    const char* nets;
  } cases[] = {
      {"not asked", 1, 0, {}, IDOK, 0, 0, 1, "XN5 XN5 CLK"},
      {"OK stores both", 0, 0, {501, 460}, IDOK, 1, 2, 1, "new new new"},
      {"Cancel stores nothing", 0, 0, {501, 460}, IDCANCEL, 1, 0, 0, "XN5 XN5 CLK"},
      {"default rule", 0, 1, {}, IDOK, 1, 1, 0, "new new CLK"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Left from the case before, the old copies would push the count past 3.
    copies.RemoveAll();
    DEnvir::envir->noNetUnionQuestion = c.noAsk;
    DEnvir::envir->netUnionMode = c.stored;
    int shown = 0;
    {
      // Must be running before the copy starts, since the modal dialog blocks this thread.
      Answerer answer(c.clicks, c.close);
      WinCopyIterator copy(copies, target, owner.get(), DPoint(1000, 0));
      ForEachSelected(source, copy);
      Sleep(100);
      shown = answer.shown;
    }
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(DEnvir::envir->netUnionMode, c.rule);
    EXPECT_EQ(DEnvir::envir->noNetUnionQuestion, c.noAskAfter);
    ASSERT_EQ(copies.Count(), 3);
    EXPECT_EQ(Nets(), c.nets);
  }
}

TEST_F(WinCopyIteratorTest, TheSelectModeGivesItAndANullWindowIsRefused) {
  Holder holder;
  // The viewer's document is deliberately not the mode's, so the destination check below tells
  // which of the two is used.
  holder.document = sheet;
  WinSelectMode mode(&holder, target, owner.get());
  std::unique_ptr<DCopyIterator> made(mode.CreateCopyIterator(copies, 5, 7));
  auto* copy = dynamic_cast<WinCopyIterator*>(made.get());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->destination, target);
  EXPECT_EQ(copy->owner, owner.get());
  EXPECT_EQ(copy->offset, DPoint(5, 7));
  EXPECT_EQ(copy->asked, 0);
  WinSelectMode orphan(&holder, target, nullptr);
  try {
    // The constructor is expected to throw, so the delete matters only when no error comes.
    delete orphan.CreateCopyIterator(copies, 0, 0);
    ADD_FAILURE() << "no error";
  } catch (const NCommon::NError& e) {
    EXPECT_EQ(e.code, 0);
    EXPECT_STREQ(e.text, "WinCopyIterator::WinCopyIterator");
  }
}

}  // namespace
