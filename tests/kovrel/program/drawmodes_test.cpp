// kovrel.exe's drawing tools worked from outside: the line tool in a symbol
// left for the select mode and taken back, two segments drawn at grid points
// with the band and the smart mark read from the screen, the ruler over the
// line tool, the origin moved; in a board a rectangle entered by typed
// coordinates. Each is saved and parsed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphscenario.h"

namespace {

using kovscenario::GraphScene;

// A symbol or a board with a rectangle, so that the fitted view is known.
std::string Fixture(bool board) {
  DProjectPic project(kovscenario::UserName().c_str(), false);
  DLineProp prop(0, 0, 0);
  if (board) {
    project.Insert(new DPlatePic("Плата", ""));
  } else {
    DSymbolPic* symbol = new DSymbolPic("Символ", "");
    project.Insert(symbol);
    symbol->Insert(new DRectPic(DPoint(0, 0), DPoint(8000, 6000), prop));
  }
  return kovscenario::FileBytes(project);
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The button of the command as painted: down or up, enabled.
bool ButtonDown(GraphScene& s, int id, bool down) {
  std::string want = down ? "1 0" : "0 0";
  return kovscenario::WaitFor([&] { return s.Request("toolbutton " + std::to_string(id)) == want; });
}

std::string MessageLine(GraphScene& s) { return s.d.TextAt({21, 565}); }

// The page's client area as the screen shows it, read in one copy.
class Shot {
 public:
  explicit Shot(HWND page) {
    GetClientRect(page, &client);
    POINT origin = {0, 0};
    ClientToScreen(page, &origin);
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = client.right;
    bi.bmiHeader.biHeight = -client.bottom;  // top row first
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bmp = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bmp) {
      HGDIOBJ old = SelectObject(mem, bmp);
      BitBlt(mem, 0, 0, client.right, client.bottom, screen, origin.x, origin.y, SRCCOPY);
      GdiFlush();
      const DWORD* p = static_cast<const DWORD*>(bits);
      pixels.assign(p, p + client.right * client.bottom);
      SelectObject(mem, old);
      DeleteObject(bmp);
    }
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
  }
  // As a COLORREF; -1 outside.
  long At(int x, int y) const {
    if (x < 0 || y < 0 || x >= client.right || y >= client.bottom || pixels.empty()) return -1;
    DWORD v = pixels[y * client.right + x];  // 0x00RRGGBB
    return long(RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF));
  }
  bool Is(POINT c, int dx, int dy, COLORREF colour) const { return At(c.x + dx, c.y + dy) == long(colour); }
  // The share of pixels between a and b (ends left out) with the colour; none may keep the plain one.
  double Share(POINT a, POINT b, COLORREF colour, COLORREF plain) const {
    int n = 0, hits = 0;
    for (int i = 3; i <= 97; ++i, ++n) {
      long c = At(a.x + (b.x - a.x) * i / 100, a.y + (b.y - a.y) * i / 100);
      if (c == long(plain)) return 0;
      if (c == long(colour)) ++hits;
    }
    return double(hits) / n;
  }

 private:
  RECT client = {};
  std::vector<DWORD> pixels;
};

class DrawModes : public ::testing::Test {
 protected:
  static std::string Profile(const char* name) {
    kovtest::Driver folder(name);
    kovscenario::NewProfile p(folder);
    p.config.shell.snapToGrid = 1;
    p.config.envir.smartMode = 1;
    p.config.envir.showHints = 0;
    p.config.shell.guideShown = 1;
    p.config.shell.guidePosition = 300;
    smart = static_cast<COLORREF>(p.config.shell.colors[UserShellConfig::colorSmart]) & 0xFFFFFF;
    background = static_cast<COLORREF>(p.config.shell.colors[UserShellConfig::colorBackground]) & 0xFFFFFF;
    return p.Bytes();
  }
  static COLORREF smart, background;
};
COLORREF DrawModes::smart, DrawModes::background;

