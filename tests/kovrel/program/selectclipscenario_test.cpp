// kovrel.exe driven from outside on a sheet: copy (122) leaves a block the
// reader takes and a picture of the selection, a paste is placed with one
// click and pastes again, a damaged block on the clipboard
// shows an error and pastes nothing, duplicate (158) makes its array of
// copies, undone at once, and a Ctrl-drag of wires asks the net question once per run; each
// project saved by the program and parsed.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "dselectionclip.h"
#include "graphscenario.h"

namespace {

const char* const kQuestion = "Режим объединения цепей при копировании";

// The sheet "Лист": a line, and wires of the nets XN5 and CLK.
std::string Fixture() {
  DProjectPic project(kovscenario::UserName().c_str(), false);
  DSheetPic* sheet = new DSheetPic("Лист", "");
  project.Insert(sheet);
  DLineProp prop(0, 0, 8);
  sheet->Insert(new DLinePic(DPoint(0, 0), DPoint(1000, 0), prop));
  sheet->CreateNet("XN5")->Insert(new DWirePic(DPoint(0, 2000), DPoint(1000, 2000), prop));
  sheet->CreateNet("XN5")->Insert(new DWirePic(DPoint(1000, 2000), DPoint(1000, 3000), prop));
  sheet->CreateNet("CLK")->Insert(new DWirePic(DPoint(0, 4000), DPoint(1000, 4000), prop));
  return kovscenario::FileBytes(project);
}

int Wires(DSheetPic* sheet) {
  int n = 0;
  for (DSheetNetPic* net : sheet->nets) n += net->children.Count();
  return n;
}

// Answers the dialog of that caption with OK after the edits; false when none shows.
bool Answer(kovscenario::GraphScene& s, const char* caption, std::initializer_list<std::pair<int, const char*>> edits,
            const char* shot = nullptr) {
  HWND dialog = s.d.WaitDialog(caption);
  if (!dialog) return false;
  for (const auto& e : edits) SetDlgItemTextA(dialog, e.first, e.second);
  if (shot) s.d.Screenshot(dialog, shot);
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  bool gone = s.d.WaitGone(dialog);
  s.Request("ping");
  return gone;
}

double Scale(kovscenario::GraphScene& s) {
  std::string info = s.Info();
  size_t at = info.find("scale=");
  return at == std::string::npos ? 0 : std::atof(info.c_str() + at + 6);
}

TEST(KovrelSelectClipboard, CopyAndPasteThroughTheClipboard) {
  kovscenario::GraphScene s("select_clipboard", Fixture());
  ASSERT_TRUE(s.Start());
  ASSERT_TRUE(s.Show("Лист"));
  s.Command(127);
  s.Command(122);
  std::string block;
  ASSERT_TRUE(kovtest::ReadClipboard("KOVREL_Clipboard", &block));
  NCommon::NMemoryFile file(16, 4096);
  file.Write(block.data(), static_cast<int>(block.size()));
  file.Seek(0, 0);
  DProjectPic home("", false);
  auto* sheet = new DSheetPic("S", "");
  home.Insert(sheet);
  DSelectionClip clip;
  ASSERT_EQ(clip.Read(file, *sheet), DSelectionClip::Pasted);
  ASSERT_EQ(clip.Selection()->Count(), 4);
  DRect rect = clip.Selection()->GetOverRect();
  double scale = Scale(s);
  ASSERT_GT(scale, 0);
  ASSERT_TRUE(OpenClipboard(nullptr));
  BITMAP picture = {};
  HBITMAP h = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
  EXPECT_TRUE(h && GetObjectA(h, sizeof picture, &picture));
  CloseClipboard();
  EXPECT_EQ(picture.bmWidth, static_cast<int>((rect.x2 - rect.x1 + 20) / scale + 10));
  EXPECT_EQ(picture.bmHeight, static_cast<int>((rect.y2 - rect.y1 + 20) / scale + 10));

  // Placed with one click, unselected; the clipboard still holds the block.
  s.Click(-2500, -2500);
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    s.Command(124);
    EXPECT_NE(s.Info().find("state=7\n"), std::string::npos) << s.Info();
    s.Move(2000 * round, 0);
    if (round == 1) s.d.Screenshot(s.Page(), "placing");
    s.Click(2000 * round, 0);
    EXPECT_NE(s.Info().find("state=0\n"), std::string::npos) << s.Info();
  }
  std::unique_ptr<kovscenario::Saved> saved = s.Save();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->project.sheets[0]->graphics.Count(), 3) << kovtest::ObjectText(saved->project);
  EXPECT_EQ(Wires(saved->project.sheets[0]), 9);
  EXPECT_EQ(s.d.Close(), 0);
}

