// GIFReader::Read: the decoded rows become a screen bitmap.
#include "NGdi.h"
#include "NGif.h"

bool GIFReader::Read(NBitMap& picture, NCommon::NFile& file, NContext& dc) {
  HBITMAP h = nullptr;
  try {
    NGifImage image;
    if (!Decode(file, image)) return false;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = image.width;
    info.bmiHeader.biHeight = -image.height;  // rows top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    h = CreateDIBitmap(dc.GetHDC(), &info.bmiHeader, CBM_INIT, image.pixels.data, &info, DIB_RGB_COLORS);
    if (!h) return false;
    picture.Attach(h);
    return true;
  } catch (...) {
    // The old picture could not be let go: the new one is not kept either.
    if (h && picture.GetHandle() != h) DeleteObject(h);
    return false;
  }
}
