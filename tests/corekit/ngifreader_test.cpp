// GIF decoder: ImageMagick-made fixtures decode to ImageMagick's own pixels;
// hand-built and damaged files give false without touching the picture.
#include <fstream>
#include <iterator>
#include <utility>

#include "NGif.h"
#include "kovtest.h"

using kovtest::Bytes;

namespace {

// A file that cannot be opened gives an empty result rather than an error, so callers assert that
// the bytes are not empty.
Bytes Load(const std::string& name) {
  std::ifstream in(std::string(KOV_TEST_DATA) + "/gif/" + name, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Each call uses a fresh reader and memory file, so no decoder state passes from one picture to
// the next.
bool Decode(const Bytes& b, NGifImage& img) {
  NCommon::NMemoryFile f(16, 16);
  kovtest::Fill(f, b);
  GIFReader reader;
  return reader.Decode(f, img);
}

// The decoded rows as plain red-green-blue, padding dropped.
Bytes AsRgb(const NGifImage& img) {
  Bytes out;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      // Rows lie stride bytes apart and each pixel is stored blue, green, red, hence the reversed
      // order below.
      const uint8_t* p = img.pixels.data + y * img.stride + 3 * x;
      out.insert(out.end(), {p[2], p[1], p[0]});
    }
  return out;
}

// A hand-made GIF: a palette of `colours` entries (red = 10 * index), one image
// whose LZW codes are given with their bit widths, packed into sub-blocks.
struct Code {
  // The width is given by hand, so a test must widen its codes at the same point where the decoder
  // does.
  int value, bits;
};
Bytes MakeGif(int width, int height, int minCode, const std::vector<Code>& codes, int colours = 4,
              int blockSize = 255) {
  Bytes b = kovtest::Of("GIF89a");
  // Finds the smallest n for which 2 << n entries hold the colours: 2 colours give n = 0, 4 give n
  // = 1. The header stores n in its low three bits, beside the 0x80 flag for a global table.
  int n = 0;
  while ((2 << n) < colours) ++n;
  b.insert(b.end(),
           {uint8_t(width), uint8_t(width >> 8), uint8_t(height), uint8_t(height >> 8), uint8_t(0x80 | n), 0, 0});
  for (int i = 0; i < (2 << n); ++i) b.insert(b.end(), {uint8_t(10 * i), 0, 0});
  b.insert(b.end(), {0x2C, 0, 0, 0, 0, uint8_t(width), uint8_t(width >> 8), uint8_t(height), uint8_t(height >> 8), 0,
                     uint8_t(minCode)});
  Bytes data;
  uint32_t acc = 0;
  int have = 0;
  for (const Code& c : codes) {
    // Codes are packed from the lowest bit up. For 4, 1, 6, 5 at 3 bits each, the first three make
    // 0x18C in 9 bits: 8C goes out and one bit stays. Adding 5 gives 0B, which the flush after the
    // loop writes.
    acc |= uint32_t(c.value) << have;
    have += c.bits;
    while (have >= 8) {
      data.push_back(uint8_t(acc));
      acc >>= 8;
      have -= 8;
    }
  }
  if (have) data.push_back(uint8_t(acc));
  // A sub-block's length is a single byte, so blockSize must not exceed 255.
  for (size_t at = 0; at < data.size(); at += blockSize) {
    size_t len = std::min<size_t>(blockSize, data.size() - at);
    b.push_back(uint8_t(len));
    b.insert(b.end(), data.begin() + at, data.begin() + at + len);
  }
  // The zero-length sub-block ends the pixel data and 0x3B ends the file.
  b.insert(b.end(), {0, 0x3B});
  return b;
}

}  // namespace

TEST(GifReader, FixturesGiveImageMagicksPixels) {
  const char* names[] = {"two",   "sixteen", "plain256", "inter256", "noise256", "noise256i",
                         "three", "runs",    "dot",      "old",      "colres"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    Bytes gif = Load(std::string(name) + ".gif"), want = Load(std::string(name) + ".rgb");
    ASSERT_FALSE(gif.empty());
    ASSERT_FALSE(want.empty());
    NGifImage img;
    ASSERT_TRUE(Decode(gif, img));
    // Rows are rounded up to a multiple of four bytes, while the .rgb fixtures have no padding;
    // that is why the size check below uses the width and not the stride.
    EXPECT_EQ(img.stride, (3 * img.width + 3) / 4 * 4);
    EXPECT_EQ(img.pixels.size, img.stride * img.height);
    EXPECT_EQ(size_t(img.width) * img.height * 3, want.size());
    EXPECT_TRUE(AsRgb(img) == want);
  }
}

TEST(GifReader, InterlacedAndPlainTwinsGiveIdenticalBuffers) {
  for (auto twins : {std::make_pair("plain256", "inter256"), std::make_pair("noise256", "noise256i")}) {
    NGifImage a, b;
    ASSERT_TRUE(Decode(Load(std::string(twins.first) + ".gif"), a));
    ASSERT_TRUE(Decode(Load(std::string(twins.second) + ".gif"), b));
    ASSERT_EQ(a.pixels.size, b.pixels.size);
    EXPECT_EQ(0, std::memcmp(a.pixels.data, b.pixels.data, a.pixels.size)) << twins.first;
  }
}

TEST(GifReader, ThreePixelRowsArePaddedToTwelveBytes) {
  NGifImage img;
  ASSERT_TRUE(Decode(Load("three.gif"), img));
  EXPECT_EQ(img.width, 3);
  EXPECT_EQ(img.stride, 12);
}

TEST(GifReader, CodeForTheNextFreeEntryRepeatsThePreviousString) {
  // clear, 1, then 6 before it exists: "1" followed by its own first pixel.
  NGifImage img;
  // With a minimum code size of 2, code 4 clears the table, 5 ends the data and 6 is the first
  // free entry. Colour index 1 has red 10, shown as 0A.
  ASSERT_TRUE(Decode(MakeGif(3, 1, 2, {{4, 3}, {1, 3}, {6, 3}, {5, 3}}), img));
  EXPECT_EQ(kovtest::Hex(AsRgb(img)), "0A 00 00 0A 00 00 0A 00 00");
}

TEST(GifReader, StringsCarryOverIntoTheNextRow) {
  // 1, 2, then 6 = "1 2" (split over the rows of 3) and 7 = "2 1", read with 4 bits.
  NGifImage img;
  // Reading 6 makes the decoder add entry 7, so the next free entry is 8 and codes from there on
  // take 4 bits. The pixels come out as 1 2 1, then 2 2 1.
  ASSERT_TRUE(Decode(MakeGif(3, 2, 2, {{4, 3}, {1, 3}, {2, 3}, {6, 3}, {7, 4}, {5, 4}}), img));
  EXPECT_EQ(kovtest::Hex(AsRgb(img)), "0A 00 00 14 00 00 0A 00 00 14 00 00 14 00 00 0A 00 00");
}

TEST(GifReader, LongestStringOfAFullTableFitsThePixelStack) {
  // Every code after the first is the next free one: strings of 1, 2, ... 4091
  // pixels fill the table up to code 4095 with 12-bit codes, 4091 x 2046 pixels in all.
  std::vector<Code> codes = {{4, 3}, {1, 3}};
  for (int c = 6; c < 4096; ++c) {
    // Each code equals the next free entry, so its width is the smallest that can hold it: 3 bits
    // for 6 and 7, 4 bits from 8.
    int bits = 3;
    while ((1 << bits) <= c) ++bits;
    codes.push_back({c, bits});
  }
  // The width stays at 12 bits once the table is full, and the end code is read at that width too.
  codes.push_back({5, 12});
  NGifImage img;
  // The strings add up to 4091 * 4092 / 2 pixels, exactly 4091 x 2046, so the picture is filled
  // with nothing left over.
  ASSERT_TRUE(Decode(MakeGif(4091, 2046, 2, codes), img));
  bool allRed = true;
  for (int y = 0; y < img.height && allRed; ++y)
    for (int x = 0; x < img.width && allRed; ++x) {
      const uint8_t* p = img.pixels.data + y * img.stride + 3 * x;
      allRed = p[0] == 0 && p[1] == 0 && p[2] == 10;
    }
  EXPECT_TRUE(allRed);
}

TEST(GifReader, LocalColourTableServesTheImage) {
  Bytes b = MakeGif(2, 1, 2, {{4, 3}, {0, 3}, {1, 3}, {5, 3}});
  // The signature and screen descriptor take 13 bytes and the global palette 4 entries of 3. Byte
  // 9 of the image descriptor holds its flags, and a local table goes straight after it, before
  // the minimum code size.
  size_t desc = 13 + 3 * 4;
  b[desc + 9] = 0x81;  // local table of 4 entries
  Bytes local = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  b.insert(b.begin() + desc + 10, local.begin(), local.end());
  NGifImage img;
  ASSERT_TRUE(Decode(b, img));
  // Pixels 0 and 1 take the first two local entries; the global palette would have given 00 00 00
  // 0A 00 00.
  EXPECT_EQ(kovtest::Hex(AsRgb(img)), "01 02 03 04 05 06");
}

TEST(GifReader, HostileFilesGiveFalseAndLeaveThePicture) {
  Bytes good = MakeGif(3, 1, 2, {{4, 3}, {1, 3}, {6, 3}, {5, 3}});
  // Returns a copy of the good file with some bytes overwritten, so each patched case differs from
  // a decodable file in one place only.
  auto patched = [&](size_t at, std::initializer_list<uint8_t> bytes) {
    Bytes b = good;
    std::copy(bytes.begin(), bytes.end(), b.begin() + at);
    return b;
  };
  const size_t desc = 13 + 12, minCode = desc + 10;
  Bytes noImage(good.begin(), good.begin() + desc);
  noImage.push_back(0x3B);
  Bytes extensionOnly(good.begin(), good.begin() + desc);
  // The extension's 4 data bytes are present, but the file stops before the zero that should close
  // its sub-blocks.
  extensionOnly.insert(extensionOnly.end(), {0x21, 0xF9, 4, 0, 0, 0, 0});
  struct Case {
    const char* what;
    Bytes file;
  } cases[] = {
      {"version 88a", patched(0, {'G', 'I', 'F', '8', '8', 'a'})},
      {"lower-case signature", patched(0, {'g', 'i', 'f'})},
      {"no global colour table", patched(10, {0x01})},
      {"minimum code size 1", patched(minCode, {1})},
      {"minimum code size 12", patched(minCode, {12})},
      {"width 0", patched(desc + 5, {0, 0})},
      {"65535 x 65535", patched(desc + 5, {0xFF, 0xFF, 0xFF, 0xFF})},
      {"palette index beyond the table", MakeGif(1, 1, 2, {{4, 3}, {3, 3}, {5, 3}}, 2)},
      {"unknown code other than the next", MakeGif(3, 1, 2, {{4, 3}, {0, 3}, {7, 3}, {5, 3}})},
      {"next code with no previous string", MakeGif(3, 1, 2, {{4, 3}, {6, 3}})},
      {"terminator inside the pixels", MakeGif(40, 40, 2, {{4, 3}, {1, 3}, {6, 3}, {5, 3}})},
      {"no image", noImage},
      {"extension up to the end", extensionOnly},
      {"empty file", Bytes()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NGifImage img;
    // A marker value: a failed Decode must leave the width at 7 and allocate no pixels.
    img.width = 7;
    EXPECT_FALSE(Decode(c.file, img));
    EXPECT_EQ(img.width, 7);
    EXPECT_EQ(img.pixels.data, nullptr);
  }
}

TEST(GifReader, EveryCutOfARealFileGivesFalse) {
  for (const char* name : {"sixteen.gif", "noise256i.gif"}) {
    Bytes gif = Load(name);
    ASSERT_FALSE(gif.empty());
    // The cut must fall before the image's last data byte to matter.
    size_t end = gif.size() - 3;
    // Tries every length below 200 bytes, where the headers lie, then every 37th to keep the run
    // short.
    for (size_t n = 0; n < end; n += (n < 200 ? 1 : 37)) {
      NGifImage img;
      EXPECT_FALSE(Decode(Bytes(gif.begin(), gif.begin() + n), img)) << name << " cut at " << n;
    }
  }
}
