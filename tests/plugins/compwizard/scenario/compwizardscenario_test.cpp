// kovrel.exe with the shipped package wizard: "Создание корпуса" from a part's
// tools menu (the chooser cancelled, then a template built, saved and parsed
// back) and "Мастер корпусов V1" from the element-creation dialog, cancelled.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "kovremote.h"
#include "wizardscenario.h"

namespace {

using kovscenario::GraphScene;

// The part's tools menu: the probe's item, then the plug-in's.
enum { pluginTool = 261, undoCommand = 215 };

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The part holds one diagonal line with coordinates that the template built below does not
// produce, so finding it in a saved text tells the old drawing from the new one.
std::string Fixture() {
  DProjectPic project(kovscenario::UserName().c_str(), false);
  auto* part = new DPrtPic("Корпус", "");
  project.Insert(part);
  DLineProp line(0, 0, 0);
  part->Insert(new DLinePic(DPoint(-4000, -4000), DPoint(4000, 4000), line));
  return kovscenario::FileBytes(project);
}

// Extends the scene's tool and file lists in the constructor, so they are complete before a test
// calls Start.
struct Scene : GraphScene {
  Scene(const char* name, const std::string& bytes) : GraphScene(name, bytes) {
    tools.push_back("plugins\\compwizard.dll");
    // The HTML Help stand-in logs what it is asked to show.
    files.push_back({"hhctrl.ocx", kovtest::ReadWhole(kovtest::BuiltProgram("hhstandin\\hhctrl.ocx"))});
  }
  // A failed save gives a marker text instead of objects; checks that look for an object then
  // fail, and those that print the text show the marker.
  std::string Saved() {
    auto saved = Save();
    if (!saved) return "<not saved>";
    return kovtest::ObjectText(saved->project);
  }
};

// Returns the chooser, and puts in created a second window that the tests wait on: it has to close
// once the wizard ends, whether cancelled or built.
HWND OpenChooser(GraphScene& s, const char* name, HWND* created) {
  return kovscenario::OpenPartWizard(s, name, "Мастер корпусов V1", "Выбор шаблона", created);
}

size_t Lines(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

}  // namespace

TEST(CompWizardScene, PartRebuiltFromATemplate) {
  Scene s("compwizard_edit", Fixture());
  ASSERT_TRUE(s.Start());
  EXPECT_EQ(s.Request("listing \\tools\\part\\"),
            "kovprobe\t1\tprobe-part\nМастер создания корпусов\t1\tСоздание корпуса\n");
  ASSERT_TRUE(s.Show("Корпус"));

  // The chooser cancelled: the part stays emptied, one undo brings its line back.
  PostMessageA(s.Page(), WM_COMMAND, pluginTool, 0);
  // The menu command is posted, because it opens a modal dialog and a sent message would not
  // return until that dialog closed.
  HWND chooser = s.d.WaitDialog("Выбор шаблона");
  ASSERT_TRUE(chooser);
  EXPECT_EQ(kovtest::ListItems(chooser, 101).size(), 7u);
  kovtest::PressButton(chooser, IDCANCEL);
  EXPECT_TRUE(s.d.WaitGone(chooser));
  EXPECT_FALSE(Has(s.Saved(), "line -4000,-4000 4000,4000"));
  PostMessageA(s.Page(), WM_COMMAND, undoCommand, 0);
  // The posted undo runs some time later, so the state is polled. An empty undo list after one
  // undo shows that the cancelled wizard left a single step.
  EXPECT_TRUE(kovscenario::WaitFor([&] { return kovscenario::PageField(s.Info(), "undoempty") == "1"; })) << s.Info();
  EXPECT_TRUE(Has(s.Saved(), "line -4000,-4000 4000,4000"));

  // "Четырехсторонний" starts with 44 rows; cancelled in its dialog.
  PostMessageA(s.Page(), WM_COMMAND, pluginTool, 0);
  chooser = s.d.WaitDialog("Выбор шаблона");
  ASSERT_TRUE(chooser);
  EXPECT_TRUE(kovtest::SelectListItem(chooser, 101, "Четырехсторонний"));
  kovtest::PressButton(chooser, IDOK);
  HWND dialog = s.d.WaitDialog("Прямоугольный четырехрядный");
  ASSERT_TRUE(dialog);
  s.d.Screenshot(dialog, "quadside");
  // Button 9 is the standard IDHELP; it leaves the dialog open, so it still has to be cancelled
  // below.
  kovtest::PressButton(dialog, 9);
  std::string log;
  // The help log is written by the other process, so it is read again until the display request
  // appears in it.
  EXPECT_TRUE(kovscenario::WaitFor([&] { return Has(log = s.d.ReadFile("hhctrl.log"), "display"); }));
  // Lower case makes the comparison independent of how the path is spelled. The lambda takes
  // unsigned char because tolower is undefined for negative values, which Cyrillic letters can
  // give as plain char.
  std::transform(log.begin(), log.end(), log.begin(), [](unsigned char c) { return std::tolower(c); });
  EXPECT_TRUE(Has(log, "help\\compwizard.htm#quadside>")) << log;
  kovtest::PressButton(dialog, IDCANCEL);
  EXPECT_TRUE(s.d.WaitGone(dialog));

  // Opened again on the last choice; "Прямоугольный с двумя выводами" built.
  PostMessageA(s.Page(), WM_COMMAND, pluginTool, 0);
  chooser = s.d.WaitDialog("Выбор шаблона");
  ASSERT_TRUE(chooser);
  // Index 5 is the sixth entry, "Четырехсторонний": the choice was kept although that template's
  // own dialog was cancelled.
  EXPECT_EQ(SendMessageA(GetDlgItem(chooser, 101), LB_GETCURSEL, 0, 0), 5);
  EXPECT_TRUE(kovtest::SelectListItem(chooser, 101, "Прямоугольный с двумя выводами"));
  s.d.Screenshot(chooser, "chooser");
  kovtest::PressButton(chooser, IDOK);
  dialog = s.d.WaitDialog("Прямоугольный с двумя выводами");
  ASSERT_TRUE(dialog);
  // Fields are in millimetres and objects in thousandths: 10, 6 and 3 put the pads at 0 and 10000,
  // the body from 2000 to 8000 and its edges at -1500 and 1500.
  for (auto f : {std::make_pair(105, "10"), {106, "6"}, {107, "3"}})
    EXPECT_TRUE(kovtest::SetEditText(dialog, f.first, f.second));
  kovtest::PressButton(dialog, IDOK);
  EXPECT_TRUE(s.d.WaitGone(dialog));
  // The dialog's window can vanish before the command has finished, so the save waits until the
  // action is reported.
  EXPECT_TRUE(kovscenario::WaitFor([&] {
    return kovscenario::PageField(s.Info(), "lastaction") == "Создание корпуса";
  })) << s.Info();
  s.d.Screenshot(s.Page(), "built");
  const std::string text = s.Saved();
  // The space at the end of each text ends the last coordinate, so a longer number starting with
  // the same digits does not match.
  for (const char* object :
       {"line 0,0 2000,0 ", "line 8000,0 10000,0 ", "rect 2000,-1500 8000,1500 ", "prtpin 0,0 ", "prtpin 10000,0 "})
    EXPECT_TRUE(Has(text, object)) << object << "\n" << text;
  EXPECT_FALSE(Has(text, "line -4000,-4000 4000,4000")) << text;
  EXPECT_EQ(s.d.Close(), 0);
}

TEST(CompWizardScene, CancelledNewPartLeavesNoObject) {
  Scene s("compwizard_new", Fixture());
  ASSERT_TRUE(s.Start());
  // The listing has a line for each entry, so an unchanged line count after a cancel means that no
  // part was added.
  const size_t before = Lines(s.Request("documents"));
  HWND created = nullptr;
  // The chooser cancelled.
  HWND chooser = OpenChooser(s, "Отменённый", &created);
  ASSERT_TRUE(chooser);
  kovtest::PressButton(chooser, IDCANCEL);
  EXPECT_TRUE(s.d.WaitGone(created));
  EXPECT_EQ(Lines(s.Request("documents")), before) << s.Request("documents");
  // The template's dialog cancelled.
  chooser = OpenChooser(s, "Отменённый", &created);
  ASSERT_TRUE(chooser);
  EXPECT_TRUE(kovtest::SelectListItem(chooser, 101, "Двухсторонний"));
  kovtest::PressButton(chooser, IDOK);
  HWND dialog = s.d.WaitDialog("Прямоугольный двухрядный");
  ASSERT_TRUE(dialog);
  // Fourteen rows are set up when this template opens, and the last step of the test builds with
  // that count.
  EXPECT_EQ(kovtest::RemoteText(GetDlgItem(dialog, 114)), "14");
  // Cancelling at this second stage has to close the creation window too, not just the template's
  // dialog.
  kovtest::PressButton(dialog, IDCANCEL);
  EXPECT_TRUE(s.d.WaitGone(created));
  EXPECT_EQ(Lines(s.Request("documents")), before) << s.Request("documents");
  // Built: the new part is the project's.
  chooser = OpenChooser(s, "DIP14", &created);
  ASSERT_TRUE(chooser);
  // Nothing is selected this time: the chooser opens on "Двухсторонний", chosen in the round
  // before.
  kovtest::PressButton(chooser, IDOK);
  dialog = s.d.WaitDialog("Прямоугольный двухрядный");
  ASSERT_TRUE(dialog);
  // Fourteen pads make seven a side, so the lowest lies 6 * 2500 = 15000 below the first. With 10
  // mm between the columns, the right one ends at 10000,-15000, which is looked for in the saved
  // text.
  for (auto f : {std::make_pair(105, "6"), {106, "10"}, {107, "2,5"}, {109, "18"}})
    EXPECT_TRUE(kovtest::SetEditText(dialog, f.first, f.second));
  kovtest::PressButton(dialog, IDOK);
  EXPECT_TRUE(s.d.WaitGone(created));
  EXPECT_TRUE(Has(s.Request("documents"), "DIP14\t18\t1\n")) << s.Request("documents");
  const std::string text = s.Saved();
  EXPECT_TRUE(Has(text, "18 part \"DIP14\" origin ")) << text;
  EXPECT_TRUE(Has(text, "prtpin 10000,-15000 ")) << text;
  EXPECT_EQ(s.d.Close(), 0);
}
