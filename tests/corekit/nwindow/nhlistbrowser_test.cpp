// NHListBrowser under Wine: a resting mouse selects after the hover timer, a
// click opens, scrolling by index, the multi-column layout, and the picture of
// the dark-blue selection bar.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "NGif.h"
#include "NHListBrowser.h"
#include "kovtest.h"
#include "kovwintest.h"

namespace {

// Fake list model: the overrides feed the control from plain fields, and the three callbacks
// append to vectors, so a test can check both which items were reported and in what order.
class TestList : public NHListBrowser {
 public:
  explicit TestList(HWND h) : NHListBrowser(h) {}

  int GetItemHeight() override { return height; }
  int GetColumnWidth() override { return columnWidth; }
  int GetCount() override { return static_cast<int>(texts.size()); }
  const char* GetItemText(int index) override { return texts.at(index).c_str(); }
  void GetItemBitmap(int index, NBitMap& bitmap) override {
    // With no picture loaded the bitmap is left exactly as the caller passed it, so most tests
    // here draw text only.
    if (picture.empty()) return;
    // The GIF is decoded again on every call. The reader needs a device context to build a screen
    // bitmap, so the desktop's is borrowed and given back.
    NCommon::NMemoryFile f(16, 16);
    kovtest::Fill(f, picture);
    HDC screen = GetDC(nullptr);
    NContext dc(screen);
    GIFReader reader;
    reader.Read(bitmap, f, dc);
    ReleaseDC(nullptr, screen);
  }
  void OnClick(int index) override { clicks.push_back(index); }
  void OnSelect(int index) override { selects.push_back(index); }
  void OnDeselect(int index) override { deselects.push_back(index); }

  std::vector<std::string> texts;
  kovtest::Bytes picture;
  int height = 25, columnWidth = 1;
  std::vector<int> clicks, selects, deselects;
};

kovtest::Bytes LoadGif(const char* name) {
  std::ifstream in(std::string(KOV_TEST_DATA) + "/gif/" + name, std::ios::binary);
  return kovtest::Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class ListTest : public ::testing::Test {
 protected:
  // Runs once for the suite, because the window class is registered once and shared by all tests;
  // each test then creates its own window from it.
  static void SetUpTestSuite() {
    program = new NProgram(GetModuleHandleA(nullptr), SW_SHOW, "");
    SetCurrentProgram(program);
    listClass =
        new NWindowClass<TestList>(nullptr, LoadCursor(nullptr, IDC_ARROW), nullptr, 0,
                                   static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)), 0, program, currentErrorHandler);
  }

  // A list whose client area is width x height besides its scroll bar.
  void Make(int count, int width, int height, bool multi = false) {
    DWORD style = WS_POPUP | WS_VISIBLE | (multi ? WS_HSCROLL : WS_VSCROLL);
    // The scroll bar takes its space out of the window, so its thickness is added here. WS_POPUP
    // has no border, which leaves a client area of exactly width x height.
    int w = width + (multi ? 0 : GetSystemMetrics(SM_CXVSCROLL));
    int h = height + (multi ? GetSystemMetrics(SM_CYHSCROLL) : 0);
    list = listClass->Create("list", nullptr, style, 0, 0, 30, 30, w, h, program);
    ASSERT_TRUE(list);
    hwnd = list->GetHWND();
    // The flag has to be set before the Paint below, since painting is what measures rows and
    // columns.
    if (multi) list->flags |= NHListBrowser::multiColumn;
    for (int i = 0; i < count; ++i) list->texts.push_back("Элемент " + std::to_string(i));
    Paint();
  }
  void TearDown() override {
    if (hwnd) DestroyWindow(hwnd);
  }
  void Paint() {
    // UpdateWindow sends WM_PAINT only when some area is invalid, and it returns after the
    // painting is done. The fields that painting fills can therefore be read right after this
    // method.
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
  }
  // Sent straight to the window procedure without moving the real cursor, so hovered is up to date
  // on return while the timer has not yet been served.
  void MoveTo(int x, int y) { SendMessageA(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(x, y)); }
  // Pumps until the hover timer has selected something, at most two seconds.
  void Rest() {
    // The loop ends early once selects has an entry, so it waits only for the first selection; 40
    // rounds of 50 ms make the two seconds.
    for (int i = 0; i < 40 && list->selects.empty(); ++i) kovtest::PumpMessages(50);
    kovtest::PumpMessages(50);
  }

