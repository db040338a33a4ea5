// A program without its own NShowPlayFile: play-file links go to helpviewer.dll
// in the program's folder, which says plainly that it plays no demonstrations.
#include <string>

#include "kovtest.h"
#include "nhviewertest.h"

namespace {

typedef const char* (*LastPlayFileProc)();

TEST_F(ViewerTest, PlayFileLinkGoesToTheHelpLibrary) {
  viewer->Go("index.htm");
  ASSERT_TRUE(viewer->object);
  ASSERT_TRUE(NHTextViewer::FindShowPlayFile()) << "helpviewer.dll beside the program";
  // The expected path is built from the page's own name: all up to and including its last
  // separator, with slashes then turned into backslashes.
  std::string folder = viewer->object->name;
  folder = folder.substr(0, folder.find_last_of("\\/") + 1);
  for (char& c : folder)
    if (c == '/') c = '\\';

  struct {
    const char* link;
    const char* says;
  } cases[] = {
      {"demo/first.kvpl", "не может быть показана"},
      {"demo/missing.kvpl", "Не найден файл демонстрации"},
  };
  // GetModuleHandleA only finds a module already in the process and never loads one, so this
  // relies on the FindShowPlayFile call above.
  HMODULE library = GetModuleHandleA("helpviewer.dll");
  ASSERT_TRUE(library);
  auto last =
      reinterpret_cast<LastPlayFileProc>(reinterpret_cast<void*>(GetProcAddress(library, "NHelpViewerLastPlayFile")));
  ASSERT_TRUE(last);
  for (auto& c : cases) {
    kovtest::BoxWatch watch;
    // The watch must be running before Go, since the box comes up during that call; its fields are
    // read only after the join.
    kovtest::WatchForBox(&watch);
    viewer->Go(c.link);
    kovtest::JoinBoxWatch();
    // Index 4 is the slash after "demo".
    std::string file = folder + std::string(c.link).replace(4, 1, "\\");
    EXPECT_EQ(std::string(last()), file);
    ASSERT_TRUE(watch.seen) << c.link;
    EXPECT_EQ(watch.caption, "Сообщение!");
    EXPECT_NE(watch.text.find(c.says), std::string::npos) << watch.text;
    EXPECT_NE(watch.text.find(file), std::string::npos) << watch.text;
  }
}

}  // namespace
