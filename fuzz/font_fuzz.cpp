// The stroke font on arbitrary bytes: reading fails with a file error or gives a
// font whose every walk stays inside its dashes and ends.
#include <cstddef>
#include <cstdint>

#include "NStream.h"
#include "vectorfont.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 16) return 0;
  NCommon::NMemoryFile f(16, 16);
  if (size) f.Write(data, static_cast<int>(size));
  f.Seek(0, 0);
  VectorFont::Font font;
  try {
    font.Read(f);
  } catch (const NCommon::FileError&) {
    return 0;
  }
  for (int c = 0; c < 256; ++c) {
    int steps = 0;
    for (VectorFont::Walk w(font, static_cast<unsigned char>(c)); w.Next();)
      if (++steps > font.dashes.Count()) __builtin_trap();  // a walk that never ends
  }
  return 0;
}
