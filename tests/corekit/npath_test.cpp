// Path text helpers and point rotation.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "NGeometry.h"
#include "NPath.h"
#include "NString.h"

namespace {

TEST(Path, ReplaceExtensionChangesOnlyTheFileName) {
  struct Case {
    const char* path;
    // May come with or without its point; ".rtf" and "rtf" give the same result.
    const char* ext;
    const char* want;
  } cases[] = {
      {"C:\\dir.old\\board", "rtf", "C:\\dir.old\\board.rtf"},
      {"C:\\dir.old\\board.kvp", "rtf", "C:\\dir.old\\board.rtf"},
      {"plan.txt", ".rtf", "plan.rtf"},
      {".txt", "rtf", ".rtf"},
      {"a.b.c", "d", "a.b.d"},
      {"dir.x/file", "kvp", "dir.x/file.kvp"},
      {"", "rtf", ".rtf"},
  };
  for (const Case& c : cases) {
    char buf[64];
    std::strcpy(buf, c.path);
    // Works in place, so the buffer must have room for an extension longer than the old one. A
    // point in a folder name is no extension: "C:\dir.old\board" gets ".rtf" appended.
    ReplaceExtension(buf, c.ext);
    EXPECT_STREQ(buf, c.want) << c.path;
    NCommon::NString s(c.path);
    ReplaceExtensionString(s, c.ext);
    EXPECT_STREQ(s.Text(), c.want) << c.path;
  }
  NCommon::NString s("plan.txt");
  // A null extension still leaves the point at the end.
  ReplaceExtensionString(s, nullptr);
  EXPECT_STREQ(s.Text(), "plan.");
  NCommon::NString unset;
  ReplaceExtensionString(unset, "rtf");
  EXPECT_STREQ(unset.Text(), ".rtf");
}

TEST(Path, FileNameAndFolderParts) {
  char p1[] = "C:\\a\\b.txt", p2[] = "b.txt", p3[] = "a/b.txt", p4[] = "C:\\a/b.txt";
  EXPECT_STREQ(FindFileName(p1), "b.txt");
  // Without a backslash the result is the start of the path itself and not null. A forward slash
  // separates names in FindFileNameSlash alone.
  EXPECT_EQ(FindFileName(p2), p2);
  EXPECT_EQ(FindFileName(p3), p3);
  EXPECT_STREQ(FindFileNameSlash(p3), "b.txt");
  EXPECT_STREQ(FindFileNameSlash(p4), "b.txt");
  EXPECT_STREQ(FindFileName(p4), "a/b.txt");
  EXPECT_EQ(FindLastChar(p1, '\\'), p1 + 4);
  EXPECT_EQ(FindLastChar(p1, 'z'), nullptr);
  EXPECT_EQ(FindLastChar(static_cast<char*>(nullptr), 'a'), nullptr);

  // Room for 259 characters and the terminator.
  char dst[260];
  char* cut = ExtractFolder("C:\\a\\b.txt", dst);
  EXPECT_STREQ(dst, "C:\\a\\");
  // The returned pointer stands just behind the last backslash, on the terminator: "C:\a\" has
  // five characters.
  EXPECT_EQ(cut, dst + 5);
  EXPECT_EQ(ExtractFolder("b.txt", dst), dst);
  EXPECT_STREQ(dst, "");
  std::string longPath = std::string(300, 'x') + "\\f";
  ExtractFolder(longPath.c_str(), dst);
  EXPECT_EQ(std::strlen(dst), 0u);  // the backslash lies beyond the 259 kept characters
  std::string deep = std::string(250, 'x') + "\\" + std::string(20, 'y');
  ExtractFolder(deep.c_str(), dst);
  EXPECT_EQ(std::strlen(dst), 251u);
}

TEST(Geometry, RotatePointTruncatesTowardZero) {
  struct Case {
    NPoint p;
    int cx, cy;
    // In thousandths of a degree: 90000 is a quarter turn and takes (1000, 0) to (0, 1000).
    double angle;
    NPoint want;
  } cases[] = {
      {{1000, 0}, 0, 0, 90000, {0, 1000}},   {{1000, 0}, 0, 0, 45000, {707, 707}},
      {{1000, 0}, 0, 0, 180000, {-1000, 0}}, {{1000, 0}, 0, 0, 135000, {-707, 707}},
      {{110, 10}, 10, 10, 270000, {9, -90}},  // cos is a hair below 0
      {{5, 5}, 5, 5, 12345, {5, 5}},
  };
  for (const Case& c : cases) {
    // The centre is added before the fraction is cut. At 270000 x is a hair under 10 and becomes
    // 9; at 135000 the -707.1 becomes -707 and not -708.
    NPoint r = RotatePoint(c.p, c.cx, c.cy, c.angle);
    EXPECT_EQ(r.x, c.want.x) << c.angle;
    EXPECT_EQ(r.y, c.want.y) << c.angle;
  }
}

}  // namespace
