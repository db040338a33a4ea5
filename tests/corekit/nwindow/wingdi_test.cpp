// GDI wrappers and device contexts: selection bookkeeping, pixels painted into a
// memory context, and the object count balancing afterwards.
#include <gtest/gtest.h>
#include <windows.h>

#include "NGdi.h"
#include "kovtest.h"
#include "kovwintest.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255), kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kGreen = RGB(0, 128, 0);

// Keeps two counts from before each test: the wrappers' own gdiObjectCount and the number of GDI
// objects the system reports for the process.
class Gdi : public ::testing::Test {
 protected:
  void SetUp() override {
    screen = GetDC(nullptr);
    startCount = gdiObjectCount;
    startProcessObjects = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  }
  void TearDown() override {
    // By now the test body's wrappers have been destroyed, so a difference means that an object
    // was leaked or counted down twice.
    EXPECT_EQ(gdiObjectCount, startCount);
    ReleaseDC(nullptr, screen);
  }
  HDC screen = nullptr;
  int startCount = 0;
  DWORD startProcessObjects = 0;
};

TEST_F(Gdi, SelectingTheSamePenTwiceKeepsTheFirstInitialObject) {
  NContext screenContext(screen);
  NMemoryContext mem(&screenContext, 8, 8);
  // Read before any pen is selected, so this is the pen the context started with and the one every
  // restore must bring back.
  HGDIOBJ original = GetCurrentObject(mem.GetHDC(), OBJ_PEN);
  NPen a(PS_SOLID, 1, kRed);
  mem.SelectPen(a);
  // The second selection finds the pen already in place. Were it recorded as the initial object,
  // the restore below would put the pen back in place of the original and it could not be freed.
  mem.SelectPen(a);
  EXPECT_EQ(mem.GetInitial(NGdiBase::kindPen), original);
  EXPECT_EQ(GetCurrentObject(mem.GetHDC(), OBJ_PEN), a.GetHandle());
  EXPECT_EQ(a.GetContext(), &mem);
  mem.RestoreObject(a);
  EXPECT_EQ(GetCurrentObject(mem.GetHDC(), OBJ_PEN), original);
  EXPECT_EQ(a.GetContext(), nullptr);
  EXPECT_EQ(mem.GetSelected(NGdiBase::kindPen), nullptr);
  // The first restore cleared the pen's context, so a second one no longer matches this context
  // and throws.
  EXPECT_NERROR(mem.RestoreObject(a), 0, "NContext.RestoreObject: объект не из этого контекста");
}

TEST_F(Gdi, DestroyingTheSecondPenPutsTheInitialOneBack) {
  NContext screenContext(screen);
  NMemoryContext mem(&screenContext, 8, 8);
  HGDIOBJ original = GetCurrentObject(mem.GetHDC(), OBJ_PEN);
  NPen a(PS_SOLID, 1, kRed);
  {
    // Selecting b pushes a out, and b is then destroyed while still selected. The context must
    // return to the original pen, not to a, because only the initial object is remembered.
    NPen b(PS_SOLID, 1, kBlue);
    mem.SelectPen(a);
    mem.SelectPen(b);
    EXPECT_EQ(a.GetContext(), nullptr);
    EXPECT_EQ(mem.GetInitial(NGdiBase::kindPen), original);
  }
  EXPECT_EQ(GetCurrentObject(mem.GetHDC(), OBJ_PEN), original);
  EXPECT_EQ(mem.GetSelected(NGdiBase::kindPen), nullptr);
}

TEST_F(Gdi, APenMovesOutOfOneContextBeforeEnteringAnother) {
  NContext screenContext(screen);
  NMemoryContext x(&screenContext, 8, 8), y(&screenContext, 8, 8);
  HGDIOBJ xOriginal = GetCurrentObject(x.GetHDC(), OBJ_PEN);
  NPen p(PS_SOLID, 1, kRed);
  x.SelectPen(p);
  // The pen knows the context it is in, so selecting it into y first gives x its original pen
  // back. Afterwards both sides agree: x has no selected pen and y is the pen's context.
  y.SelectPen(p);
  EXPECT_EQ(GetCurrentObject(x.GetHDC(), OBJ_PEN), xOriginal);
  EXPECT_EQ(x.GetSelected(NGdiBase::kindPen), nullptr);
  EXPECT_EQ(y.GetSelected(NGdiBase::kindPen), &p);
  EXPECT_EQ(p.GetContext(), &y);
  // A bitmap too: it can live in only one context at a time.
  NBitMap bmp(&screenContext, 4, 4);
  x.SelectBitmap(bmp);
  y.SelectBitmap(bmp);
  EXPECT_EQ(GetCurrentObject(y.GetHDC(), OBJ_BITMAP), bmp.GetHandle());
  EXPECT_EQ(GetCurrentObject(x.GetHDC(), OBJ_BITMAP), x.GetInitial(NGdiBase::kindBitmap));
}

