// The screen context on GDI: a fixture sheet drawn into a memory bitmap of
// 400 x 300 pixels at scale 10 (device x = world x / 10, device y = 300 - world
// y / 10), checked pixel by pixel, and saved as a screenshot.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "NStream.h"
#include "dfontmanager.h"
#include "dlayermanager.h"
#include "kovtest.h"
#include "kovwintest.h"
#include "userconfig.h"
#include "wcontext.h"
#include "wpaintbitmap.h"

namespace {

// Draws through the screen context and its GDI device into memory bitmaps and reads the pixels
// back. One test lays out a sheet of lines, shapes, texts and cursor marks and probes chosen
// points; another refuses a zero scale and counts live GDI objects; the last compares the device's
// circles and polylines with the same shapes drawn by GDI itself. The sheet test points shared
// settings at its own locals, so it must put them back before it returns.
const int W = 400, H = 300;
const COLORREF white = RGB(255, 255, 255);
// Four different colours, so that a pixel's colour shows which layer it was drawn on.
const int32_t layerColors[4] = {RGB(0, 0, 0), RGB(0, 0, 255), RGB(0, 160, 0), RGB(128, 0, 128)};

VectorFont::Font shipped;
// The context takes its font through a function pointer, so the font is a file-level object; it
// must be read before any stroke text is drawn.
VectorFont::Font* Shipped() { return &shipped; }

void ReadShippedFont() {
  HANDLE h = CreateFileA(KOV_TEST_DATA "/../../kovrel/font/Kovrel.fnt", GENERIC_READ, FILE_SHARE_READ, nullptr,
                         OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  kovtest::Bytes b(GetFileSize(h, nullptr));
  DWORD got = 0;
  ReadFile(h, b.data(), static_cast<DWORD>(b.size()), &got, nullptr);
  CloseHandle(h);
  NCommon::NMemoryFile f(16, 16);
  kovtest::Fill(f, b);
  shipped.Read(f);
}

// The bitmap that ShowProc copies. It is null except during Shot, and a paint message then draws
// nothing.
HDC shown = nullptr;
LRESULT CALLBACK ShowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
  try {
    if (msg == WM_PAINT) {
      // Called even with nothing to show: BeginPaint validates the window, and without that the
      // system would keep sending WM_PAINT.
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      if (shown) BitBlt(dc, 0, 0, W, H, shown, 0, 0, SRCCOPY);
      EndPaint(hwnd, &ps);
      return 0;
    }
    return DefWindowProcA(hwnd, msg, wp, lp);
  } catch (...) {
    // An exception must not pass out of a window procedure into the system code that called it.
    return 0;
  }
}

void Shot(HDC bitmap, const char* name) {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = ShowProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "KovContextSheet";
  RegisterClassA(&wc);
  // Set before the window exists, so that its first paint already has a source, and cleared after
  // the window is destroyed.
  shown = bitmap;
  HWND hwnd = CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP, 0, 0, W, H, nullptr, nullptr, wc.hInstance, nullptr);
  ASSERT_NE(hwnd, nullptr);
  EXPECT_FALSE(kovtest::SaveScreenshot(hwnd, name).empty());
  DestroyWindow(hwnd);
  shown = nullptr;
}

// The world point of a device pixel's centre row and column.
DPoint World(int x, int y) { return DPoint(x * 10, (H - y) * 10); }

