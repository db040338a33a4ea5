#include "vectorfont.h"

#include <cstring>
#include <vector>

namespace VectorFont {

Font::Font() : dashes(50, 5) { std::memset(table, 0, sizeof(table)); }

void Font::Read(NCommon::NFile& f) {
  int16_t t[256];
  f.Read(t, sizeof(t));
  NCommon::NVector<Dash> d(50, 5);
  d.Read(f);  // refuses a negative count and one beyond the file's end
  // A start index that points outside the dashes, or a glyph with no end word
  // after it, would send every drawing walk off the vector: such a character
  // is blank. ended[i]: an end word lies at or after dash i.
  const int n = d.Count();
  std::vector<bool> ended(n > 0 ? n : 0, false);
  for (int i = n - 1; i >= 0; --i) ended[i] = d.data[i].Word() == endWord || (i + 1 < n && ended[i + 1]);
  for (int c = 0; c < 256; ++c)
    if (t[c] < 1 || t[c] >= n || !ended[t[c]]) t[c] = 0;
  std::memcpy(table, t, sizeof(table));
  dashes = d;
}

void Font::Write(NCommon::NFile& f) const {
  f.Write(table, sizeof(table));
  dashes.Write(f);
}

Walk::Walk(const Font& font, unsigned char c) : font(font), k(font.Start(c)), penUp(true) {}

bool Walk::Next() {
  for (;;) {
    if (k <= 0 || k >= font.dashes.Count()) {
      k = 0;
      return false;
    }
    const Dash d = font.dashes.data[k];
    const uint16_t w = d.Word();
    if (w == endWord) {
      k = 0;
      return false;
    }
    ++k;
    if (!penUp && w == penUpWord) {
      penUp = true;
      continue;
    }
    x += d.dx;
    y += d.dy;
    draw = !penUp;
    penUp = false;
    return true;
  }
}

}  // namespace VectorFont
