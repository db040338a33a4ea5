// The document preview: a fitted document over the profile's background, read
// back from the window's pixels.
#include <gtest/gtest.h>

#include <windows.h>

#include "KovObj.h"
#include "NWindow.h"
#include "kovwintest.h"
#include "userconfig.h"
#include "wviewwindow.h"

namespace {

const COLORREF background = RGB(10, 120, 200);
const COLORREF ink = RGB(0, 0, 0);

// The program and window class are made once for the suite, while each test gets its own profile
// and a 200 by 200 popup without a frame, so pixel positions can be worked out by hand.
class Preview : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    program = new NProgram(GetModuleHandleA(nullptr), SW_SHOW, "");
    cls = new NWindowClass<WViewWindow>("ViewWindowKovrel", nullptr, nullptr, 0, nullptr, 0, program,
                                        currentErrorHandler);
  }
  static void TearDownTestSuite() {
    // Goes before program, which the window class was created with.
    delete cls;
    delete program;
  }
  void SetUp() override {
    profile.SetDefaults();
    profile.shell.colors[UserShellConfig::colorBackground] = background;
    // The global points into this fixture object, so TearDown sets it back to null before the
    // profile goes away.
    UserConfig::current = &profile;
    DLayerManager::man.SetDefaults();
    DLayerManager::man.GetLayer(0)->color = ink;
    view = cls->Create("", nullptr, WS_POPUP | WS_VISIBLE, 0, 0, 20, 20, 200, 200, program);
    ASSERT_TRUE(view);
  }
  void TearDown() override {
    if (view) DestroyWindow(view->GetHWND());
    DLayerManager::man.SetDefaults();
    UserConfig::current = nullptr;
  }
  // Hands the document over in lParam, null for none. UpdateWindow then paints at once, so the
  // pixels can be read right after the call.
  void Show(DBasePic* document) {
    SendMessageA(view->GetHWND(), WM_USER, 0, reinterpret_cast<LPARAM>(document));
    UpdateWindow(view->GetHWND());
  }
  COLORREF Pixel(int x, int y) {
    HDC dc = GetDC(view->GetHWND());
    COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(view->GetHWND(), dc);
    return c;
  }
  int Inked() {
    int n = 0;
    for (int y = 0; y < 200; y += 1)
      for (int x = 0; x < 200; x += 5) n += Pixel(x, y) != background;
    return n;
  }

  static NProgram* program;
  static NWindowClass<WViewWindow>* cls;
  UserConfig profile;
  WViewWindow* view = nullptr;
};

NProgram* Preview::program = nullptr;
NWindowClass<WViewWindow>* Preview::cls = nullptr;

TEST_F(Preview, WideDocumentFitsAtTenUnitsPerPixelCentredVertically) {
  // 2000 units over 200 pixels make 10 units a pixel. The middle of the height, y = 50, falls on
  // row 100, so y = 0 lands on 105 and y = 100 on 95.
  DSheetPic sheet("Лист", "");
  DLineProp line(0, 0, 0);
  sheet.Insert(new DRectPic(DPoint(0, 0), DPoint(2000, 100), line));
  Show(&sheet);
  // World y 0 and 100 lie 5 pixels below and above the middle row.
  EXPECT_EQ(Pixel(100, 105), ink);
  EXPECT_EQ(Pixel(100, 95), ink);
  EXPECT_EQ(Pixel(0, 100), ink);
  EXPECT_EQ(Pixel(100, 100), background);
  EXPECT_EQ(Pixel(100, 94), background);
  EXPECT_EQ(Pixel(100, 106), background);
  EXPECT_FALSE(kovtest::SaveScreenshot(view->GetHWND(), "wviewwindow_wide").empty());

  // Null clears at the next paint.
  Show(nullptr);
  EXPECT_EQ(Pixel(100, 105), background);
  EXPECT_EQ(Inked(), 0);
}

TEST_F(Preview, LoneHorizontalLineShowsTheBackgroundOnly) {
  DSheetPic sheet("Лист", "");
  DLineProp line(0, 0, 0);
  // The document is 3000 wide but has no height, and the preview draws nothing for it.
  sheet.Insert(new DLinePic(DPoint(0, 500), DPoint(3000, 500), line));
  Show(&sheet);
  EXPECT_EQ(Inked(), 0);
}

TEST_F(Preview, FreedDocumentPaintsTheBackground) {
  // On the heap so that it can be deleted while the window still shows it; the forced repaint must
  // then find no document.
  DSheetPic* sheet = new DSheetPic("Лист", "");
  DLineProp line(0, 0, 0);
  sheet->Insert(new DRectPic(DPoint(0, 0), DPoint(2000, 100), line));
  Show(sheet);
  EXPECT_EQ(Pixel(100, 105), ink);
  delete sheet;
  InvalidateRect(view->GetHWND(), nullptr, TRUE);
  UpdateWindow(view->GetHWND());
  EXPECT_EQ(Inked(), 0);
}

}  // namespace