TEST(WContext, FixtureSheet) {
  ReadShippedFont();
  UserConfig profile;
  profile.SetDefaults();
  // Points to a local object, so it has to be cleared before the test returns; the font function
  // below is cleared with it.
  UserConfig::current = &profile;
  DScreenContext::vectorFont = Shipped;
  int32_t saved[4];
  for (int i = 0; i < 4; ++i) {
    // The layer manager is shared by the whole program, so its colours are kept here and restored
    // at the end.
    saved[i] = DLayerManager::man.GetLayer(i)->color;
    DLayerManager::man.GetLayer(i)->color = layerColors[i];
  }

  NClientContext screen(static_cast<HWND>(nullptr));
  NMemoryContext mem(&screen, W, H);
  mem.FillRectangle(0, 0, W, H, white);
  HDC dc = mem.GetHDC();
  // Counted before the context is created and again after it is gone: equal numbers mean that it
  // released every pen, brush and font it made.
  int objects = gdiObjectCount;
  {
    // The point (2000, 1500) is the middle of the view: half of 400 x 300 pixels at 10 units each.
    // World(100, 20) gives (1000, 2800), which lands on device row 300 - 280 = 20.
    WContext ctx(&mem, DPoint(0, 0), 10.0, DPoint(2000, 1500), W, H);
    ctx.SetCopyMode();
    // Lines of known widths and layers, rows 20, 50, 80 and 100.
    ctx.DrawLine(World(20, 20), World(180, 20), DLineProp(0, 0, 0));
    ctx.DrawLine(World(20, 50), World(180, 50), DLineProp(50, 0, 1));
    // Negative layers here take their colour from the profile, not from the layer manager: -12
    // uses entry 1 and -13 entry 2.
    ctx.DrawLine(World(20, 80), World(180, 80), DLineProp(0, 0, -12));
    ctx.DrawLine(World(20, 100), World(180, 100), DLineProp(0, 0, -13));
    ctx.DrawRect(World(220, 20), World(380, 100), DLineProp(0, 1, 2));
    ctx.DrawFillRect(World(220, 160), World(260, 200), DLineProp(0, 0, 1));
    // "WR'" hanging below row 130, 40 pixels high: the bar over its two cells only.
    DTextProp tp;
    tp.position = World(20, 130);
    tp.height = 400;
    tp.layer = 3;
    // Two cells of 30 pixels run from x 20 to 80, so the bar is probed at 21 and 79, while 84 must
    // be white: the apostrophe only asks for the bar and leaves no mark itself.
    ctx.DrawText(tp, "WR'", false);
    tp.position = World(100, 130);
    ctx.DrawText(tp, "Ключ", true);
    DTextProp tt = tp;
    tt.position = World(280, 130);
    tt.font = 1;
    tt.height = 300;
    tt.layer = 0;
    ctx.DrawText(tt, "Ток", false);
    ctx.DrawArc(World(280, 250), World(360, 250), 100, DRoadProp(100, 2));
    // Cursor marks on row 250.
    const int marks[] = {0x8000, 0x400, 0x11, 0x2, 0x40};
    // The marks stand at x 40, 80, 120, 160 and 200. Most probes look 5 pixels from a centre,
    // where the outline is, and one checks that a centre stays white.
    for (int i = 0; i < 5; ++i) ctx.DrawCursor(World(40 + 40 * i, 250), marks[i]);
    ctx.SetCopyMode();
  }
  EXPECT_EQ(gdiObjectCount, objects);

  struct Probe {
    const char* what;
    int x, y;
    COLORREF colour;
  } probes[] = {
      {"thin line", 100, 20, static_cast<COLORREF>(layerColors[0])},
      {"above the thin line", 100, 19, white},
      {"wide line centre", 100, 50, static_cast<COLORREF>(layerColors[1])},
      {"wide line edge", 100, 48, static_cast<COLORREF>(layerColors[1])},
      {"beyond the wide line", 100, 54, white},
      {"pseudo-layer -12: profile colour 1", 100, 80, static_cast<COLORREF>(profile.shell.colors[1])},
      {"pseudo-layer -13: profile colour 2", 100, 100, static_cast<COLORREF>(profile.shell.colors[2])},
      {"rectangle corner", 220, 100, static_cast<COLORREF>(layerColors[2])},
      {"inside the rectangle", 300, 60, white},
      {"filled rectangle", 240, 180, static_cast<COLORREF>(layerColors[1])},
      {"overbar start", 21, 130, static_cast<COLORREF>(layerColors[3])},
      {"overbar end", 79, 130, static_cast<COLORREF>(layerColors[3])},
      {"no apostrophe, no bar beyond WR", 84, 130, white},
      {"conductor", 320, 250, static_cast<COLORREF>(layerColors[2])},
      {"circle mark", 45, 250, static_cast<COLORREF>(profile.shell.colors[5])},
      {"diamond mark", 85, 250, static_cast<COLORREF>(profile.shell.colors[5])},
      {"square mark", 115, 245, static_cast<COLORREF>(profile.shell.colors[5])},
      {"triangle mark", 160, 245, static_cast<COLORREF>(profile.shell.colors[5])},
      {"four dots mark", 200, 245, static_cast<COLORREF>(profile.shell.colors[5])},
      {"inside a mark", 40, 250, white},
  };
  for (const Probe& p : probes) EXPECT_EQ(GetPixel(dc, p.x, p.y), p.colour) << p.what;
  // The stroke and TrueType texts leave ink in their boxes.
  auto ink = [&](int x1, int y1, int x2, int y2, COLORREF c) {
    int n = 0;
    for (int y = y1; y < y2; ++y)
      for (int x = x1; x < x2; ++x) n += GetPixel(dc, x, y) == c;
    // Counts exact matches of one colour; the right and bottom limits are not included. The text
    // boxes start at row 131 to leave out the bar on row 130.
    return n;
  };
  EXPECT_GT(ink(20, 131, 80, 170, layerColors[3]), 40);
  // The empty columns between the two stroke texts show that neither runs into the other.
  EXPECT_EQ(ink(81, 131, 99, 170, layerColors[3]), 0);
  EXPECT_GT(ink(280, 131, 400, 180, layerColors[0]), 20);

  Shot(dc, "wcontext_sheet");
  for (int i = 0; i < 4; ++i) DLayerManager::man.GetLayer(i)->color = saved[i];
  UserConfig::current = nullptr;
  DScreenContext::vectorFont = nullptr;
}

