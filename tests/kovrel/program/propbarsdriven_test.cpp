// kovrel.exe driven from outside: the modes' requests to show each kind of
// property bar make one bar per kind; the layer lists as the program fills them.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "kovdriver.h"

namespace {

const std::string programDir = KOV_PROGRAM_DIR "/";

std::vector<int> Numbers(const std::string& text) {
  std::vector<int> out;
  std::istringstream in(text);
  for (int n; in >> n;) out.push_back(n);
  return out;
}

}  // namespace

TEST(KovrelPropBars, OneBarPerKindAndTheirLayerLists) {
  kovtest::Driver d("propbars_driven");
  kovtest::Scenario s = kovtest::ProbeScenario(programDir + "kovrel.exe");
  ASSERT_FALSE(s.files[0].bytes.empty());
  ASSERT_TRUE(d.Start(s));
  ASSERT_TRUE(d.WaitMainWindow());
  kovtest::ProbeLink& p = d.Probe();
  EXPECT_EQ(p.Request("propbars"), "0");  // the empty bar answers 0
  for (int round = 0; round < 2; ++round)
    for (int kind = 3; kind <= 17; ++kind)
      EXPECT_EQ(p.Request("automation 2 " + std::to_string(kind) + " 0"), "1 0") << kind;
  std::vector<int> kinds = Numbers(p.Request("propbars")), all;
  std::sort(kinds.begin(), kinds.end());
  all.push_back(0);
  for (int kind = 3; kind <= 17; ++kind) all.push_back(kind);
  EXPECT_EQ(kinds, all);

  std::string active = p.Request("activelayers");
  ASSERT_FALSE(active.empty());
  p.Request("automation 2 3 0");
  EXPECT_EQ(p.Request("propbarlist 406"), "Не определен\n" + active);
  p.Request("automation 2 4 0");
  EXPECT_EQ(p.Request("propbarlist 406"), "Не определен\n" + active);
  EXPECT_EQ(p.Request("propbarlist 484").rfind("error: no such list", 0), 0u);
  p.Request("automation 2 7 0");
  std::string types = p.Request("propbarlist 484");
  EXPECT_EQ(types.substr(0, types.find('\n')), "Не задано");
  EXPECT_EQ(std::count(types.begin(), types.end(), '\n'), 11);
  // Trace layers only, and no "Не определен".
  p.Request("automation 2 16 0");
  EXPECT_EQ(p.Request("propbarlist 406").find("Не определен"), std::string::npos);
  EXPECT_EQ(d.Close(), 0);
}
