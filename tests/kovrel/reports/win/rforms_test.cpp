// The program's page forms from its resources, drawn at zoom 100 into an A4
// bitmap, checked at the frame and title-block lines and the number boxes,
// and written as BMP files beside the test program to be looked at.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../formfixture.h"
#include "rdc.h"
#include "rresourceforms.h"

using namespace formtest;

namespace {

struct Page {
  int32_t scale = 0;
  RCaret caret = {0, -1, 0, 0};
  RHit hit = {0, 0, 0, 0, 0, 0};
  NClientContext screen{static_cast<HWND>(nullptr)};
  RDC dc{&scale, &caret, &hit};
  std::unique_ptr<NMemoryContext> mem;
  int w = 0, h = 0;
  Page() {
    NMemoryContext probe(&screen, 1, 1);
    dc.Attach(&probe);
    w = dc.Pixels(210) + 1;
    h = dc.Pixels(297) + 1;
    dc.Detach();
    mem = std::make_unique<NMemoryContext>(&screen, w, h);
    mem->FillRectangle(0, 0, w, h, RGB(255, 255, 255));
    dc.Attach(mem.get());
    dc.SetExtent(210, 297);
    dc.SetViewSize(210, 297);
  }
  ~Page() { dc.Detach(); }
  int Dark(int x1, int y1, int x2, int y2) {
    int n = 0;
    for (int y = dc.Pixels(y1); y < dc.Pixels(y2); ++y)
      for (int x = dc.Pixels(x1); x < dc.Pixels(x2); ++x) n += GetPixel(mem->GetHDC(), x, y) == RGB(0, 0, 0);
    return n;
  }
  // Dark pixels on the column (or row) of a line in mm, over a stretch.
  int Column(int x, int y1, int y2) {
    int n = 0;
    for (int y = dc.Pixels(y1); y < dc.Pixels(y2); ++y) n += GetPixel(mem->GetHDC(), dc.Pixels(x), y) == 0;
    return n;
  }
  int Row(int y, int x1, int x2) {
    int n = 0;
    for (int x = dc.Pixels(x1); x < dc.Pixels(x2); ++x) n += GetPixel(mem->GetHDC(), x, dc.Pixels(y)) == 0;
    return n;
  }
  void Save(const char* name) {
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(mem->GetHDC(), &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(dib, nullptr);
    HDC copy = CreateCompatibleDC(mem->GetHDC());
    HGDIOBJ old = SelectObject(copy, dib);
    BitBlt(copy, 0, 0, w, h, mem->GetHDC(), 0, 0, SRCCOPY);
    GdiFlush();
    int stride = (w * 3 + 3) & ~3;
    BITMAPFILEHEADER fh = {};
    fh.bfType = 0x4d42;
    fh.bfOffBits = sizeof fh + sizeof bi.bmiHeader;
    fh.bfSize = fh.bfOffBits + static_cast<DWORD>(stride * h);
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string file(path, n);
    file = file.substr(0, file.find_last_of('\\') + 1) + name + ".bmp";
    FILE* f = std::fopen(file.c_str(), "wb");
    if (f) {
      std::fwrite(&fh, sizeof fh, 1, f);
      std::fwrite(&bi.bmiHeader, sizeof bi.bmiHeader, 1, f);
      std::fwrite(bits, static_cast<size_t>(stride), static_cast<size_t>(h), f);
      std::fclose(f);
    }
    EXPECT_NE(f, nullptr) << file;
    SelectObject(copy, old);
    DeleteDC(copy);
    DeleteObject(dib);
  }
};

std::string Stamped() {
  return "<a5>АБВГ.469135.001 ПЭ3<c115ct><r><a6>Плата управления<el>двигателем<el><c70ct><r>"
         "<a4>Иванов<c23lt><r><a4>Петров<c23lt><r><s><a5>x<c20lt><r><p>";
}

}  // namespace

TEST(RForms, ResourcesHoldTwoFormsOfEachKind) {
  RResourceForms source;
  for (int kind = 0; kind < 2; ++kind) {
    NCommon::NPointerVector<RForm> forms(0, 10, true);
    LoadForms(source, kind, forms);
    EXPECT_EQ(forms.Count(), 2) << kind;
  }
  NCommon::NPointerVector<RForm> none(0, 10, true);
  LoadForms(source, 7, none);
  EXPECT_EQ(none.Count(), 0);
}

TEST(RForms, FirstAndContinuationSheetsDrawn) {
  RResourceForms source;
  NCommon::NPointerVector<RForm> forms(0, 10, true);
  LoadForms(source, 0, forms);
  ASSERT_EQ(forms.Count(), 2);
  int32_t scale = 0;
  RBuffer b(&scale, 1000, 1000);
  Load(b, Stamped());

  Page first;
  forms[0]->Draw(first.dc, b, 3, 5);
  // The frame's left line and the title block's top.
  EXPECT_GT(first.Column(20, 10, 290), first.dc.Pixels(270));
  EXPECT_GT(first.Row(252, 25, 200), first.dc.Pixels(170));
  // Something in the number and count boxes, nothing in the empty stamp places.
  EXPECT_GT(first.Dark(178, 273, 184, 277), 5);
  EXPECT_GT(first.Dark(194, 273, 204, 277), 5);
  EXPECT_EQ(first.Dark(38, 278, 59, 281), 0);
  // The name's second line, 5 below its first.
  EXPECT_GT(first.Dark(88, 273, 154, 276), 5);
  first.Save("rforms_first_3_of_5");

  Page next;
  forms[1]->Draw(next.dc, b, 2, 5);
  EXPECT_GT(next.Column(20, 10, 290), next.dc.Pixels(270));
  EXPECT_GT(next.Row(277, 25, 200), next.dc.Pixels(170));
  EXPECT_GT(next.Dark(198, 286, 204, 291), 5);
  // No title block of the first sheet.
  EXPECT_EQ(next.Row(252, 45, 145), 0);
  next.Save("rforms_next_2");
}
