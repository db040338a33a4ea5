// A print target with fixed A4 capabilities at 300 dpi (2480 x 3508 pixels,
// 210 x 297 mm, no offsets, equal aspects; turned when the settings ask for
// landscape, as a printer's are). Each page is a 24-bit DIB that
// EndPage writes as <folder>/page-<n>.bmp (no folder: none written); the
// document name and the calls are logged.
#ifndef KOVREL_TEST_TESTPRINTTARGET_H
#define KOVREL_TEST_TESTPRINTTARGET_H

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "wprinttarget.h"

// Open makes a memory DC, StartPage selects a fresh white DIB into it, Blit draws there and
// EndPage copies the pixels into pageBits, so a test can still look at a page after its DIB is
// gone. Width, Height and Stride follow the landscape flag, so kept pages must be read before
// another Open turns the target.
class TestPrintTarget : public WPrintTarget {
 public:
  enum { width = 2480, height = 3508, dpi = 300, widthMM = 210, heightMM = 297 };

  explicit TestPrintTarget(std::string folder = "") : folder(std::move(folder)) {}
  ~TestPrintTarget() override { Close(); }

  void PageSize(const DEVMODEA* settings, int& w, int& h) override {
    log.push_back("PageSize");
    bool wide = settings && settings->dmOrientation == DMORIENT_LANDSCAPE;
    w = wide ? heightMM : widthMM;
    h = wide ? widthMM : heightMM;
  }
  void Open(const DEVMODEA* settings) override {
    log.push_back("Open");
    // Null settings leave the mask of an earlier Open in place, while the next line takes them as
    // portrait.
    if (settings) fields = settings->dmFields;
    landscape = settings && settings->dmOrientation == DMORIENT_LANDSCAPE;
    dc = CreateCompatibleDC(nullptr);
  }
  // The page's pixels as the job's settings turn it.
  int Width() const { return landscape ? height : width; }
  int Height() const { return landscape ? width : height; }
  void Close() override {
    // The destructor calls Close too, so a second call must do nothing and add no line to the log.
    if (!dc) return;
    log.push_back("Close");
    DropPage();
    DeleteDC(dc);
    dc = nullptr;
  }
  int Caps(int index) override {
    switch (index) {
      case PHYSICALWIDTH:
      case HORZRES: return Width();
      case PHYSICALHEIGHT:
      case VERTRES: return Height();
      case PHYSICALOFFSETX:
      case PHYSICALOFFSETY: return 0;
      case ASPECTX:
      case ASPECTY:
      case LOGPIXELSX:
      case LOGPIXELSY: return dpi;
      case HORZSIZE: return landscape ? heightMM : widthMM;
      case VERTSIZE: return landscape ? widthMM : heightMM;
      default: return 0;
    }
  }
  int StartDoc(const char* name) override {
    log.push_back(std::string("StartDoc ") + name);
    return 1;
  }
  int StartPage() override {
    log.push_back("StartPage");
    // EndPage leaves its bitmap selected, so the page before is released here or in Close.
    DropPage();
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = Width();
    info.bmiHeader.biHeight = Height();  // bottom-up, as the file holds it
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* made = nullptr;
    // GDI owns the pixel memory, which lives exactly as long as the bitmap; bits must not be used
    // after DropPage.
    page = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &made, nullptr, 0);
    if (!page) return 0;
    bits = static_cast<uint8_t*>(made);
    old = SelectObject(dc, page);
    PatBlt(dc, 0, 0, Width(), Height(), WHITENESS);
    return 1;
  }
  int EndPage() override {
    log.push_back("EndPage");
    if (!page) return 0;
    // GDI may batch drawing calls, so without the flush the direct read of bits below could miss
    // the last of them.
    GdiFlush();
    ++pages;
    pageBits.emplace_back(bits, bits + Stride() * Height());
    if (!folder.empty()) Write(folder + "/page-" + std::to_string(pages) + ".bmp");
    // Runs after the page is kept, so a callback given n can already read pageBits[n - 1]. The log
    // and the file names count from 1 as well, the vector from 0.
    if (onEndPage) onEndPage(pages);
    return 1;
  }
  int EndDoc() override {
    log.push_back("EndDoc");
    return 1;
  }
  int AbortDoc() override {
    log.push_back("AbortDoc");
    return 1;
  }
  bool Blit(HDC source, int x, int y, int w, int h, int dw, int dh, bool stretch) override {
    char line[96];
    std::snprintf(line, sizeof line, "Blit %d,%d %dx%d to %dx%d%s", x, y, w, h, dw, dh, stretch ? " stretched" : "");
    log.push_back(line);
    if (!page) return false;
    // Without stretching the source goes over pixel for pixel, and dw and dh only show in the log.
    if (!stretch) return BitBlt(dc, 0, 0, w, h, source, x, y, SRCCOPY) != 0;
    return StretchBlt(dc, 0, 0, dw, dh, source, x, y, w, h, SRCCOPY) != 0;
  }

  // DIB rows are padded to a multiple of four bytes. At 2480 pixels a row is 7440 bytes and at
  // 3508 it is 10524, so neither orientation needs padding here.
  int Stride() const { return (Width() * 3 + 3) / 4 * 4; }
  // Whether the pixel (x, y from the top) of a kept page is not white.
  bool Ink(int n, int x, int y) const {
    // Rows are stored bottom-up, so y = 0 is the last row: in portrait it starts at 3507 * 7440. n
    // counts from 0 and is not checked.
    const uint8_t* p = &pageBits[n][(Height() - 1 - y) * Stride() + x * 3];
    return p[0] != 255 || p[1] != 255 || p[2] != 255;
  }
  // The inked rectangle of a kept page (right, bottom exclusive); empty when blank.
  RECT InkBox(int n) const {
    // Starts inside out, so the first inked pixel sets all four sides: a single one at (10, 20)
    // gives 10, 20, 11, 21.
    RECT r = {Width(), Height(), 0, 0};
    for (int y = 0; y < Height(); ++y)
      for (int x = 0; x < Width(); ++x)
        if (Ink(n, x, y)) {
          if (x < r.left) r.left = x;
          if (y < r.top) r.top = y;
          if (x + 1 > r.right) r.right = x + 1;
          if (y + 1 > r.bottom) r.bottom = y + 1;
        }
    return r;
  }

  std::vector<std::string> log;
  std::vector<std::vector<uint8_t>> pageBits;
  std::function<void(int)> onEndPage;
  int pages = 0;
  DWORD fields = 0;
  bool landscape = false;

 private:
  void DropPage() {
    if (!page) return;
    // A bitmap cannot be deleted while it is selected into a DC, so the old one goes back first.
    SelectObject(dc, old);
    DeleteObject(page);
    page = nullptr;
    bits = nullptr;
  }
  // Takes the pixels from bits, so it must run before DropPage. A file that cannot be opened is
  // skipped, and EndPage still reports success because the page is already in pageBits.
  void Write(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    uint32_t size = static_cast<uint32_t>(Stride()) * Height();
    BITMAPFILEHEADER head = {};
    head.bfType = 0x4D42;
    // 24-bit pixels need no palette, so they follow the two headers directly, at 14 + 40 = 54
    // bytes.
    head.bfOffBits = sizeof head + sizeof(BITMAPINFOHEADER);
    head.bfSize = head.bfOffBits + size;
    BITMAPINFOHEADER info = {};
    info.biSize = sizeof info;
    info.biWidth = Width();
    info.biHeight = Height();
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;
    info.biSizeImage = size;
    std::fwrite(&head, sizeof head, 1, f);
    std::fwrite(&info, sizeof info, 1, f);
    std::fwrite(bits, 1, size, f);
    std::fclose(f);
  }

  std::string folder;
  HDC dc = nullptr;
  HBITMAP page = nullptr;
  HGDIOBJ old = nullptr;
  uint8_t* bits = nullptr;
};

#endif
