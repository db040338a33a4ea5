// The object choice under Wine with the real preview window class: a chosen
// sheet reaches control 539; an owner without objects of the type lists nothing.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>

#include "KovObj.h"
#include "kovwintest.h"
#include "wdselectobject.h"
#include "wviewwindow.h"

namespace {

// Runs the object choice dialog modally and works it from inside. InitDialog posts a message to
// the dialog itself, the message loop brings it to WmUser5, and that runs the test's script
// against the live controls. The script ends by sending IDOK, which lets Execute return, and the
// test then reads the result string. A script that leaves the dialog open would keep Execute from
// returning.
NProgram program(GetModuleHandleA(nullptr), SW_SHOW, "");
// Takes the address of program, so it has to stay below it: objects at namespace scope are
// constructed in the order they are written.
NWindowClass<WViewWindow> previewClass("ViewWindowKovrel", LoadCursor(nullptr, IDC_ARROW), nullptr, 0, nullptr, 0,
                                       &program, currentErrorHandler);

class Scripted : public WDSelectObject {
 public:
  using WDSelectObject::WDSelectObject;
  void InitDialog() override {
    WDSelectObject::InitDialog();
    // Posted rather than sent, so the script starts from the message loop, after the base
    // InitDialog has returned.
    PostMessageA(GetHWND(), WM_USER + 5, 0, 0);
  }
  bool WmUser5(WPARAM, LPARAM) override {
    if (script) script(*this);
    return true;
  }
  // Takes the window object's address from the control's extra bytes at offset 0. GetWindowLongA
  // gives 32 bits, so a pointer has to fit in them.
  WViewWindow* Preview() { return reinterpret_cast<WViewWindow*>(GetWindowLongA(GetDlgItem(GetHWND(), previewId), 0)); }
  std::function<void(Scripted&)> script;
};

}  // namespace

TEST(WDSelectObject, TheChosenSheetIsPreviewed) {
  DProjectPic project("test", false);
  auto* sheet = new DSheetPic("Лист1", "");
  project.Insert(sheet);
  DLineProp prop;
  sheet->Insert(new DLinePic(DPoint(0, 0), DPoint(20000, 10000), prop));
  NCommon::NString result("");
  Scripted d(&project, sheet->GetObjType(), &result, "Имя листа");
  WViewWindow* shown = nullptr;
  d.script = [&](Scripted& d) {
    HWND list = GetDlgItem(d.GetHWND(), WDSelectObject::listId);
    EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 1);
    char cls[64] = {};
    GetClassNameA(GetDlgItem(d.GetHWND(), WDSelectObject::previewId), cls, sizeof cls);
    EXPECT_STREQ(cls, "ViewWindowKovrel");
    SendMessageA(list, LB_SETCURSEL, 0, 0);
    // LB_SETCURSEL sends no LBN_SELCHANGE to the parent, so the notification that a click would
    // cause is sent by hand.
    SendMessageA(d.GetHWND(), WM_COMMAND, MAKEWPARAM(WDSelectObject::listId, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
    EXPECT_EQ(kovtest::WindowText(GetDlgItem(d.GetHWND(), WDSelectObject::editId)), "Лист1");
    if (WViewWindow* p = d.Preview()) shown = p->Document() == sheet ? p : nullptr;
    EXPECT_FALSE(kovtest::SaveScreenshot(d.GetHWND(), "wdselectobject").empty());
    HWND preview = GetDlgItem(d.GetHWND(), WDSelectObject::previewId);
    // Paints the preview at once; its WM_PAINT could otherwise still be pending when the pixels
    // are read.
    UpdateWindow(preview);
    RECT r;
    GetClientRect(preview, &r);
    HDC dc = GetDC(preview);
    int drawn = 0;
    for (int y = 0; y < r.bottom; y += 2)
      for (int x = 0; x < r.right; x += 2)
        if (GetPixel(dc, x, y) != RGB(255, 255, 255)) ++drawn;
    ReleaseDC(preview, dc);
    EXPECT_GT(drawn, 20) << "the line is drawn";
    SendMessageA(d.GetHWND(), WM_COMMAND, IDOK, 0);
  };
  EXPECT_EQ(d.Execute(nullptr, &program), 1);
  EXPECT_TRUE(shown) << "the preview holds the sheet";
  EXPECT_STREQ(result.Text(), "Лист1");
}

TEST(WDSelectObject, AnOwnerWithoutObjectsOfTheTypeReturnsTheTypedText) {
  DProjectPic project("test", false);
  project.Insert(new DSheetPic("Лист1", ""));
  NCommon::NString result("");
  // Serves just to name a type the project has no object of: the one object inserted is a sheet.
  DPlatePic board;
  Scripted d(&project, board.GetObjType(), &result, "Имя платы");
  d.script = [&](Scripted& d) {
    EXPECT_EQ(SendDlgItemMessageA(d.GetHWND(), WDSelectObject::listId, LB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(kovtest::WindowText(GetDlgItem(d.GetHWND(), WDSelectObject::labelId)), "Имя платы");
    SetDlgItemTextA(d.GetHWND(), WDSelectObject::editId, "Плата7");
    SendMessageA(d.GetHWND(), WM_COMMAND, IDOK, 0);
  };
  EXPECT_EQ(d.Execute(nullptr, &program), 1);
  EXPECT_STREQ(result.Text(), "Плата7");
}
