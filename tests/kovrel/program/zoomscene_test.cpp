// kovrel.exe's zoom tools worked from outside over the line tool on a sheet:
// the zoomer's clicks halve the scale about each click, the zoom window frames
// the rectangle of two clicks, and the right button gives the line tool back
// as it was, its button pressed again.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "graphscenario.h"

namespace {

using kovscenario::GraphScene;

std::string Fixture() {
  DProjectPic project(kovscenario::UserName().c_str(), false);
  DSheetPic* sheet = new DSheetPic("Лист", "");
  project.Insert(sheet);
  DLineProp prop(0, 0, 0);
  sheet->Insert(new DRectPic(DPoint(0, 0), DPoint(20000, 10000), prop));
  // Where the zooms go, so that the shots show them.
  sheet->Insert(new DRectPic(DPoint(6500, 3200), DPoint(7500, 3800), prop));
  return kovscenario::FileBytes(project);
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The view as the probe reads it.
struct View {
  double scale = 0;
  int x = 0, y = 0, width = 0, height = 0;
};
View ViewOf(const std::string& info) {
  View v;
  size_t at = info.find("scale=");
  if (at == std::string::npos || std::sscanf(info.c_str() + at, "scale=%lf\ncentre=%d,%d\nclient=%d,%d", &v.scale, &v.x,
                                             &v.y, &v.width, &v.height) != 5)
    ADD_FAILURE() << "no view in\n" << info;
  return v;
}

bool ButtonDown(GraphScene& s, int id, bool down) {
  std::string want = down ? "1 0" : "0 0";
  return kovscenario::WaitFor([&] { return s.Request("toolbutton " + std::to_string(id)) == want; });
}

// The line tool with its first point, as the zoom tools must leave it.
void ExpectLineBack(GraphScene& s, int zoomButton) {
  EXPECT_TRUE(Has(s.Info(), "mode=MLine\nstate=1\nprompt=Укажите очередную точку ломанной\n")) << s.Info();
  EXPECT_TRUE(ButtonDown(s, 107, true));
  EXPECT_TRUE(ButtonDown(s, zoomButton, false));
  EXPECT_EQ(s.Request("graphcursor"), "70 1");
}

TEST(ZoomScene, TheZoomToolsChangeTheViewOverTheLineTool) {
  GraphScene s("zoomscene", Fixture());
  ASSERT_TRUE(s.Start());
  ASSERT_TRUE(s.Show("Лист"));
  // The desktop's pointer is put aside: its moves would carry the bands off.
  SetCursorPos(1270, 1010);
  s.Command(107);
  s.Click(1000, 1000);
  View fitted = ViewOf(s.Info());
  ASSERT_GT(fitted.width, 0);

  // The zoom window: the band, then the rectangle fills the page.
  s.Command(171);
  EXPECT_TRUE(Has(s.Info(), "mode=MZoomWindow\nstate=0\nprompt=Укажите первый угол окна\n")) << s.Info();
  EXPECT_TRUE(ButtonDown(s, 171, true));
  EXPECT_TRUE(ButtonDown(s, 107, false));
  EXPECT_EQ(s.Request("graphcursor"), "99 1");
  s.Click(4000, 2000);
  EXPECT_TRUE(Has(s.Info(), "mode=MZoomWindow\nstate=1\nprompt=Укажите второй угол окна\n")) << s.Info();
  s.Move(12000, 6000);
  s.d.Screenshot(s.d.MainWindow(), "zoom_band");
  s.Click(12000, 6000);
  View framed = ViewOf(s.Info());
  double sx = 8000.0 / fitted.width, sy = 4000.0 / fitted.height;
  EXPECT_DOUBLE_EQ(framed.scale, sx > sy ? sx : sy);
  EXPECT_EQ(framed.x, 8000);
  EXPECT_EQ(framed.y, 4000);
  ExpectLineBack(s, 171);
  s.d.Screenshot(s.d.MainWindow(), "zoom_framed");

  // The right button: back to the first corner, then out.
  s.Command(171);
  s.Click(6000, 3000);
  s.RightClick(7000, 3500);
  EXPECT_TRUE(Has(s.Info(), "mode=MZoomWindow\nstate=0\n")) << s.Info();
  s.RightClick(7000, 3500);
  ExpectLineBack(s, 171);
  EXPECT_EQ(ViewOf(s.Info()).scale, framed.scale);

  // The zoomer: each click halves the scale about its point.
  s.Command(136);
  EXPECT_TRUE(Has(s.Info(), "mode=MZoom\nstate=0\nprompt=Нажмите мышью для увеличения\n")) << s.Info();
  EXPECT_TRUE(ButtonDown(s, 136, true));
  EXPECT_TRUE(ButtonDown(s, 107, false));
  EXPECT_EQ(s.Request("graphcursor"), "75 1");
  s.Click(6000, 3000);
  View in = ViewOf(s.Info());
  EXPECT_EQ(in.scale, framed.scale * 0.5);
  EXPECT_EQ(in.x, 6000);
  EXPECT_EQ(in.y, 3000);
  s.Click(7000, 3500);
  in = ViewOf(s.Info());
  EXPECT_EQ(in.scale, framed.scale * 0.25);
  EXPECT_EQ(in.x, 7000);
  EXPECT_EQ(in.y, 3500);
  s.d.Screenshot(s.d.MainWindow(), "zoom_in");
  s.RightClick(7000, 3500);
  ExpectLineBack(s, 136);

  // Zooming out over the line tool goes the other way.
  s.Command(137);
  EXPECT_EQ(s.Request("graphcursor"), "76 1");
  s.Click(7000, 3500);
  EXPECT_EQ(ViewOf(s.Info()).scale, framed.scale * 0.5);
  s.RightClick(7000, 3500);
  ExpectLineBack(s, 137);
  // The polyline goes on from its first point, in the fitted view.
  s.Command(135);
  s.Click(5000, 1000);
  std::unique_ptr<kovscenario::Saved> saved = s.Save();
  ASSERT_TRUE(saved);
  EXPECT_TRUE(Has(kovtest::ObjectText(saved->project), "line 1000,1000 5000,1000 "))
      << kovtest::ObjectText(saved->project);
  EXPECT_EQ(s.d.Close(), 0);
}

}  // namespace
