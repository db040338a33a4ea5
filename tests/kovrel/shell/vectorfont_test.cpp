// The stroke font: the shipped file, the walk, and damaged files.
#include "vectorfont.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "kovtest.h"

using kovtest::Bytes;
using VectorFont::Font;
using VectorFont::Walk;

namespace {

// Checks the stroke font from raw bytes to drawn steps. FontFile and Claiming build files in
// memory, whole or damaged, and ReadBytes loads them or the shipped file into a Font. From there
// Steps gives what a Walk yields, points with a pen state, while Words gives the stored dashes as
// they are, so a test can judge the drawing or the storage. Start index 0 means that a character
// has no glyph; damage must end either in that or in a read error.
const char* kShipped = KOV_TEST_DATA "/../../kovrel/font/Kovrel.fnt";

Bytes FileBytes(const char* path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in.good()) << path;
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A font file by hand: table entries (code, start), then the dash words.
Bytes FontFile(std::vector<std::pair<int, int>> starts, std::vector<uint16_t> words) {
  Bytes b(512, 0);
  for (auto s : starts) {
    // Two bytes a character, low byte first. A start of -3 goes in as FD FF, which is how the
    // damaged cases get a negative index into the table.
    b[2 * s.first] = static_cast<uint8_t>(s.second & 0xFF);
    b[2 * s.first + 1] = static_cast<uint8_t>((s.second >> 8) & 0xFF);
  }
  kovtest::PutInt(b, static_cast<int>(words.size()));
  kovtest::PutInt(b, 5);
  for (uint16_t w : words) b.push_back(w & 0xFF), b.push_back(w >> 8);
  return b;
}

// The same file claiming another dash count.
Bytes Claiming(Bytes b, int32_t n) {
  for (int i = 0; i < 4; ++i) b[512 + i] = static_cast<uint8_t>(static_cast<uint32_t>(n) >> (8 * i));
  return b;
}

void ReadBytes(Font& font, const Bytes& b) {
  NCommon::NMemoryFile f(16, 16);
  kovtest::Fill(f, b);
  font.Read(f);
}

using Step = std::tuple<int, int, bool>;
// A pen-up word gives no step of its own; it only makes the next dash a move. That is why the five
// words before the end word come out as four steps for the first 'A' of the walk test.
std::vector<Step> Steps(const Font& font, unsigned char c) {
  std::vector<Step> out;
  for (Walk w(font, c); w.Next();) out.emplace_back(w.x, w.y, w.draw);
  return out;
}

std::vector<uint16_t> Words(const Font& font, unsigned char c) {
  std::vector<uint16_t> out;
  // Start 0 gives an empty list. Otherwise the loop runs to the first end word, so the glyph must
  // have one in the vector.
  for (int k = font.Start(c); k > 0; ++k) {
    out.push_back(font.dashes[k].Word());
    if (out.back() == VectorFont::endWord) break;
  }
  return out;
}

// Takes the first byte only, so each literal has to be a single byte in the compiled character
// set. In UTF-8 the two long dashes of the pairs below begin with the same byte and would be
// compared with themselves.
unsigned char Code(const char* oneChar) { return static_cast<unsigned char>(oneChar[0]); }

}  // namespace

TEST(VectorFontTest, ShippedFileHasItsLayoutAndEveryPrintableGlyph) {
  const Bytes b = FileBytes(kShipped);
  ASSERT_GE(b.size(), 520u);
  const int n = b[512] | b[513] << 8 | b[514] << 16 | b[515] << 24;
  EXPECT_EQ(b.size(), 520u + 2u * static_cast<unsigned>(n));

  Font font;
  ReadBytes(font, b);
  // Nothing was blanked on reading: the table comes back as stored, and so does the file.
  EXPECT_EQ(Bytes(reinterpret_cast<const uint8_t*>(font.table), reinterpret_cast<const uint8_t*>(font.table) + 512),
            Bytes(b.begin(), b.begin() + 512));
  EXPECT_EQ(font.dashes.Count(), n);
  EXPECT_EQ(font.dashes.GetDelta(), 5);
  EXPECT_EQ(font.dashes[0].Word(), 0);  // the spare dash behind start index 0
  NCommon::NMemoryFile out(16, 16);
  font.Write(out);
  EXPECT_EQ(kovtest::Content(out), b);

  for (int c = 0; c < 256; ++c) {
    // In Windows-1251 0x98 is unassigned, 0xA0 is the no-break space and 0xAD the soft hyphen;
    // like the control codes, the space and 0x7F they must have no glyph.
    const bool blank = c <= 0x20 || c == 0x7F || c == 0x98 || c == 0xA0 || c == 0xAD;
    EXPECT_EQ(font.Start(static_cast<unsigned char>(c)) == 0, blank) << "character " << c;
    if (blank) continue;
    // Each glyph begins with a pen-up move, draws, stays in its box, and ends
    // with its end word inside the vector.
    std::vector<Step> steps = Steps(font, static_cast<unsigned char>(c));
    ASSERT_GE(steps.size(), 2u) << "character " << c;
    EXPECT_FALSE(std::get<2>(steps[0])) << "character " << c;
    for (const Step& s : steps) {
      EXPECT_TRUE(std::get<0>(s) >= 0 && std::get<0>(s) <= 5 && std::get<1>(s) >= 0 && std::get<1>(s) <= 8)
          << "character " << c << " leaves its box at " << std::get<0>(s) << "," << std::get<1>(s);
    }
    std::vector<uint16_t> words = Words(font, static_cast<unsigned char>(c));
    EXPECT_EQ(words.back(), VectorFont::endWord) << "character " << c;
  }
}

