// The portable GIF decoder: signature, screen descriptor, colour tables, the
// first image's LZW data. Every count and index from the file is checked before
// use: a damaged picture gives false, never a stray read or write.
#include "NGif.h"

#include <cstdlib>
#include <cstring>
#include <utility>

using NCommon::NError;
using NCommon::NFile;

namespace {

const char kModule[] = "ngifreader";
// Internal failure codes; they never leave Decode.
enum { errBlock = 1, errCode = 2 };

const int kNone = GIFReader::emptyCode;

uint16_t Word(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

GIFReader::GIFReader()
    : codeSize(0), minCodeSize(0), endCode(0), clearCode(0), blockLeft(0), blockPos(0), bitBuffer(0), nextCode(0),
      bitCount(0), depth(0), prevCode(kNone), prevFirst(0), code(0), codeLimit(0), palette(nullptr), paletteCount(0) {}

GIFReader::~GIFReader() { std::free(palette); }

bool GIFReader::Decode(NFile& file, NGifImage& image) {
  bool ok = false;
  try {
    ok = DecodeImage(file, image);
  } catch (...) {
    ok = false;
  }
  std::free(palette);
  palette = nullptr;
  paletteCount = 0;
  return ok;
}

bool GIFReader::ReadColorTable(NFile& file, int packed) {
  int count = 2 << (packed & 7);
  uint8_t* table = static_cast<uint8_t*>(std::malloc(3 * count));
  if (!table) return false;
  std::free(palette);
  palette = table;
  paletteCount = count;
  file.Read(palette, 3 * count);
  return true;
}

bool GIFReader::DecodeImage(NFile& file, NGifImage& image) {
  char sig[6];
  file.Read(sig, 6);
  if (std::memcmp(sig, "GIF87a", 6) != 0 && std::memcmp(sig, "GIF89a", 6) != 0) return false;
  uint8_t screen[7];
  file.Read(screen, 7);
  if (!(screen[4] & 0x80)) return false;
  if (!ReadColorTable(file, screen[4])) return false;

  for (;;) {
    uint8_t kind;
    file.Read(&kind, 1);
    if (kind == 0x21) {
      // Extensions carry nothing a help page needs: skip every sub-block.
      uint8_t label, size;
      file.Read(&label, 1);
      for (file.Read(&size, 1); size; file.Read(&size, 1)) file.Read(block, size);
      continue;
    }
    if (kind != 0x2C) return false;  // trailer or garbage before any image

    uint8_t desc[9];
    file.Read(desc, 9);
    int width = Word(desc + 4), height = Word(desc + 6);
    if (width == 0 || height == 0) return false;
    // A local colour table serves this image instead of the global one.
    if ((desc[8] & 0x80) && !ReadColorTable(file, desc[8])) return false;
    int64_t stride = (3 * static_cast<int64_t>(width) + 3) & ~static_cast<int64_t>(3);
    if (stride * height > maxImageBytes) return false;

    NGifImage out;
    out.width = width;
    out.height = height;
    out.stride = static_cast<int>(stride);
    out.pixels.Resize(static_cast<int>(stride * height));
    std::memset(out.pixels.data, 0, out.pixels.size);
    InitDecoder(file);
    if (minCodeSize < 2 || minCodeSize > 11) return false;

    uint8_t* base = out.pixels.data;
    if (desc[8] & 0x40) {
      static const int start[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
      for (int pass = 0; pass < 4; ++pass)
        for (int y = start[pass]; y < height; y += step[pass])
          if (!DecodeRow(file, base + y * stride, width)) return false;
    } else {
      for (int y = 0; y < height; ++y)
        if (!DecodeRow(file, base + y * stride, width)) return false;
    }
    // The first image is the picture; what follows it is not read.
    std::swap(image.width, out.width);
    std::swap(image.height, out.height);
    std::swap(image.stride, out.stride);
    std::swap(image.pixels.data, out.pixels.data);
    std::swap(image.pixels.size, out.pixels.size);
    return true;
  }
}

void GIFReader::ResetTable() {
  for (int i = 0; i < maxCodes; ++i) prefix[i] = emptyCode;
  nextCode = clearCode + 2;
  codeSize = minCodeSize + 1;
  codeLimit = 1 << codeSize;
  prevCode = kNone;
}

void GIFReader::InitDecoder(NFile& file) {
  uint8_t m;
  file.Read(&m, 1);
  minCodeSize = m;
  if (m < 2 || m > 11) return;  // refused by the caller
  clearCode = 1 << m;
  endCode = clearCode + 1;
  depth = 0;
  bitBuffer = 0;
  bitCount = 0;
  blockLeft = 0;
  blockPos = 0;
  prevFirst = 0;
  for (int i = 0; i < maxCodes; ++i) suffix[i] = i < clearCode ? i : 0;
  ResetTable();
}

uint8_t GIFReader::NextByte(NFile& file) {
  if (blockLeft == 0) {
    file.Read(&blockLeft, 1);
    // The terminator inside the pixel data: the picture is cut short.
    if (blockLeft == 0) throw NError(errBlock, kModule);
    file.Read(block, blockLeft);
    blockPos = 0;
  }
  --blockLeft;
  return block[blockPos++];
}

int GIFReader::ReadCode(NFile& file) {
  if (nextCode >= codeLimit && codeSize < 12) {
    ++codeSize;
    codeLimit <<= 1;
  }
  while (bitCount < codeSize) {
    bitBuffer |= static_cast<uint32_t>(NextByte(file)) << bitCount;
    bitCount += 8;
  }
  int c = static_cast<int>(bitBuffer & ((1u << codeSize) - 1));
  bitBuffer >>= codeSize;
  bitCount -= codeSize;
  return c;
}

bool GIFReader::PutPixel(int x, uint8_t* row, int index) {
  if (index < 0 || index >= paletteCount) return false;
  const uint8_t* rgb = palette + 3 * index;
  uint8_t* p = row + 3 * x;
  p[0] = rgb[2];
  p[1] = rgb[1];
  p[2] = rgb[0];
  return true;
}

bool GIFReader::DecodeRow(NFile& file, uint8_t* row, int width) {
  int x = 0;
  while (x < width && depth > 0)
    if (!PutPixel(x++, row, stack[--depth])) return false;
  while (x < width) {
    code = ReadCode(file);
    if (code == clearCode) {
      ResetTable();
      continue;
    }
    if (code == endCode) {
      ++x;
      continue;
    }
    int walk = code, tail = -1;
    if (code > endCode && prefix[code] == emptyCode) {
      // The string-plus-first-pixel case: only the very next code may be unknown.
      if (code != nextCode || prevCode == kNone) return false;
      tail = prevFirst;
      walk = prevCode;
    }
    if (tail >= 0) stack[depth++] = tail;
    while (walk > endCode) {
      if (depth >= stackSize) return false;
      stack[depth++] = suffix[walk];
      walk = prefix[walk];
      if (walk == emptyCode) return false;
    }
    if (walk >= clearCode) return false;  // a chain may not run into a control code
    if (depth >= stackSize) return false;
    stack[depth++] = walk;
    int first = walk;
    if (prevCode != kNone && nextCode < maxCodes) {
      prefix[nextCode] = prevCode;
      suffix[nextCode] = first;
      ++nextCode;
    }
    prevCode = code;
    prevFirst = first;
    while (x < width && depth > 0)
      if (!PutPixel(x++, row, stack[--depth])) return false;
  }
  return true;
}
