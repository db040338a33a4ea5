// The program driver against the target program in a process of its own: commands,
// window texts by id path, boxes, dialogs with edits and lists, the common file
// dialogs, the clipboard, screenshots, scratch folders and the end of a program.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "kovdriver.h"
#include "kovtarget.h"
#include "kovtest.h"

using namespace kovtarget;
using kovtest::Driver;
using kovtest::Hex;
using kovtest::Of;

namespace {

// Drives the target program, running in its own process, through the Driver and checks what its
// windows, files and exit show. A test describes a scenario, starts it, waits for the main window,
// then posts commands and closes the program. Posting does not wait for the result, so each effect
// is awaited in the target's text line, a dialog, a file or the clipboard before the next step
// relies on it. H turns text into hex, so that a mismatch shows the exact bytes.
std::string H(const std::string& s) { return Hex(Of(s.c_str())); }

kovtest::Scenario Target() {
  kovtest::Scenario s;
  s.program = kovtest::BuiltProgram("kovtarget.exe");
  return s;
}

// An empty path means that no screenshot was made; otherwise the file itself must be there.
bool ShotExists(const std::string& path) {
  return !path.empty() && GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

}  // namespace

TEST(Driver, OneRunOfTheTargetAnswersItsCommandsBoxesAndDialogs) {
  Driver d("target_run");
  kovtest::Scenario s = Target();
  // The second file is empty and lies in a subfolder, so both the folder and a file of no bytes
  // must be created. It is looked up below with a backslash.
  s.files = {{givenFile, "Данные сценария\r\nвторая строка\r\n"}, {"Проекты/пустой.kvp", ""}};
  s.commandLine = "\"первый аргумент\" второй";
  ASSERT_TRUE(d.Start(s));
  HWND frame = d.WaitMainWindow();
  ASSERT_TRUE(frame);
  EXPECT_EQ(kovtest::RemoteClass(frame), frameClass);
  // An empty id path stands for the main window itself.
  EXPECT_EQ(H(d.TextAt({})), H(frameTitle));
  EXPECT_TRUE(ShotExists(d.Screenshot(frame, "frame")));
  // The ids lead from the frame to a child dialog and then to the line in it. Before any command
  // the line holds the command line, quotes included.
  EXPECT_EQ(d.TextAt({lineDialogId, lineId}), s.commandLine);
  EXPECT_EQ(kovtest::ChildByClass(frame, "Static"), kovtest::ChildByIds(frame, {lineDialogId, lineId}));
  EXPECT_FALSE(kovtest::ChildByIds(frame, {lineDialogId, 9999}));
  EXPECT_TRUE(d.FileExists("Проекты\\пустой.kvp"));
  EXPECT_FALSE(d.FileExists("harness_driver_test.exe")) << "other programs of the folder stay behind";
  // Counts the posted commands, because Close must return exactly this number at the end. A new
  // step that posts a command has to raise it as well.
  int commands = 0;

  ASSERT_TRUE(d.PostCommand(1234));
  ++commands;
  EXPECT_TRUE(d.WaitTextAt({lineDialogId, lineId}, "1234"));

  // The error box: found by caption, its text compared as bytes, closed with OK.
  ASSERT_TRUE(d.PostCommand(cmdErrorBox));
  ++commands;
  HWND box = d.WaitDialog(errorCaption);
  ASSERT_TRUE(box);
  EXPECT_EQ(H(kovtest::StaticTexts(box)), H(errorText));
  EXPECT_TRUE(ShotExists(d.Screenshot(box, "error_box")));
  EXPECT_TRUE(kovtest::PressButton(box, IDOK));
  EXPECT_TRUE(d.WaitGone(box));

  // The input dialog: its edit set and confirmed.
  ASSERT_TRUE(d.PostCommand(cmdEditDialog));
  ++commands;
  HWND dlg = d.WaitDialog(inputCaption);
  ASSERT_TRUE(dlg);
  EXPECT_TRUE(kovtest::SetEditText(dlg, inputEditId, "Привет"));
  EXPECT_EQ(kovtest::RemoteText(GetDlgItem(dlg, inputEditId)), "Привет");
  EXPECT_TRUE(ShotExists(d.Screenshot(frame, "frame_with_dialog")));
  EXPECT_TRUE(ShotExists(d.Screenshot(dlg, "input_dialog")));
  EXPECT_TRUE(kovtest::PressButton(dlg, IDOK));
  EXPECT_TRUE(d.WaitGone(dlg));
  EXPECT_TRUE(d.WaitTextAt({lineDialogId, lineId}, "Привет"));
  // Six letters give six bytes, so the text travels in Windows-1251; in UTF-8 it would take
  // twelve.
  EXPECT_EQ(H(d.TextAt({lineDialogId, lineId})), "CF F0 E8 E2 E5 F2");

  // The same dialog's list: items read, one selected as a click would.
  ASSERT_TRUE(d.PostCommand(cmdListDialog));
  ++commands;
  dlg = d.WaitDialog(inputCaption);
  ASSERT_TRUE(dlg);
  std::vector<std::string> items = kovtest::ListItems(dlg, inputListId);
  EXPECT_EQ(items, std::vector<std::string>(std::begin(inputItems), std::end(inputItems)));
  // Asking for an item that is not in the list fails and leaves the dialog usable for the next
  // choice.
  EXPECT_FALSE(kovtest::SelectListItem(dlg, inputListId, "Четвёртый"));
  EXPECT_TRUE(kovtest::SelectListItem(dlg, inputListId, "Второй"));
  EXPECT_TRUE(kovtest::PressButton(dlg, IDOK));
  EXPECT_TRUE(d.WaitTextAt({lineDialogId, lineId}, "Второй"));

  // The private clipboard format, byte for byte.
  ASSERT_TRUE(d.PostCommand(cmdClipboard));
  ++commands;
  std::string clip;
  // Tries for about two seconds, 100 times 20 ms, as the target fills the clipboard in its own
  // time. A timeout shows up in the byte comparison that follows.
  for (int i = 0; i < 100 && !kovtest::ReadClipboard(clipboardFormat, &clip); ++i) Sleep(20);
  EXPECT_EQ(Hex(kovtest::Bytes(clip.begin(), clip.end())),
            Hex(kovtest::Bytes(std::begin(clipboardBytes), std::end(clipboardBytes))));
  EXPECT_FALSE(kovtest::ReadClipboard("KovTarget_NoSuchFormat", &clip));

  // A file given to the scenario is in the program's folder.
  ASSERT_TRUE(d.PostCommand(cmdReadFile));
  ++commands;
  // The file has two lines, and only the first is expected here.
  EXPECT_TRUE(d.WaitTextAt({lineDialogId, lineId}, "Данные сценария"));

  // The common open and save dialogs, filled and confirmed.
  ASSERT_TRUE(d.PostCommand(cmdOpenFile));
  ++commands;
  HWND open = d.WaitDialog(openCaption);
  ASSERT_TRUE(open);
  EXPECT_FALSE(d.Screenshot(open, "open_dialog").empty());
  EXPECT_TRUE(d.AnswerFileDialog(openCaption, d.PathOf(givenFile)));
  EXPECT_TRUE(d.WaitTextAt({lineDialogId, lineId}, d.PathOf(givenFile))) << d.TextAt({lineDialogId, lineId});
  ASSERT_TRUE(d.PostCommand(cmdSaveFile));
  ++commands;
  // This file does not exist yet, so the save dialog has to accept a new name.
  EXPECT_TRUE(d.AnswerFileDialog(saveCaption, d.PathOf("новый.txt")));
  EXPECT_TRUE(d.WaitTextAt({lineDialogId, lineId}, d.PathOf("новый.txt"))) << d.TextAt({lineDialogId, lineId});

  EXPECT_EQ(d.Close(), commands);
  EXPECT_FALSE(d.Running());
}

TEST(Driver, TwoScenariosInARowShareNothing) {
  Driver d("isolated");
  kovtest::Scenario first = Target();
  first.files = {{givenFile, "первый\r\n"}};
  ASSERT_TRUE(d.Start(first));
  ASSERT_TRUE(d.WaitMainWindow());
  ASSERT_TRUE(d.PostCommand(cmdWriteFile));
  for (int i = 0; i < 100 && !d.FileExists(writtenFile); ++i) Sleep(20);
  EXPECT_TRUE(d.FileExists(writtenFile));
  EXPECT_EQ(d.Close(), 1);

  // The same Driver starts again with no files given, so anything found from the first run would
  // have leaked through.
  ASSERT_TRUE(d.Start(Target()));
  ASSERT_TRUE(d.WaitMainWindow());
  EXPECT_FALSE(d.FileExists(writtenFile));
  EXPECT_FALSE(d.FileExists(givenFile));
  ASSERT_TRUE(d.PostCommand(cmdReadFile));
  EXPECT_TRUE(d.WaitTextAt({lineDialogId, lineId}, noFileText));
  EXPECT_EQ(d.Close(), 1);
}

TEST(Driver, AProgramThatDoesNotEndInTimeIsKilledAndTheTestFails) {
  Driver d("stubborn");
  ASSERT_TRUE(d.Start(Target()));
  ASSERT_TRUE(d.WaitMainWindow());
  ASSERT_TRUE(d.PostCommand(cmdRefuseClose));
  // Waits until the target has handled the command, so that the refusal is in force before Close
  // asks it to end.
  ASSERT_TRUE(d.WaitTextAt({lineDialogId, lineId}, std::to_string(cmdRefuseClose)));
  int code = 0;
  testing::TestPartResultArray failures;
  {
    // Close reports the timeout as a test failure. The catcher collects it, so this expected
    // failure does not fail the test, and the inner block ends the catching before the checks
    // below, whose own failures must count.
    testing::ScopedFakeTestPartResultReporter catcher(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    code = d.Close(1500);
  }
  // A normal close returns the count of commands, which would be 1 here, so -1 cannot be mistaken
  // for it.
  EXPECT_EQ(code, -1);
  ASSERT_EQ(failures.size(), 1);
  std::string message = failures.GetTestPartResult(0).message();
  EXPECT_NE(message.find("did not end within 1500 ms"), std::string::npos) << message;
  size_t shot = message.find("stubborn_fail1.bmp");
  ASSERT_NE(shot, std::string::npos) << message;
  // The message lists the open windows as class, id and title with tabs between. It is in UTF-8,
  // so the expected Windows-1251 text is converted first.
  EXPECT_NE(message.find(kovtest::Utf8Of1251(std::string(frameClass) + "\t0\t" + frameTitle)), std::string::npos)
      << message;
  EXPECT_FALSE(d.Running());
  DWORD exit = 0;
  // With a wait of zero the process must already be gone when Close returns.
  EXPECT_TRUE(d.WaitExit(0, &exit));
  EXPECT_EQ(exit, 255u) << "ended by the driver";
}
