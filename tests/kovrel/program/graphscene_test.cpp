// The graphic page of kovrel.exe worked from outside: a line selected by a
// click at its pixel, a second line drawn by the line tool, the project saved
// and parsed.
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

TEST(KovrelGraphScene, ClickDrawSaveAndParse) {
  kovscenario::GraphScene s("graphscene", Fixture());
  ASSERT_TRUE(s.Start());
  ASSERT_TRUE(s.Show("Лист"));
  s.Click(500, 0);
  EXPECT_NE(s.Info().find("prompt=Имеются выбранные элементы"), std::string::npos) << s.Info();
  s.Click(5000, 5000);
  s.Command(107);
  s.Click(0, 1000);
  s.Click(1000, 1000);
  s.RightClick(1000, 1000);
  std::unique_ptr<kovscenario::Saved> saved = s.Save();
  ASSERT_TRUE(saved);
  std::string text = kovtest::ObjectText(saved->project);
  EXPECT_NE(text.find("0,0 1000,0"), std::string::npos) << text;
  EXPECT_NE(text.find("0,1000 1000,1000"), std::string::npos) << text;
  EXPECT_EQ(s.d.Close(), 0);
}

}  // namespace
