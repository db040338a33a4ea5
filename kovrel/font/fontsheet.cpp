// The glyph sheet: every character of the font file drawn the way the screen
// context draws texts (6 units per cell, height / 8 per unit, the overbar of an
// inverted name along the top edge of its rectangle), into a 24-bit BMP.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "NWFile.h"
#include "vectorfont.h"

namespace {

// Draws a font file as one picture for checking by eye: a grid of the codes 20 to FF with their
// hex labels, then sample lines, look-alike characters and barred names. DrawSheet reads the font
// and lays out the sheet, Text follows the pen steps of each glyph, and Picture keeps the pixels
// and writes the BMP. Picture coordinates grow downward while glyph units grow upward, so Text
// subtracts y from the bottom of the cell.
struct Picture {
  int w, h;
  std::vector<uint8_t> rgb;
  Picture(int w, int h) : w(w), h(h), rgb(static_cast<size_t>(w) * h * 3, 255) {}

  // The pen is a square growing right and down from (x, y); pixels outside the picture are
  // dropped, so callers need not clip.
  void Dot(int x, int y, int pen, uint32_t c) {
    for (int i = 0; i < pen; ++i)
      for (int j = 0; j < pen; ++j) {
        int px = x + i, py = y + j;
        if (px < 0 || py < 0 || px >= w || py >= h) continue;
        uint8_t* p = &rgb[(static_cast<size_t>(py) * w + px) * 3];
        p[0] = c >> 16 & 0xFF, p[1] = c >> 8 & 0xFF, p[2] = c & 0xFF;
      }
  }
  void Line(int x0, int y0, int x1, int y1, int pen, uint32_t c) {
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0), sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    // Bresenham's line with dy kept negative. Both tests use e2 from before the step, so one pass
    // can move in x and y: (0,0) to (3,1) gives (0,0), (1,0), (2,1), (3,1).
    for (int e = dx + dy;;) {
      Dot(x0, y0, pen, c);
      if (x0 == x1 && y0 == y1) break;
      int e2 = 2 * e;
      if (e2 >= dy) e += dy, x0 += sx;
      if (e2 <= dx) e += dx, y0 += sy;
    }
  }
  bool Save(const char* path) const {
    // BMP rows are padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and takes 16.
    const int row = (w * 3 + 3) & ~3;
    const uint32_t size = 54 + static_cast<uint32_t>(row) * h;
    uint8_t head[54] = {'B', 'M'};
    auto put = [&](int at, uint32_t v) {
      for (int i = 0; i < 4; ++i) head[at + i] = v >> (8 * i) & 0xFF;
    };
    // Pixels start at 54, after the 14-byte file header and the 40-byte info header; fields not
    // set here stay zero, which means no compression.
    put(2, size), put(10, 54), put(14, 40), put(18, w), put(22, h);
    head[26] = 1, head[28] = 24;
    put(34, size - 54);
    FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    std::fwrite(head, 1, sizeof(head), f);
    std::vector<uint8_t> line(row, 0);
    // A positive height in the header means the bottom row comes first, and each pixel is stored
    // blue, green, red.
    for (int y = h - 1; y >= 0; --y) {
      for (int x = 0; x < w; ++x) {
        const uint8_t* p = &rgb[(static_cast<size_t>(y) * w + x) * 3];
        line[x * 3] = p[2], line[x * 3 + 1] = p[1], line[x * 3 + 2] = p[0];
      }
      std::fwrite(line.data(), 1, row, f);
    }
    return std::fclose(f) == 0;
  }
};

const uint32_t ink = 0x000000, frame = 0xC8C8C8, guide = 0xE8E0C0, bar = 0xB00000;

// One text line with its rectangle's bottom left at (ox, oy), s pixels per unit.
// A text holding an apostrophe after its first character shows what comes before
// it with a bar over it, as an inverted signal name.
void Text(Picture& pic, const VectorFont::Font& font, const char* text, int ox, int oy, int s, int pen) {
  int n = static_cast<int>(std::strlen(text));
  const char* q = std::strchr(text, '\'');
  // "WR'" draws two characters under a bar two cells wide and leaves the apostrophe out; a lone
  // "'" is drawn as a glyph, which the grid needs.
  if (q && q != text) {
    n = static_cast<int>(q - text);
    const int top = oy - VectorFont::cellHeight * s;
    pic.Line(ox, top, ox + n * VectorFont::cellWidth * s, top, pen, bar);
  }
  for (int i = 0; i < n; ++i) {
    // Without the cast, codes from 80 up would be negative where char is signed.
    VectorFont::Walk w(font, static_cast<unsigned char>(text[i]));
    int px = 0, py = 0;
    while (w.Next()) {
      const int nx = ox + (i * VectorFont::cellWidth + w.x) * s, ny = oy - w.y * s;
      // A glyph begins with a pen-up move, so the starting (0, 0) in px and py is not drawn from.
      if (w.draw) pic.Line(px, py, nx, ny, pen, ink);
      px = nx, py = ny;
    }
  }
}

}  // namespace