TEST(VectorFontTest, LookAlikesHaveGlyphsOfTheirOwn) {
  Font font;
  ReadBytes(font, FileBytes(kShipped));
  const char* pairs[][2] = {{"О", "0"}, {"O", "0"}, {"З", "3"}, {"l", "1"}, {"l", "I"}, {"1", "I"}, {"I", "|"},
                            {"Ь", "b"}, {"Ь", "Ъ"}, {"ь", "b"}, {"б", "6"}, {"Б", "6"}, {"В", "8"}, {"Ч", "4"},
                            {"-", "–"}, {"–", "—"}, {"'", "’"}, {",", ";"}, {"И", "N"}, {"Я", "R"}};
  // Compares the dashes rather than the start indexes, since two copies of one shape at different
  // starts would look distinct by index alone.
  for (auto& p : pairs) EXPECT_NE(Words(font, Code(p[0])), Words(font, Code(p[1]))) << p[0] << " and " << p[1];
  // Glyphs of one shape share their dashes.
  const char* same[][2] = {{"А", "A"}, {"В", "B"}, {"Е", "E"}, {"О", "O"}, {"Р", "P"}, {"о", "o"}, {"і", "i"}};
  for (auto& p : same) EXPECT_EQ(font.Start(Code(p[0])), font.Start(Code(p[1]))) << p[0] << " and " << p[1];
}

TEST(VectorFontTest, WalkMovesDrawsLiftsAndEnds) {
  Font font;
  // 'A': move (1,2), line to (1,8), lift, move to (3,2), line to (4,2); 'B' has no glyph.
  ReadBytes(font, FontFile({{'A', 1}}, {0, 0x0201, 0x0600, VectorFont::penUpWord, 0xFA02, 0x0001, 0}));
  EXPECT_EQ(Steps(font, 'A'), (std::vector<Step>{{1, 2, false}, {1, 8, true}, {3, 2, false}, {4, 2, true}}));
  EXPECT_TRUE(Steps(font, 'B').empty());
  // A move is a move whatever it holds, even the end word.
  ReadBytes(font, FontFile({{'A', 1}}, {0, 0x0201, VectorFont::penUpWord, 0, 0x0100, 0}));
  // The 0 behind the pen-up word is a move by nothing, so (1,2) comes twice; the last 0 stands
  // where a line could and ends the glyph.
  EXPECT_EQ(Steps(font, 'A'), (std::vector<Step>{{1, 2, false}, {1, 2, false}, {1, 3, true}}));
  EXPECT_TRUE(Steps(Font(), 'A').empty());
}

TEST(VectorFontTest, DamagedFilesFailOrBlankTheirGlyphs) {
  struct Case {
    const char* what;
    Bytes file;
    bool readError;
    std::vector<int> blank, kept;  // characters blank and still drawn after reading
  };
  const std::vector<uint16_t> two = {0, 0x0201, 0x0100, 0, 0x0301, 0x0100, 0};  // glyphs at 1 and 4
  Bytes truncatedTable(300, 0);
  Bytes headerOnly = Claiming(FontFile({}, {}), 10);
  Bytes negative = Claiming(FontFile({{'A', 1}}, two), -1);
  Bytes beyond = Claiming(FontFile({{'A', 1}}, two), 8);  // one dash more than the file holds
  // A wrong length or count rejects the file as a whole; a wrong start costs just its own
  // character. In the case without an end word 'B' runs from index 4 off the end of the six
  // dashes, while 'A' ends at index 3 and stays.
  const Case cases[] = {
      {"table cut short", truncatedTable, true, {}, {}},
      {"header only, count 10", headerOnly, true, {}, {}},
      {"negative count", negative, true, {}, {}},
      {"count beyond the file", beyond, true, {}, {}},
      {"negative start", FontFile({{'A', -3}, {'B', 4}}, two), false, {'A'}, {'B'}},
      {"start one past the end", FontFile({{'A', 7}, {'B', 4}}, two), false, {'A'}, {'B'}},
      {"start far past the end", FontFile({{'A', 0x7FFF}, {'B', 1}}, two), false, {'A'}, {'B'}},
      {"glyph without its end word",
       FontFile({{'A', 1}, {'B', 4}}, {0, 0x0201, 0x0100, 0, 0x0301, 0x0100}),
       false,
       {'B'},
       {'A'}},
      {"no dashes at all", FontFile({{'A', 1}}, {}), false, {'A'}, {}},
      {"end words only as moves",
       FontFile({{'A', 1}, {'B', 3}}, {0, 0x0201, VectorFont::penUpWord, 0}),
       false,
       {'A', 'B'},
       {}},
      {"start at the last dash", FontFile({{'A', 4}, {'B', 1}}, {0, 0x0101, 0x0100, 0, 0x0101}), false, {'A'}, {'B'}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Font font;
    // A known glyph goes in first, so that a failed read has something to lose: 'Z' must still
    // give its move and its line afterwards.
    ReadBytes(font, FontFile({{'Z', 1}}, {0, 0x0101, 0x0100, 0}));
    if (k.readError) {
      EXPECT_THROW(ReadBytes(font, k.file), NCommon::ReadFileError);
      EXPECT_EQ(Steps(font, 'Z').size(), 2u);  // the font stays as it was
      continue;
    }
    ReadBytes(font, k.file);
    for (int c : k.blank) {
      EXPECT_EQ(font.Start(static_cast<unsigned char>(c)), 0);
      EXPECT_TRUE(Steps(font, static_cast<unsigned char>(c)).empty());
    }
    for (int c : k.kept) EXPECT_EQ(Steps(font, static_cast<unsigned char>(c)).size(), 2u);
  }
}
