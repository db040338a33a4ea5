// The open/save dialog set up from string resources of the program.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>

#include "NFileOpenSave.h"
#include "NWindow.h"
#include "kovtest.h"
#include "kovwintest.h"

namespace {

TEST(FileDialogFromResources, TitleAndFilterComeFromTheStringTable) {
  NProgram program(GetModuleHandleA(nullptr), SW_SHOW, "");
  NFileOpenSave d(101, 300, nullptr, 0, nullptr, &program);
  EXPECT_STREQ(d.ofn.lpstrTitle, "Open a project");
  EXPECT_EQ(std::string(d.filter, 32), std::string("Projects (*.kvp)\0*.kvp\0All\0*.*\0\0", 32));
  EXPECT_EQ(d.ofn.lpstrFilter, d.filter);

  // A missing filter string: no filter list at all.
  NFileOpenSave none(101, 999, nullptr, 0, nullptr, &program);
  EXPECT_EQ(none.ofn.lpstrFilter, nullptr);
  // A missing title string is the resource-string error.
  EXPECT_NERROR(NFileOpenSave(998, 300, nullptr, 0, nullptr, &program), 0, "NResursString:ошибка загрузки");

  // A save dialog owned by a window, cancelled by the test.
  HWND owner = CreateWindowA("STATIC", "owner", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
  NWindow ownerWindow(owner);
  NFileOpenSave save(116, 300, nullptr, 0, &ownerWindow, &program);
  EXPECT_EQ(save.ofn.hwndOwner, owner);
  kovtest::BoxWatch watch;
  kovtest::WatchForBox(&watch, 10000, IDCANCEL);
  EXPECT_FALSE(save.ExecuteSave());
  kovtest::JoinBoxWatch();
  EXPECT_TRUE(watch.seen);
  EXPECT_EQ(watch.caption, "Save the project");
  DestroyWindow(owner);
}

}  // namespace