int DrawSheet(const char* fontPath, const char* bmpPath) {
  VectorFont::Font font;
  {
    NWFile f(fontPath, NFileMode::genericRead, NFileMode::shareRead, nullptr, NFileMode::openExisting,
             NFileMode::attributeNormal, 0);
    font.Read(f);
  }
  const int s = 7, cw = 6 * s, ch = 8 * s, pitchX = cw + 26, pitchY = ch + 36, margin = 20;
  const char* samples[] = {
      "О0 З3 l1I| Ьb ьb Вв8 Бб6 Ч4 Ээ Йй Ии Uu Nn Рр Gg Ћћ Ђђ Љљ Њњ",
      "СЪЕШЬ ЖЕ ЕЩЁ ЭТИХ МЯГКИХ ФРАНЦУЗСКИХ БУЛОК, ДА ВЫПЕЙ ЧАЮ.",
      "съешь же ещё этих мягких французских булок, да выпей чаю!",
      "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG? 0123456789",
      "the quick brown fox jumps over the lazy dog; {[(<+-*/=>)]}",
      "№12 «R1» — 4,7к ±5% 10µФ 25°C §3 ©® ™ €5 1…9 „a“ ‘b’",
      "†‡ ‰ ¤ ¦ ¬ ¶ · ‹a› 2–3 Ђђ Ћћ",
      "Ґґ Єє Її Іі Ўў Јј Ѕѕ Ѓѓ Ќќ Џџ @#$&_^~`\" \\ |",
  };
  const char* alike = "О0 З3 l1I| Ьb Бб6 Вв8";
  const char* inverted[] = {"WR'", "RESET'", "СБРОС'", "A'"};
  const int sampleS = 3, samplePitch = 8 * sampleS + 14;
  const int w = 2 * margin + 16 * pitchX;
  // 14 rows hold the 224 codes; the five extra sample pitches leave room for the look-alikes and
  // the barred names.
  const int h = 2 * margin + 14 * pitchY + (static_cast<int>(sizeof(samples) / sizeof(*samples)) + 5) * samplePitch;
  Picture pic(w, h);
  char label[3];
  for (int c = 0x20; c < 0x100; ++c) {
    // Code 41 falls in column 1, row 2, so its cell's bottom left is at (88, 260).
    const int col = c % 16, row = (c - 0x20) / 16;
    const int ox = margin + col * pitchX, oy = margin + row * pitchY + ch;
    pic.Line(ox, oy, ox + cw, oy, 1, frame);
    pic.Line(ox + cw, oy, ox + cw, oy - ch, 1, frame);
    pic.Line(ox + cw, oy - ch, ox, oy - ch, 1, frame);
    pic.Line(ox, oy - ch, ox, oy, 1, frame);
    pic.Line(ox, oy - 2 * s, ox + cw, oy - 2 * s, 1, guide);  // baseline
    pic.Line(ox, oy - 6 * s, ox + cw, oy - 6 * s, 1, guide);  // lower-case body
    const char one[2] = {static_cast<char>(c), 0};
    Text(pic, font, one, ox, oy, s, 2);
    std::snprintf(label, sizeof(label), "%02X", c);
    // Two label characters at 2 pixels per unit are 24 wide, so 12 to the left of the middle
    // centres them.
    Text(pic, font, label, ox + cw / 2 - 12, oy + 22, 2, 1);
  }
  int y = margin + 14 * pitchY + 8 * sampleS;
  for (const char* t : samples) {
    Text(pic, font, t, margin, y, sampleS, 1);
    y += samplePitch;
  }
  Text(pic, font, alike, margin, y + 32, 6, 2);
  y += 3 * samplePitch;
  int x = margin;
  for (const char* t : inverted) {
    Text(pic, font, t, x, y + 8, 4, 2);
    // 24 is one cell at 4 pixels per unit; "WR'" moves x by 120, its undrawn apostrophe adding to
    // the gap.
    x += (static_cast<int>(std::strlen(t)) + 2) * 24;
  }
  if (!pic.Save(bmpPath)) {
    std::fprintf(stderr, "cannot write %s\n", bmpPath);
    return 2;
  }
  return 0;
}
