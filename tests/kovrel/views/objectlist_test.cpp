// The object listing of the test support: the project file holding every
// class lists each object with its points, and reads back to the same listing.
#include <gtest/gtest.h>

#include <fstream>
#include <cstdlib>
#include <iterator>
#include <set>
#include <string>

#include "modeltest.h"
#include "objectlist.h"

namespace {

// Loads a stored project, lists its objects as text and checks the listing in three ways: by the
// type numbers that occur, by fragments with exact coordinates and properties, and by comparison
// with the listing of a saved and reloaded copy. Other tests use the same listing to compare
// documents before and after an undo, so a value missing from it would go unnoticed there.
class ObjectListTest : public modeltest::DefaultTables {};

// Opened as binary so that no byte is translated. A file that cannot be opened gives an empty
// result and no error, which is why the caller checks for that first.
kovtest::Bytes ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return kovtest::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(ObjectListTest, EveryClassHasALineWithItsPoints) {
  kovtest::Bytes bytes = ReadFile(KOV_TEST_DATA "/../../fuzz/corpus/project_fuzz/everyclass11.kvp");
  ASSERT_FALSE(bytes.empty());
  DProjectPic project("u", false);
  modeltest::LoadInto(project, bytes);
  std::vector<std::string> lines = kovtest::ObjectList(project);
  std::string text = kovtest::ObjectText(project);
  SCOPED_TRACE(text);

  // Each line begins with its object's type number.
  std::set<int> types;
  // Skips the indentation, which shows how deep the object is nested, and `atoi` stops at the
  // first character that is not a digit: "  12 platenet" gives 12.
  for (const std::string& line : lines) types.insert(std::atoi(line.c_str() + line.find_first_not_of(' ')));
  for (int t :
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 24, 25, 26, 27, 28, 30, 32, 37, 38})
    EXPECT_TRUE(types.count(t)) << "type " << t;

  // The leading newlines tie a fragment to the start of a line, and the indentation inside it
  // proves which object owns which. Each is searched for on its own, so their order here does not
  // matter.
  const char* expected[] = {
      "14 symbol \"SYM\" origin 0,0 set1\n  1 line -100,-100 300,900 w0 s0 l0\n",
      "\n  6 sympin 0,500 l0 t0 \"B\" numbers \"2\" [0,0 h0 a0 l0 f0 al0/0 m0 st0/0/0] [0,0 h0",
      "\n  7 ident [0,1000 h100 a0 l0 f0 al0/0 m0 st0/0/0] \"DD\"\n",
      "\n18 part \"PKG3\" origin 0,0 set1\n",
      "\n  17 prtpin 2000,0 l0 pad3 f7 \"3\" [",
      "\n15 alias \"К155ЛА3\" symbol \"SYM\" part \"PKG3\"\n19 sheet \"S1\" origin 0,0 set0\n"
      "  1 line 0,0 100,0 w10 s0 l0\n"
      "  2 rect 0,0 100,100 w10 s0 l0\n"
      "  24 fillrect 200,0 300,100 w10 s0 l0\n"
      "  3 circle 500,500 r50 w10 s0 l0\n"
      "  4 arc 500,500 r50 550,500 500,550 w10 s0 l0\n"
      "  5 text [0,-1000 h100 a0 l0 f0 al0/0 m0 st0/0/0] \"Примечание\"\n"
      "  37 region 0,0 50,0 50,50 w10 s0 l0\n"
      "  22 netlist [0,-5000 h100 a0 l0 f0 al0/0 m0 st0/0/0] \"DD0 3 VCC\\r\\n\" rows DD0:3:VCC\n"
      "  13 symimp 1000,2000 a0 m0 \"COMP\" \"DD0\" [1000,3000 h100 a0 l0 f0 al0/0 m0 st0/0/0] symbol \"SYM\" "
      "part \"PKG3\" pins 1000,2000:N1:1 1000,2500::0\n"
      "  10 sheetnet \"N1\"\n"
      "    8 wire 500,2000 1500,2000 w10 s0 l0 dots00\n"
      "    9 wirename [600,2000 h100 a0 l0 f0 al0/0 m0 st0/0/0]\n"
      "  27 area 0,0 5000,0 5000,5000 0,5000 w10 s0 l0\n",
      "\n20 board \"Плата 2\" origin 0,0 set0\n"
      "  28 linesize 0,0 1000,0 500,-300 w10 s0 l0\n"
      "  30 circlesize 0,0 r500 700,700 w10 s0 l0\n"
      "  16 prtimp 2500,2500 a0 m0 side1 \"COMP\" \"DD0\" [2500,5500 h1000 a0 l0 f0 al0/0 m0 st0/0/0] "
      "part \"PKG3\" pins 1:N1:1 2::0 3:VCC:1\n"
      "  12 platenet \"N1\"\n"
      "  12 platenet \"VCC\"\n"
      "    11 trase 0,0 2000,0 w250 l11\n"
      "    26 via 2000,0 type3\n"
      "    25 polygon 0,0 900,0 900,900 w250 l11 windows0\n"
      "32 textdoc \"Записка\" bytes4\n"
      "38 database \"База\" bytes0\n",
  };
  for (const char* part : expected) EXPECT_NE(text.find(part), std::string::npos) << part;

  // What save-and-parse compares: the listing survives a save and a read.
  DProjectPic again("u", false);
  modeltest::LoadInto(again, modeltest::SaveOf(project));
  EXPECT_EQ(kovtest::ObjectList(again), lines);
}

}  // namespace