TEST_F(Gdi, FillRectangleLeavesASelectedPenUnselected) {
  NContext screenContext(screen);
  NMemoryContext mem(&screenContext, 8, 8);
  HGDIOBJ original = GetCurrentObject(mem.GetHDC(), OBJ_PEN);
  NPen p(PS_SOLID, 1, kRed);
  mem.SelectPen(p);
  // The fill puts the context's initial pen back, so a caller who wants to go on drawing with p
  // has to select it again.
  mem.FillRectangle(0, 0, 8, 8, kBlue);
  EXPECT_EQ(p.GetContext(), nullptr);
  EXPECT_EQ(mem.GetSelected(NGdiBase::kindPen), nullptr);
  EXPECT_EQ(GetCurrentObject(mem.GetHDC(), OBJ_PEN), original);
  EXPECT_EQ(GetPixel(mem.GetHDC(), 4, 4), kBlue);
}

TEST_F(Gdi, PaintThroughTheWrappersGivesTheExpectedPixels) {
  {
    // The inner scope destroys the contexts and pens before the two counts are compared below.
    NContext screenContext(screen);
    NMemoryContext mem(&screenContext, 100, 100);
    HDC dc = mem.GetHDC();
    mem.FillRectangle(0, 0, 100, 100, kWhite);
    // A line.
    NPen red(PS_SOLID, 1, kRed);
    // Selected after the fill, since FillRectangle would have taken the pen out again.
    mem.SelectPen(red);
    MoveToEx(dc, 10, 5, nullptr);
    LineTo(dc, 90, 5);
    EXPECT_EQ(GetPixel(dc, 10, 5), kRed);
    EXPECT_EQ(GetPixel(dc, 50, 5), kRed);
    EXPECT_EQ(GetPixel(dc, 89, 5), kRed);
    EXPECT_EQ(GetPixel(dc, 90, 5), kWhite);  // the end point is not drawn
    EXPECT_EQ(GetPixel(dc, 50, 6), kWhite);
    // A filled rectangle.
    mem.FillRectangle(20, 20, 40, 30, kBlue);
    EXPECT_EQ(GetPixel(dc, 20, 20), kBlue);
    EXPECT_EQ(GetPixel(dc, 39, 29), kBlue);
    EXPECT_EQ(GetPixel(dc, 40, 25), kWhite);
    EXPECT_EQ(GetPixel(dc, 30, 30), kWhite);
    // An arc: the upper half (0 to 180 degrees, y up) of a circle of radius 20 about (50, 70).
    NPen green(PS_SOLID, 1, kGreen);
    mem.SelectPen(green);
    // Angles are given in thousandths of a degree, so 180000 is a half circle.
    mem.DrawArc(50, 70, 20, 0, 180000);
    // Accepts a green pixel anywhere in the 3 x 3 square around the point, as rounding may shift
    // the arc by a pixel.
    auto greenNear = [&](int x, int y) {
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (GetPixel(dc, x + dx, y + dy) == kGreen) return true;
      return false;
    };
    EXPECT_TRUE(greenNear(50, 50));   // top of the circle
    // At 135 degrees the offset is 20 * 0.707 = 14 pixels each way: x = 50 - 14 = 36, y = 70 - 14
    // = 56. The point at y = 84 is its mirror image in the lower half.
    EXPECT_TRUE(greenNear(36, 56));   // upper left (135 degrees)
    EXPECT_FALSE(greenNear(50, 90));  // bottom: not part of the arc
    EXPECT_FALSE(greenNear(36, 84));
    // Shows that the counter does move while wrappers are alive; without this the equality after
    // the scope would prove little.
    EXPECT_GT(gdiObjectCount, startCount);
  }
  EXPECT_EQ(gdiObjectCount, startCount);
  EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), startProcessObjects);
}

