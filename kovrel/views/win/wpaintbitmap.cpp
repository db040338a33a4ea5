/*
 * Keeps a 32-bit DIB section selected in a memory context and replaces it when either side is too
 * small. Make sets the bits and the size together, so the bounds SetDot checks describe the bits
 * it writes.
 */
#include "wpaintbitmap.h"

WPaintBitmap::WPaintBitmap(NContext* source, int w, int h)
    : NCompatibleContext(source), width(0), height(0), bits(nullptr) {
  Make(w, h);
}

WPaintBitmap::~WPaintBitmap() {
  // The bitmap (a member) goes before the device context.
  RestoreQuietly();
}

void WPaintBitmap::EnsureSize(int w, int h) {
  if (width >= w && height >= h) return;
  Make(w, h);
}

void WPaintBitmap::Make(int w, int h) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = w > 0 ? w : 1;
  info.bmiHeader.biHeight = -(h > 0 ? h : 1);  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* madeBits = nullptr;
  HBITMAP made = CreateDIBSection(GetHDC(), &info, DIB_RGB_COLORS, &madeBits, nullptr, 0);
  // Thrown before a member changes, so the former bitmap and size still belong together.
  if (!made) throw NCommon::NError(__LINE__, "wgraphwindow");
  bitmap.Destroy();
  bitmap.Attach(made);
  SelectBitmap(bitmap);
  bits = static_cast<uint32_t*>(madeBits);
  width = w > 0 ? w : 1;
  height = h > 0 ? h : 1;
}
