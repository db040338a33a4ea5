// kovrel.exe with the shipped value placer and pad wizard: "Расстановка
// значений" from a sheet's tools menu and "Создание контактных площадок" from a
// part's, each one undo action, their results saved and parsed back.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graphscenario.h"
#include "modeltest.h"

namespace {

using kovscenario::GraphScene;

// The sheet's and the part's tools menus: the probe's item, then the plug-in's.
enum { pluginTool = 261, undoCommand = 215 };

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Takes the value after "key=" on a line of its own. The leading newline in the search keeps a key
// from matching the tail of a longer one, and also means that the page's very first line is not
// found. In "a=1\nundoempty=1\n" the match is at 3, 11 is added for the key, the newline and the
// sign, and the text from 14 to the next newline is "1". A missing key gives "?", which equals
// none of the expected values.
std::string Field(const std::string& page, const std::string& key) {
  size_t at = page.find("\n" + key + "=");
  if (at == std::string::npos) return "?";
  at += key.size() + 2;
  return page.substr(at, page.find('\n', at) - at);
}

std::string Fixture() {
  DProjectPic project(kovscenario::UserName().c_str(), false);
  DSymbolPic* symbol = modeltest::AddSymbol(project, "S");
  auto* sheet = new DSheetPic("Лист", "");
  project.Insert(sheet);
  // The first symbol has a value alone and the second also a voltage, which the placer joins into
  // "10мк*16В".
  const char* params[] = {"Значение=100к\r\n", "Значение=10мк\r\nUном=16В\r\n"};
  for (int k = 0; k < 2; ++k) {
    DSymImpProp prop;
    prop.angle = DAngle(0);
    prop.mirror = 0;
    auto* placed = new DSymImpPic(DPoint(2000 + 3000 * k, 2000), prop, "К155ЛА3", symbol, nullptr, params[k]);
    sheet->Insert(placed);
    placed->SetIdentInfo("R", k + 1, 0);
    placed->identProp.height = 250;
  }
  auto* part = new DPrtPic("Корпус", "");
  project.Insert(part);
  DLineProp line(0, 0, 0);
  // This diagonal serves as a marker: whether it is in the saved text tells if the part has been
  // emptied or restored.
  part->Insert(new DLinePic(DPoint(-4000, -4000), DPoint(4000, 4000), line));
  return kovscenario::FileBytes(project);
}

// GraphScene's start with the two plug-ins after the probe.
bool Start(GraphScene& s, const std::string& bytes) {
  kovtest::Scenario sc = kovscenario::WithProbe(kovscenario::PageProfile(s.d));
  // Both plug-ins go after the probe, and each adds its command to just one of the two menus. The
  // command is thus second in either menu, and the single id pluginTool reaches both.
  sc.tools.push_back("plugins\\valueplacer.dll");
  sc.tools.push_back("plugins\\pads.dll");
  sc.files.push_back({GraphScene::projectName, bytes});
  // The quotes keep the path one argument even if it contains spaces.
  sc.commandLine = "\"" + s.ProjectPath() + "\"";
  return s.d.Start(sc) && s.d.WaitMainWindow();
}

// Waits until the undo list is empty after a single undo. This holds only if the command before it
// left exactly one action, so the helper also checks that each command is one undo step.
void Undo(GraphScene& s) {
  PostMessageA(s.Page(), WM_COMMAND, undoCommand, 0);
  EXPECT_TRUE(kovscenario::WaitFor([&] { return Field(s.Info(), "undoempty") == "1"; })) << s.Info();
}

}  // namespace

