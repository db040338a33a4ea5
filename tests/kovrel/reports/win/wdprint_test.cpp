// The print dialog 43 under Wine over the recording target: the printer shown,
// the fitting scale and orientation, the choices of what to print, picking a
// window, the settings stored, and no printer at all.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "NMemory.h"
#include "NPrinter.h"
#include "kovwintest.h"
#include "testprinttarget.h"
#include "wdprint.h"

namespace {

NProgram program(GetModuleHandleA(nullptr), SW_SHOW, "");

// Runs a test's script inside the modal dialog. Execute does not return until the dialog ends, so
// the script is the one place where a test can read or work the controls, and it has to end the
// dialog itself.
class Scripted : public WDPrint {
 public:
  using WDPrint::WDPrint;
  void InitDialog() override {
    WDPrint::InitDialog();
    // Posted rather than sent, so the script waits until InitDialog has returned and the message
    // loop picks the message up in WmUser5.
    PostMessageA(GetHWND(), WM_USER + 5, 0, 0);
  }
  bool WmUser5(WPARAM, LPARAM) override {
    ShowWindow(GetHWND(), SW_SHOW);
    UpdateWindow(GetHWND());
    if (script) script(*this);
    return true;
  }
  std::string Text(int id) { return kovtest::WindowText(GetDlgItem(GetHWND(), id)); }
  bool Enabled(int id) { return IsWindowEnabled(GetDlgItem(GetHWND(), id)) != 0; }
  // As a click would, without the mouse (which another window may hold).
  void Click(int id) {
    HWND item = GetDlgItem(GetHWND(), id);
    auto radio = [](HWND w) { return (SendMessageA(w, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) != 0; };
    if (radio(item)) {
      // BM_SETCHECK does not clear the other buttons of a group as a real click on an automatic
      // radio button does, so they are cleared by hand. GetNextDlgGroupItem goes round the group,
      // and the loop stops on coming back to item.
      for (HWND other = GetNextDlgGroupItem(GetHWND(), item, FALSE); other && other != item;
           other = GetNextDlgGroupItem(GetHWND(), other, FALSE))
        if (radio(other)) SendMessageA(other, BM_SETCHECK, BST_UNCHECKED, 0);
      SendMessageA(item, BM_SETCHECK, BST_CHECKED, 0);
    }
    // BM_SETCHECK sends no notification either, so the dialog is told of the click here. It is
    // sent, not posted, so its effects can be read as soon as Click returns.
    SendMessageA(GetHWND(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(item));
  }
  void Type(int id, const char* text) { SetDlgItemTextA(GetHWND(), id, text); }
  HANDLE Picture() {
    return reinterpret_cast<HANDLE>(SendDlgItemMessageA(GetHWND(), pictureId, STM_GETIMAGE, IMAGE_BITMAP, 0));
  }

  std::function<void(Scripted&)> script;
};

std::string Shown(double v) {
  // Six significant digits, the form in which the tests expect the scale: 296 / 180 gives 1.64444.
  char b[64];
  std::snprintf(b, sizeof b, "%-g", v);
  return b;
}

class PrintDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lock on the printer's DEVMODE lasts to the end of SetUp, so it is released before a
    // dialog uses the same printer.
    NLockMemory<DEVMODEA> mode(printer);
    std::strcpy(reinterpret_cast<char*>(mode->dmDeviceName), "Тестовый принтер");
    mode->dmOrientation = DMORIENT_PORTRAIT;
    mode->dmCopies = 2;
    settings = PrintSettings();
    double whole[4] = {0, 0, 180, 120};
    // The chosen area starts equal to the whole drawing, 180 wide and 120 high.
    for (int i = 0; i < 4; ++i) settings.whole[i] = settings.area[i] = whole[i];
  }
  int Run(std::function<void(Scripted&)> script) {
    Scripted dialog(&printer, &settings, &target);
    dialog.script = std::move(script);
    return dialog.Execute(nullptr, &program);
  }

