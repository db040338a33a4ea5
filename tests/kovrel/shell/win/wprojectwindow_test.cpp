// The project window on its own: a start project that fails to load leaves the
// global tables and the names of new projects as they were.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "KovObj.h"
#include "koverrorhandler.h"
#include "kovwintest.h"
#include "projectwriter.h"
#include "wprojectwindow.h"

TEST(WProjectWindow, FailedStartProjectKeepsTablesAndNames) {
  kovtest::ProjectFile11 file;
  file.layers.resize(3);  // the file brings its own, smaller tables
  kovtest::Bytes bytes = file.Build();
  bytes.resize(bytes.size() - 3);
  char dir[MAX_PATH];
  GetTempPathA(MAX_PATH, dir);
  std::string path = std::string(dir) + "Обрезанный проект.kvp";
  ASSERT_TRUE(kovtest::WriteWhole(path, std::string(bytes.begin(), bytes.end())));

  std::string line = " \"" + path + "\" ";
  NProgram program(GetModuleHandleA(nullptr), SW_SHOW, line.c_str());
  delete currentErrorHandler;
  currentErrorHandler = new KovErrorHandler;
  NWindowClass<WProjectWindow> cls(nullptr, LoadCursorA(nullptr, IDC_ARROW), nullptr, 0, nullptr, 0, &program,
                                   currentErrorHandler);
  kovtest::BoxWatch box;
  kovtest::WatchForBox(&box);
  WProjectWindow* w = cls.Create("", nullptr, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 10, 10, 300, 300, &program);
  kovtest::JoinBoxWatch();
  ASSERT_TRUE(w);
  EXPECT_EQ(box.caption, "Ошибка!");
  EXPECT_EQ(box.text, "Не могу прочитать файл \"" + path + "\"!");
  EXPECT_EQ(DLayerManager::man.Count(), int(DLayerManager::defaultCount));
  EXPECT_EQ(DFontManager::man.Count(), int(DFontManager::defaultCount));
  ASSERT_EQ(w->projects.Count(), 1);
  EXPECT_STREQ(w->projects[0].path, "Без имени 0.kvp");
  EXPECT_EQ(w->current, 0);
  // The next new project takes the next name.
  SendMessageA(w->GetHWND(), WM_COMMAND, 102, 0);
  ASSERT_EQ(w->projects.Count(), 2);
  EXPECT_STREQ(w->projects[1].path, "Без имени 1.kvp");
  EXPECT_EQ(w->current, 1);
  DestroyWindow(w->GetHWND());
  DeleteFileA(path.c_str());
}
