// The stroke font of the documents ("Kovrel.fnt"): a glyph table of 256 start
// indices into a vector of pen steps, read once at start-up, and the walk that
// turns one character into pen moves and lines.
//
// Font units: a character cell is 6 units wide and 8 high, y up from the cell's
// bottom left; glyphs stay inside x 0..5, y 0..8 (baseline y 2, cap line y 8).
#ifndef KOVREL_VECTORFONT_H
#define KOVREL_VECTORFONT_H

#include <cstdint>

#include "NStream.h"
#include "NVector.h"

namespace VectorFont {

// One pen step: low byte x, high byte y, both signed. A glyph's first dash is a
// pen-up move from the cell origin; after it the word 0 ends the glyph, the word
// 0x7F00 makes the next dash a pen-up move, and any other word draws a line.
struct Dash {
  int8_t dx;
  int8_t dy;

  uint16_t Word() const { return static_cast<uint16_t>(static_cast<uint8_t>(dx) | static_cast<uint8_t>(dy) << 8); }
  static Dash Of(uint16_t w) { return Dash{static_cast<int8_t>(w & 0xFF), static_cast<int8_t>(w >> 8)}; }
};
static_assert(sizeof(Dash) == 2, "a dash is one stored word");

const uint16_t endWord = 0;
const uint16_t penUpWord = 0x7F00;
const int cellWidth = 6;   // advance from one character to the next
const int cellHeight = 8;  // the text height in font units

class Font {
 public:
  // Every character blank, no dashes (room 50, grow step 5).
  Font();

  // File layout, little-endian: 256 x int16 glyph table, int32 dash count n,
  // int32 grow step, n dashes. A count that is negative or claims more than
  // the file holds throws NCommon::ReadFileError and leaves the font as it was.
  // Characters whose start index lies outside 1..n-1, or whose glyph runs off
  // the end of the dashes before its end word, come out blank.
  void Read(NCommon::NFile& f);
  void Write(NCommon::NFile& f) const;

  // 0 when the character has no glyph.
  int Start(unsigned char c) const { return table[c]; }

  int16_t table[256];
  NCommon::NVector<Dash> dashes;
};

// The pen path of one character, relative to its cell origin:
//   VectorFont::Walk w(font, c);
//   while (w.Next()) w.draw ? LineTo(w.x, w.y) : MoveTo(w.x, w.y);
// A blank character yields nothing. The walk never reads outside the dashes.
class Walk {
 public:
  Walk(const Font& font, unsigned char c);
  bool Next();

  int x = 0, y = 0;   // pen position after the step
  bool draw = false;  // false: pen-up move to (x, y); true: line to (x, y)

 private:
  const Font& font;
  int k;  // next dash, 0 when done
  bool penUp;
};

}  // namespace VectorFont

#endif