TEST_F(DrawModes, LineRulerAndOriginInASymbol) {
  GraphScene s("drawmodes_symbol", Fixture(false), Profile("drawmodes_symbol"));
  ASSERT_TRUE(s.Start());
  ASSERT_TRUE(s.Show("Символ"));
  HWND page = s.Page();

  s.Command(107);
  EXPECT_TRUE(Has(s.Info(), "mode=MLine\nstate=0\nprompt=Укажите начальную точку линии\n")) << s.Info();
  EXPECT_TRUE(ButtonDown(s, 107, true));
  EXPECT_EQ(s.Request("graphcursor"), "70 1");
  EXPECT_TRUE(Has(s.Request("guidepage"), "help\\guider\\G0LineFirstPoint.htm")) << s.Request("guidepage");
  // Escape with nothing to cancel: the select mode, the tool kept as previous.
  s.Key(VK_ESCAPE);
  EXPECT_TRUE(Has(s.Info(), "mode=MSelect\nstate=0\nprompt=Нет выбранных элементов\n")) << s.Info();
  EXPECT_TRUE(ButtonDown(s, 106, true));
  EXPECT_TRUE(ButtonDown(s, 107, false));
  s.d.Screenshot(s.d.MainWindow(), "select");
  // The right button over empty space gives the line tool back.
  s.RightClick(6000, 1000);
  EXPECT_TRUE(Has(s.Info(), "mode=MLine\nstate=0\nprompt=Укажите начальную точку линии\n")) << s.Info();
  EXPECT_TRUE(ButtonDown(s, 107, true));
  EXPECT_TRUE(ButtonDown(s, 106, false));

  s.Click(2000, 2000);
  EXPECT_TRUE(Has(s.Info(), "state=1\nprompt=Укажите очередную точку ломанной\n")) << s.Info();
  EXPECT_TRUE(Has(s.Request("guidepage"), "help\\guider\\G0LineNextPoint.htm")) << s.Request("guidepage");
  s.Click(5000, 2000);
  s.Click(5000, 4000);
  // Toward (2000,2500) the band goes across to (2000,4000), then down to the
  // pointer, drawn inverted; the mark is a square at the end (2000,2000).
  s.Move(2000, 2500);
  POINT end = s.Pixel(2000, 2000), from = s.Pixel(5000, 4000), across = s.Pixel(2000, 4000);
  const COLORREF inverted = ~background & 0xFFFFFF;
  auto square = [&](const Shot& shot) {
    return shot.Is(end, -5, -5, smart) && shot.Is(end, 5, -5, smart) && shot.Is(end, 5, 5, smart) &&
           shot.Is(end, -5, 5, smart);
  };
  EXPECT_TRUE(kovscenario::WaitFor(
      [&] {
        Shot shot(page);
        return shot.Share(from, across, inverted, background) > 0.8 && square(shot);
      },
      3000));
  s.d.Screenshot(page, "band_end");
  // Toward (3500,2500) the nearest point is the middle of the first segment: a
  // triangle, its tip down; the square went with the move.
  s.Move(3500, 2500);
  POINT middle = s.Pixel(3500, 2000);
  EXPECT_TRUE(kovscenario::WaitFor(
      [&] {
        Shot shot(page);
        return shot.Is(middle, -5, -5, smart) && shot.Is(middle, 5, -5, smart) && shot.Is(middle, 0, 5, smart) &&
               !shot.Is(middle, 5, 5, smart) && !square(shot);
      },
      3000));
  s.d.Screenshot(page, "band_middle");

  // The ruler runs over the line tool and gives it back as it was.
  s.Command(208);
  EXPECT_TRUE(Has(s.Info(), "mode=MRuler\nstate=0\nprompt=Укажите исходную точку для измерения\n")) << s.Info();
  EXPECT_TRUE(ButtonDown(s, 208, true));
  EXPECT_TRUE(ButtonDown(s, 107, false));
  EXPECT_EQ(s.Request("graphcursor"), "57 1");
  s.Click(0, 0);
  s.Move(750, 1000);
  EXPECT_EQ(MessageLine(s), "dX=7.5, dY=10, расстояние=12.5");
  s.d.Screenshot(s.d.MainWindow(), "ruler");
  s.Key(VK_ESCAPE);
  EXPECT_TRUE(Has(s.Info(), "mode=MLine\nstate=1\nprompt=Укажите очередную точку ломанной\n")) << s.Info();
  EXPECT_EQ(MessageLine(s), "Укажите очередную точку ломанной");
  EXPECT_TRUE(ButtonDown(s, 107, true));
  EXPECT_TRUE(ButtonDown(s, 208, false));
  s.Key(VK_ESCAPE);  // the polyline ends

  s.Command(147);
  EXPECT_TRUE(Has(s.Info(), "mode=MOrg\nstate=0\nprompt=Укажите новую точку привязки\n")) << s.Info();
  EXPECT_EQ(s.Request("graphcursor"), "92 1");
  s.Click(500, 500);
  std::unique_ptr<kovscenario::Saved> saved = s.Save();
  ASSERT_TRUE(saved);
  std::string text = kovtest::ObjectText(saved->project);
  EXPECT_TRUE(Has(text, "symbol \"Символ\" origin 500,500 set1")) << text;
  EXPECT_TRUE(Has(text, "line 2000,2000 5000,2000 ")) << text;
  EXPECT_TRUE(Has(text, "line 5000,2000 5000,4000 ")) << text;
  EXPECT_EQ(Count(text, "line "), 2) << text;
  // F1 opens the help page the mode names.
  EXPECT_EQ(s.Request("graphhelp"), "0");
  const std::string caption = "Система помощи Kovrel V10 B061 - MOrg.htm";
  HWND help = nullptr;
  EXPECT_TRUE(kovscenario::WaitFor([&] {
    for (HWND w : kovtest::TopWindows(s.d.ProcessId()))
      if (kovtest::RemoteText(w) == caption) help = w;
    return help != nullptr;
  }));
  if (help) s.d.Screenshot(help, "help");
  EXPECT_EQ(s.d.Close(), 0);
}

