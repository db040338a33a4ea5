// kovrel.exe with the probe: a graphic page read through the probe's requests
// (its mode, flags, journal, view and command states) and its help.
#include <gtest/gtest.h>

#include <string>

#include "kovdriver.h"

namespace {

TEST(KovrelGraphPage, ProbeReadsTheCurrentPage) {
  kovtest::Driver d("graphpage_probe");
  ASSERT_TRUE(d.Start(kovtest::ProbeScenario(KOV_PROGRAM_DIR "/kovrel.exe")));
  ASSERT_TRUE(d.WaitMainWindow());
  kovtest::ProbeLink& p = d.Probe();
  EXPECT_EQ(p.Request("graphpage").rfind("error: ", 0), 0u);
  ASSERT_EQ(p.Request("graphfixture"), "ok");
  std::string page = p.Request("graphpage");
  EXPECT_NE(page.find("mode=MSelect\nstate=0\nprompt=Нет выбранных элементов\n"), std::string::npos) << page;
  EXPECT_NE(page.find("windowmodified=0\nundoempty=1\nlastaction=\n"), std::string::npos) << page;
  // The posted fit has run: the rectangle's centre in the middle.
  EXPECT_NE(page.find("centre=5000,2500\n"), std::string::npos) << page;
  EXPECT_EQ(page.find("scale=1\n"), std::string::npos) << page;
  EXPECT_EQ(p.Request("graphstates 135 160 290"), "1 1 0");
  d.Screenshot(d.MainWindow(), "page");
  EXPECT_EQ(p.Request("graphhelp"), "0");
  std::string help = p.Request("helpwindow");
  EXPECT_NE(help.find("help\\MSelect.htm"), std::string::npos) << help;
  d.Kill();  // the fixture left the project modified: closing would ask
}

}  // namespace