  NPrinter printer;
  PrintSettings settings;
  TestPrintTarget target;
};

TEST_F(PrintDialog, ShowsThePrinterTheFittingScaleAndTheOrientation) {
  std::string device, copies, wideScale, tallScale;
  bool landscapeSuggested = false, selectionEnabled = true, areaEnabled = true;
  HANDLE widePicture = nullptr, tallPicture = nullptr;
  int result = Run([&](Scripted& d) {
    device = d.Text(WDPrint::deviceId);
    copies = d.Text(WDPrint::copiesId);
    // Must be read before the click on orientId below, which changes the orientation. The drawing
    // is wider than it is high, so landscape is expected although the printer is set to portrait.
    landscapeSuggested = IsDlgButtonChecked(d.GetHWND(), WDPrint::orientId + 1) == BST_CHECKED;
    selectionEnabled = d.Enabled(WDPrint::whatId + 1);
    areaEnabled = d.Enabled(WDPrint::areaId) || d.Enabled(WDPrint::pickId);
    wideScale = d.Text(WDPrint::scaleId);
    widePicture = d.Picture();
    kovtest::SaveScreenshot(d.GetHWND(), "wdprint");
    d.Click(WDPrint::orientId);
    tallScale = d.Text(WDPrint::scaleId);
    tallPicture = d.Picture();
    d.Type(WDPrint::copiesId, "3");
    // Posted, so the script finishes before the dialog handles OK and its windows go away.
    PostMessageA(d.GetHWND(), WM_COMMAND, IDOK, 0);
  });
  EXPECT_EQ(result, WDPrint::print);
  EXPECT_EQ(device, "Тестовый принтер");
  EXPECT_EQ(copies, "2");
  EXPECT_TRUE(landscapeSuggested);
  EXPECT_FALSE(selectionEnabled);
  EXPECT_FALSE(areaEnabled);
  // The expected scale fits the drawing to a page 1 mm smaller each way, 296 x 209 when turned.
  // The tighter side decides: 180 / 296 = 0.608 is more than 120 / 209 = 0.574, which gives
  // 1.64444.
  EXPECT_EQ(wideScale, Shown(1 / std::max(180.0 / 296, 120.0 / 209)));
  // Upright, the width decides again: 180 / 209 = 0.861 against 120 / 296 = 0.405, which gives
  // 1.16111.
  EXPECT_EQ(tallScale, Shown(1 / std::max(180.0 / 209, 120.0 / 296)));
  EXPECT_NE(widePicture, tallPicture);
  EXPECT_TRUE(widePicture && tallPicture);
  EXPECT_EQ(settings.pageWidthP, 210);
  EXPECT_EQ(settings.pageHeightP, 297);
  EXPECT_EQ(settings.landscape, 0);
  // The stored scale is the number shown in the field, rounded to six digits, not the exact
  // quotient.
  EXPECT_DOUBLE_EQ(settings.scale, std::stod(tallScale));
  NLockMemory<DEVMODEA> mode(printer);
  EXPECT_EQ(mode->dmCopies, 3);
  EXPECT_EQ(mode->dmOrientation, DMORIENT_PORTRAIT);
}

TEST_F(PrintDialog, TheWholeDrawingReplacesAWindowAndPickingEndsWithTwo) {
  std::string afterWhole[4];
  bool areaEnabled = false;
  int result = Run([&](Scripted& d) {
    d.Click(WDPrint::whatId + 2);
    areaEnabled = d.Enabled(WDPrint::areaId) && d.Enabled(WDPrint::pickId);
    // These two values differ from the whole drawing's, so the check below shows that choosing the
    // whole drawing overwrites the fields.
    d.Type(WDPrint::areaId, "-50");
    d.Type(WDPrint::areaId + 3, "400");
    d.Click(WDPrint::whatId);
    for (int i = 0; i < 4; ++i) afterWhole[i] = d.Text(WDPrint::areaId + i);
    d.Click(WDPrint::whatId + 2);
    d.Type(WDPrint::areaId + 2, "90");
    // Picking ends the dialog by itself, so no OK is posted. The 90 typed just before must still
    // reach the settings.
    d.Click(WDPrint::pickId);
  });
  EXPECT_TRUE(areaEnabled);
  EXPECT_EQ(afterWhole[0], "0");
  EXPECT_EQ(afterWhole[1], "0");
  EXPECT_EQ(afterWhole[2], "180");
  EXPECT_EQ(afterWhole[3], "120");
  EXPECT_EQ(result, WDPrint::pick);
  EXPECT_EQ(settings.what, PrintSettings::whatWindow);
  EXPECT_DOUBLE_EQ(settings.area[2], 90);
}

TEST_F(PrintDialog, NoPrinterSaysSoAndEndsWithZero) {
  NPrinter none;
  PrintSettings s = settings;
  Scripted dialog(&none, &s, &target);
  bool ran = false;
  dialog.script = [&](Scripted&) { ran = true; };
  kovtest::BoxWatch box;
  // The message box holds up Execute, so the watch has to be running before the call. JoinBoxWatch
  // comes before box is read, so that the watch has finished with it.
  kovtest::WatchForBox(&box);
  EXPECT_EQ(dialog.Execute(nullptr, &program), WDPrint::cancelled);
  kovtest::JoinBoxWatch();
  EXPECT_TRUE(box.seen);
  EXPECT_EQ(box.caption, "Ошибка!");
  EXPECT_NE(box.text.find(WDPrint::noPrinter), std::string::npos) << box.text;
  EXPECT_FALSE(ran);
}

}  // namespace
