// kovrel.exe with the probe and the shipped symbol wizard: "Мастер символов
// Altera" from the element-creation dialog through the report file, the pin
// distribution and dialog 9 to a new symbol with the fitter's numbers; a bad
// pin file and a cancelled distribution leave no object; "Коррекция номеров
// Altera" in a symbol's window shows dialog 9 first.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graphscenario.h"
#include "modeltest.h"

namespace {

using kovscenario::GraphScene;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

size_t Lines(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

std::string Fixture() {
  DProjectPic project(kovscenario::UserName().c_str(), false);
  auto* sheet = new DSheetPic("Лист", "");
  project.Insert(sheet);
  return kovscenario::FileBytes(project);
}

bool Start(GraphScene& s) {
  s.tools.push_back("plugins\\glyphwizard.dll");
  const std::string pins = kovtest::ReadWhole(KOV_TEST_DATA "/glyphwizard/design.pin");
  EXPECT_FALSE(pins.empty());
  s.files.push_back({"Altera\\design.rpt", "report\r\n"});
  s.files.push_back({"Altera\\design.pin", pins});
  s.files.push_back({"Altera\\bad.rpt", "report\r\n"});
  s.files.push_back({"Altera\\bad.pin", "-- fitter output\r\nD0 : x\r\n"});
  return s.Start();
}

// Dialog 51 for a symbol of that name, the browser's wizard folder, the Altera
// wizard, its report file answered; dialog 51 in created.
bool RunAltera(GraphScene& s, const char* name, const char* report, HWND* created) {
  return kovscenario::RunWizardFromElementDialog(s, "Символ", name, "\\master\\symbol\\", "Мастер символов Altera",
                                                 created) &&
         s.d.AnswerFileDialog("Файл отчета", s.d.PathOf(report));
}

std::string Entries(HWND dlg, int id) {
  std::string s;
  for (const std::string& e : kovtest::ListItems(dlg, id)) s += e + "|";
  return s;
}

// The entry of that text selected in list from and the button pressed.
void Move(HWND dlg, int from, const char* entry, int button) {
  std::vector<std::string> items = kovtest::ListItems(dlg, from);
  auto at = std::find(items.begin(), items.end(), entry);
  ASSERT_NE(at, items.end()) << entry;
  SendMessageA(GetDlgItem(dlg, from), LB_SETCURSEL, at - items.begin(), 0);
  kovtest::PressButton(dlg, button);
  kovscenario::WaitFor([&] { return kovtest::ListItems(dlg, from).size() == items.size() - 1; });
}

// The box of that caption: its text; dismissed.
std::string Box(GraphScene& s, const char* caption) {
  HWND box = s.d.WaitDialog(caption);
  if (!box) return "(no box)";
  std::string text = kovtest::StaticTexts(box);
  kovtest::PressButton(box, IDOK);
  s.d.WaitGone(box);
  return text;
}

std::string Param(DProjectPic& project, const char* document, const char* name) {
  auto* symbol = dynamic_cast<DSymbolPic*>(project.FindObject(document));
  NCommon::NString value;
  return symbol && symbol->param.GetString(name, value) ? value.Text() : "none";
}

}  // namespace

TEST(GlyphScene, AlteraSymbolFromThePinFile) {
  const std::string bytes = Fixture();
  GraphScene s("glyphscene", bytes);
  ASSERT_TRUE(Start(s));
  const size_t before = Lines(s.Request("documents"));

  // A refused pin file: its error with the line, no object.
  HWND created = nullptr;
  ASSERT_TRUE(RunAltera(s, "Плохой", "Altera\\bad.rpt", &created));
  EXPECT_EQ(Box(s, "Ошибка!"), "Ошбика распознавания номера вывода\nстрока 2");
  EXPECT_TRUE(s.d.WaitGone(created));
  EXPECT_EQ(Lines(s.Request("documents")), before);

  // A cancelled distribution: no object either.
  ASSERT_TRUE(RunAltera(s, "Отменённый", "Altera\\design.rpt", &created));
  HWND dlg = s.d.WaitDialog("Распределите выводы");
  ASSERT_TRUE(dlg);
  kovtest::PressButton(dlg, IDCANCEL);
  EXPECT_TRUE(s.d.WaitGone(created));
  EXPECT_EQ(Lines(s.Request("documents")), before);

  ASSERT_TRUE(RunAltera(s, "ПЛИС", "Altera\\design.rpt", &created));
  dlg = s.d.WaitDialog("Распределите выводы");
  ASSERT_TRUE(dlg);
  EXPECT_EQ(Entries(dlg, 101), "CLK|DATA0|DATA1|GND|GND|RESERVE|VCC|VCCINT|nRESET|");
  Move(dlg, 101, "CLK", 201);
  Move(dlg, 101, "DATA0", 202);
  Move(dlg, 101, "DATA1", 202);
  // Put back, CLK goes to the end of the middle list.
  Move(dlg, 102, "CLK", 104);
  EXPECT_EQ(Entries(dlg, 101), "GND|GND|RESERVE|VCC|VCCINT|nRESET|CLK|");
  Move(dlg, 101, "CLK", 201);
  Move(dlg, 101, "nRESET", 201);
  EXPECT_EQ(Entries(dlg, 102), "CLK|nRESET|");
  EXPECT_EQ(Entries(dlg, 103), "DATA0|DATA1|");
  s.d.Screenshot(dlg, "distribute");
  kovtest::PressButton(dlg, IDOK);
  EXPECT_TRUE(s.d.WaitGone(dlg));

  HWND wizard = s.d.WaitDialog("Мастер создания символов");
  ASSERT_TRUE(wizard);
  EXPECT_EQ(Entries(wizard, 205), "+CLK:Вход|+nRESET:Вход|");
  SendMessageA(GetDlgItem(wizard, 202), BM_CLICK, 0, 0);
  EXPECT_TRUE(kovscenario::WaitFor([&] { return Entries(wizard, 205) == "+DATA0:Вход|+DATA1:Вход|"; }));
  EXPECT_EQ(IsDlgButtonChecked(wizard, 202), BST_CHECKED);
  s.d.Screenshot(wizard, "symwizard");
  kovtest::PressButton(wizard, IDCANCEL);  // "Готово"
  const std::string report = Box(s, "Внимание!");
  EXPECT_TRUE(Has(report, "Выводы присутствующие в Altera и отсутствующие в символе:")) << report;
  EXPECT_TRUE(Has(report, "VCC")) << report;
  EXPECT_FALSE(Has(report, "CLK")) << report;
  EXPECT_TRUE(s.d.WaitGone(created));
  EXPECT_TRUE(Has(s.Request("documents"), "ПЛИС\t14\t1\n")) << s.Request("documents");

  auto saved = s.Save();
  ASSERT_TRUE(saved);
  const std::string text = kovtest::ObjectText(saved->project);
  for (const char* pin :
       {"\"CLK\" numbers \"54\"", "\"nRESET\" numbers \"60\"", "\"DATA0\" numbers \"3\"", "\"DATA1\" numbers \"4\""})
    EXPECT_TRUE(Has(text, pin)) << pin << "\n" << text;
  EXPECT_EQ(Param(saved->project, "ПЛИС", "ЦЕПИ"), "GND(10;20);+5V(15;5)");

  // The correction in the symbol's window: dialog 9 with the last rows first.
  ASSERT_TRUE(s.Show("ПЛИС"));
  const std::string tools = s.Request("listing \\tools\\symbol\\");
  EXPECT_TRUE(Has(tools, "Коррекция номеров Altera")) << tools;
  PostMessageA(s.Page(), WM_COMMAND, 262, 0);
  wizard = s.d.WaitDialog("Мастер создания символов");
  ASSERT_TRUE(wizard);
  EXPECT_EQ(Entries(wizard, 205), "+CLK:Вход|+nRESET:Вход|");
  kovtest::PressButton(wizard, IDCANCEL);
  ASSERT_TRUE(s.d.AnswerFileDialog("Файл отчета", s.d.PathOf("Altera\\design.rpt")));
  EXPECT_TRUE(Has(Box(s, "Внимание!"), "VCC"));
  // Rebuilt from the rows, numbered again.
  saved = s.Save();
  ASSERT_TRUE(saved);
  EXPECT_TRUE(Has(kovtest::ObjectText(saved->project), "\"nRESET\" numbers \"60\"")) << text;
  EXPECT_EQ(s.d.Close(), 0);
}
