// The print mode under Wine on a graphic window of its own, printing onto the
// recording target: pages, overlap, the job's name, hidden layers, the
// selection, Cancel in the progress dialog and a picked window.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "../../views/win/graphwindowtest.h"
#include "KovObj.h"
#include "NMemory.h"
#include "NPrinter.h"
#include "mselect.h"
#include "mwselectprint.h"
#include "testprinttarget.h"
#include "wdprint.h"
#include "wprintjob.h"

namespace {

// Runs the print mode against a scripted dialog and judges it by what the recording target logged,
// counted and drew. A test draws first and sets PrintSettings::current if it needs to, then starts
// the mode; its script ends the dialog by OK, Cancel or the pick button, and the target is read
// once the dialog's driver is gone. PrintSettings::current and the layers of DLayerManager::man
// outlive a test, so the fixture resets the settings before each one and the layer states after
// it. Two board tests build the mode on the stack and call Activate, where the sheet tests go
// through Print and SetMode.
const char* const dialogCaption = "Печать на принтер";

// CreateDirectoryA makes one level at a time, so the parent comes first. A folder that is already
// there only makes the call fail, which is ignored.
std::string PagesDir(const char* name) {
  std::string dir = std::string(KOV_PAGES_DIR) + "/" + name;
  CreateDirectoryA(KOV_PAGES_DIR, nullptr);
  CreateDirectoryA(dir.c_str(), nullptr);
  // Pages left by an earlier run would otherwise pass for this run's. Numbers 1 to 9 are enough:
  // the longest job saved here has three pages.
  for (int i = 1; i < 10; ++i) DeleteFileA((dir + "/page-" + std::to_string(i) + ".bmp").c_str());
  return dir;
}

// As a click would, without the mouse (which another window may hold).
void Click(HWND dialog, int id) {
  HWND item = GetDlgItem(dialog, id);
  // A button that is not a radio button skips the group handling below and gets only the
  // WM_COMMAND.
  auto radio = [](HWND w) { return (SendMessageA(w, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0; };
  if (radio(item)) {
    // GetNextDlgGroupItem wraps round at the group's end, so the walk stops when it is back at
    // item.
    for (HWND other = GetNextDlgGroupItem(dialog, item, FALSE); other && other != item;
         other = GetNextDlgGroupItem(dialog, other, FALSE))
      if (radio(other)) SendMessageA(other, BM_SETCHECK, BST_UNCHECKED, 0);
    SendMessageA(item, BM_SETCHECK, BST_CHECKED, 0);
  }
  // BM_SETCHECK does not notify the dialog, so the message a click would cause is built by hand:
  // id and BN_CLICKED in wParam, the control's handle in lParam.
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(item));
}
std::string Text(HWND dialog, int id) { return kovtest::WindowText(GetDlgItem(dialog, id)); }

class PrintMode : public GraphWindowTest {
 protected:
  PrintMode() : GraphWindowTest(0, 400, 300) {}
  void SetUp() override {
    GraphWindowTest::SetUp();
    // A fatal failure in the base SetUp only returns from that function. Without this check the
    // lines below would go on with a project or window that may not exist.
    if (HasFatalFailure()) return;
    sheet = new DSheetPic("Лист", "");
    project->Insert(sheet);
    SendMessageA(hwnd, WM_COMMAND, CM_SETOBJECT, reinterpret_cast<LPARAM>(sheet));
    kovtest::PumpMessages(20);
    NLockMemory<DEVMODEA> mode(printer);
    // dmDeviceName is an array of 32 bytes, terminating null included; a longer name would run
    // into the fields behind it.
    std::strcpy(reinterpret_cast<char*>(mode->dmDeviceName), "Тестовый принтер");
    mode->dmOrientation = DMORIENT_PORTRAIT;
    mode->dmCopies = 1;
    // Printing changes these settings too: TheSelectionPrintsAlone finds what altered without
    // having set it. A test must not inherit that from the one before.
    PrintSettings::current = PrintSettings();
  }
  void TearDown() override {
    // HiddenLayersPrint leaves layer 1 hidden, which would carry over into later tests.
    for (int i = 0; i < DLayerManager::man.Count(); ++i) DLayerManager::man.GetLayer(i)->state = DLayer::shown;
    GraphWindowTest::TearDown();
  }
  // Coordinates are in units of 1/100 mm on the sheet, so 12000 is 120 mm.
  void Line(int x1, int y1, int x2, int y2, int layer = 0) {
    DLineProp prop(0, 0, layer);
    sheet->Insert(new DLinePic(DPoint(x1, y1), DPoint(x2, y2), prop));
  }
  // Starts the mode (factor 100: millimetres) and runs the script on dialog 43.
  void Print(TestPrintTarget& target, std::function<void(HWND)> script) {
    // Stays false if no dialog came. Expectations inside a script would then never run, and the
    // test could pass for nothing.
    bool shown = false;
    {
      kovtest::DialogDriver driver(dialogCaption, [&](HWND dialog) {
        shown = true;
        script(dialog);
      });
      // The mode is made with new because it can outlive this call: after a click on the pick
      // button it is still the window's active mode.
      window->SetMode(new WinSelectPrintMode(window, sheet, 100, window, &printer, &target));
    }
    EXPECT_TRUE(shown);
  }
  // Posted, so that the script returns before the dialog acts on OK; a sent message would be
  // handled inside the script.
  static void Ok(HWND dialog) { PostMessageA(dialog, WM_COMMAND, IDOK, 0); }

  NPrinter printer;
  DSheetPic* sheet = nullptr;
};

TEST_F(PrintMode, AFittingAreaIsOnePageAndTheJobIsNamed) {
  Line(0, 0, 12000, 18000);
  Line(0, 18000, 12000, 0);
  TestPrintTarget target(PagesDir("fit"));
  Print(target, Ok);
  EXPECT_EQ(target.pages, 1);
  EXPECT_FALSE(target.landscape);
  ASSERT_FALSE(target.log.empty());
  EXPECT_EQ(target.log[0], "PageSize");
  EXPECT_NE(std::find(target.log.begin(), target.log.end(), "StartDoc Документ KOVREL3"), target.log.end());
  EXPECT_EQ(target.log.back(), "Close");
  // A finished job ends with EndDoc and then Close; a cancelled one has AbortDoc in this place.
  EXPECT_EQ(target.log[target.log.size() - 2], "EndDoc");
  // A driver heeds dmOrientation and dmCopies only if their bits are set in dmFields. The mask
  // leaves other bits free.
  EXPECT_EQ(target.fields & (DM_ORIENTATION | DM_COPIES), static_cast<DWORD>(DM_ORIENTATION | DM_COPIES));
  // The diagonals cross the page: ink in its middle, a narrow margin at its side.
  RECT box = target.InkBox(0);
  EXPECT_GT(box.left, 0);
  EXPECT_LT(box.left, 10);
  EXPECT_GT(box.bottom, target.Height() - 40);  // bound by its height
  EXPECT_EQ(window->GetActiveMode(), window->GetSelectMode());
  EXPECT_TRUE(IsWindowEnabled(hwnd));
  EXPECT_EQ(WPrintJob::progress, nullptr);
}

// The area is 420 mm wide and a page 210 mm, or 2480 pixels, so at 1:1 there are 4960 columns.
// Pages start 2460 apart because 20 columns repeat: 0, 2460 and 4920, with 40 columns left for the
// third. Without the overlap two pages would do.
TEST_F(PrintMode, TwiceThePageWidthIsThreePagesThatOverlap) {
  Line(0, 0, 42000, 0);
  Line(0, 10000, 42000, 10000);
  for (int x = 0; x <= 42000; x += 1000) Line(x, 0, x, 10000);
  PrintSettings::current.method = PrintSettings::exact;
  PrintSettings::current.scale = 1;
  TestPrintTarget target(PagesDir("wide"));
  Print(target, [](HWND dialog) {
    Click(dialog, WDPrint::orientId);  // portrait, over the landscape it suggests
    Ok(dialog);
  });
  ASSERT_EQ(target.pages, 3);
  std::vector<std::string> blits;
  for (const std::string& l : target.log)
    if (l.compare(0, 4, "Blit") == 0) blits.push_back(l);
  ASSERT_EQ(blits.size(), 3u);
  // Only the source's left, top and width are compared; the prefix stops before the height.
  EXPECT_EQ(blits[0].substr(0, 13), "Blit 0,0 2480");
  EXPECT_EQ(blits[1].substr(0, 16), "Blit 2460,0 2480");
  EXPECT_EQ(blits[2].substr(0, 14), "Blit 4920,0 40");
  // The last 20 columns of a page are the first 20 of the next.
  int differ = 0, inked = 0;
  for (int y = 0; y < TestPrintTarget::height; ++y)
    for (int x = 0; x < 20; ++x) {
      bool a = target.Ink(0, 2460 + x, y), b = target.Ink(1, x, y);
      differ += a != b;
      inked += a;
    }
  EXPECT_EQ(differ, 0);
  // Two blank strips would be equal as well. The long horizontal lines run through the overlap, so
  // it must hold ink.
  EXPECT_GT(inked, 0);
}

// The board that scripts/print-e2e.sh prints on a real printer: its page here,
// for the script to set beside the PDF.
TEST_F(PrintMode, TheEndToEndBoardOnTheTarget) {
  DPlatePic* board = new DPlatePic("Плата", "");
  project->Insert(board);
  DLineProp prop(0, 0, 0);
  // A board has 1000 units to the millimetre, hence the factor 1000 below: this is 60 by 90 mm.
  board->Insert(new DRectPic(DPoint(0, 0), DPoint(60000, 90000), prop));
  board->Insert(new DLinePic(DPoint(0, 0), DPoint(60000, 90000), prop));
  board->Insert(new DLinePic(DPoint(0, 90000), DPoint(60000, 0), prop));
  TestPrintTarget target(PagesDir("board"));
  {
    kovtest::DialogDriver driver(dialogCaption, Ok);
    WinSelectPrintMode mode(window, board, 1000, window, &printer, &target);
    mode.Activate();
  }
  EXPECT_EQ(target.pages, 1);
  EXPECT_FALSE(target.landscape);
}

TEST_F(PrintMode, HiddenLayersPrint) {
  DLayerManager::man.GetLayer(1)->state = DLayer::hidden;
  Line(0, 0, 10000, 10000, 1);
  TestPrintTarget target;
  Print(target, Ok);
  ASSERT_EQ(target.pages, 1);
  RECT box = target.InkBox(0);
  EXPECT_LT(box.left, box.right);
}

TEST_F(PrintMode, TheSelectionPrintsAlone) {
  DLineProp prop(0, 0, 0);
  DRectPic* rect = new DRectPic(DPoint(0, 0), DPoint(10000, 5000), prop);
  sheet->Insert(rect);
  Line(5000, -5000, 5000, 10000);  // crosses the rectangle, not selected
  auto* select = dynamic_cast<DSelectMode*>(window->GetSelectMode());
  ASSERT_TRUE(select);
  // Only the rectangle enters the select mode's selection, and it does so before the print mode
  // replaces that mode.
  rect->DoSelect(select->selection);
  TestPrintTarget target;
  bool selectionEnabled = false;
  std::string x2;
  Print(target, [&](HWND dialog) {
    selectionEnabled = IsWindowEnabled(GetDlgItem(dialog, WDPrint::whatId + 1)) != 0;
    x2 = Text(dialog, WDPrint::areaId + 2);
    Ok(dialog);
  });
  EXPECT_TRUE(selectionEnabled);
  // The rectangle's right edge, 10000 units at 100 to the millimetre. The script chose nothing, so
  // an existing selection is what the dialog starts with.
  EXPECT_EQ(x2, "100");
  EXPECT_EQ(PrintSettings::current.what, PrintSettings::whatSelection);
  ASSERT_EQ(target.pages, 1);
  RECT box = target.InkBox(0);
  ASSERT_LT(box.left, box.right);
  // The rectangle, 10 units inside the bitmap's edge, and nothing of the line.
  EXPECT_GT(box.left, 0);
  EXPECT_LT(box.left, 10);
  EXPECT_GT(box.top, 0);
  EXPECT_LT(box.top, 10);
  // The unselected line stands at x = 5000, the middle of the rectangle's 0 to 10000, so it would
  // ink this very column. Five pixels are left out at both ends for the rectangle's own sides.
  int middle = (box.left + box.right) / 2, inked = 0;
  for (int y = box.top + 5; y < box.bottom - 5; ++y) inked += target.Ink(0, middle, y);
  EXPECT_EQ(inked, 0);
}

TEST_F(PrintMode, CancelAfterTheFirstPageAbortsTheJob) {
  Line(0, 0, 42000, 0);
  Line(0, 10000, 42000, 10000);
  PrintSettings::current.method = PrintSettings::exact;
  PrintSettings::current.scale = 1;
  TestPrintTarget target;
  std::string counter;
  bool frameEnabled = true;
  target.onEndPage = [&](int n) {
    if (n != 1 || !WPrintJob::progress) return;
    counter = kovtest::WindowText(GetDlgItem(WPrintJob::progress, WPrintJob::counterId));
    frameEnabled = IsWindowEnabled(hwnd) != 0;
    // Posted, so the cancel waits in the queue until the job next handles messages, after this
    // callback has returned.
    PostMessageA(WPrintJob::progress, WM_COMMAND, IDCANCEL, 0);
  };
  Print(target, [](HWND dialog) {
    Click(dialog, WDPrint::orientId);
    Ok(dialog);
  });
  EXPECT_EQ(counter, "Печатается стр. 1 ...");
  EXPECT_FALSE(frameEnabled);
  EXPECT_EQ(target.pages, 1);
  // The cancel has to be noticed between pages: a second StartPage would mean that it came too
  // late.
  EXPECT_EQ(std::count(target.log.begin(), target.log.end(), "StartPage"), 1);
  EXPECT_EQ(std::count(target.log.begin(), target.log.end(), "EndDoc"), 0);
  EXPECT_EQ(target.log[target.log.size() - 2], "AbortDoc");
  EXPECT_TRUE(IsWindowEnabled(hwnd));
  EXPECT_EQ(WPrintJob::progress, nullptr);
}

TEST_F(PrintMode, AnExactScaleTooLargeForOneBitmapIsRefused) {
  Line(0, 0, 42000, 30000);
  PrintSettings::current.method = PrintSettings::exact;
  PrintSettings::current.scale = 1000;
  TestPrintTarget target;
  kovtest::BoxWatch box;
  Print(target, [&](HWND dialog) {
    Ok(dialog);
    // The box is told by its caption: dialog 43, a box of the same class, may still be
    // there on a loaded machine, and the refused bitmap may take a while. A box missed
    // would stay.
    HWND refusal = kovtest::WaitOwnDialog("Ошибка!", 120000);
    // Returning here leaves box.seen false, which fails the test below.
    if (!refusal) return;
    box.seen = true;
    box.caption = kovtest::WindowText(refusal);
    PostMessageA(refusal, WM_COMMAND, IDOK, 0);
  });
  EXPECT_TRUE(box.seen);
  EXPECT_EQ(box.caption, "Ошибка!");
  EXPECT_EQ(target.pages, 0);
  EXPECT_NE(std::find(target.log.begin(), target.log.end(), "AbortDoc"), target.log.end());
  EXPECT_TRUE(IsWindowEnabled(hwnd));
}

TEST_F(PrintMode, APickedWindowComesBackToTheDialog) {
  Line(-20000, -20000, 20000, 20000);
  window->view.scale = 100;
  window->view.centre = DPoint(0, 0);
  TestPrintTarget target;
  std::vector<std::string> second;
  Print(target, [](HWND dialog) {
    // The window choice and the pick button end the dialog without OK, so Print returns with the
    // mode still active and nothing printed.
    Click(dialog, WDPrint::whatId + 2);
    Click(dialog, WDPrint::pickId);
  });
  WinSelectPrintMode* mode = dynamic_cast<WinSelectPrintMode*>(window->GetActiveMode());
  ASSERT_TRUE(mode);
  // State 0 waits for the first corner, state 1 for the second.
  EXPECT_EQ(mode->state, 0);
  EXPECT_STREQ(mode->GetPrompt(), "Укажите первый угол фрагмента для печати");
  EXPECT_EQ(target.pages, 0);
  // The pixels (100, 50) and (300, 250) of the 400 x 300 window at 100 units a pixel.
  {
    kovtest::DialogDriver driver(dialogCaption, [&](HWND dialog) {
      for (int i = 0; i < 4; ++i) second.push_back(Text(dialog, WDPrint::areaId + i));
      PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    // The view's centre is pixel (200, 150). Pixel 100 is 100 pixels left of it, which is -10000
    // units or -100 mm, and pixel 300 gives 100. Rows 50 and 250 lie 100 pixels to either side of
    // 150 in the same way. The driver already stands by, since releasing the button brings the
    // dialog back.
    SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 50));
    SendMessageA(hwnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(210, 160));
    EXPECT_EQ(mode->state, 1);
    SendMessageA(hwnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(300, 250));
    SendMessageA(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(300, 250));
  }
  EXPECT_EQ(second, (std::vector<std::string>{"-100", "-100", "100", "100"}));
  // The cancelled dialog has ended the mode, so the mode pointer is not used any more from here
  // on.
  EXPECT_EQ(window->GetActiveMode(), window->GetSelectMode());
  EXPECT_EQ(target.pages, 0);
}

TEST_F(PrintMode, EscapeWhileWaitingForTheFirstCornerPrintsNothing) {
  Line(0, 0, 10000, 10000);
  TestPrintTarget target;
  Print(target, [](HWND dialog) {
    Click(dialog, WDPrint::whatId + 2);
    Click(dialog, WDPrint::pickId);
  });
  ASSERT_TRUE(dynamic_cast<WinSelectPrintMode*>(window->GetActiveMode()));
  SendMessageA(hwnd, WM_KEYDOWN, VK_ESCAPE, 1);
  SendMessageA(hwnd, WM_KEYUP, VK_ESCAPE, 0xC0000001);
  EXPECT_EQ(window->GetActiveMode(), window->GetSelectMode());
  // The page size is asked for before the dialog; nothing after it may have reached the target,
  // not even StartDoc.
  EXPECT_EQ(target.log, std::vector<std::string>{"PageSize"});
}

TEST_F(PrintMode, ABoardOfOneHorizontalLineOpensTheDialog) {
  DPlatePic* board = new DPlatePic("Плата", "");
  project->Insert(board);
  DLineProp prop(0, 0, 0);
  // The line's ends share one y, so the area has no height to fit a scale to. The dialog must
  // still open with something in its scale field.
  board->Insert(new DLinePic(DPoint(0, 0), DPoint(50000, 0), prop));
  TestPrintTarget target;
  bool shown = false;
  std::string scale;
  {
    kovtest::DialogDriver driver(dialogCaption, [&](HWND dialog) {
      shown = true;
      scale = Text(dialog, WDPrint::scaleId);
      PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    WinSelectPrintMode mode(window, board, 1000, window, &printer, &target);
    auto* select = window->GetSelectMode();
    ASSERT_TRUE(select);
    mode.Activate();
  }
  EXPECT_TRUE(shown);
  EXPECT_FALSE(scale.empty());
}

}  // namespace
