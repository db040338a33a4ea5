// WPaintBitmap: the graphic window's off-screen bitmap, a DIB section in a
// memory context. Wine draws into a DIB section itself, without a trip to the
// X server per line, which a compatible bitmap costs. It only grows.
#ifndef KOVREL_VIEWS_WIN_WPAINTBITMAP_H
#define KOVREL_VIEWS_WIN_WPAINTBITMAP_H

#include <cstdint>

#include "NGdi.h"

class WPaintBitmap : public NCompatibleContext {
 public:
  // Throws NError(line, "wgraphwindow") when the bitmap cannot be made.
  WPaintBitmap(NContext* source, int width, int height);
  ~WPaintBitmap() override;
  // Made anew at the asked size when it is narrower or lower.
  void EnsureSize(int width, int height);
  // One pixel written straight into the bits (GdiFlush first); outside: nothing.
  void SetDot(int x, int y, COLORREF colour) {
    if (x >= 0 && y >= 0 && x < width && y < height)
      bits[y * width + x] = GetRValue(colour) << 16 | GetGValue(colour) << 8 | GetBValue(colour);
  }
  int Width() const { return width; }
  int Height() const { return height; }

 private:
  void Make(int width, int height);

  NBitMap bitmap;
  int width, height;
  uint32_t* bits;
};

#endif