TEST(WContext, ZeroScaleAndObjectsBalance) {
  NClientContext screen(static_cast<HWND>(nullptr));
  NMemoryContext mem(&screen, 10, 10);
  int objects = gdiObjectCount;
  try {
    WContext ctx(&mem, DPoint(0, 0), 0.0, DPoint(0, 0), 10, 10);
    FAIL();
  } catch (const NCommon::NError& e) {
    EXPECT_STREQ(e.text, "WContext::WContext: нулевой масштаб");
  }
  {
    WContext ctx(&mem, DPoint(0, 0), 1.0, DPoint(0, 0), 10, 10);
    ctx.DrawLine(DPoint(0, 0), DPoint(3, 3), DLineProp(0, 0, 0));
    ctx.DrawLine(DPoint(0, 0), DPoint(3, 3), DLineProp(2, 0, 1));
    ctx.DrawFillRect(DPoint(0, 0), DPoint(3, 3), DLineProp(0, 0, 0));
    // Two lines of different width and layer leave just one pen, so a new pen replaces the old one
    // instead of adding to the count.
    EXPECT_EQ(gdiObjectCount, objects + 2);  // one pen, one brush
  }
  EXPECT_EQ(gdiObjectCount, objects);
}

// Circles and thin lines drawn directly (the few pixels of a tiny circle; into
// a paint bitmap's bits) have the pixels the system gives them, also past the edge.
TEST(WContext, DirectPixelsAreTheSystems) {
  const int side = 21;
  struct Shape {
    // A radius of 0 or more, 0 included, means a circle and leaves the polyline empty.
    int radius;  // a circle at c, or (-1) the polyline
    DDevPoint c;
    std::vector<DDevPoint> line;
  };
  // Circles of small radius, one of them cut by the left and bottom edges, then polylines with
  // repeated points, points outside the bitmap and coordinates near the 16-bit limits.
  const Shape shapes[] = {
      {0, {10, 10}, {}},
      {1, {10, 10}, {}},
      {2, {10, 10}, {}},
      {3, {10, 10}, {}},
      {6, {10, 10}, {}},
      {9, {10, 10}, {}},
      {4, {1, 19}, {}},
      {-1, {}, {{2, 3}, {15, 3}, {15, 17}, {3, 17}, {3, 4}}},
      {-1, {}, {{1, 1}, {19, 19}, {5, 5}, {12, -2}, {-4, 14}}},
      {-1, {}, {{18, 2}, {10, 10}, {10, 10}, {2, 18}}},
      {-1, {}, {{-5, 7}, {30, 7}, {30, 9}, {-5, 9}}},
      {-1, {}, {{2, 2}, {10, 7}, {17, 7}, {20, 5}}},
      // Every octant, ties included, and lines from far off the bitmap.
      {-1,
       {},
       {{10, 10},
        {20, 13},
        {10, 10},
        {13, 20},
        {10, 10},
        {7, 20},
        {10, 10},
        {0, 14},
        {10, 10},
        {0, 6},
        {10, 10},
        {6, 0},
        {10, 10},
        {14, 0},
        {10, 10},
        {20, 4}}},
      {-1,
       {},
       {{10, 10},
        {19, 14},
        {10, 10},
        {14, 19},
        {10, 10},
        {5, 19},
        {10, 10},
        {1, 15},
        {10, 10},
        {1, 5},
        {10, 10},
        {5, 1},
        {10, 10},
        {15, 1},
        {10, 10},
        {19, 6}}},
      {-1, {}, {{-32000, -9000}, {32000, 21000}, {-7, 30000}}},
  };
  NClientContext screen(static_cast<HWND>(nullptr));
  // With bits off the device gets no paint bitmap to write into, so the same shapes go through
  // both ways of drawing, at three pen widths.
  for (bool bits : {false, true})
    for (int width : {0, 1, 3})
      for (const Shape& shape : shapes) {
        SCOPED_TRACE("bits " + std::to_string(bits) + " width " + std::to_string(width) + " radius " +
                     std::to_string(shape.radius) + " points " + std::to_string(shape.line.size()));
        WPaintBitmap drawn(&screen, side, side);
        NMemoryContext plain(&screen, side, side);
        for (NContext* m : {static_cast<NContext*>(&drawn), static_cast<NContext*>(&plain)}) {
          // Both bitmaps start white and in copy mode, so a difference can come only from the
          // drawing.
          RECT all = {0, 0, side, side};
          FillRect(m->GetHDC(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
          SetROP2(m->GetHDC(), R2_COPYPEN);
        }
        std::vector<POINT> points;
        for (DDevPoint p : shape.line) points.push_back(POINT{p.x, p.y});
        {
          WGdiDevice device(&drawn, bits ? &drawn : nullptr);
          device.NewPen(DScreenDevice::penSolid, width, RGB(0, 0, 255));
          if (shape.radius >= 0)
            device.Circle(shape.c.x, shape.c.y, shape.radius);
          else
            device.Polyline(shape.line.data(), static_cast<int>(shape.line.size()));
        }
        HPEN pen = CreatePen(PS_SOLID, width, RGB(0, 0, 255));
        HGDIOBJ old = SelectObject(plain.GetHDC(), pen);
        // Arc leaves out the right and bottom sides of its box, hence the + 1: radius 3 at 10
        // gives the box 7 to 14 and pixels 7 to 13. Equal start and end points make it a full
        // circle.
        int x = shape.c.x, y = shape.c.y, r = shape.radius;
        if (r >= 0)
          Arc(plain.GetHDC(), x - r, y - r, x + r + 1, y + r + 1, x + r, y, x + r, y);
        else
          Polyline(plain.GetHDC(), points.data(), static_cast<int>(points.size()));
        // A pen must be taken out of its context before it is deleted.
        SelectObject(plain.GetHDC(), old);
        DeleteObject(pen);
        // GDI may hold calls back in a batch; flushing completes them before the pixels are
        // compared.
        GdiFlush();
        std::string a, b;
        for (int py = 0; py < side; ++py, a += '\n', b += '\n')
          for (int px = 0; px < side; ++px) {
            // Only drawn or not drawn is compared, not the colour. One character per pixel lets a
            // failure print both shapes as pictures.
            a += GetPixel(drawn.GetHDC(), px, py) == white ? '.' : '#';
            b += GetPixel(plain.GetHDC(), px, py) == white ? '.' : '#';
          }
        EXPECT_EQ(a, b);
      }
}

}  // namespace
