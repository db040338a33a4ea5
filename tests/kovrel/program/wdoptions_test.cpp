// kovrel.exe driven through the environment sheet (command 153): what the
// profile holds at close, the colour page and the pad-set choice.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>
#include <prsht.h>

#include <cstring>
#include <string>
#include <vector>

#include "KovObj.h"
#include "NStream.h"
#include "kovrelscenario.h"

using kovtest::Driver;
using namespace kovscenario;

namespace {

// Ends in a slash, so file names are appended to it directly.
const std::string programDir = KOV_PROGRAM_DIR "/";

// The profile of a first start; without a pad-set file only the start project is open.
std::string ProfileBytes(const std::string& folder, bool padSet) {
  UserConfig c(folder.c_str());
  c.SetDefaults();
  if (!padSet) c.shell.padSetFile = "";
  NCommon::NMemoryFile m(4000, 1000);
  c.Save(m);
  // The length is passed explicitly because a saved profile is binary and may hold zero bytes.
  return std::string(m.Data(), m.Length());
}

// The driver must exist before the scenario, since the profile is built for the driver's own
// folder.
kovtest::Scenario Kovrel(const Driver& d, bool padSet = false) {
  kovtest::Scenario s;
  s.program = programDir + "kovrel.exe";
  s.files = {{ProfileName(), ProfileBytes(d.Folder(), padSet)}};
  return s;
}

// A project file with two boards, each with a pad table of its own.
std::string TwoBoardProject() {
  // GetTempPathA returns the path with its closing backslash, so the file name is joined without
  // another.
  char dir[MAX_PATH];
  GetTempPathA(sizeof dir, dir);
  std::string path = std::string(dir) + "kov_two_boards.kvp";
  {
    DProjectPic project("", false);
    project.Insert(new DPlatePic("Плата А", ""));
    project.Insert(new DPlatePic("Плата Б", ""));
    // ASSERT_TRUE returns without a value, so it cannot stand in a function that returns a string;
    // on failure the test is marked failed and runs on.
    EXPECT_TRUE(SaveProjectFile(&project, path.c_str()));
  }
  std::string bytes = ReadWhole(path);
  DeleteFileA(path.c_str());
  return bytes;
}

std::string Text(HWND w, int id) { return kovtest::RemoteText(GetDlgItem(w, id)); }

// A posted notification reaches the other process later: wait for its effect.
std::string TextWhen(HWND w, int id, const std::string& want) {
  std::string got;
  // Up to 100 reads 50 ms apart, about five seconds. On a timeout the last text read is returned,
  // so the caller's comparison prints what the control really held.
  for (int i = 0; i < 100 && (got = Text(w, id)) != want; ++i) Sleep(50);
  return got;
}

// The page of the sheet that holds control id (shown first).
HWND ShowPage(HWND sheet, int index, int id) {
  // The index counts from zero. A property sheet creates a page only when it is first shown, so
  // the loop below polls for a control of that page and returns the control's parent, or null
  // after about five seconds.
  PostMessageA(sheet, PSM_SETCURSEL, index, 0);
  for (int i = 0; i < 100; ++i, Sleep(50))
    if (HWND c = kovtest::ChildByIds(sheet, {id})) return GetParent(c);
  return nullptr;
}

// A box with the caption whose statics hold text; other boxes of that caption are answered.
bool AnswerBox(Driver& d, const char* caption, const std::string& text) {
  // At most three boxes are taken. Each one is read before OK is pressed, because its text goes
  // with it, and is waited out so that the next round cannot find the same box again.
  for (int i = 0; i < 3; ++i) {
    HWND box = d.WaitDialog(caption);
    if (!box) return false;
    bool found = kovtest::StaticTexts(box).find(text) != std::string::npos;
    kovtest::PressButton(box, IDOK);
    d.WaitGone(box);
    if (found) return true;
  }
  return false;
}

// The colour dialog (a dialog that is not the sheet): picks the first basic colour.
bool PickFirstBasicColour(Driver& d, HWND sheet) {
  // The property sheet has the dialog class #32770 too, hence the comparison with its handle.
  HWND dlg = nullptr;
  for (int i = 0; i < 100 && !dlg; ++i, Sleep(50))
    for (HWND w : kovtest::TopWindows(d.ProcessId()))
      if (w != sheet && IsWindowVisible(w) && kovtest::RemoteClass(w) == "#32770") dlg = w;
  if (!dlg) return false;
  d.Screenshot(dlg, "colour");
  HWND box = GetDlgItem(dlg, 0x2d0);
  RECT r = {};
  GetWindowRect(box, &r);
  // Four pixels inside the top left corner of the control. GetWindowRect gives screen coordinates,
  // while a mouse message carries client ones, so the point is converted for the dialog that
  // receives it.
  POINT p = {r.left + 4, r.top + 4};
  ScreenToClient(dlg, &p);
  PostMessageA(dlg, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
  PostMessageA(dlg, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
  // The click was only posted; the pause lets the dialog handle it before OK closes it.
  Sleep(300);
  kovtest::PressButton(dlg, IDOK);
  return d.WaitGone(dlg);
}

// Changes colour 6 on the colour page; the colour page is shown after the others.
void ChangeBackground(Driver& d, HWND sheet) {
  // The first press must come while nothing is selected in the list, as it checks the refusal. A
  // failed ASSERT here leaves only this helper, and the calling test goes on.
  HWND colours = ShowPage(sheet, 5, 402);
  ASSERT_TRUE(colours);
  kovtest::PressButton(colours, 424);
  EXPECT_TRUE(AnswerBox(d, "Ошибка!", "Нет выбранного цвета"));
  ASSERT_TRUE(kovtest::SelectListItem(colours, 402, "Цвет фона графических редакторов"));
  kovtest::PressButton(colours, 424);
  EXPECT_TRUE(PickFirstBasicColour(d, sheet));
}

}  // namespace

TEST(EnvironmentSheet, CancelKeepsTheProfileApplyStoresUndoSizeAndColour) {
  const char* caption = "Настройка параметров среды";
  {
    Driver d("options_cancel");
    ASSERT_TRUE(d.Start(Kovrel(d)));
    ASSERT_TRUE(d.WaitMainWindow());
    d.PostCommand(153);
    HWND sheet = d.WaitDialog(caption);
    ASSERT_TRUE(sheet);
    ChangeBackground(d, sheet);
    kovtest::PressButton(sheet, IDCANCEL);
    EXPECT_TRUE(d.WaitGone(sheet));
    EXPECT_EQ(d.Close(), 0);
    // Read after the program has closed, so this is the profile as the whole run left it.
    Profile p(d.ReadFile(ProfileName()));
    EXPECT_EQ(p.config.shell.colors[6], 0xFFFFFF);
  }
  Driver d("options_apply");
  ASSERT_TRUE(d.Start(Kovrel(d)));
  ASSERT_TRUE(d.WaitMainWindow());
  d.PostCommand(153);
  HWND sheet = d.WaitDialog(caption);
  ASSERT_TRUE(sheet);
  // One control id for each page, in page order; ShowPage knows by it that the page has been
  // created.
  const int firstIds[6] = {620, 422, 583, 532, 588, 402};
  for (int i = 0; i < 6; ++i) {
    ASSERT_TRUE(ShowPage(sheet, i, firstIds[i])) << i;
    Sleep(200);
    d.Screenshot(sheet, "page" + std::to_string(i));
  }
  HWND common = ShowPage(sheet, 0, 620);
  ASSERT_TRUE(kovtest::SetEditText(common, 620, "200000"));
  ChangeBackground(d, sheet);
  kovtest::PressButton(sheet, IDOK);
  EXPECT_TRUE(d.WaitGone(sheet));
  EXPECT_EQ(d.Close(), 0);
  std::string bytes = d.ReadFile(ProfileName());
  Profile p(bytes);
  const auto* envir = reinterpret_cast<const unsigned char*>(&p.config.envir);
  // 200000 is 0x00030D40, stored low byte first as 40 0D 03 00. The bytes are compared at offset
  // 49 of the structure, and the explicit length 4 keeps the final zero in the expected string.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(envir) + 49, 4), std::string("\x40\x0D\x03\x00", 4));
  const auto* shell = reinterpret_cast<const unsigned char*>(&p.config.shell);
  int32_t colour = 0;
  std::memcpy(&colour, shell + 24, 4);
  EXPECT_NE(colour, 0xFFFFFF);
  // The four bytes at offset 24 must be the same colour as the field, which fixes the field's
  // place in the structure.
  EXPECT_EQ(colour, p.config.shell.colors[6]);
}

TEST(EnvironmentSheet, PadPageBrowseAndChooseABoard) {
  Driver d("options_pads");
  // With true the default pad-set file stays in the profile, and the board name expected on the
  // page below comes with those defaults.
  kovtest::Scenario s = Kovrel(d, true);
  s.files.push_back({"Библиотеки\\Две платы.kvp", TwoBoardProject()});
  ASSERT_TRUE(d.Start(s));
  ASSERT_TRUE(d.WaitMainWindow());
  d.PostCommand(153);
  HWND sheet = d.WaitDialog("Настройка параметров среды");
  ASSERT_TRUE(sheet);
  HWND pads = ShowPage(sheet, 4, 589);
  ASSERT_TRUE(pads);
  EXPECT_EQ(Text(pads, 608), "Двусторонний набор");
  // An unreadable file: the board name stays empty.
  ASSERT_TRUE(kovtest::SetEditText(pads, 589, d.PathOf("нет такого.kvp")));
  // Emptied beforehand, so the check after the error box proves that the failed opening filled in
  // no name.
  ASSERT_TRUE(kovtest::SetEditText(pads, 608, ""));
  kovtest::PressButton(pads, 609);
  EXPECT_TRUE(AnswerBox(d, "Ошибка!", "Не могу открыть проект"));
  EXPECT_EQ(Text(pads, 608), "");
  // Browsing empties the board name.
  ASSERT_TRUE(kovtest::SetEditText(pads, 608, "Двусторонний набор"));
  kovtest::PressButton(pads, 572);
  ASSERT_TRUE(d.AnswerFileDialog("Задайте файл с контактными площадками", d.PathOf("Библиотеки\\Две платы.kvp")));
  EXPECT_EQ(Text(pads, 589), d.PathOf("Библиотеки\\Две платы.kvp"));
  EXPECT_EQ(Text(pads, 608), "");
  kovtest::PressButton(pads, 609);
  HWND choice = d.WaitDialog("Ввод компонентов");
  ASSERT_TRUE(choice);
  EXPECT_EQ(kovtest::ListItems(choice, 439), (std::vector<std::string>{"Плата А", "Плата Б"}));
  EXPECT_EQ(Text(choice, 462), "Выберите набор площадок");
  ASSERT_TRUE(kovtest::SelectListItem(choice, 439, "Плата Б"));
  // The selection reaches control 421 through a posted notification, so OK waits until the name
  // has arrived. The second board is chosen so that a mere default to the first would fail.
  EXPECT_EQ(TextWhen(choice, 421, "Плата Б"), "Плата Б");
  d.Screenshot(choice, "choice");
  kovtest::PressButton(choice, IDOK);
  EXPECT_TRUE(d.WaitGone(choice));
  EXPECT_EQ(Text(pads, 608), "Плата Б");
  kovtest::PressButton(sheet, IDOK);
  EXPECT_TRUE(d.WaitGone(sheet));
  EXPECT_EQ(d.Close(), 0);
  // The choice dialog only filled in the page; OK on the sheet and the close come before the file
  // and board are looked for in the profile.
  Profile p(d.ReadFile(ProfileName()));
  EXPECT_EQ(std::string(p.config.shell.padSetFile.Text()), d.PathOf("Библиотеки\\Две платы.kvp"));
  EXPECT_EQ(std::string(p.config.shell.padSetBoard.Text()), "Плата Б");
}
