// The probe plug-in inside the target: loaded from "tools.cfg" as the host loads
// plug-ins, answering on the host's GUI thread, and holding its reply to "box"
// until the box is closed while the driver and the probe go on working.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "kovdriver.h"
#include "kovtarget.h"
#include "kovtest.h"

using namespace kovtarget;

TEST(Probe, AnswersOnTheHostsGuiThreadAndHoldsTheBoxReplyUntilItIsClosed) {
  kovtest::Driver d("probe");
  kovtest::Scenario s;
  s.program = kovtest::BuiltProgram("kovtarget.exe");
  // A blank line and a missing library are skipped; the probe after them loads.
  s.tools = {"", "no-such-plugin.dll", "kovprobe.dll"};
  ASSERT_TRUE(d.Start(s));
  HWND frame = d.WaitMainWindow();
  ASSERT_TRUE(frame);
  kovtest::ProbeLink& probe = d.Probe();
  ASSERT_TRUE(probe.Connected());

  std::string gui = std::to_string(GetWindowThreadProcessId(frame, nullptr));
  EXPECT_EQ(probe.Request("ping"), gui);

  std::string windows = probe.Request("windows");
  EXPECT_NE(windows.find(std::string(frameClass) + "\t0\t" + frameTitle + "\n"), std::string::npos) << windows;
  EXPECT_NE(windows.find("Static\t565\t\n"), std::string::npos) << windows;
  EXPECT_EQ(windows, kovtest::WindowList(d.ProcessId())) << "the probe and the driver list alike";
  EXPECT_EQ(probe.Request("no-such-request 1"), "error: unknown request no-such-request");

  int id = probe.Send("box Проверка");
  ASSERT_NE(id, 0) << "the request is taken at once";
  HWND box = d.WaitDialog("kovprobe");
  ASSERT_TRUE(box);
  EXPECT_EQ(kovtest::StaticTexts(box), "Проверка");
  EXPECT_EQ(GetWindow(box, GW_OWNER), frame);
  EXPECT_FALSE(d.Screenshot(box, "box").empty());
  // While the box is up the reply waits, and other requests still run (inside its loop).
  EXPECT_FALSE(probe.HasReply(id));
  EXPECT_EQ(probe.Request("ping"), gui);
  std::string reply;
  EXPECT_FALSE(probe.WaitReply(id, 200, &reply));
  EXPECT_TRUE(kovtest::PressButton(box, IDOK));
  ASSERT_TRUE(probe.WaitReply(id, 5000, &reply));
  EXPECT_EQ(reply, std::to_string(IDOK));

  EXPECT_EQ(d.Close(), 0) << "the host frees the probe with its window cleanly";
}