TEST_F(Gdi, MemoryContextGrowsItsBitmapOnlyWhenTooSmall) {
  NContext screenContext(screen);
  NMemoryContext mem(&screenContext, 10, 10);
  HGDIOBJ first = mem.GetOwnBitmap().GetHandle();
  // 5 x 10 fits into 10 x 10 and the bitmap is kept. A width of 20 does not fit, so a larger
  // bitmap is made, and it must be selected into the context as well.
  mem.EnsureSize(&screenContext, 5, 10);
  EXPECT_EQ(mem.GetOwnBitmap().GetHandle(), first);
  mem.EnsureSize(&screenContext, 20, 10);
  EXPECT_EQ(mem.Width(), 20);
  EXPECT_EQ(GetCurrentObject(mem.GetHDC(), OBJ_BITMAP), mem.GetOwnBitmap().GetHandle());
  BITMAP info;
  GetObjectA(mem.GetOwnBitmap().GetHandle(), sizeof info, &info);
  EXPECT_EQ(info.bmWidth, 20);
  mem.FillRectangle(0, 0, 20, 10, kRed);
  // The last pixel of the enlarged area, which lies outside the first 10 x 10 bitmap.
  EXPECT_EQ(GetPixel(mem.GetHDC(), 19, 9), kRed);

  // DrawBitmap copies through a temporary context.
  NMemoryContext target(&screenContext, 20, 10);
  target.FillRectangle(0, 0, 20, 10, kWhite);
  // GDI allows a bitmap in only one memory context at a time, so it must leave mem before
  // DrawBitmap can select it into its temporary one.
  mem.RestoreObject(mem.GetOwnBitmap());
  target.DrawBitmap(mem.GetOwnBitmap(), 2, 2, 4, 4, 0, 0, SRCCOPY);
  // The copy covers x and y from 2 to 5, so (3, 3) is red and (10, 3) keeps the white fill.
  EXPECT_EQ(GetPixel(target.GetHDC(), 3, 3), kRed);
  EXPECT_EQ(GetPixel(target.GetHDC(), 10, 3), kWhite);
}

TEST_F(Gdi, CreationErrorsAndContextErrors) {
  NBitMap b;
  EXPECT_NERROR(b.CreateBitmap(0, 4, 1, 1, nullptr), 0, "NBitMap.CreateBitmap: неверные аргументы");
  EXPECT_NERROR(b.CreateCompatibleBitmap(nullptr, 4, 4), 0,
                "NBitMap.CreateCompatibleBitmap: не указан контекст для создания");
  EXPECT_NERROR(b.LoadBitmap(1, nullptr), 0, "NBitMap.LoadBitmap: не указан модуль для загрузки");
  EXPECT_NERROR(b.LoadBitmap2("X", nullptr), 0, "NBitMap.LoadBitmap2: не указан модуль для загрузки");
  NBrush brush;
  EXPECT_NERROR(brush.CreatePatternBrush(nullptr), 0, "NBrush.CreatePatternBrush: нулевой аргумент");
  NContext none;
  EXPECT_NERROR(none.GetHDC(), 0, "NContext.NContext: dc не определен");
  NContext c(screen);
  EXPECT_NERROR(c.Attach(screen), 0, "NContext.Attach: dc уже определен");

  // Replacing a handle deletes the old one; a stock object counts like any other.
  NPen p(PS_SOLID, 1, kRed);
  int held = gdiObjectCount;
  // One handle is deleted and one created, so the count stays level.
  p.CreatePen(PS_DASH, 1, kBlue);
  EXPECT_EQ(gdiObjectCount, held);
  p.AttachStock(BLACK_PEN);
  EXPECT_EQ(p.GetHandle(), GetStockObject(BLACK_PEN));
  // The last argument is in tenths of a degree, so 900 turns the text by 90 degrees.
  NFont f("Arial", 16, FW_BOLD, true, 900);
  LOGFONTA lf;
  ASSERT_TRUE(GetObjectA(f.GetHandle(), sizeof lf, &lf));
  EXPECT_EQ(lf.lfHeight, 16);
  EXPECT_EQ(lf.lfEscapement, 900);
  EXPECT_EQ(lf.lfItalic, 1);
  NMemoryContext mem(&c, 4, 4);
  // Text is measured with the selected font. Only relative widths are compared, because exact ones
  // depend on the fonts installed.
  mem.SelectFont(f);
  EXPECT_GT(mem.GetTextExtent("Проба").cx, mem.GetTextExtent("Пр").cx);
  EXPECT_EQ(mem.GetTextSize("Проба", 2).cx, mem.GetTextExtent("Пр").cx);
}

TEST(Rects, IntersectionNeedsACommonArea) {
  RECT a, b, c;
  MakeRect(a, 0, 0, 10, 10);
  MakeRect(b, 5, 5, 15, 15);
  MakeRect(c, 10, 0, 20, 10);
  // The common area is the square from 5 to 10 in both directions.
  EXPECT_TRUE(RectsIntersect(a, b));
  EXPECT_FALSE(RectsIntersect(a, c));  // touching edges only
  RECT d;
  CopyRectValues(d, b);
  EXPECT_EQ(d.right, 15);
  // 45000 is 45 degrees in thousandths: 1000 * 0.7071 = 707.1, which gives 707 for both
  // coordinates.
  POINT p = RotatePoint(POINT{1000, 0}, 0, 0, 45000.0);
  EXPECT_EQ(p.x, 707);
  EXPECT_EQ(p.y, 707);
}

}  // namespace
