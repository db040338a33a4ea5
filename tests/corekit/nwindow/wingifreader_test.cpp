// GIFReader::Read under Wine: the screen bitmap holds ImageMagick's pixels, and a
// damaged file leaves the old picture in place.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <iterator>

#include "NGdi.h"
#include "NGif.h"
#include "kovtest.h"
#include "kovwintest.h"

namespace {

// A file that cannot be opened gives an empty result instead of an error.
kovtest::Bytes Load(const std::string& name) {
  std::ifstream in(std::string(KOV_TEST_DATA) + "/gif/" + name, std::ios::binary);
  return kovtest::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The bitmap's pixels as red-green-blue rows, top-down.
kovtest::Bytes Pixels(HDC dc, HBITMAP bmp, int& width, int& height) {
  BITMAP info = {};
  GetObjectA(bmp, sizeof info, &info);
  width = info.bmWidth;
  height = info.bmHeight;
  BITMAPINFO bi = {};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = width;
  // A negative height asks GetDIBits for the top row first; with a positive one the rows would
  // come bottom-up.
  bi.bmiHeader.biHeight = -height;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 24;
  // Rows of a device-independent bitmap are padded to a multiple of four bytes: a width of 7 needs
  // 21 bytes and takes 24.
  int stride = (3 * width + 3) / 4 * 4;
  kovtest::Bytes raw(stride * height);
  // GetDIBits returns 0 on failure, and the empty result then differs from any real picture.
  if (!GetDIBits(dc, bmp, 0, height, raw.data(), &bi, DIB_RGB_COLORS)) return {};
  kovtest::Bytes out;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const uint8_t* p = &raw[y * stride + 3 * x];
      // Windows stores 24-bit pixels as blue, green, red, so the order is turned round. The
      // padding at the end of each row is never copied.
      out.insert(out.end(), {p[2], p[1], p[0]});
    }
  return out;
}

}  // namespace

TEST(GifBitmap, ScreenBitmapHoldsTheDecodedPixels) {
  HDC screen = GetDC(nullptr);
  ASSERT_GE(GetDeviceCaps(screen, BITSPIXEL), 24) << "the comparison needs a true-colour screen";
  NContext dc(screen);
  for (const char* name : {"sixteen", "noise256i", "three", "old"}) {
    SCOPED_TRACE(name);
    NCommon::NMemoryFile f(16, 16);
    kovtest::Fill(f, Load(std::string(name) + ".gif"));
    NBitMap picture;
    GIFReader reader;
    ASSERT_TRUE(reader.Read(picture, f, dc));
    ASSERT_TRUE(picture.GetHandle());
    int w = 0, h = 0;
    kovtest::Bytes got = Pixels(screen, picture.GetBitmap(), w, h);
    // The decoded pixels must match the reference exactly, byte for byte; on failure only the
    // picture's size is printed.
    EXPECT_TRUE(got == Load(std::string(name) + ".rgb")) << w << " x " << h;
  }
  ReleaseDC(nullptr, screen);
}

TEST(GifBitmap, DamagedFileLeavesTheOldPicture) {
  HDC screen = GetDC(nullptr);
  NContext dc(screen);
  NBitMap picture;
  // A small bitmap stands in as the old picture, and its handle is kept to show later that it was
  // not replaced.
  picture.Attach(CreateCompatibleBitmap(screen, 4, 4));
  HGDIOBJ old = picture.GetHandle();
  kovtest::Bytes gif = Load("noise256.gif");
  // Half the file keeps the start of the GIF but cuts its data short, so Read has to fail without
  // having touched picture.
  gif.resize(gif.size() / 2);
  NCommon::NMemoryFile f(16, 16);
  kovtest::Fill(f, gif);
  GIFReader reader;
  EXPECT_FALSE(reader.Read(picture, f, dc));
  EXPECT_EQ(picture.GetHandle(), old);
  // A context without a device is refused the same way.
  NContext none;
  // Back to the start, so that this Read begins where the first one did, wherever that one
  // stopped.
  f.Seek(0, 0);
  EXPECT_FALSE(reader.Read(picture, f, none));
  EXPECT_EQ(picture.GetHandle(), old);
  ReleaseDC(nullptr, screen);
}
