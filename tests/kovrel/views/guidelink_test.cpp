// The guide pane's links: which file a link shows and what a click on it does.
#include "guidelink.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Ends in a backslash because the targets are joined straight onto it.
const char* const folder = "C:\\K\\";

// Returns a string so that the comparisons look at the text and not at pointers.
std::string Target(int number, const char* link) {
  char out[300];
  EXPECT_TRUE(GuideLink::Target(folder, number, link, out, sizeof out)) << link;
  return out;
}

TEST(GuideLink, Targets) {
  struct {
    int number;
    const char* link;
    const char* target;
  } cases[] = {
      {12, "Intro", "C:\\K\\help\\guider\\G12Intro.htm"},
      {0, "Step2.htm", "C:\\K\\help\\guider\\G0Step2.htm"},
      {3, "G5Next", "C:\\K\\help\\guider\\G5Next.htm"},
      {3, "Guider.htm#top", "C:\\K\\help\\guider\\Guider.htm#top"},
      {3, "D:\\pages\\a", "D:\\pages\\a"},
      {3, "#part", "#part"},
      {3, "www.example.org", "www.example.org"},
      {3, "Demo.kvpl", "Demo.kvpl"},
  };
  // A plain name gets the guide's number and a missing ".htm"; one that already begins with G and
  // a number keeps its own, so G5Next stays in guide 5 although 3 is current.
  for (const auto& c : cases) EXPECT_EQ(Target(c.number, c.link), c.target) << c.link;
  char out[10] = "x";
  EXPECT_FALSE(GuideLink::Target(folder, 1, nullptr, out, sizeof out));
  // A target longer than the buffer is cut, never overrun.
  EXPECT_TRUE(GuideLink::Target(folder, 1, "AVeryLongPageName", out, sizeof out));
  // Nine characters and the terminator fill the ten bytes.
  EXPECT_EQ(std::string(out), "C:\\K\\help");
}

// OnLink takes the number by reference, so the guide entered by one click decides where the next
// plain link leads.
TEST(GuideLink, ClicksFollowAndLeaveGuides) {
  int number = 0;
  char out[300];
  EXPECT_EQ(GuideLink::OnLink(folder, number, "GuideStart12", out, sizeof out), GuideLink::actGo);
  EXPECT_EQ(number, 12);
  EXPECT_EQ(GuideLink::OnLink(folder, number, "Intro", out, sizeof out), GuideLink::actHelp);
  EXPECT_EQ(Target(number, "Intro"), "C:\\K\\help\\guider\\G12Intro.htm");

  EXPECT_EQ(GuideLink::OnLink(folder, number, "GuideStart5GuidStop", out, sizeof out), GuideLink::actGo);
  // The stop in the same link wins over the start, and the 12 from before is gone as well.
  EXPECT_EQ(number, 0);
  // A nonzero start value makes visible that a start without digits sets 0.
  number = 7;
  GuideLink::OnLink(folder, number, "GuideStart", out, sizeof out);
  EXPECT_EQ(number, 0);
}

TEST(GuideLink, ClickActions) {
  struct {
    const char* link;
    bool projects;
    GuideLink::Action action;
    const char* out;
  } cases[] = {
      {"Page.htm", true, GuideLink::actHelp, "C:\\K\\help\\Page.htm"},
      {"Page", true, GuideLink::actHelp, "C:\\K\\help\\Page.htm"},
      {"Примеры\\example.kvp", true, GuideLink::actExample, "C:\\K\\Примеры\\example.kvp"},
      {"Gexample.kvp", false, GuideLink::actGo, ""},
      {"GuidHide", true, GuideLink::actHide, ""},
      {"www.kovrel.ru", true, GuideLink::actGo, ""},
      {"G3Step", true, GuideLink::actGo, ""},
  };
  for (const auto& c : cases) {
    // Set to 4 so that a link which wrongly starts or leaves a guide shows up below.
    int number = 4;
    char out[300];
    EXPECT_EQ(GuideLink::OnLink(folder, number, c.link, out, sizeof out, c.projects), c.action) << c.link;
    // The buffer starts uninitialised, so even an action without a file has to write an empty
    // string.
    EXPECT_EQ(std::string(out), c.out) << c.link;
    EXPECT_EQ(number, 4) << c.link;
  }
}

}  // namespace
