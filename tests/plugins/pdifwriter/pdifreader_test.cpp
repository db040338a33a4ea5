/*
 * Tests the reader that the export tests rely on: it must accept each stored golden, build the
 * right tree, and refuse malformed text with the line of the fault. pdif::Read returns the top
 * records, each owning its children, and reports errors by throwing PdifReadError.
 */
#include <gtest/gtest.h>

#include <dirent.h>

#include <fstream>
#include <sstream>
#include <string>

#include "pdifreader.h"

namespace {

TEST(PdifReader, ReadsEveryGolden) {
  std::string dir = std::string(KOV_TEST_DATA) + "/pdifwriter";
  DIR* d = opendir(dir.c_str());
  ASSERT_NE(d, nullptr) << dir;
  int files = 0;
  while (dirent* e = readdir(d)) {
    std::string name = e->d_name;
    if (name.size() < 4 || name.substr(name.size() - 4) != ".pdf") continue;
    std::ifstream in(dir + "/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Caught for each file, so one that cannot be read is reported by name and the rest are still
    // tried.
    try {
      auto top = pdif::Read(text.str());
      EXPECT_FALSE(top.empty()) << name;
    } catch (const pdif::PdifReadError& err) {
      ADD_FAILURE() << name << ": " << err.what();
    }
    ++files;
  }
  closedir(d);
  // Without this a folder with no goldens would pass, as the loop would check nothing.
  EXPECT_GE(files, 3);
}

TEST(PdifReader, TreeOfRecords) {
  auto top = pdif::Read("{N N1\r\n{DG\r\n[Ly \"WIRE\"]\r\n{W 0 0 10 0 10 10 }\r\n\r\n}\r\n}\r\n");
  ASSERT_EQ(top.size(), 1u);
  const pdif::Record* dg = top[0]->Child("DG");
  ASSERT_NE(dg, nullptr);
  EXPECT_EQ(dg->Count("W"), 1);
  EXPECT_EQ(dg->Child("W")->Integers(), (std::vector<long long>{0, 0, 10, 0, 10, 10}));
  EXPECT_TRUE(dg->Child("Ly")->setting);
  // N, DG and Ly take a line each, so W opens on the fourth.
  EXPECT_EQ(dg->Child("W")->line, 4);
}

TEST(PdifReader, BadInputNamesItsLine) {
  const struct {
    const char* text;
    int line;
  } cases[] = {
      {"{N N1\r\n{T \"a\"b\" 1 2}\r\n}", 2},  // a quote inside a string
      {"{N N1\r\n\r\n", 3},                   // not closed
      {"{L 1 2 3}\r\n", 1},                   // too few values
      {"{W 1 2 3 4 5}", 1},                   // half a point
      {"{Ly WIRE]", 1},                       // a word for a string, wrong closing
      {"x", 1},
      {"{L 1 2\r\n3 4]", 2},
      {"[Ly {L 1 2 3 4}]", 1},
      {"{T \"a\r\nb\" 1 2}", 1},  // where the string starts
  };
  for (auto& c : cases) {
    try {
      pdif::Read(c.text);
      ADD_FAILURE() << "read: " << c.text;
    } catch (const pdif::PdifReadError& err) {
      EXPECT_EQ(err.line, c.line) << c.text << " " << err.what();
    }
  }
  EXPECT_THROW(pdif::Read(std::string(1000, '{') + "A"), pdif::PdifReadError);
}

}  // namespace
