// The graphic windows' small dialogs under Wine: coordinate entry, units, grid
// and rename, driven through their real controls.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "KovObj.h"
#include "kovwintest.h"
#include "scripteddialog.h"
#include "wdentercoord.h"
#include "wdgrid.h"
#include "wdrename.h"
#include "wdunions.h"

namespace {

// Runs the small dialogs modally, with a script that types, checks and presses their real controls
// while Execute is waiting. Each dialog works on data the test owns and is meant to change it on
// an accepted OK, so the tests compare that data after OK, cancel and refused input. A refusal
// shows a box whose text PressForBox returns, and the dialog has to stay open for another try.
// Execute gives 1 for an accepted OK and 0 for cancel or an error.
NProgram program(GetModuleHandleA(nullptr), SW_SHOW, "");

using kovtest::PressForBox;
using kovtest::Scripted;

}  // namespace

TEST(WDEnterCoord, TheTypedDigitStartsXAndOkStoresTheShownValues) {
  DCoordEntry entry{1.5, -2, false};
  // The digit replaces the stored X of 1.5 in the field, while Y still shows the stored -2.
  Scripted<WDEnterCoord> d(&entry, '5');
  d.script = [&](Scripted<WDEnterCoord>& d) {
    EXPECT_EQ(kovtest::WindowText(d.GetHWND()), "Ввод координат");
    EXPECT_EQ(d.Text(WDEnterCoord::xId), "5");
    EXPECT_EQ(d.Text(WDEnterCoord::yId), "-2");
    EXPECT_FALSE(IsDlgButtonChecked(d.GetHWND(), WDEnterCoord::relativeId));
    EXPECT_FALSE(kovtest::SaveScreenshot(d.GetHWND(), "wdentercoord").empty());
    d.Type(WDEnterCoord::yId, "0,25");
    d.Check(WDEnterCoord::relativeId, true);
    d.Press(IDOK);
  };
  EXPECT_EQ(d.Execute(nullptr, &program), 1);
  EXPECT_TRUE(d.ran);
  // The script did not touch X, so this 5 is the starting digit, stored like typed text.
  EXPECT_EQ(entry.x, 5.0);
  EXPECT_EQ(entry.y, 0.25);
  EXPECT_TRUE(entry.relative);
}

TEST(WDEnterCoord, WithoutADigitShowsTheLastValuesAndCancelKeepsThem) {
  DCoordEntry entry{10, 5, true};
  Scripted<WDEnterCoord> d(&entry);
  d.script = [&](Scripted<WDEnterCoord>& d) {
    EXPECT_EQ(d.Text(WDEnterCoord::xId), "10");
    EXPECT_TRUE(IsDlgButtonChecked(d.GetHWND(), WDEnterCoord::relativeId));
    // Both changes differ from the stored entry, so a cancel that saved anything would show up
    // below.
    d.Type(WDEnterCoord::xId, "77");
    d.Check(WDEnterCoord::relativeId, false);
    d.Press(IDCANCEL);
  };
  EXPECT_EQ(d.Execute(nullptr, &program), 0);
  EXPECT_EQ(entry.x, 10.0);
  EXPECT_EQ(entry.y, 5.0);
  EXPECT_TRUE(entry.relative);
}

TEST(WDUnions, APositiveFactorIsTakenAndZeroOrLessIsRefused) {
  double factor = 1000;
  Scripted<WDUnions> d(&factor);
  d.script = [&](Scripted<WDUnions>& d) {
    EXPECT_EQ(kovtest::WindowText(d.GetHWND()), "Единицы измерений");
    EXPECT_EQ(d.Text(WDUnions::factorId), "1000");
    EXPECT_NE(kovtest::DialogStaticText(d.GetHWND()).find("а в платах - 1000)."), std::string::npos);
    // Text that is not a number is refused in the same way as zero and negative factors, and the
    // factor is checked after each attempt to show that a refusal writes nothing.
    for (const char* bad : {"0", "-1", "abc"}) {
      d.Type(WDUnions::factorId, bad);
      EXPECT_EQ(PressForBox(d.GetHWND(), IDOK), WDUnions::refusal) << bad;
      EXPECT_TRUE(d.Open()) << bad;
      EXPECT_EQ(factor, 1000.0) << bad;
    }
    d.Type(WDUnions::factorId, "2540");
    d.Press(IDOK);
  };
  EXPECT_EQ(d.Execute(nullptr, &program), 1);
  EXPECT_EQ(factor, 2540.0);
}

