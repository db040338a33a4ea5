/*
 * Cuts C strings with NSeparator and compares the pieces with lists written out by hand. Split
 * calls Next until it returns false and copies Token after each success, so the pieces outlast the
 * calls that refill the token.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NSeparator.h"
#include "kovtest.h"

using namespace NCommon;

namespace {

std::vector<std::string> Split(NSeparator& s, char delim) {
  std::vector<std::string> out;
  while (s.Next(delim)) out.push_back(s.Token());
  return out;
}

}  // namespace

TEST(NSeparator, SmallTokenRoomThrows) {
  // The second argument is the room for a token and its NUL: 1 is refused, 2 is accepted.
  EXPECT_NERROR(NSeparator("a", 1), 20, "nseparator");
  EXPECT_NERROR(NSeparator("a", -5), 20, "nseparator");
  NSeparator ok("a", 2);
  EXPECT_STREQ(ok.Token(), "");
}

TEST(NSeparator, Pieces) {
  // A separator closes a piece rather than opening one: ";" gives one empty piece, "a;" gives just
  // "a".
  struct {
    const char* text;
    std::vector<std::string> pieces;
  } cases[] = {
      {"a;b;;c", {"a", "b", "", "c"}}, {"a;", {"a"}}, {";", {""}}, {" x ; y ", {" x ", " y "}}, {"", {}},
  };
  for (auto& k : cases) {
    NSeparator s(k.text, 4);
    EXPECT_EQ(Split(s, ';'), k.pieces) << k.text;
  }
  NSeparator none(nullptr, 4);
  EXPECT_FALSE(none.Next(';'));
}

TEST(NSeparator, LongTokenGrowsTheBuffer) {
  // Room 16 takes 15 characters plus NUL, so b just fits, c is one too long and a needs 201.
  std::string a(200, 'a'), b(15, 'b'), c(16, 'c');
  std::string text = a + "," + b + "," + c;
  NSeparator s(text.c_str(), 16);
  EXPECT_EQ(Split(s, ','), (std::vector<std::string>{a, b, c}));
  EXPECT_GE(s.token.size, 201);
  std::string exact = b + ",z";  // a piece that just fills the room is read again
  NSeparator t(exact.c_str(), 16);
  EXPECT_EQ(Split(t, ','), (std::vector<std::string>{b, "z"}));
}

TEST(NSeparator, ResetAndNextAny) {
  NSeparator s("1 2\t3", 8);
  EXPECT_TRUE(s.NextAny(" \t"));
  EXPECT_STREQ(s.Token(), "1");
  EXPECT_TRUE(s.NextAny(" \t"));
  EXPECT_STREQ(s.Token(), "2");
  // An empty or null set consumes nothing: the next call still finds "3".
  EXPECT_FALSE(s.NextAny(""));
  EXPECT_FALSE(s.NextAny(nullptr));
  EXPECT_TRUE(s.NextAny(" \t"));
  EXPECT_STREQ(s.Token(), "3");
  EXPECT_FALSE(s.NextAny(" \t"));
  s.Reset("x|y");
  EXPECT_STREQ(s.Token(), "");
  EXPECT_EQ(Split(s, '|'), (std::vector<std::string>{"x", "y"}));
}