TEST_F(DrawModes, EachToolInsertsItsObject) {
  GraphScene s("drawmodes_tools", Fixture(false), Profile("drawmodes_tools"));
  ASSERT_TRUE(s.Start());
  ASSERT_TRUE(s.Show("Символ"));
  struct Tool {
    int command;
    const char* cursor;
    std::vector<POINT> clicks;
    const char* after;
    bool space = false;  // then the space bar
  } tools[] = {
      {110, "72 1", {{6000, 3000}, {6000, 4000}}, "state=0\n"},
      // The end lies on the start's radius, toward the click.
      {108, "73 1", {{2000, 3000}, {3000, 3000}, {2000, 5000}}, "state=0\n"},
      // A click on the first vertex closes the region.
      {217, "55 1", {{1000, 1000}, {2000, 1000}, {2000, 2000}, {1000, 2000}, {1000, 1000}}, "state=0\n"},
      {192, "71 1", {{4000, 500}, {5000, 1500}}, "state=0\n"},
      // The space bar repeats the rectangle's own last size, not the filled one's.
      {109, "71 1", {{6000, 500}, {7000, 1000}, {6000, 1500}}, "state=0\n", true},
      {146, "91 1", {{7000, 5000}}, "state=1\nprompt=Введите позиционное обозначение\n"},
  };
  for (const Tool& t : tools) {
    s.Command(t.command);
    EXPECT_EQ(s.Request("graphcursor"), t.cursor) << t.command;
    for (POINT p : t.clicks) s.Click(p.x, p.y);
    if (t.space) s.Char(' ');
    EXPECT_TRUE(Has(s.Info(), t.after)) << t.command << "\n" << s.Info();
  }
  s.Type("DD1");
  s.Key(VK_RETURN);
  // One accepted designator ends its mode.
  EXPECT_TRUE(Has(s.Info(), "mode=MSelect\n")) << s.Info();
  s.d.Screenshot(s.Page(), "drawn");
  std::unique_ptr<kovscenario::Saved> saved = s.Save();
  ASSERT_TRUE(saved);
  std::string text = kovtest::ObjectText(saved->project);
  for (const char* object : {"circle 6000,3000 r1000 ", "arc 2000,3000 r1000 3000,3000 2000,4000 ",
                             "region 1000,1000 2000,1000 2000,2000 1000,2000 ", "fillrect 4000,500 5000,1500 ",
                             "rect 6000,500 7000,1000 ", "rect 6000,1500 7000,2000 ", "ident [7000,5000 ", "\"DD\""})
    EXPECT_TRUE(Has(text, object)) << object << "\n" << text;
  EXPECT_EQ(s.d.Close(), 0);
}

TEST_F(DrawModes, TypedCoordinatesDrawARectangleInABoard) {
  GraphScene s("drawmodes_board", Fixture(true), Profile("drawmodes_board"));
  ASSERT_TRUE(s.Start());
  ASSERT_TRUE(s.Show("Плата"));
  s.Command(109);
  EXPECT_TRUE(Has(s.Info(), "mode=MRect\nstate=0\nprompt=Укажите первый угол прямоугольника\n")) << s.Info();
  EXPECT_EQ(s.Request("graphcursor"), "71 1");
  // A digit no mode takes opens the dialog with it in the X field.
  PostMessageA(s.Page(), WM_CHAR, '2', 1);
  HWND dlg = s.d.WaitDialog("Ввод координат");
  ASSERT_TRUE(dlg);
  EXPECT_EQ(kovtest::RemoteText(GetDlgItem(dlg, 420)), "2");
  ASSERT_TRUE(kovtest::SetEditText(dlg, 420, "2"));
  ASSERT_TRUE(kovtest::SetEditText(dlg, 438, "0"));
  s.d.Screenshot(dlg, "coordinates");
  ASSERT_TRUE(kovtest::PressButton(dlg, IDOK));
  ASSERT_TRUE(s.d.WaitGone(dlg));
  EXPECT_TRUE(Has(s.Info(), "mode=MRect\nstate=1\nprompt=Укажите второй угол прямоугольника\n")) << s.Info();
  // Relative to the point entered: 10 mm right and 5 mm up.
  s.d.PostCommand(103);
  dlg = s.d.WaitDialog("Ввод координат");
  ASSERT_TRUE(dlg);
  ASSERT_TRUE(kovtest::SetEditText(dlg, 420, "10"));
  ASSERT_TRUE(kovtest::SetEditText(dlg, 438, "5"));
  SendMessageA(GetDlgItem(dlg, 447), BM_SETCHECK, BST_CHECKED, 0);
  ASSERT_TRUE(kovtest::PressButton(dlg, IDOK));
  ASSERT_TRUE(s.d.WaitGone(dlg));
  EXPECT_TRUE(Has(s.Info(), "mode=MRect\nstate=0\n")) << s.Info();
  std::unique_ptr<kovscenario::Saved> saved = s.Save();
  ASSERT_TRUE(saved);
  std::string text = kovtest::ObjectText(saved->project);
  EXPECT_TRUE(Has(text, "rect 2000,0 12000,5000 ")) << text;
  EXPECT_EQ(Count(text, "rect "), 1) << text;
  EXPECT_EQ(s.d.Close(), 0);
}

}  // namespace
