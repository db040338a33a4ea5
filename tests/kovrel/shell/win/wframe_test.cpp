// The frame in the test's own process (its folder holds the font; the program's
// resources are compiled in): a refused close, and a change of user.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "framefixture.h"
#include "kovwintest.h"
#include "userconfig.h"
#include "wframe.h"
#include "wprogram.h"
#include "wprojectwindow.h"
#include "wsplitterwindow.h"

namespace {
using namespace framefixture;

std::string InFolder(const NProgram& p, const std::string& name) { return std::string(p.GetFolder()) + name; }
bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The test starts the frame and closes it.
class WFrameStart : public FrameSuite {};
}  // namespace

TEST_F(WFrameStart, RefusedCloseKeepsFrameAndProfileThenChangeUser) {
  ASSERT_TRUE(StartFrame(FirstStart()));
  std::string mine = InFolder(*program, UserName() + ".kcfg");
  std::string other = InFolder(*program, "Другой пользователь.kcfg");
  DeleteFileA(other.c_str());
  HWND h = frame->GetHWND();
  EXPECT_EQ(kovtest::WindowText(h), "Kovrel V10 B061 [Без имени 0.kvp]");
  EXPECT_EQ(frame->masters.Count(), 4);
  EXPECT_STREQ(frame->masters[0]->title, "Корневой мастер");
  EXPECT_STREQ(frame->masters[3]->title, "Мастер из файла");
  kovtest::PumpMessages(100);

  // A modified project: Cancel keeps everything as it was.
  frame->GetProjectWindow()->projects[0].project->modified = 1;
  kovtest::BoxWatch box;
  kovtest::WatchForBox(&box, 5000, IDCANCEL);
  SendMessageA(h, WM_CLOSE, 0, 0);
  kovtest::JoinBoxWatch();
  EXPECT_EQ(box.caption, "Внимание!");
  EXPECT_EQ(box.text, "Проект \"Без имени 0.kvp\" изменен. Сохранить?");
  EXPECT_TRUE(IsWindow(h));
  EXPECT_FALSE(Exists(mine));
  frame->GetProjectWindow()->projects[0].project->modified = 0;

  // Another user: the old profile is written, the new one starts with the defaults.
  frame->GetProfile()->shell.projectPosition = 250;
  frame->ChangeUser("Другой пользователь");
  EXPECT_TRUE(Exists(mine));
  EXPECT_STREQ(frame->UserName(), "Другой пользователь");
  EXPECT_EQ(frame->GetInnerSplitter()->GetBarPerMille(), 400);
  EXPECT_EQ(frame->GetOuterSplitter()->GetBarPerMille(), 990);
  frame->ChangeUser(UserName().c_str());
  EXPECT_TRUE(Exists(other));
  EXPECT_EQ(frame->GetInnerSplitter()->GetBarPerMille(), 250);

  SendMessageA(h, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(h));
  EXPECT_FALSE(GetKovrelWindow());
  frame = nullptr;
  DeleteFileA(mine.c_str());
  DeleteFileA(other.c_str());
}
