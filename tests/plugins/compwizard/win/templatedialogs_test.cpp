// The template chooser and the template dialogs on the plug-in's resources:
// run modally on this thread, driven from a script thread.
#include "templatedialogs.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "KovObj.h"
#include "NProgram.h"
#include "kovremote.h"
#include "kovwintest.h"
#include "packagecommands.h"
#include "packagecreator.h"
#include "pinrows.h"
#include "pintable.h"
#include "wdselect.h"

namespace {

NProgram program(GetModuleHandleA(nullptr), SW_SHOW, "");

HWND WaitCaption(const char* caption, int ms = 5000) {
  // The difference is taken as unsigned and then read as signed, so the wait still ends correctly
  // if the tick counter wraps round. Hidden dialogs are passed over, and a timeout gives null.
  for (DWORD until = GetTickCount() + ms; static_cast<int>(until - GetTickCount()) > 0; Sleep(50))
    if (HWND h = FindWindowA("#32770", caption))
      if (IsWindowVisible(h)) return h;
  return nullptr;
}

// The message box the wizard shows after command id is pressed: its text, the box closed.
std::string BoxAfter(HWND dlg, int id) {
  kovtest::PressButton(dlg, id);
  HWND box = WaitCaption("Мастер создания корпусов");
  if (!box) return "<no box>";
  std::string text = kovtest::DialogStaticText(box);
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  // Waits up to five seconds for the box to go, so that a following call does not find the old box
  // under the same caption.
  for (int i = 0; i < 100 && IsWindow(box); ++i) Sleep(50);
  return text;
}

// The table object is stored in the grid window itself; a dialog without a pin table gives null.
PinTable* Table(HWND dlg) {
  HWND grid = GetDlgItem(dlg, pinTableId);
  return grid ? reinterpret_cast<PinTable*>(GetWindowLongA(grid, 0)) : nullptr;
}

// The part's objects by type: outline objects, then pads.
std::string Counts(DPrtPic& part) {
  return std::to_string(part.graphics.Count()) + "/" + std::to_string(part.pins.Count());
}

// The dialogs build through the global packageCreator, so the fixture attaches that one to its
// part instead of making its own.
class Dialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterPinTable();
    DLayerManager::man.SetDefaults();
    project.reset(new DProjectPic("user", true));
    part = new DPrtPic("P", "");
    project->Insert(part);
    packageCreator.Attach(part);
  }
  void TearDown() override {
    // Replaced before the project is destroyed, so the global creator does not keep a pointer to a
    // part that is gone.
    packageCreator = PackageCreator();
    project.reset();
    // The layer list is global as well, and Attach may have added to it, so the defaults are
    // restored for the next test.
    DLayerManager::man.SetDefaults();
  }
  std::unique_ptr<DProjectPic> project;
  DPrtPic* part = nullptr;
};

TEST_F(Dialogs, ChooserListsTheTemplatesAndKeepsTheChoice) {
  chosenTemplate = 0;
  // The script runs on the driver's thread; this flag shows that it got to its end and was not
  // simply skipped.
  bool checked = false;
  {
    // The driver has to exist before Execute, which blocks this thread until the script closes the
    // dialog. The braces end its life before the flag is read and the second driver starts.
    kovtest::DialogDriver driver("Выбор шаблона", [&](HWND dlg) {
      std::vector<std::string> names = kovtest::ListItems(dlg, WDSelect::listId);
      EXPECT_EQ(names, (std::vector<std::string>{"Прямоугольный с двумя выводами", "Круглый с двумя выводами",
                                                 "Круглый со штыревыми выводами", "Двухсторонний",
                                                 "Однорядный вертикальный", "Четырехсторонний", "Массив выводов"}));
      EXPECT_EQ(SendDlgItemMessageA(dlg, WDSelect::listId, LB_GETCURSEL, 0, 0), 0);
      EXPECT_NE(SendDlgItemMessageA(dlg, WDSelect::pictureId, STM_GETIMAGE, IMAGE_BITMAP, 0), 0);
      EXPECT_TRUE(kovtest::SelectListItem(dlg, WDSelect::listId, "Четырехсторонний"));
      // Gives the dialog time to draw the newly chosen picture before the screenshot.
      Sleep(200);
      kovtest::SaveScreenshot(dlg, "compwizard_chooser");
      checked = true;
      kovtest::PressButton(dlg, IDOK);
    });
    WDSelect chooser;
    EXPECT_EQ(chooser.Execute(nullptr, &program), IDOK);
  }
  EXPECT_TRUE(checked);
  EXPECT_EQ(chosenTemplate, quadTemplate);
  // Opened again on the last choice; each picture in turn, then cancelled.
  {
    kovtest::DialogDriver driver("Выбор шаблона", [&](HWND dlg) {
      EXPECT_EQ(SendDlgItemMessageA(dlg, WDSelect::listId, LB_GETCURSEL, 0, 0), quadTemplate);
      for (const PackageTemplate& t : packageTemplates) {
        EXPECT_TRUE(kovtest::SelectListItem(dlg, WDSelect::listId, t.name));
        Sleep(150);
        kovtest::SaveScreenshot(dlg, ("compwizard_picture" + std::to_string(t.bitmap)).c_str());
      }
      kovtest::PressButton(dlg, IDCANCEL);
    });
    WDSelect chooser;
    EXPECT_NE(chooser.Execute(nullptr, &program), IDOK);
  }
  // The loop ended on the last of seven templates, index 6. Moving the selection stores the choice
  // at once, so it stays even after a cancel.
  EXPECT_EQ(chosenTemplate, 6);
}

