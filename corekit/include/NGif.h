// GIFReader: decodes the first image of a GIF87a / GIF89a file into 24-bit
// top-down DIB rows. The decoder itself is portable; Read, which turns the rows
// into a screen bitmap, lives in the Windows-bound library.
#ifndef KOVREL_NGIF_H
#define KOVREL_NGIF_H

#include <cstdint>

#include "NBuffer.h"
#include "NStream.h"

class NBitMap;
class NContext;

// Decoded picture: rows top-down, blue-green-red per pixel, each row padded to 4 bytes.
struct NGifImage {
  int width = 0;
  int height = 0;
  int stride = 0;
  NCommon::NBuffer<uint8_t> pixels;
};

class GIFReader {
 public:
  enum {
    maxCodes = 4096,
    stackSize = 4095,
    emptyCode = 4098,
    // Largest pixel buffer accepted: far beyond any help page picture.
    maxImageBytes = 64 * 1024 * 1024
  };

  GIFReader();
  ~GIFReader();
  GIFReader(const GIFReader&) = delete;
  GIFReader& operator=(const GIFReader&) = delete;

  // Decodes the file from its position into image. False for anything that is not a
  // well-formed picture; the image is then left as it was. Never throws.
  bool Decode(NCommon::NFile& file, NGifImage& image);

  // Decode, then a DIB compatible with dc into picture (Windows build only).
  bool Read(NBitMap& picture, NCommon::NFile& file, NContext& dc);

 private:
  bool DecodeImage(NCommon::NFile& file, NGifImage& image);
  bool ReadColorTable(NCommon::NFile& file, int packed);
  void InitDecoder(NCommon::NFile& file);
  bool DecodeRow(NCommon::NFile& file, uint8_t* row, int width);
  int ReadCode(NCommon::NFile& file);
  uint8_t NextByte(NCommon::NFile& file);
  bool PutPixel(int x, uint8_t* row, int index);
  void ResetTable();

  int codeSize;
  int minCodeSize;
  int endCode;
  int clearCode;
  uint8_t blockLeft;
  uint8_t block[255];
  int blockPos;
  uint32_t bitBuffer;
  int nextCode;
  int bitCount;
  int stack[stackSize];
  int depth;
  int prefix[maxCodes];
  int suffix[maxCodes];
  int prevCode;
  int prevFirst;  // first pixel of the previous code's string
  int code;
  int codeLimit;
  uint8_t* palette;  // red, green, blue per entry, as stored
  int paletteCount;
};

#endif
