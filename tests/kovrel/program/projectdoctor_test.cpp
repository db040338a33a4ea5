// kovrel.exe with the probe: a placed part taken off its board leaves two pin
// points of its net, which the project check removes; the saved file holds
// none of them.
#include <gtest/gtest.h>

#include "KovObj.h"
#include "kovdriver.h"
#include "kovwintest.h"
#include "modeltest.h"

namespace {

using kovtest::ReadWhole;

// A project by anybody: a package of two pins placed on board "B", both pins on net "N".
std::string BoardProject() {
  DProjectPic project("Любой пользователь.profile", false);
  auto* package = new DPrtPic("PKG", "");
  package->pinned = 1;
  project.Insert(package);
  modeltest::AddPads(*package, 2);
  auto* board = new DPlatePic("B", "");
  project.Insert(board);
  DPrtImpProp place;
  auto* part = new DPrtImpPic(DPoint(0, 0), place, package, 0);
  board->Insert(part);
  auto* net = new DPlateNetPic("N");
  board->Insert(net);
  for (int k = 0; k < part->pins.Count(); ++k) {
    net->InsertPinPoint(part, k);
    part->pins[k].Connect("N");
  }
  NCommon::NMemoryFile file(0, 4096);
  {
    DStream stream(file);
    project.Save(11, stream);
  }
  return std::string(file.Data(), file.Length());
}

// The pin points of the boards of a saved project.
int PinPoints(const std::string& bytes) {
  DProjectPic project("", false);
  NCommon::NMemoryFile file(0, 4096);
  file.Write(bytes.data(), static_cast<int>(bytes.size()));
  file.Seek(0, 0);
  DStream stream(file);
  project.Load(stream);
  int count = 0;
  for (DPlatePic* board : project.boards)
    for (DPlateNetPic* net : board->nets) count += net->pinPoints.Count();
  return count;
}

}  // namespace

TEST(ProjectDoctorScenario, APartTakenOffItsBoardLeavesPinPointsThatTheCheckRemoves) {
  std::string bytes = BoardProject();
  ASSERT_EQ(PinPoints(bytes), 2);
  kovtest::Driver d("projectdoctor");
  kovtest::Scenario s = kovtest::ProbeScenario(KOV_PROGRAM_DIR "/kovrel.exe");
  s.files.push_back({"Проекты\\d.kvp", bytes});
  ASSERT_FALSE(s.files[0].bytes.empty());
  s.commandLine = "\"" + d.PathOf("Проекты\\d.kvp") + "\"";
  ASSERT_TRUE(d.Start(s));
  ASSERT_TRUE(d.WaitMainWindow());
  kovtest::ProbeLink& p = d.Probe();
  EXPECT_EQ(p.Request("tree-select B"), "ok");
  EXPECT_EQ(p.Request("tree-select нет такого").rfind("error: ", 0), 0u);

  // Nothing dangles yet.
  d.PostCommand(198);
  HWND box = d.WaitDialog("Сообщение!");
  ASSERT_TRUE(box);
  EXPECT_EQ(kovtest::StaticTexts(box), "Ошибок не обнаружено.");
  kovtest::PressButton(box, IDOK);
  ASSERT_TRUE(d.WaitGone(box));

  EXPECT_EQ(p.Request("board-take-part B 0"), "ok");
  d.PostCommand(198);
  box = d.WaitDialog("Сообщение!");
  ASSERT_TRUE(box);
  EXPECT_EQ(kovtest::StaticTexts(box), "Удалено 2 повисших компонентов.");
  d.Screenshot(box, "repaired");
  kovtest::PressButton(box, IDOK);
  ASSERT_TRUE(d.WaitGone(box));

  // The repair made the project modified: 116 saves it.
  d.PostCommand(116);
  std::string saved;
  for (int i = 0; i < 100; ++i, Sleep(50)) {
    saved = d.ReadFile("Проекты\\d.kvp");
    if (!saved.empty() && saved != bytes) break;
  }
  ASSERT_NE(saved, bytes);
  EXPECT_EQ(PinPoints(saved), 0);
  EXPECT_EQ(d.Close(), 0);
}
