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
  // A start index that points outside the dashes, or a glyph whose walk runs
  // off their end before its end word, would send every drawing walk off the
  // vector: such a character is blank. ends[i]: a walk that reads dash i as a
  // step (not as a move) meets its end word inside the vector.
  const int n = d.Count();
  std::vector<bool> ends(n > 0 ? n : 0, false);
  for (int i = n - 1; i >= 0; --i) {
    const uint16_t w = d.data[i].Word();
    const int next = i + (w == penUpWord ? 2 : 1);  // the dash after a lift is a move, whatever it holds
    ends[i] = w == endWord || (next < n && ends[next]);
  }
  for (int c = 0; c < 256; ++c)
    if (t[c] < 1 || t[c] + 1 >= n || !ends[t[c] + 1]) t[c] = 0;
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
    const Dash d = font.dashes.data[k++];
    const uint16_t w = d.Word();
    if (!penUp && w == endWord) {
      k = 0;
      return false;
    }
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
