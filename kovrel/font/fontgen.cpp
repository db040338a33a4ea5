// The stroke-font generator: turns the glyph table (glyphs.txt) into "Kovrel.fnt".
//
//   kovrel_fontgen glyphs.txt Kovrel.fnt           writes the font
//   kovrel_fontgen --check glyphs.txt Kovrel.fnt   fails unless the file is what it would write
//   kovrel_fontgen --sheet Kovrel.fnt sheet.bmp    draws every glyph into a picture for review
//
// Table lines: a character code in hex, the character itself (for the reader of
// the table only), then polylines of grid points "x,y" separated by "|", or
// "= code" for a glyph of the same shape as another. '#' starts a comment line.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "NWFile.h"
#include "vectorfont.h"

using Point = std::pair<int, int>;
using Polyline = std::vector<Point>;
using Glyph = std::vector<Polyline>;

int DrawSheet(const char* fontPath, const char* bmpPath);

namespace {

[[noreturn]] void Fail(int line, const std::string& what) {
  std::fprintf(stderr, "glyphs.txt:%d: %s\n", line, what.c_str());
  std::exit(2);
}

std::string Hex(int code) {
  char t[8];
  std::snprintf(t, sizeof(t), "%02X", code);
  return t;
}

std::map<int, Glyph> ParseTable(const char* path) {
  std::ifstream in(path);
  if (!in) Fail(0, std::string("cannot open ") + path);
  std::map<int, Glyph> glyphs;
  std::map<int, std::pair<int, int>> same;  // code -> (code of the shape, line)
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    std::istringstream s(text);
    std::string code, shown, tok;
    if (!(s >> code) || code[0] == '#') continue;
    char* end = nullptr;
    long c = std::strtol(code.c_str(), &end, 16);
    if (*end || c < 0x21 || c > 0xFF || !(s >> shown)) Fail(line, "bad character code " + code);
    if (glyphs.count(c) || same.count(c)) Fail(line, "second glyph for " + code);
    Glyph g(1);
    while (s >> tok) {
      if (tok == "=") {
        std::string other;
        if (!(s >> other) || !g[0].empty()) Fail(line, "'=' takes one code and nothing else");
        same[c] = {static_cast<int>(std::strtol(other.c_str(), nullptr, 16)), line};
        break;
      }
      if (tok == "|") {
        g.emplace_back();
        continue;
      }
      int x, y;
      char comma;
      std::istringstream p(tok);
      if (!(p >> x >> comma >> y) || comma != ',' || p.peek() != EOF) Fail(line, "bad point " + tok);
      if (x < 0 || x > 5 || y < 0 || y > 8) Fail(line, "point outside x 0..5, y 0..8: " + tok);
      g.back().push_back({x, y});
    }
    if (same.count(c)) continue;
    for (const Polyline& l : g)
      if (l.size() < 2) Fail(line, "a polyline needs two points (a dot is a one-unit stroke)");
    glyphs[c] = g;
  }
  for (const auto& s : same) {
    auto it = glyphs.find(s.second.first);
    if (it == glyphs.end()) Fail(s.second.second, "'=' names a character without its own glyph");
    glyphs[s.first] = it->second;
  }
  return glyphs;
}

// Pen steps of one glyph from its cell origin, ending with the end word.
std::vector<uint16_t> Encode(int code, const Glyph& g) {
  auto step = [&](int dx, int dy) { return VectorFont::Dash{static_cast<int8_t>(dx), static_cast<int8_t>(dy)}.Word(); };
  std::vector<uint16_t> words;
  Point pen{0, 0};
  for (size_t i = 0; i < g.size(); ++i) {
    const Polyline& l = g[i];
    // Every polyline begins with a pen-up move, and a zero move would read as the end word.
    if (l[0] == pen)
      Fail(0, "glyph " + Hex(code) + (i ? " starts a polyline where the last one ends" : " starts at the cell origin"));
    if (i > 0) words.push_back(VectorFont::penUpWord);
    words.push_back(step(l[0].first - pen.first, l[0].second - pen.second));
    for (size_t j = 1; j < l.size(); ++j) {
      if (l[j] == l[j - 1]) Fail(0, "glyph " + Hex(code) + " repeats a point");
      words.push_back(step(l[j].first - l[j - 1].first, l[j].second - l[j - 1].second));
    }
    pen = l.back();
  }
  words.push_back(VectorFont::endWord);
  return words;
}

// The whole file: a spare dash 0 (start 0 means no glyph), then every glyph in
// code order; glyphs of one shape share their dashes.
std::vector<uint8_t> Generate(const char* tablePath) {
  VectorFont::Font font;
  font.dashes.Add(VectorFont::Dash{0, 0});
  std::map<std::vector<uint16_t>, int> starts;
  for (const auto& g : ParseTable(tablePath)) {
    std::vector<uint16_t> words = Encode(g.first, g.second);
    auto it = starts.find(words);
    if (it == starts.end()) {
      it = starts.emplace(words, font.dashes.Count()).first;
      for (uint16_t w : words) font.dashes.Add(VectorFont::Dash::Of(w));
    }
    if (it->second > 0x7FFF) Fail(0, "too many dashes for 16-bit start indices");
    font.table[g.first] = static_cast<int16_t>(it->second);
  }
  NCommon::NMemoryFile f(4096, 4096);
  font.Write(f);
  return std::vector<uint8_t>(f.Data(), f.Data() + f.Length());
}

std::vector<uint8_t> Load(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc == 4 && std::strcmp(argv[1], "--sheet") == 0) return DrawSheet(argv[2], argv[3]);
    if (argc == 4 && std::strcmp(argv[1], "--check") == 0) {
      if (Generate(argv[2]) == Load(argv[3])) return 0;
      std::fprintf(stderr, "%s is not the output of %s: run kovrel_fontgen %s %s\n", argv[3], argv[2], argv[2],
                   argv[3]);
      return 1;
    }
    if (argc == 3) {
      std::vector<uint8_t> bytes = Generate(argv[1]);
      std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      if (!out.flush()) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 2;
      }
      return 0;
    }
  } catch (const NCommon::NError& e) {
    std::fprintf(stderr, "error %d %s\n", e.code, e.text ? e.text : "");
    return 2;
  }
  std::fprintf(stderr, "usage: kovrel_fontgen [--check] glyphs.txt Kovrel.fnt | --sheet Kovrel.fnt sheet.bmp\n");
  return 2;
}
