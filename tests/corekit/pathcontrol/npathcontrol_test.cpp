// NPathControl under Wine: the browse button's command runs the folder picker;
// OK puts the chosen folder into the edit, Cancel leaves it alone.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <atomic>
#include <thread>

#include "NDialog.h"
#include "NPathControl.h"
#include "kovtest.h"
#include "kovwintest.h"
#include "pathids.h"

namespace {

// Opens a modeless options dialog for each test and checks how its path control runs the modal
// folder picker. The picker blocks the test thread, so a helper thread from Answer must be started
// first; it finds the picker by title, optionally selects a drive, and posts OK or Cancel. The
// test joins the helper after the command returns and then reads the edit.
class OptionsDialog : public NDialog {
 public:
  OptionsDialog()
      : NDialog(IDD_OPTIONS), folder(IDC_FOLDER, this, buffer, sizeof buffer, IDD_PICKER, IDC_PICKER_TREE, IDC_BROWSE) {
    // Runs after the control has been built on this buffer; the text reaches the edit because it
    // is loaded when the dialog is created.
    lstrcpyA(buffer, "z:\\old\\");
  }
  char buffer[260];
  NPathControl folder;
};

// On a helper thread: waits for the picker, selects its first drive when asked,
// and ends it with the command.
std::thread Answer(int command, bool selectFirst) {
  // Captures by value, since the thread outlives the call to Answer.
  return std::thread([=] {
    HWND picker = nullptr;
    // Gives up after 200 tries of 25 ms, about five seconds, so that join cannot wait forever for
    // a picker that never opens.
    for (int i = 0; i < 200 && !picker; ++i) {
      picker = FindWindowA("#32770", "Picker");
      if (!picker) Sleep(25);
    }
    if (!picker) return;
    if (selectFirst) {
      // The window shows before its drives are filled in.
      HWND tree = nullptr;
      LPARAM root = 0;
      for (int i = 0; i < 200 && !root; ++i) {
        tree = GetDlgItem(picker, IDC_PICKER_TREE);
        if (tree) root = SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0);
        if (!root) Sleep(25);
      }
      // Sent, not posted, so the selection is complete before the closing command is queued.
      SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, root);
    }
    PostMessageA(picker, WM_COMMAND, command, 0);
  });
}

class PathControlTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Registers the common control classes, which have to exist before the picker's tree can be
    // created.
    InitCommonControls();
    program = new NProgram(GetModuleHandleA(nullptr), SW_SHOW, "");
    SetCurrentProgram(program);
  }
  void SetUp() override {
    dialog = new OptionsDialog;
    dialog->Create(nullptr, program);
    ASSERT_TRUE(dialog->GetHWND());
    hwnd = dialog->GetHWND();
  }
  // The modeless dialog deletes itself with its window, so there is no delete here.
  void TearDown() override { DestroyWindow(hwnd); }

  static NProgram* program;
  OptionsDialog* dialog = nullptr;
  HWND hwnd = nullptr;
};
NProgram* PathControlTest::program;

}  // namespace

TEST_F(PathControlTest, ClaimsItsOwnIdAndTheBrowseButton) {
  EXPECT_TRUE(dialog->folder.IsId(IDC_FOLDER));
  EXPECT_TRUE(dialog->folder.IsId(IDC_BROWSE));
  EXPECT_FALSE(dialog->folder.IsId(IDOK));
  EXPECT_EQ(kovtest::WindowText(GetDlgItem(hwnd, IDC_FOLDER)), "z:\\old\\");
}

TEST_F(PathControlTest, OkPutsTheChosenFolderIntoTheEdit) {
  std::thread answer = Answer(IDOK, true);
  EXPECT_TRUE(dialog->folder.OnCommand(MAKEWPARAM(IDC_BROWSE, BN_CLICKED), 0));
  answer.join();
  std::string text = kovtest::WindowText(GetDlgItem(hwnd, IDC_FOLDER));
  EXPECT_EQ(text, "c:\\");
}

TEST_F(PathControlTest, TheButtonsCommandReachesTheControl) {
  std::thread answer = Answer(IDOK, true);
  // Goes through the dialog's own WM_COMMAND handling, where the test above calls the control
  // directly.
  SendMessageA(hwnd, WM_COMMAND, MAKEWPARAM(IDC_BROWSE, BN_CLICKED), 0);
  answer.join();
  EXPECT_EQ(kovtest::WindowText(GetDlgItem(hwnd, IDC_FOLDER)), "c:\\");
}

TEST_F(PathControlTest, CancelLeavesTheText) {
  std::thread answer = Answer(IDCANCEL, false);
  // A cancelled picker is reported as false.
  EXPECT_FALSE(dialog->folder.OnCommand(MAKEWPARAM(IDC_BROWSE, BN_CLICKED), 0));
  answer.join();
  EXPECT_EQ(kovtest::WindowText(GetDlgItem(hwnd, IDC_FOLDER)), "z:\\old\\");
}
