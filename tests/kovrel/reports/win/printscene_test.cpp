// Print (119) on a sheet page of kovrel.exe with no printer installed: the
// print dialog says so, ends, and nothing is printed.
#include <gtest/gtest.h>

#include "graphscenario.h"

namespace {

std::string Fixture() {
  DProjectPic project(kovscenario::UserName().c_str(), false);
  DSheetPic* sheet = new DSheetPic("Лист", "");
  project.Insert(sheet);
  DLineProp prop(0, 0, 0);
  sheet->Insert(new DLinePic(DPoint(0, 0), DPoint(1000, 0), prop));
  return kovscenario::FileBytes(project);
}

TEST(KovrelPrintScene, NoPrinterIsSaidAndNothingPrints) {
  kovscenario::GraphScene s("printscene", Fixture());
  ASSERT_TRUE(s.Start());
  ASSERT_TRUE(s.Show("Лист"));
  std::string before = s.Info();
  s.d.PostCommand(119);
  HWND box = s.d.WaitDialog("Ошибка!");
  ASSERT_TRUE(box);
  EXPECT_EQ(kovtest::StaticTexts(box),
            "Принтеры не установлены. Воспользуйтесь пунктом Настройка, Принтеры в меню Пуск.");
  kovtest::PressButton(box, IDOK);
  EXPECT_TRUE(s.d.WaitGone(box));
  // No print dialog stays, no progress dialog comes; the select mode is back.
  EXPECT_EQ(s.d.WaitDialog(nullptr, 500), nullptr);
  std::string after = s.Info();
  EXPECT_NE(after.find("mode=MSelect\n"), std::string::npos) << after;
  EXPECT_EQ(s.d.Close(), 0);
}

}  // namespace