TEST(KovrelSelectClipboard, ADamagedBlockPastesNothingAndDuplicateMakesItsArray) {
  kovscenario::GraphScene s("select_duplicate", Fixture());
  ASSERT_TRUE(s.Start());
  ASSERT_TRUE(s.Show("Лист"));
  // A line's class, then a project that ends after its version.
  DLineProp prop(0, 0, 0);
  DLinePic line(DPoint(0, 0), DPoint(1, 0), prop);
  kovscenario::PutClipboard(line.GetClass());
  s.d.PostCommand(124);
  EXPECT_TRUE(Answer(s, "Ошибка!", {}, "damaged"));
  EXPECT_EQ(s.Info().find("state=7\n"), std::string::npos) << s.Info();

  s.Click(500, 0);
  s.d.PostCommand(158);
  ASSERT_TRUE(Answer(s, "Дублировать", {{555, "2"}, {557, "3"}, {420, "10"}, {438, "5"}}, "duplicate"));
  s.d.Screenshot(s.Page(), "copies");
  std::unique_ptr<kovscenario::Saved> saved = s.Save();
  ASSERT_TRUE(saved);
  DSheetPic* sheet = saved->project.sheets[0];
  ASSERT_EQ(sheet->graphics.Count(), 6) << kovtest::ObjectText(saved->project);
  const DPoint starts[6] = {{0, 0}, {1000, 0}, {2000, 0}, {0, 500}, {1000, 500}, {2000, 500}};
  for (int i = 0; i < 6; ++i) {
    auto* copy = dynamic_cast<DLinePic*>(sheet->graphics[i]);
    ASSERT_TRUE(copy) << i;
    EXPECT_EQ(copy->a, starts[i]) << i;
    EXPECT_EQ(copy->b, starts[i] + DPoint(1000, 0)) << i;
  }
  EXPECT_EQ(Wires(sheet), 3);

  // 20 x 20 copies are one action: one undo gives back the file of before.
  std::string before = kovtest::ObjectText(saved->project);
  s.d.PostCommand(158);
  ASSERT_TRUE(Answer(s, "Дублировать", {{555, "20"}, {557, "20"}, {420, "2"}, {438, "2"}}));
  s.d.Screenshot(s.Page(), "array");
  saved = s.Save();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->project.sheets[0]->graphics.Count(), 6 + 399);
  s.Command(215);
  s.d.Screenshot(s.Page(), "undone");
  saved = s.Save();
  ASSERT_TRUE(saved);
  EXPECT_EQ(kovtest::ObjectText(saved->project), before);
  EXPECT_EQ(s.d.Close(), 0);
}

TEST(KovrelSelectClipboard, TheNetQuestionShowsOncePerRun) {
  kovtest::Driver place("select_netquestion");
  kovscenario::NewProfile profile(place);
  profile.config.shell.guideShown = 0;
  profile.config.envir.noNetUnionQuestion = 0;
  kovscenario::GraphScene s("select_netquestion", Fixture(), profile.Bytes());
  ASSERT_TRUE(s.Start());
  ASSERT_TRUE(s.Show("Лист"));
  // The wires of both nets, then two Ctrl-drags of them.
  s.Click(500, 2000);
  s.Post(WM_KEYDOWN, VK_SHIFT, 1);
  s.Click(500, 4000, MK_SHIFT);
  s.Post(WM_KEYUP, VK_SHIFT, 0xC0000001);
  // Each run copies the copies of the run before.
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    int from = 2000 + 5000 * (run - 1), to = from + 5000;
    s.Post(WM_KEYDOWN, VK_CONTROL, 1);
    s.Down(500, from, MK_CONTROL);
    s.Move(500, from + 500, MK_CONTROL | MK_LBUTTON);
    s.Move(500, to, MK_CONTROL | MK_LBUTTON);
    s.Up(500, to, MK_CONTROL);
    EXPECT_TRUE(Answer(s, kQuestion, {}, run == 1 ? "question" : nullptr));
    EXPECT_FALSE(s.d.WaitDialog(kQuestion, 1000));
    s.Post(WM_KEYUP, VK_CONTROL, 0xC0000001);
  }
  std::unique_ptr<kovscenario::Saved> saved = s.Save();
  ASSERT_TRUE(saved);
  DSheetPic* sheet = saved->project.sheets[0];
  EXPECT_EQ(Wires(sheet), 3 + 2 + 2) << kovtest::ObjectText(saved->project);
  EXPECT_EQ(s.d.Close(), 0);
}

}  // namespace