  static NProgram* program;
  static NWindowClass<TestList>* listClass;
  TestList* list = nullptr;
  HWND hwnd = nullptr;
};
NProgram* ListTest::program;
NWindowClass<TestList>* ListTest::listClass;

}  // namespace

TEST_F(ListTest, RestingMouseSelectsAndAClickOpens) {
  Make(6, 200, 100);
  // y = 55 with rows 25 high falls into row 2 (50 to 74).
  MoveTo(40, 2 * 25 + 5);
  EXPECT_EQ(list->hovered, 2);
  EXPECT_EQ(list->selected, -1) << "the selection waits for the hover timer";
  Rest();
  EXPECT_EQ(list->selected, 2);
  EXPECT_EQ(list->selects, std::vector<int>({2}));
  // OnDeselect is called even when nothing was selected before, with -1 as the index.
  EXPECT_EQ(list->deselects, std::vector<int>({-1}));

  // Resting again on the selected item selects nothing anew.
  MoveTo(41, 2 * 25 + 6);
  // Rest would not do here: selects already has an entry, so it would pump for 50 ms only and
  // could miss a late second selection.
  kovtest::PumpMessages(600);
  EXPECT_EQ(list->selects.size(), 1u);

  // A click opens without selecting; a click below the last item does nothing.
  SendMessageA(hwnd, WM_LBUTTONDOWN, 0, MAKELPARAM(40, 3 * 25 + 1));
  // y = 151 is row 6, one past the last index 5. It also lies below the 100-pixel client area,
  // which a sent message does not mind.
  SendMessageA(hwnd, WM_LBUTTONDOWN, 0, MAKELPARAM(40, 6 * 25 + 1));
  EXPECT_EQ(list->clicks, std::vector<int>({3}));
  EXPECT_EQ(list->selected, 2);
}

TEST_F(ListTest, EmptyListPaintsOnlyTheBackground) {
  Make(0, 120, 60);
  // Make has already painted with the old colour, so the new background needs another Paint before
  // the pixels are read.
  list->background = RGB(250, 240, 200);
  Paint();
  MoveTo(10, 10);
  SendMessageA(hwnd, WM_LBUTTONDOWN, 0, MAKELPARAM(10, 10));
  // The timer message is sent by hand, so the hover handler runs at once over an empty list
  // instead of after a wait.
  SendMessageA(hwnd, WM_TIMER, NHListBrowser::hoverTimer, 0);
  EXPECT_TRUE(list->clicks.empty());
  EXPECT_TRUE(list->selects.empty());
  HDC dc = GetDC(hwnd);
  EXPECT_EQ(GetPixel(dc, 5, 5), RGB(250, 240, 200));
  EXPECT_EQ(GetPixel(dc, 100, 50), RGB(250, 240, 200));
  ReleaseDC(hwnd, dc);
}

TEST_F(ListTest, ScrollingMovesTheFirstShownIndex) {
  Make(10, 150, 100);
  // 100 / 25 is four whole rows, but rows is 5: one further row is counted beyond the whole ones.
  EXPECT_EQ(list->rows, 5);
  // The steps build on each other, each starting from the first that the previous one left. A page
  // is rows - 1 = 4 items (1 to 5, then 4 to 0), the top stops at 0, the bottom command goes to
  // the last index 9, and a thumb position of 30 is held to the item count, 10.
  struct Step {
    int code, pos, first;
  } steps[] = {
      {SB_LINEDOWN, 0, 1},        {SB_PAGEDOWN, 0, 5}, {SB_LINEUP, 0, 4},       {SB_PAGEUP, 0, 0},
      {SB_LINEUP, 0, 0},          {SB_BOTTOM, 0, 9},   {SB_THUMBTRACK, 10, 10}, {SB_ENDSCROLL, 0, 10},
      {SB_THUMBPOSITION, 30, 10}, {SB_TOP, 0, 0},
  };
  for (const Step& s : steps) {
    SendMessageA(hwnd, WM_VSCROLL, MAKEWPARAM(s.code, s.pos), 0);
    EXPECT_EQ(list->first, s.first) << "code " << s.code;
  }
  // The item under the mouse counts from the first shown one.
  SendMessageA(hwnd, WM_VSCROLL, SB_BOTTOM, 0);
  // Row 0 now shows item 9. The click at y = 30 hits row 1, which would be item 10 and does not
  // exist, so no callback comes.
  EXPECT_EQ(list->ItemFromPoint(5, 5), 9);
  SendMessageA(hwnd, WM_LBUTTONDOWN, 0, MAKELPARAM(5, 30));
  EXPECT_TRUE(list->clicks.empty());
}