TEST_F(Dialogs, RectTwoPinBuildsIntoThePart) {
  // This template places two pads, and each takes its number from a row of its own.
  ResetPinRows(2);
  pinRows[0].number = "1";
  pinRows[1].number = "2";
  kovtest::DialogDriver driver("Прямоугольный с двумя выводами", [&](HWND dlg) {
    EXPECT_NE(SendDlgItemMessageA(dlg, pictureControl, STM_GETIMAGE, IMAGE_BITMAP, 0), 0);
    EXPECT_EQ(kovtest::WindowText(GetDlgItem(dlg, 101)), "A=");
    SetDlgItemTextA(dlg, fieldA, "10");
    SetDlgItemTextA(dlg, fieldB, "6");
    SetDlgItemTextA(dlg, fieldC, "3");
    Sleep(100);
    kovtest::SaveScreenshot(dlg, "compwizard_dublrect");
    kovtest::PressButton(dlg, IDOK);
  });
  EXPECT_TRUE(RunTemplateDialog(nullptr, 0, editPackageCommand));
  // Two leads and the body make three outline objects, beside the two pads.
  EXPECT_EQ(Counts(*part), "3/2");
  NCommon::NString name;
  project->GetUndo()->GetActionName(name);
  EXPECT_STREQ(name.Text(), "Создание корпуса");
}

TEST_F(Dialogs, DualRowAppliesACountFromOneToAThousand) {
  ResetPinRows(14);
  kovtest::DialogDriver driver("Прямоугольный двухрядный", [&](HWND dlg) {
    EXPECT_EQ(kovtest::WindowText(GetDlgItem(dlg, totalField)), "14");
    PinTable* table = Table(dlg);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount, 15);
    SetDlgItemTextA(dlg, totalField, "20");
    kovtest::PressButton(dlg, applyButton);
    Sleep(200);
    EXPECT_EQ(pinRows.Count(), 20);
    // Applying changes both the rows and the open table, which counts one more for its header.
    EXPECT_EQ(table->rowCount, 21);
    // The values lie just outside the range 1 to 1000, plus a negative one. Each brings up the
    // message and leaves the twenty rows as they were.
    for (const char* bad : {"-1", "0", "1001"}) {
      SetDlgItemTextA(dlg, totalField, bad);
      EXPECT_EQ(BoxAfter(dlg, applyButton), badPinCount) << bad;
      EXPECT_EQ(pinRows.Count(), 20);
    }
    kovtest::SaveScreenshot(dlg, "compwizard_dublside");
    kovtest::PressButton(dlg, IDCANCEL);
  });
  // A cancelled dialog returns false and leaves the part empty, although the row count was changed
  // on the way.
  EXPECT_FALSE(RunTemplateDialog(nullptr, 3, editPackageCommand));
  EXPECT_EQ(Counts(*part), "0/0");
}

TEST_F(Dialogs, QuadRefusesAFirstPadOutsideTheRows) {
  // Matches the dialog's starting counts: 2 * (11 + 11) = 44 pads.
  ResetPinRows(44);
  kovtest::DialogDriver driver("Прямоугольный четырехрядный", [&](HWND dlg) {
    EXPECT_EQ(kovtest::WindowText(GetDlgItem(dlg, acrossField)), "11");
    EXPECT_EQ(kovtest::WindowText(GetDlgItem(dlg, downField)), "11");
    EXPECT_EQ(kovtest::WindowText(GetDlgItem(dlg, firstPadField)), "6");
    for (auto f : {std::make_pair(fieldA, "20"), {fieldB, "2"}, {fieldC, "1"}, {fieldD, "20"}})
      SetDlgItemTextA(dlg, f.first, f.second);
    // First pads count from 0, so with 44 rows the last valid one is 43 and 44 is the smallest
    // refused value.
    SetDlgItemTextA(dlg, firstPadField, "44");
    EXPECT_EQ(BoxAfter(dlg, IDOK), "Порядковый номер верхнего вывода должен быть меньше числа выводов");
    // The refusal keeps the dialog open, so the same run can correct the field and build.
    SetDlgItemTextA(dlg, firstPadField, "6");
    kovtest::SaveScreenshot(dlg, "compwizard_quadside");
    kovtest::PressButton(dlg, IDOK);
  });
  EXPECT_TRUE(RunTemplateDialog(nullptr, quadTemplate, newPackageCommand));
  // Each of the 44 pads has a lead, and the body makes the 45th outline object; the refused
  // attempt added nothing.
  EXPECT_EQ(Counts(*part), "45/44");
}

}  // namespace
