// The start of an export and its file under Wine: the warning, a cancelled
// layer dialog, a written file, and failures that keep the old file.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "dlayermanager.h"
#include "kovremote.h"
#include "kovwintest.h"
#include "pdifoutput.h"

namespace {

// Checks the two steps of an export apart from the rest of it. ChoosePdifOutput shows the warning
// and the layer dialog and yields a target; WritePdifOutput opens the .pdf named after that target
// and lets a callback fill it through the writer. The first test cancels in both possible ways,
// the second goes through success, an exception and a file that cannot be made.
NProgram program(GetModuleHandleA(nullptr), SW_SHOW, "");

std::string Folder() {
  char tmp[MAX_PATH];
  GetTempPathA(sizeof tmp, tmp);
  std::string dir = std::string(tmp) + "pdifout" + std::to_string(GetCurrentProcessId());
  CreateDirectoryA(dir.c_str(), nullptr);
  return dir;
}

TEST(PdifOutput, WarningThenCancelledLayersWriteNothing) {
  DLayerManager::man.SetDefaults();
  const struct {
    const char* how;
    bool closeBox;
  } cases[] = {{"Отменить", false}, {"close box", true}};
  for (auto& c : cases) {
    // A new writer for each case starts without layer names, so the count of 14 below comes from
    // this call alone, even though the dialog was cancelled.
    DUserOperator writer;
    kovtest::BoxWatch box;
    // Both watchers must be running before the call, which blocks on its dialogs.
    kovtest::WatchForBox(&box);
    bool closeBox = c.closeBox;
    kovtest::DialogDriver layers("Список соответствия слоев", [closeBox](HWND dlg) {
      Sleep(200);
      if (closeBox)
        PostMessageA(dlg, WM_CLOSE, 0, 0);
      else
        kovtest::PressButton(dlg, IDCANCEL);
    });
    char folder[260] = "C:\\";
    std::string target;
    EXPECT_FALSE(ChoosePdifOutput(writer, nullptr, "Файлы схем *.sch|*.sch|", ".sch", folder, target)) << c.how;
    kovtest::JoinBoxWatch();
    EXPECT_TRUE(box.seen);
    EXPECT_EQ(box.caption, "Внимание!");
    EXPECT_NE(box.text.find("Осторожно! PCAD не понимает длинных имен и русских букв."), std::string::npos) << box.text;
    EXPECT_TRUE(target.empty());
    EXPECT_STREQ(folder, "C:\\");
    EXPECT_EQ(writer.layerNames.Count(), 14) << "the names were proposed";
  }
}

TEST(PdifOutput, WritesTheFileWholeOrKeepsTheOld) {
  std::string dir = Folder();
  std::string target = dir + "\\board.pcb", pdf = dir + "\\board.pdf";
  DUserOperator writer;
  ASSERT_TRUE(WritePdifOutput(writer, nullptr, target, [&] { writer.CloseRecord(); }));
  EXPECT_EQ(kovtest::ReadWhole(pdf), "}\r\n\r\n");

  // An error of the document: the old file stays.
  ASSERT_TRUE(kovtest::WriteWhole(pdf, "old"));
  // Much output goes ahead of the exception, so the check covers a failure midway and not just one
  // before the first byte. The exception must also reach the caller.
  EXPECT_THROW(WritePdifOutput(writer, nullptr, target,
                               [&] {
                                 writer.Put(std::string(100000, 'x').c_str());
                                 throw NCommon::NError(0, "DUserOperator::FPolygonPic не определен тип окна");
                               }),
               NCommon::NError);
  EXPECT_EQ(kovtest::ReadWhole(pdf), "old");

  // A file that cannot be made: the box, and false.
  kovtest::BoxWatch box;
  kovtest::WatchForBox(&box);
  std::string missing = dir + "\\no\\such\\board.pcb";
  // Unlike an error in the callback, a failure to make the file is reported by a box and a false
  // result, with nothing thrown.
  EXPECT_FALSE(WritePdifOutput(writer, nullptr, missing, [&] { writer.CloseRecord(); }));
  kovtest::JoinBoxWatch();
  EXPECT_EQ(box.caption, "Ошибка!");
  EXPECT_NE(box.text.find("Ошибка записи файла \"" + dir + "\\no\\such\\board.pdf\""), std::string::npos) << box.text;
  // The folder can be removed only once it is empty, so the file goes first.
  DeleteFileA(pdf.c_str());
  RemoveDirectoryA(dir.c_str());
}

}  // namespace
