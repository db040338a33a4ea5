#include <gtest/gtest.h>

#include "runpath.h"

namespace {

TEST(RunPath, PathsThatReachACommandLine) {
  const struct {
    const char* path;
    bool safe;
    bool folder;
  } cases[] = {
      {"C:\\P-CAD\\pdifin.exe", true, true},
      {"C:\\a b\\x.pdf", true, true},
      {"C:\\a&b\\", true, false},
      {"C:\\a;b", true, false},
      {"C:\\x\"y", false, false},
      {"C:\\100%\\", false, false},
      {"C:\\a\tb", false, false},
      {"C:\\a^b|c", true, false},
  };
  for (auto& c : cases) {
    EXPECT_EQ(RunPathSafe(c.path), c.safe) << c.path;
    EXPECT_EQ(RunFolderSafe(c.path), c.folder) << c.path;
  }
  EXPECT_FALSE(RunProgramUsable("pdifin.exe"));
  EXPECT_FALSE(RunProgramUsable(""));
  // The folder keeps its closing backslash, and a bare file name gives an empty one.
  EXPECT_EQ(RunFolderOf("C:\\P\\x.exe"), "C:\\P\\");
  EXPECT_EQ(RunFolderOf("x.exe"), "");
}

}  // namespace