TEST(WizardScene, ValuesPlacedOnTheSheetAndPadsBuiltInThePart) {
  const std::string bytes = Fixture();
  GraphScene s("wizardscene", bytes);
  ASSERT_TRUE(Start(s, bytes));
  EXPECT_EQ(s.Request("listing \\tools\\sheet\\"),
            "kovprobe\t1\tprobe-sheet\nРасстановка значений V1\t1\tРасстановка значений\n");
  EXPECT_EQ(s.Request("listing \\tools\\part\\"),
            "kovprobe\t1\tprobe-part\nМастер контактных площадок V2\t1\tСоздание контактных площадок\n");

  ASSERT_TRUE(s.Show("Лист"));
  // Posted rather than sent: the call returns at once and the scenario polls for the outcome. With
  // the pad wizard below, a sent message would not return while its dialog is open.
  PostMessageA(s.Page(), WM_COMMAND, pluginTool, 0);
  EXPECT_TRUE(kovscenario::WaitFor([&] { return Field(s.Info(), "lastaction") == "Расстановка значений"; }))
      << s.Info();
  s.d.Screenshot(s.Page(), "values");
  {
    auto saved = s.Save();
    ASSERT_TRUE(saved);
    const std::string text = kovtest::ObjectText(saved->project);
    // The quotes are part of the searched text, so "R1" cannot be satisfied by a longer designator
    // such as R10.
    for (const char* t : {"\"100к\"", "\"R1\"", "\"10мк*16В\"", "\"R2\""})
      EXPECT_TRUE(Has(text, t)) << t << "\n" << text;
  }
  Undo(s);

  ASSERT_TRUE(s.Show("Корпус"));
  // Cancelled: the part stays emptied, and one undo brings its line back.
  PostMessageA(s.Page(), WM_COMMAND, pluginTool, 0);
  HWND dialog = s.d.WaitDialog("Выберите параметры площадки");
  ASSERT_TRUE(dialog);
  kovtest::PressButton(dialog, IDCANCEL);
  EXPECT_TRUE(s.d.WaitGone(dialog));
  {
    auto saved = s.Save();
    ASSERT_TRUE(saved);
    EXPECT_FALSE(Has(kovtest::ObjectText(saved->project), "line -4000,-4000 4000,4000"));
  }
  // Needed before the second run as well: the wizard starts again from the part with its line and
  // an empty undo list.
  Undo(s);
  {
    auto saved = s.Save();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(Has(kovtest::ObjectText(saved->project), "line -4000,-4000 4000,4000"));
  }

  PostMessageA(s.Page(), WM_COMMAND, pluginTool, 0);
  dialog = s.d.WaitDialog("Выберите параметры площадки");
  ASSERT_TRUE(dialog);
  // A fresh library: round and planar.
  EXPECT_EQ(IsDlgButtonChecked(dialog, 101), BST_CHECKED);
  EXPECT_EQ(IsDlgButtonChecked(dialog, 104), BST_CHECKED);
  // Both decimal separators are typed on purpose, a comma here and points in the next two fields.
  // The sizes are checked as radii below: 1.6 / 2 gives 800, 0.8 + 0.25 gives 1050 and 0.8 + 0.1
  // gives 900.
  SetDlgItemTextA(dialog, 112, "1,6");
  SetDlgItemTextA(dialog, 113, "0.25");
  SetDlgItemTextA(dialog, 114, "0.1");
  s.d.Screenshot(dialog, "padwizard");
  kovtest::PressButton(dialog, IDOK);
  EXPECT_TRUE(s.d.WaitGone(dialog));
  // The dialog may be gone before the pads are built, so the action's name is awaited before
  // saving.
  EXPECT_TRUE(kovscenario::WaitFor([&] { return Field(s.Info(), "lastaction") == "Создание контактных площадок"; }))
      << s.Info();
  s.d.Screenshot(s.Page(), "padstack");
  {
    auto saved = s.Save();
    ASSERT_TRUE(saved);
    const std::string text = kovtest::ObjectText(saved->project);
    EXPECT_TRUE(Has(text, "18 part \"Корпус\" origin 0,0 set1\n")) << text;
    // The wizard replaces the contents of the part: its old line must not remain beside the new
    // circles.
    EXPECT_FALSE(Has(text, "line -4000,-4000 4000,4000")) << text;
    for (const char* c : {"circle 0,0 r800 ", "circle 0,0 r1050 ", "circle 0,0 r900 "})
      EXPECT_TRUE(Has(text, c)) << c << "\n" << text;
  }
  EXPECT_EQ(s.d.Close(), 0);
}

namespace {

// The element-creation dialog for a part of that name, through the pad wizard
// up to its dialog.
HWND OpenWizard(GraphScene& s, const char* name, HWND* created) {
  // Returns null if either step fails, and the callers assert on that. The window stored in
  // created is the one they later wait on, since the command is over when it has gone and not when
  // the pad dialog closes.
  if (!kovscenario::RunWizardFromElementDialog(s, "Корпус", name, "\\master\\part\\", "Мастер контактных площадок V2",
                                               created))
    return nullptr;
  return s.d.WaitDialog("Выберите параметры площадки");
}

size_t Lines(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

}  // namespace

TEST(WizardScene, NewPartFromTheElementDialog) {
  const std::string bytes = Fixture();
  GraphScene s("wizardscene_new", bytes);
  ASSERT_TRUE(Start(s, bytes));
  // The answer has one line per document, so comparing line counts shows whether the cancelled
  // creation left a part behind.
  const size_t before = Lines(s.Request("documents"));

  // Cancelled: no part is left.
  HWND created = nullptr;
  HWND dialog = OpenWizard(s, "Отменённый", &created);
  ASSERT_TRUE(dialog);
  kovtest::PressButton(dialog, IDCANCEL);
  EXPECT_TRUE(s.d.WaitGone(created));
  EXPECT_EQ(Lines(s.Request("documents")), before) << s.Request("documents");

  dialog = OpenWizard(s, "КП1", &created);
  ASSERT_TRUE(dialog);
  // A hole: its first field relabelled, its two values typed.
  SendMessageA(GetDlgItem(dialog, 103), BM_CLICK, 0, 0);
  // The new label shows that the dialog has switched over, so the values are typed after the
  // change.
  EXPECT_TRUE(
      kovscenario::WaitFor([&] { return kovtest::WindowText(GetDlgItem(dialog, 107)) == "Диаметр отверстия"; }));
  SetDlgItemTextA(dialog, 112, "1");
  SetDlgItemTextA(dialog, 113, "0,2");
  SetDlgItemTextA(dialog, 114, "0.1");
  s.d.Screenshot(dialog, "hole");
  kovtest::PressButton(dialog, IDOK);
  EXPECT_TRUE(s.d.WaitGone(created));
  const std::string docs = s.Request("documents");
  EXPECT_TRUE(Has(docs, "КП1\t18\t1\n")) << docs;
  auto saved = s.Save();
  ASSERT_TRUE(saved);
  const std::string text = kovtest::ObjectText(saved->project);
  EXPECT_TRUE(Has(text, "18 part \"КП1\" origin 0,0 set1\n")) << text;
  // The diameter 1 gives the radius 500, and the other two values are added to it: 0.5 + 0.2 gives
  // 700 and 0.5 + 0.1 gives 600.
  for (const char* c : {"circle 0,0 r500 ", "circle 0,0 r700 ", "circle 0,0 r600 "})
    EXPECT_TRUE(Has(text, c)) << c << "\n" << text;
  EXPECT_EQ(s.d.Close(), 0);
}
