/*
 * Checks how CommandLinePath puts a command line into the caller's buffer: outer spaces go first,
 * then one pair of quotes, while a lone or unclosed quote stays.
 */
#include "commandline.h"

#include <gtest/gtest.h>

TEST(CommandLinePath, TrimsSpacesAndOnePairOfQuotes) {
  struct {
    const char* line;
    const char* path;
  } cases[] = {
      {"", ""},
      {"   ", ""},
      {"C:\\a.kvp", "C:\\a.kvp"},
      {"  C:\\a.kvp  ", "C:\\a.kvp"},
      {"\"C:\\My Projects\\Пример.kvp\"", "C:\\My Projects\\Пример.kvp"},
      {" \"C:\\b c.kvp\" ", "C:\\b c.kvp"},
      {"\"\"x\"\"", "\"x\""},
      {"\"", "\""},
      {"\"C:\\open.kvp", "\"C:\\open.kvp"},
  };
  for (const auto& c : cases) {
    char path[260];
    CommandLinePath(c.line, path, sizeof path);
    EXPECT_STREQ(c.path, path) << c.line;
  }
  // Four bytes hold three characters and the terminator, so abcdef is cut to abc.
  char small[4];
  CommandLinePath("\"abcdef\"", small, sizeof small);
  EXPECT_STREQ("abc", small);
  CommandLinePath(nullptr, small, sizeof small);
  EXPECT_STREQ("", small);
}