TEST(WDGrid, ABoardStepInMillimetresWithACommaAndTheRecentGrids) {
  UserShellConfig shell = {};
  // A step of -1 marks an unused slot. Two slots are filled below, so the list has to show exactly
  // two lines.
  for (UserGridStep& g : shell.grids) g = {-1, -1};
  shell.grids[0] = {2, 2};
  shell.grids[1] = {0.5, 1};
  shell.showGrid = 1;
  DPoint grid(2500, 2500);
  // The grid is kept in internal units and shown divided by the factor: 2500 / 1000 appears as
  // 2.5.
  Scripted<WDGrid> d(&grid, 1000.0, &shell);
  d.script = [&](Scripted<WDGrid>& d) {
    HWND h = d.GetHWND();
    EXPECT_EQ(kovtest::WindowText(h), "Сетка");
    EXPECT_EQ(d.Text(WDGrid::xId), "2.5");
    EXPECT_EQ(d.Text(WDGrid::yId), "2.5");
    EXPECT_TRUE(IsDlgButtonChecked(h, WDGrid::showId));
    EXPECT_FALSE(IsDlgButtonChecked(h, WDGrid::snapId));
    HWND list = GetDlgItem(h, WDGrid::listId);
    ASSERT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 2);
    char item[32] = {};
    SendMessageA(list, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(item));
    EXPECT_STREQ(item, "0.5 x 1");
    SendMessageA(list, LB_SETCURSEL, 1, 0);
    // Selecting by LB_SETCURSEL does not notify the dialog, so the message is sent explicitly; it
    // is what copies the chosen step into the two fields.
    SendMessageA(h, WM_COMMAND, MAKEWPARAM(WDGrid::listId, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    EXPECT_EQ(d.Text(WDGrid::xId), "0.5");
    EXPECT_EQ(d.Text(WDGrid::yId), "1");
    EXPECT_FALSE(kovtest::SaveScreenshot(h, "wdgrid").empty());

    // The last value is positive but still too small: 0.0004 times 1000 is 0.4, less than one
    // internal unit, so the step would come to nothing.
    for (const char* bad : {"0", "-1", "0,0004"}) {
      d.Type(WDGrid::xId, bad);
      EXPECT_EQ(PressForBox(h, IDOK), WDGrid::refusal) << bad;
      EXPECT_TRUE(d.Open()) << bad;
      EXPECT_EQ(grid.x, 2500) << bad;
      EXPECT_EQ(shell.grids[0].x, 2.0) << bad;
    }
    d.Type(WDGrid::xId, "1,25");
    d.Type(WDGrid::yId, "1,25");
    d.Check(WDGrid::showId, false);
    d.Check(WDGrid::snapId, true);
    d.Press(IDOK);
  };
  EXPECT_EQ(d.Execute(nullptr, &program), 1);
  EXPECT_EQ(grid.x, 1250);
  EXPECT_EQ(grid.y, 1250);
  // The accepted step goes to the front and the older ones move down: 2 from slot 0 to 1, 0.5 from
  // slot 1 to 2. Slot 3 stays unused.
  EXPECT_EQ(shell.grids[0].x, 1.25);
  EXPECT_EQ(shell.grids[1].x, 2.0);
  EXPECT_EQ(shell.grids[2].x, 0.5);
  EXPECT_EQ(shell.grids[3].x, -1.0);
  EXPECT_EQ(shell.showGrid, 0);
  EXPECT_EQ(shell.snapToGrid, 1);
}

TEST(WDGrid, NoRecentGridListsNothingAndCancelChangesNothing) {
  UserShellConfig shell = {};
  for (UserGridStep& g : shell.grids) g = {-1, -1};
  // With a factor of 100 the Y step of 500 is shown as 5.
  DPoint grid(250, 500);
  Scripted<WDGrid> d(&grid, 100.0, &shell);
  d.script = [&](Scripted<WDGrid>& d) {
    EXPECT_EQ(SendDlgItemMessageA(d.GetHWND(), WDGrid::listId, LB_GETCOUNT, 0, 0), 0);
    EXPECT_EQ(d.Text(WDGrid::yId), "5");
    d.Type(WDGrid::xId, "7");
    d.Press(IDCANCEL);
  };
  EXPECT_EQ(d.Execute(nullptr, &program), 0);
  EXPECT_EQ(grid.x, 250);
  EXPECT_EQ(shell.grids[0].x, -1.0);
}

namespace {
// Gives the rename tests three sheets in one project. The last name is exactly 31 characters long,
// and the truncation case depends on that length. The pointers in sheets are for access by index
// and are valid while the project holds the sheets.
struct RenameProject {
  RenameProject() : project("test", false) {
    for (const char* name : {"Лист1", "Лист2", "ДлинноеИмяЛиста_0123456789ABCDE"}) {
      auto* sheet = new DSheetPic(name, "");
      project.Insert(sheet);
      sheets.push_back(sheet);
    }
  }
  DProjectPic project;
  std::vector<DSheetPic*> sheets;
};
}  // namespace

TEST(WDRename, TakenEmptyUnchangedAndNewNames) {
  RenameProject p;
  DSheetPic* first = p.sheets[0];
  Scripted<WDRename> d(first);
  d.script = [&](Scripted<WDRename>& d) {
    HWND h = d.GetHWND();
    EXPECT_EQ(kovtest::WindowText(h), "Переименование элемента");
    EXPECT_EQ(d.Text(WDRename::nameId), "Лист1");
    EXPECT_FALSE(kovtest::SaveScreenshot(h, "wdrename").empty());
    struct Refused {
      const char* typed;
      const char* box;
    } refused[] = {{"Лист2", WDRename::takenText},
                   {"", WDRename::emptyText},
                   // Cut to 31 characters it is the third sheet's name.
                   {"ДлинноеИмяЛиста_0123456789ABCDEF", WDRename::takenText}};
    // The dialog stays open after a refusal, so the three cases run one after another in it, and
    // the sheet must keep its old name after each.
    for (const Refused& r : refused) {
      d.Type(WDRename::nameId, r.typed);
      EXPECT_EQ(PressForBox(h, IDOK), r.box) << r.typed;
      EXPECT_TRUE(d.Open()) << r.typed;
      EXPECT_STREQ(first->GetName(), "Лист1");
    }
    d.Type(WDRename::nameId, "Схема");
    d.Press(IDOK);
  };
  EXPECT_EQ(d.Execute(nullptr, &program), 1);
  EXPECT_STREQ(first->GetName(), "Схема");
  // Looking the sheet up by its new name shows that the project finds it under that name too.
  EXPECT_EQ(p.project.FindObject("Схема"), first);
}

TEST(WDRename, TheUnchangedNameClosesWithoutABox) {
  RenameProject p;
  Scripted<WDRename> d(p.sheets[1]);
  // A starting text no box would have, so the empty string checked below proves that OK was really
  // pressed and brought no box.
  std::string box = "not pressed";
  d.script = [&](Scripted<WDRename>& d) { box = PressForBox(d.GetHWND(), IDOK, 500); };
  EXPECT_EQ(d.Execute(nullptr, &program), 1);
  EXPECT_EQ(box, "");
  EXPECT_STREQ(p.sheets[1]->GetName(), "Лист2");
}

TEST(WDRename, NoObjectOrNoProject) {
  try {
    // The constructor itself has to throw for a null object, before any window exists.
    WDRename d(nullptr);
    FAIL() << "no object";
  } catch (const NCommon::NError& e) {
    EXPECT_EQ(e.code, 15);
  }
  // This sheet is in no project. The dialog still opens, and the error comes when OK is pressed.
  DSheetPic loose("Одинокий", "");
  Scripted<WDRename> d(&loose);
  std::string shown;
  d.script = [&](Scripted<WDRename>& d) {
    d.Type(WDRename::nameId, "Другой");
    shown = PressForBox(d.GetHWND(), IDOK);
  };
  EXPECT_EQ(d.Execute(nullptr, &program), 0) << "the error ends the dialog";
  // Searching backwards from position 0 can match just at the start, so this checks that the box
  // text begins with wdrename, whatever follows.
  EXPECT_EQ(shown.rfind("wdrename", 0), 0u) << shown;
  EXPECT_STREQ(loose.GetName(), "Одинокий");
}
