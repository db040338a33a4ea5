// The property bars of kinds 3 to 17 in the frame of the test's process, shown
// through FaSetPropBox; a recording DAutomation stands in for the frame's
// notifications and answers the unit factor.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "NMarkerWindow.h"
#include "NToolButton.h"
#include "automationtwin.h"
#include "dautomation.h"
#include "dfontmanager.h"
#include "dlayermanager.h"
#include "dprop.h"
#include "framefixture.h"
#include "userconfig.h"
#include "wpropbox.h"

namespace {

using namespace framefixture;

// One recorder serves all the tests here: SetUp resets it, Bar empties it once a bar is shown, and
// Codes drains it. An expectation therefore covers just what happened since the last of these.
kovtest::AutomationTwin& twin = kovtest::Twin();
// The answer given to GetUnitScale, in units per displayed unit: at 100 a height of 350 shows as
// "3.5", at 1000 a width of 250 shows as "0.25". A test that needs another factor sets it before
// Bar, because the texts are formed while the bar is shown.
double unitScale = 100.0;
// Filled inside the callback as a copy, so the test can compare the name after the call has
// returned.
std::string placedName;

// Drains the recorder: a second call with no action between returns an empty list. GetUnitScale is
// left out because it is a question the bars ask while converting values, not a report of a
// change.
std::vector<int> Codes() {
  std::vector<int> codes;
  for (const kovtest::AutomationCall& c : twin.calls)
    if (c.code != GetUnitScale) codes.push_back(c.code);
  twin.calls.clear();
  return codes;
}
const std::vector<int> changed = {PropChanged}, nothing = {};

// Shows the bar through the frame and drops the calls made by showing it, so that the next Codes
// starts from the user's action. The check is not fatal: without a box the caller goes on with a
// null window. A bar is kept per kind, so a handle returned earlier stays usable after another
// kind is shown.
HWND Bar(int kind, DProp* p) {
  frame->FaSetPropBox(kind, p);
  WPropBox* box = frame->GetPropBox();
  EXPECT_TRUE(box && box->GetKind() == kind) << kind;
  twin.calls.clear();
  return box ? box->GetHWND() : nullptr;
}

HWND Item(HWND bar, int id) { return GetDlgItem(bar, id); }
std::string Text(HWND bar, int id) { return kovtest::WindowText(Item(bar, id)); }
// Replaces the text without reporting it. Tests follow with Enter when they expect a PropChanged,
// or read the bar directly with GetProps.
void SetText(HWND bar, int id, const char* text) {
  SendMessageA(Item(bar, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}
void Command(HWND bar, int id, int code) {
  SendMessageA(bar, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(Item(bar, id)));
}
// CB_SETCURSEL sends no notification of its own, so the CBN_SELCHANGE a user's choice would cause
// is sent by hand.
void Select(HWND bar, int id, int entry) {
  SendMessageA(Item(bar, id), CB_SETCURSEL, entry, 0);
  Command(bar, id, CBN_SELCHANGE);
}
// Sends the bar the scroll message an up-down control would, with that control's handle in lParam;
// the control itself is not touched.
void Spin(HWND bar, int id, int code) { SendMessageA(bar, WM_VSCROLL, code, reinterpret_cast<LPARAM>(Item(bar, id))); }
// Buttons are 24 pixels wide and counted from 0, and the click lands in the middle of one: button
// 2 is hit at x = 2 * 24 + 12 = 60.
void Press(HWND bar, int row, int button) {
  LPARAM at = MAKELPARAM(button * 24 + 12, 12);
  SendMessageA(Item(bar, row), WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageA(Item(bar, row), WM_LBUTTONUP, 0, at);
}
// IDOK is what the dialog manager sends for the Enter key.
void Enter(HWND bar) { SendMessageA(bar, WM_COMMAND, IDOK, 0); }
// CB_GETLBTEXT takes no buffer size, so entries must stay below 100 characters including the
// terminator.
std::vector<std::string> Entries(HWND bar, int id) {
  std::vector<std::string> out;
  int n = static_cast<int>(SendMessageA(Item(bar, id), CB_GETCOUNT, 0, 0));
  for (int i = 0; i < n; ++i) {
    char text[100] = {};
    SendMessageA(Item(bar, id), CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
    out.push_back(text);
  }
  return out;
}
// The row keeps its NToolButtonWindow pointer in its window's extra bytes at offset 0. A missing
// window object or tooltip gives "no tip", which a failed comparison tells apart from a tooltip
// with empty text.
std::string Tip(HWND row, int id) {
  NToolButtonWindow* w = reinterpret_cast<NToolButtonWindow*>(GetWindowLongA(row, 0));
  if (!w || !w->GetToolTip()) return "no tip";
  char text[200] = {};
  TOOLINFOA ti = {};
  ti.cbSize = 40;  // the size every common-controls version takes
  ti.hwnd = row;
  ti.uId = id;
  ti.lpszText = text;
  SendMessageA(w->GetToolTip()->GetHWND(), TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&ti));
  return text;
}

// Layers 0 to 4: plain active, plain shown, trace active, trace shown, trace active.
void SetLayers() {
  DLayerManager& man = DLayerManager::man;
  const uint8_t states[5] = {0x02, 0x01, 0x12, 0x11, 0x12};
  // Layers past the fifth are cleared, so the lists depend on these five alone: bar 3 offers the
  // active layers 0, 2 and 4, bar 16 just the active trace layers 2 and 4.
  for (int i = 0; i < man.Count(); ++i) man.GetLayer(i)->state = i < 5 ? states[i] : 0;
}
std::string LayerName(int i) { return DLayerManager::man.GetLayer(i)->name; }

class PropBars : public FrameSuite {
 protected:
  // The frame is started once for the suite, so its bars and their histories outlive a single
  // test. SetUp restores just the layers, the recorder, the factor, the two steps and the shown
  // bar.
  static void SetUpTestSuite() {
    FrameStart start{1000, 500, false, {"Contens.htm", "guider\\Guider.htm", "guider\\GuidFirst.htm"}};
    ASSERT_TRUE(StartFrame(start));
  }
  void SetUp() override {
    ASSERT_TRUE(frame);
    SetLayers();
    twin.Reset();
    unitScale = 100.0;
    // The factor is returned through the call's pointer, so it must be written before the call
    // returns; reading unitScale at that moment lets a test change it without a new handler.
    twin.onCall = [](const kovtest::AutomationCall& c) {
      if (c.code == GetUnitScale && c.p) *static_cast<double*>(c.p) = unitScale;
      if (c.code == PlaceByName) placedName = c.p ? static_cast<const char*>(c.p) : "(null)";
    };
    UserConfig* profile = frame->GetProfile();
    // The two steps differ so that a bar using the wrong one is noticed: a width goes from 0.3 to
    // 0.55, a text height from 3.5 to 5.5.
    profile->shell.lineWidthStep = 0.25;
    profile->shell.textHeightStep = 2;
    // Kind 2 is outside the range tested here, so the first Bar of a test is a real switch and not
    // a refresh of the bar the previous test left.
    frame->FaSetPropBox(2, nullptr);
  }
};

TEST_F(PropBars, EachKindIsMadeOnceAndAnswersItsKind) {
  // Indexed by kind directly, hence 18 places for kinds up to 17. The second round must find the
  // same objects again.
  WPropBox* made[18] = {};
  for (int round = 0; round < 2; ++round)
    for (int kind = 3; kind <= 17; ++kind) {
      frame->FaSetPropBox(kind, nullptr);
      WPropBox* box = frame->GetPropBox();
      ASSERT_TRUE(box);
      EXPECT_EQ(box->GetKind(), kind);
      if (round == 0) {
        made[kind] = box;
        kovtest::SaveScreenshot(box->GetHWND(), ("propbar_" + std::to_string(kind)).c_str());
      }
      EXPECT_EQ(box, made[kind]) << kind;
      EXPECT_TRUE(IsWindowVisible(box->GetHWND()));
      EXPECT_EQ(ChildRect(box->GetHWND()).top, frame->NFrameWindow::GetTopBarHeight());
    }
  // Nothing was drained since SetUp, so this covers both rounds: making and showing bars with null
  // properties reports no change.
  EXPECT_EQ(Codes(), nothing);
}

TEST_F(PropBars, LinesOnABoardWindow) {
  unitScale = 1000;
  DProp p;
  p.lineProp.width = 250;
  p.lineProp.layer = 2;
  p.lineProp.style = 1;
  HWND bar = Bar(3, &p);
  EXPECT_EQ(Text(bar, 440), "0.25");
  // The undefined entry comes first and inactive layers are skipped, so an entry's index is not
  // the layer's number in general; layer 2 is at index 2 here only because layer 1 is missing, and
  // layer 4 is at index 3.
  std::vector<std::string> layers = {"Не определен", LayerName(0), LayerName(2), LayerName(4)};
  EXPECT_EQ(Entries(bar, 406), layers);
  EXPECT_EQ(SendMessageA(Item(bar, 406), CB_GETCURSEL, 0, 0), 2);

  SetText(bar, 440, "0.3");
  Enter(bar);
  EXPECT_EQ(Codes(), changed);
  DProp read;
  frame->GetPropBox()->GetProps(&read);
  EXPECT_EQ(read.lineProp.width, 300);
  EXPECT_EQ(read.lineProp.layer, 2);
  EXPECT_EQ(read.lineProp.style, 1);

  // The rows: 10 pixels after the spin, then after each other; a press reads back.
  RECT spin = ChildRect(Item(bar, 453)), type = ChildRect(Item(bar, 300)), mode = ChildRect(Item(bar, 301));
  EXPECT_EQ(type.left, spin.right + 10);
  EXPECT_EQ(mode.left, type.right + 10);
  // Three buttons of 24 pixels.
  EXPECT_EQ(type.right - type.left, 72);
  Press(bar, 301, 2);
  EXPECT_EQ(Codes(), changed);
  frame->GetPropBox()->GetProps(&read);
  EXPECT_EQ(read.lineMode, 2);

  // A spin reports before and after its step; the step is the width step.
  Spin(bar, 453, SB_LINEUP);
  EXPECT_EQ(Text(bar, 440), "0.55");
  Spin(bar, 453, SB_ENDSCROLL);
  EXPECT_EQ(Codes(), std::vector<int>({PropChanged, PropChanged}));
  // Notifications outside the table send nothing.
  Command(bar, 440, CBN_EDITCHANGE);
  Command(bar, 406, CBN_DROPDOWN);
  SendMessageA(bar, WM_COMMAND, IDCANCEL, 0);
  EXPECT_EQ(Codes(), nothing);
  EXPECT_TRUE(IsWindowVisible(bar));
}

TEST_F(PropBars, MixedWidthsAndLayersStayUnlessChanged) {
  DProp p;
  // -2 stands for a selection with differing values: the width shows "-" and the layer falls on
  // the undefined entry.
  p.lineProp.width = -2;
  p.lineProp.layer = -2;
  HWND bar = Bar(3, &p);
  EXPECT_EQ(Text(bar, 440), "-");
  EXPECT_EQ(SendMessageA(Item(bar, 406), CB_GETCURSEL, 0, 0), 0);
  Select(bar, 406, 3);
  EXPECT_EQ(Codes(), changed);
  DProp a, b;
  a.lineProp.width = 250;
  b.lineProp.width = 500;
  // GetProps writes into what the caller passes and leaves unset fields alone. Reading into two
  // objects with different widths proves it: 250 and 500 survive while both get layer 4, the
  // fourth entry.
  for (DProp* s : {&a, &b}) frame->GetPropBox()->GetProps(s);
  EXPECT_EQ(a.lineProp.width, 250);
  EXPECT_EQ(b.lineProp.width, 500);
  EXPECT_EQ(a.lineProp.layer, 4);
  EXPECT_EQ(b.lineProp.layer, 4);
  // "Не определен" writes nothing; text that is no number writes 0.
  Select(bar, 406, 0);
  SetText(bar, 440, "abc");
  frame->GetPropBox()->GetProps(&a);
  EXPECT_EQ(a.lineProp.layer, 4);
  EXPECT_EQ(a.lineProp.width, 0);
  // A spin from "-" starts at 0 and stops at the lower limit.
  SetText(bar, 440, "-");
  Spin(bar, 453, SB_LINEDOWN);
  EXPECT_EQ(Text(bar, 440), "0.001");
}

TEST_F(PropBars, TextBarRowsTogglesAndFonts) {
  DProp p;
  DTextProp& t = p.textProp;
  t.font = static_cast<char>(DFontManager::man.Count());  // beyond the table
  t.height = 350;
  t.hAlign = 2;
  t.vAlign = 2;
  t.angle = DAngle::Raw(180000);
  t.mirror = -2;
  t.bold = 0;
  t.italic = 1;
  t.underline = -1;
  HWND bar = Bar(4, &p);
  EXPECT_EQ(SendMessageA(Item(bar, 571), CB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(Entries(bar, 571)[0], "Не определен");
  EXPECT_EQ(static_cast<int>(Entries(bar, 571).size()), DFontManager::man.Count() + 1);
  EXPECT_EQ(Text(bar, 527), "3.5");
  int left = ChildRect(Item(bar, 478)).right;
  for (int row = 300; row <= 303; ++row) {
    RECT r = ChildRect(Item(bar, row));
    EXPECT_EQ(r.left, left + 10) << row;
    EXPECT_EQ(r.bottom - r.top, 24) << row;
    left = r.right;
  }
  EXPECT_EQ(Tip(Item(bar, 301), 2000), "Выравнивать текст по верху");
  EXPECT_EQ(Tip(Item(bar, 303), 2019), "Зеркальный текст");
  kovtest::SaveScreenshot(bar, "propbar_text");

  // Bold pressed: the mixed mirror and the unset underline stay unwritten.
  Press(bar, 303, 1);
  EXPECT_EQ(Codes(), changed);
  DProp read;
  // Marks that a write would replace. The font is 1 because the bar shows the undefined entry and
  // must leave it so.
  read.textProp.mirror = -2;
  read.textProp.underline = -1;
  read.textProp.font = 1;
  frame->GetPropBox()->GetProps(&read);
  EXPECT_EQ(read.textProp.mirror, -2);
  EXPECT_EQ(read.textProp.underline, -1);
  EXPECT_EQ(read.textProp.bold, 1);
  EXPECT_EQ(read.textProp.italic, 1);
  EXPECT_EQ(read.textProp.font, 1);
  EXPECT_EQ(read.textProp.height, 350);
  EXPECT_EQ(read.textProp.hAlign, 2);
  EXPECT_EQ(read.textProp.angle.value, 180000);
  // Pressing the mirror writes it; the height spins by the text step.
  Press(bar, 303, 0);
  Spin(bar, 478, SB_LINEUP);
  EXPECT_EQ(Text(bar, 527), "5.5");
  frame->GetPropBox()->GetProps(&read);
  EXPECT_EQ(read.textProp.mirror, 1);
  EXPECT_EQ(read.textProp.height, 550);
  // A height of "-" or 0 is ignored.
  SetText(bar, 527, "0");
  frame->GetPropBox()->GetProps(&read);
  EXPECT_EQ(read.textProp.height, 550);
  // Each text kind shows its own group.
  DProp q;
  q.pinNumberProp.height = 120;
  // A decoy: a bar of kind 10 reading the wrong group would show 9.9 and not 1.2.
  q.textProp.height = 990;
  EXPECT_EQ(Text(Bar(10, &q), 527), "1.2");
}

TEST_F(PropBars, WidthHistoryReachesOtherBarsOnReload) {
  HWND wire = Bar(5, nullptr);
  HWND lines = Bar(3, nullptr);
  SetText(lines, 440, "0.125");
  Enter(lines);
  // Showing the wire bar again does not refill its list, so the new width is still missing until
  // LoadControls.
  Bar(5, nullptr);
  std::vector<std::string> entries = Entries(wire, 440);
  EXPECT_EQ(std::find(entries.begin(), entries.end(), "0.125"), entries.end());
  frame->GetPropBox()->LoadControls();  // the frame's refresh of the shown bar
  entries = Entries(wire, 440);
  EXPECT_NE(std::find(entries.begin(), entries.end(), "0.125"), entries.end());
  // Entered twice, listed once.
  Bar(3, nullptr);
  SetText(lines, 440, "0.125");
  Enter(lines);
  entries = Entries(lines, 440);
  EXPECT_EQ(std::count(entries.begin(), entries.end(), "0.125"), 1);
}

TEST_F(PropBars, WireNetNames) {
  DProp p;
  p.netName = "CLK";
  HWND bar = Bar(5, &p);
  EXPECT_EQ(Text(bar, 467), "CLK");
  SetText(bar, 467, "ABCDEFGHI");
  DProp read;
  frame->GetPropBox()->GetProps(&read);
  // Net names are cut to seven characters when read.
  EXPECT_STREQ(read.netName.Text(), "ABCDEFG");
  SetText(bar, 467, "GND");
  Enter(bar);
  Enter(bar);
  EXPECT_EQ(Codes(), std::vector<int>({PropChanged, PropChanged}));
  // Enter is what adds a name, and a repeated one is added once. "CLK", which was only shown, and
  // the long name, which was typed but not entered, are not in the list.
  EXPECT_EQ(Entries(bar, 467), std::vector<std::string>({"GND"}));
  // Choosing a listed name puts it into the box.
  SetText(bar, 467, "X");
  Select(bar, 467, 0);
  EXPECT_EQ(Codes(), changed);
  frame->GetPropBox()->GetProps(&read);
  EXPECT_STREQ(read.netName.Text(), "GND");
}

TEST_F(PropBars, PinsAndVias) {
  DProp p;
  p.symPinProp.type = 4;
  p.symPinProp.layer = 0;
  HWND sym = Bar(7, &p);
  // Entry 0 is the undefined one, so a type sits at its number plus one: type 4 at entry 5, and
  // entry 3 below reads back as type 2.
  EXPECT_EQ(SendMessageA(Item(sym, 484), CB_GETCURSEL, 0, 0), 5);
  EXPECT_EQ(Entries(sym, 484).size(), 11u);
  Select(sym, 484, 0);
  Spin(sym, 484, SB_LINEUP);  // no spin in this bar's table
  EXPECT_EQ(Codes(), changed);
  DProp read;
  read.symPinProp.type = 7;
  frame->GetPropBox()->GetProps(&read);
  EXPECT_EQ(read.symPinProp.type, 7);
  Select(sym, 484, 3);
  frame->GetPropBox()->GetProps(&read);
  EXPECT_EQ(read.symPinProp.type, 2);

  struct {
    int kind;
    int shown;
    const char* typed;
    int stored;
  } cases[] = {{8, -2, nullptr, 9}, {8, 5, "abc", 0}, {17, 12, nullptr, 12}, {17, -1, "31", 31}};
  for (auto& c : cases) {
    DProp q;
    // Both groups get the shown value, and both results below start at 9, so one loop serves the
    // two kinds. In the first case "-" is left as it is and the 9 must survive.
    q.prtPinProp.pad = c.shown;
    q.viaProp.type = c.shown;
    HWND bar = Bar(c.kind, &q);
    EXPECT_EQ(Text(bar, 435), c.shown < 0 ? "-" : std::to_string(c.shown)) << c.kind;
    if (c.typed) SetText(bar, 435, c.typed);
    DProp r;
    r.prtPinProp.pad = 9;
    r.viaProp.type = 9;
    frame->GetPropBox()->GetProps(&r);
    EXPECT_EQ(c.kind == 8 ? r.prtPinProp.pad : r.viaProp.type, c.shown < 0 && !c.typed ? 9 : c.stored) << c.kind;
    Spin(bar, 478, SB_LINEUP);
    EXPECT_EQ(Codes(), changed) << c.kind;
  }
}

TEST_F(PropBars, PlacedSymbolsKeepEachMirror) {
  DProp p;
  p.symImpProp.mirror = -2;
  p.symImpProp.angle = DAngle::Raw(-2);
  HWND bar = Bar(11, &p);
  EXPECT_EQ(ChildRect(Item(bar, 300)).left, 3);
  Press(bar, 300, 1);
  EXPECT_EQ(Codes(), changed);
  DProp a, b;
  a.symImpProp.mirror = 1;
  b.symImpProp.mirror = 0;
  for (DProp* s : {&a, &b}) frame->GetPropBox()->GetProps(s);
  EXPECT_EQ(a.symImpProp.mirror, 1);
  EXPECT_EQ(b.symImpProp.mirror, 0);
  // The pressed button gives both a definite angle, while the mixed mirror leaves a at 1 and b at
  // 0.
  EXPECT_EQ(a.symImpProp.angle.value, 90000);
  SendMessageA(Item(bar, 408), BM_CLICK, 0, 0);
  EXPECT_EQ(Codes(), changed);
  frame->GetPropBox()->GetProps(&a);
  EXPECT_EQ(a.symImpProp.mirror, 1);
}

TEST_F(PropBars, PlacedPartsAndPlacement) {
  DProp p;
  p.prtImpProp.side = 2;
  p.prtImpProp.mirror = 0;
  HWND parts = Bar(14, &p);
  EXPECT_EQ(ChildRect(Item(parts, 300)).left, 0);
  EXPECT_EQ(SendMessageA(Item(parts, 579), BM_GETCHECK, 0, 0), BST_CHECKED);
  SendMessageA(Item(parts, 579), BM_CLICK, 0, 0);
  Enter(parts);
  // The click and the Enter after it give one report together, not two.
  EXPECT_EQ(Codes(), changed);
  DProp read;
  frame->GetPropBox()->GetProps(&read);
  EXPECT_EQ(read.prtImpProp.side, 1);
  EXPECT_EQ(read.prtImpProp.mirror, 0);

  // Set before the bar is shown because its button takes the label from the profile. Three clicks
  // go through the three labels and bring the value back to 3.
  frame->GetProfile()->defaultProp.sideFilter = 3;
  HWND place = Bar(15, &p);
  EXPECT_EQ(ChildRect(Item(place, 300)).left, 3);
  SetText(place, 607, "DD12");
  frame->GetPropBox()->LoadControls();  // a refresh keeps the typed name
  Enter(place);
  // In this bar Enter asks for a placement by name and does not report a changed property.
  EXPECT_EQ(Codes(), std::vector<int>({PlaceByName}));
  EXPECT_EQ(placedName, "DD12");
  Command(place, 606, BN_CLICKED);
  EXPECT_EQ(Codes(), std::vector<int>({PlaceNext}));
  std::vector<std::string> labels = {Text(place, 616)};
  for (int i = 0; i < 3; ++i) {
    SendMessageA(Item(place, 616), BM_CLICK, 0, 0);
    labels.push_back(Text(place, 616));
    EXPECT_EQ(Codes(), changed);
  }
  EXPECT_EQ(labels, std::vector<std::string>({"С обоих", "Сверху", "Снизу", "С обоих"}));
  EXPECT_EQ(frame->GetProfile()->defaultProp.sideFilter, 3);
  kovtest::SaveScreenshot(place, "propbar_place");
}

TEST_F(PropBars, TracesListOnlyActiveTraceLayers) {
  unitScale = 1000;
  DProp p;
  p.roadProp.layer = 4;
  p.roadProp.width = 400;
  p.netName = "VCC";
  p.wireMode = 1;
  HWND bar = Bar(16, &p);
  // Unlike the line bar, this list has no undefined entry, so index 0 is layer 2 and index 1 is
  // layer 4. A layer missing from the list therefore has no entry to fall back on.
  EXPECT_EQ(Entries(bar, 406), std::vector<std::string>({LayerName(2), LayerName(4)}));
  EXPECT_EQ(SendMessageA(Item(bar, 406), CB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(Text(bar, 467), "VCC");
  EXPECT_EQ(Text(bar, 440), "0.4");
  EXPECT_EQ(ChildRect(Item(bar, 301)).left, ChildRect(Item(bar, 453)).right + 10);
  // A plain layer shown: the selection stays.
  p.roadProp.layer = 0;
  frame->FaSetPropBox(16, &p);
  EXPECT_EQ(SendMessageA(Item(bar, 406), CB_GETCURSEL, 0, 0), 1);
  Select(bar, 406, 0);
  EXPECT_EQ(Codes(), changed);
  DProp read;
  frame->GetPropBox()->GetProps(&read);
  EXPECT_EQ(read.roadProp.layer, 2);
  EXPECT_EQ(read.roadProp.width, 400);
  EXPECT_EQ(read.wireMode, 1);
  EXPECT_STREQ(read.netName.Text(), "VCC");
  kovtest::SaveScreenshot(bar, "propbar_trace");
}

}  // namespace
