// The open/save dialog set-up and a real open dialog cancelled by the test.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

#include "NFileOpenSave.h"
#include "kovtest.h"
#include "kovwintest.h"

namespace {

TEST(FileDialog, FilterBecomesTheSystemPairList) {
  NFileOpenSave d("Открыть", "*.rtf|*.rtf|", "C:\\", OFN_FILEMUSTEXIST, nullptr, nullptr);
  // Each bar becomes a zero byte and one more zero closes the list: 5 + 1 + 5 + 1 + 1 = 13 bytes.
  // memcmp is needed because a string comparison would stop at the first zero.
  EXPECT_EQ(std::memcmp(d.filter, "*.rtf\0*.rtf\0\0", 13), 0);
  EXPECT_EQ(d.ofn.lStructSize, 76u);
  EXPECT_EQ(d.ofn.lpstrFilter, d.filter);
  EXPECT_EQ(d.ofn.nFilterIndex, 0u);
  // The structure points into the object's own buffers, so what the dialog writes is read back
  // through FileName.
  EXPECT_EQ(d.ofn.lpstrFile, d.fileName);
  EXPECT_EQ(d.ofn.nMaxFile, 260u);
  EXPECT_EQ(d.ofn.nMaxFileTitle, 260u);
  EXPECT_STREQ(d.ofn.lpstrInitialDir, "C:\\");
  EXPECT_EQ(d.ofn.Flags, static_cast<DWORD>(OFN_FILEMUSTEXIST));
  EXPECT_EQ(d.ofn.lpstrDefExt, nullptr);
  EXPECT_EQ(d.ofn.hwndOwner, nullptr);

  // An empty filter gives a null pointer rather than an empty list.
  NFileOpenSave none("t", "", nullptr, 0, nullptr, nullptr);
  EXPECT_EQ(none.ofn.lpstrFilter, nullptr);
}

TEST(FileDialog, GetFolderCutsBehindTheLastBackslash) {
  NFileOpenSave d("t", "*.*|*.*|", nullptr, 0, nullptr, nullptr);
  std::strcpy(d.FileName(), "C:\\work\\boards\\plan.kvp");
  char folder[260];
  d.GetFolder(folder);
  EXPECT_STREQ(folder, "C:\\work\\boards\\");
  std::strcpy(d.FileName(), "plan.kvp");
  d.GetFolder(folder);
  // With no backslash in the name the folder is an empty string, not an error.
  EXPECT_STREQ(folder, "");
  EXPECT_NERROR(d.GetFolder(nullptr), 93, "winfileopensave");
  // The whole path has 259 characters and fits the 260-byte name buffer with its closing zero; its
  // folder part of 258 characters is refused.
  std::string deep = std::string(257, 'x') + "\\f";
  std::strcpy(d.FileName(), deep.c_str());
  EXPECT_NERROR(d.GetFolder(folder), 97, "winfileopensave");
}

TEST(FileDialog, OpenDialogShowsAndIsCancelled) {
  NFileOpenSave d("Открыть проект KovTest", "Проекты (*.kvp)|*.kvp|Все|*.*|", "C:\\", OFN_FILEMUSTEXIST, nullptr,
                  nullptr);
  kovtest::BoxWatch watch;
  // Started before ExecuteOpen, which does not return until the dialog is closed.
  kovtest::WatchForBox(&watch, 10000, IDCANCEL);
  bool chosen = d.ExecuteOpen();
  kovtest::JoinBoxWatch();
  EXPECT_TRUE(watch.seen);
  EXPECT_EQ(watch.caption, "Открыть проект KovTest");
  EXPECT_FALSE(chosen);
  EXPECT_STREQ(d.FileName(), "");
}

}  // namespace