TEST_F(ListTest, MultiColumnLayoutContinuesInTheNextColumn) {
  Make(12, 300, 95, true);
  list->height = 20;
  list->columnWidth = 100;
  list->rows = 0;  // the next paint measures again
  Paint();
  EXPECT_EQ(list->rows, 5);
  EXPECT_EQ(list->columns, 3);
  // The index is first + column * rows + row: x = 100 is column 1, giving 5; (99, 90) is column 0,
  // row 4; (205, 25) is column 2, row 1, giving 11.
  EXPECT_EQ(list->ItemFromPoint(100, 0), 5);
  EXPECT_EQ(list->ItemFromPoint(99, 90), 4);
  EXPECT_EQ(list->ItemFromPoint(205, 25), 11);
  // In the horizontal layout one line step moves by a whole column, that is by rows = 5 items.
  SendMessageA(hwnd, WM_HSCROLL, SB_LINEDOWN, 0);
  EXPECT_EQ(list->first, 5);
  SendMessageA(hwnd, WM_HSCROLL, SB_PAGEUP, 0);
  EXPECT_EQ(list->first, 0);
  EXPECT_FALSE(kovtest::SaveScreenshot(hwnd, "listbrowser_columns").empty());
}

TEST_F(ListTest, SelectionBarAndHoverTextOnScreen) {
  Make(4, 220, 110);
  list->picture = LoadGif("sixteen.gif");
  MoveTo(60, 1 * 25 + 5);
  Rest();
  ASSERT_EQ(list->selected, 1);
  // The mouse moves on without resting, and no messages are pumped before the pixels are read, so
  // row 1 stays selected while row 2 is only hovered.
  MoveTo(60, 2 * 25 + 5);
  EXPECT_EQ(list->hovered, 2);
  Paint();
  HDC dc = GetDC(hwnd);
  // The bar runs from h + 2 to the width - 4, between y + 3 and y + h - 2.
  EXPECT_EQ(GetPixel(dc, 200, 25 + 4), RGB(0, 0, 192));
  // For row 1, y = 25 and h = 25: x = 27 is the first column of the bar and y = 47 its last line.
  // The checks at x = 26 and x = 216 sit just outside.
  EXPECT_EQ(GetPixel(dc, 27, 25 + 22), RGB(0, 0, 192));
  EXPECT_EQ(GetPixel(dc, 26, 25 + 22), RGB(255, 255, 255));
  EXPECT_EQ(GetPixel(dc, 216, 25 + 10), RGB(255, 255, 255));
  // The item's picture (7 x 11 from the GIF) at the row's left.
  EXPECT_NE(GetPixel(dc, 3, 25 + 5), RGB(255, 255, 255));
  // Blue pixels of the hovered text.
  bool blue = false;
  // Row 2 covers y 50 to 74, and the scan starts right of the picture. One pure blue pixel is
  // enough, so the test does not depend on the shapes of the letters.
  for (int y = 50; y < 75 && !blue; ++y)
    for (int x = 27; x < 150 && !blue; ++x) blue = GetPixel(dc, x, y) == RGB(0, 0, 255);
  EXPECT_TRUE(blue);
  ReleaseDC(hwnd, dc);
  EXPECT_FALSE(kovtest::SaveScreenshot(hwnd, "listbrowser").empty());
}
