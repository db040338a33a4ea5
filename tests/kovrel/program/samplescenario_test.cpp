// kovrel.exe on the shipped sample "Примеры\Пример.kvp": what it holds, a fit
// ("*") that shows every document whole, the frame's commands in each
// document's menu bar, and an edit saved with 116 by a user who did not make it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "dselectionclip.h"
#include "graphscenario.h"

namespace {

const char* const samplePath = "Примеры\\Пример.kvp";

std::string Ident(DSymImpPic* placed) {
  NCommon::NString text;
  placed->GetIdent(text);
  return text.Text();
}

// The client area's pixels as the screen shows them, rows from the top, taken
// in one copy: read pixel by pixel the capture took half a minute on a loaded
// machine, and the screen could change under it.
struct Client {
  explicit Client(HWND w) {
    RECT r = {};
    GetClientRect(w, &r);
    width = r.right;
    height = r.bottom;
    if (width <= 0 || height <= 0) return;
    POINT origin = {0, 0};
    ClientToScreen(w, &origin);
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = width;
    bi.bmiHeader.biHeight = -height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bmp = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bmp && bits) {
      HGDIOBJ old = SelectObject(mem, bmp);
      BitBlt(mem, 0, 0, width, height, screen, origin.x, origin.y, SRCCOPY);
      GdiFlush();
      const auto* p = static_cast<const uint32_t*>(bits);
      pixels.assign(p, p + static_cast<size_t>(width) * height);
      SelectObject(mem, old);
    }
    if (bmp) DeleteObject(bmp);
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
  }
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  // The rectangle of the pixels that differ from the background (the corner's).
  RECT Ink() const {
    RECT ink = {width, height, -1, -1};
    if (pixels.empty()) return ink;
    uint32_t back = At(0, 0);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        if (At(x, y) == back) continue;
        if (x < ink.left) ink.left = x;
        if (y < ink.top) ink.top = y;
        if (x > ink.right) ink.right = x;
        if (y > ink.bottom) ink.bottom = y;
      }
    return ink;
  }
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
};

// A line of a symbol, as a copy of it leaves it on the clipboard.
void PutLineBlock() {
  DProjectPic project("", false);
  DSymbolPic* symbol = new DSymbolPic("L", "");
  project.Insert(symbol);
  DLineProp prop(0, 0, 8);
  auto* line = new DLinePic(DPoint(0, 0), DPoint(1000, 0), prop);
  symbol->Insert(line);
  DSelectorPic set(false);
  line->Select(set);
  NCommon::NMemoryFile file(16, 4096);
  DSelectionClip::Write(file, set, symbol);
  set.RemoveAll();
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE, file.Length());
  std::memcpy(GlobalLock(g), file.Data(), file.Length());
  GlobalUnlock(g);
  SetClipboardData(RegisterClipboardFormatA("KOVREL_Clipboard"), g);
  CloseClipboard();
}

std::string SampleProfile(const kovtest::Driver& d) {
  kovscenario::NewProfile p(d);
  p.config.shell.guideShown = 0;
  // Only the document's own pixels differ from the background.
  p.config.shell.showGrid = 0;
  return p.Bytes();
}

TEST(KovrelSample, HoldsTwoResistorsAndNoCreator) {
  kovscenario::Saved sample(KOV_PROGRAM_DIR "/Примеры/Пример.kvp");
  DProjectPic& p = sample.project;
  EXPECT_STREQ(p.creator.Text(), "");
  std::string remark = p.remark.Text();
  EXPECT_EQ(remark.find("Пустой проект"), std::string::npos) << remark;
  EXPECT_NE(remark.find("R1"), std::string::npos) << remark;
  ASSERT_EQ(p.sheets.Count(), 1);
  std::vector<std::string> idents;
  for (DSymImpPic* placed : p.sheets[0]->symbols) idents.push_back(Ident(placed));
  EXPECT_EQ(idents, (std::vector<std::string>{"R1", "R2"}));
}

TEST(KovrelSample, AFitShowsEachDocumentWholeAndAnEditIsSaved) {
  // The scene's driver and pages, started on the shipped file.
  kovscenario::GraphScene s("sample_fit", "");
  kovtest::Scenario sc = kovscenario::WithProbe(SampleProfile(s.d));
  sc.commandLine = "\"" + s.d.PathOf(samplePath) + "\"";
  ASSERT_TRUE(s.d.Start(sc));
  ASSERT_TRUE(s.d.WaitMainWindow());
  for (const char* document : {"Конструктив", "Резистор", "R-10", "Схема"}) {
    SCOPED_TRACE(document);
    ASSERT_TRUE(s.Show(document));
    s.Char('*');
    s.d.Screenshot(s.Page(), std::string("fit_") + document);
    Client c(s.Page());
    RECT ink = c.Ink();
    ASSERT_GE(ink.right, 0) << "nothing drawn";
    // Nothing touches the edges, and the drawing fills the longer side.
    EXPECT_GT(ink.left, 0);
    EXPECT_GT(ink.top, 0);
    EXPECT_LT(ink.right, c.width - 1);
    EXPECT_LT(ink.bottom, c.height - 1);
    // The frame's commands stay in the document's menu bar.
    // (154 "Слои..." stands first under "&Настройка" where the kind has it.)
    for (const char* item : {"153\t&Инструменты", "154\t", "174\t&Инструменты", "166\t&Помощь"}) {
      std::string id(item, 3), popup(item + 4), found = s.Request("menufind " + id);
      EXPECT_EQ(found.substr(found.size() - 2), "\t1") << id << " " << found;
      if (!popup.empty()) {
        EXPECT_EQ(found, popup + "\t1") << id;
      }
    }
    bool wide = ink.left < 12 && ink.right > c.width - 13, high = ink.top < 12 && ink.bottom > c.height - 13;
    EXPECT_TRUE(wide || high) << ink.left << " " << ink.top << " " << ink.right << " " << ink.bottom << " of "
                              << c.width << "x" << c.height;
  }

  // "О программе" from the sheet's menu.
  s.d.PostCommand(166);
  HWND about = s.d.WaitDialog("О программе");
  ASSERT_TRUE(about);
  s.d.Screenshot(about, "about");
  kovtest::PressButton(about, IDOK);
  EXPECT_TRUE(s.d.WaitGone(about));

  // An edit of the sheet, saved over the sample without a box; the file is
  // this user's then.
  s.Command(127);
  s.Key(VK_DELETE);
  s.d.PostCommand(116);
  s.Request("ping");
  EXPECT_EQ(s.d.WaitDialog(nullptr, 1500), nullptr) << "a box at the save";
  EXPECT_TRUE(kovtest::WaitFor([&] { return s.Info().find("modified=0") != std::string::npos; }));
  kovscenario::Saved saved(s.d.PathOf(samplePath));
  EXPECT_EQ(std::string(saved.project.creator.Text()), kovscenario::UserName());
  ASSERT_EQ(saved.project.sheets.Count(), 1);
  EXPECT_EQ(saved.project.sheets[0]->graphics.Count(), 0);
  EXPECT_EQ(saved.project.sheets[0]->symbols.Count(), 0);
  EXPECT_EQ(s.d.Close(), 0);
}

// "Описание" is a form document: it opens in its window, a typed character
// marks the project modified and the save writes it into the body.
TEST(KovrelSample, TheDescriptionIsAFormDocumentThatKeepsAnEdit) {
  kovscenario::GraphScene s("sample_text", "");
  kovtest::Scenario sc = kovscenario::WithProbe(SampleProfile(s.d));
  sc.commandLine = "\"" + s.d.PathOf(samplePath) + "\"";
  ASSERT_TRUE(s.d.Start(sc));
  ASSERT_TRUE(s.d.WaitMainWindow());
  ASSERT_EQ(s.Request("graphshow Описание"), "ok");
  std::vector<std::string> state = kovtest::Split(s.Request("textwindow"), '\t');
  ASSERT_EQ(state.size(), 6u) << s.Request("textwindow");
  HWND page = reinterpret_cast<HWND>(static_cast<uintptr_t>(std::strtoull(state[0].c_str(), nullptr, 10)));
  EXPECT_EQ(state[3], "1");
  EXPECT_EQ(state[5], "0");
  s.d.Screenshot(page, "sample_description");
  ASSERT_TRUE(PostMessageA(page, WM_CHAR, 'Z', 1));
  EXPECT_EQ(kovtest::Split(s.Request("textwindow"), '\t').back(), "1");
  s.d.PostCommand(116);
  EXPECT_TRUE(kovtest::WaitFor([&] { return kovtest::Split(s.Request("textwindow"), '\t').back() == "0"; }));
  kovscenario::Saved saved(s.d.PathOf(samplePath));
  ASSERT_EQ(saved.project.textDocs.Count(), 1);
  NCommon::NMemoryFile& content = saved.project.textDocs[0]->content;
  std::string body(static_cast<size_t>(content.Length()), '\0');
  content.Seek(0, 0);
  content.Read(&body[0], static_cast<int>(body.size()));
  EXPECT_EQ(body.substr(0, 4), std::string(4, '\0'));
  EXPECT_NE(body.find("<s>Z<c20ct>Пример проекта: схема"), std::string::npos) << body;
  EXPECT_EQ(s.d.Close(), 0);
}

// The keys the menus show after a tab run their items in every kind of
// window, from key messages alone.
TEST(KovrelSample, TheKeysTheMenusShowRunTheirCommands) {
  kovscenario::GraphScene s("sample_keys", "");
  kovtest::Scenario sc = kovscenario::WithProbe(SampleProfile(s.d));
  sc.commandLine = "\"" + s.d.PathOf(samplePath) + "\"";
  ASSERT_TRUE(s.d.Start(sc));
  ASSERT_TRUE(s.d.WaitMainWindow());
  auto key = [&](int vk, int modifier) {
    if (modifier) s.Post(WM_KEYDOWN, modifier, 1);
    s.Key(vk);
    if (modifier) s.Post(WM_KEYUP, modifier, 0xC0000001);
  };
  for (const char* document : {"Конструктив", "Резистор", "R-10", "Схема"}) {
    SCOPED_TRACE(document);
    ASSERT_TRUE(s.Show(document));
    // A click beside the drawing gives the page the focus, where the keys go.
    s.Post(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    s.Post(WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    s.Command(127);
    // State 0: nothing selected.
    ASSERT_EQ(s.Info().find("state=0\n"), std::string::npos) << s.Info();
    // Ctrl-Ins copies.
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
    key(VK_INSERT, VK_CONTROL);
    std::string block;
    EXPECT_TRUE(kovtest::ReadClipboard("KOVREL_Clipboard", &block));
    // Shift-Del cuts, Ctrl-Z takes it back.
    key(VK_DELETE, VK_SHIFT);
    EXPECT_NE(s.Info().find("lastaction=Удаление\n"), std::string::npos) << s.Info();
    EXPECT_NE(s.Info().find("state=0\n"), std::string::npos) << s.Info();
    key('Z', VK_CONTROL);
    EXPECT_NE(s.Info().find("undoempty=1\n"), std::string::npos) << s.Info();
    s.d.Screenshot(s.Page(), std::string("keys_") + document);
  }
  // Shift-Ins starts a paste as 124 does; a click places it. The second waits
  // for its click while the program closes.
  for (const char* document : {"Конструктив", "Резистор", "R-10", "Схема"}) {
    SCOPED_TRACE(document);
    ASSERT_TRUE(s.Show(document));
    s.Post(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    s.Post(WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    // A pin of the symbol or the package copied in its window; elsewhere a line.
    std::string name = document;
    if (name == "Резистор" || name == "R-10") {
      s.Click(name == "R-10" ? 10000 : 0, name == "R-10" ? 0 : 500);
      key(VK_INSERT, VK_CONTROL);
    } else {
      PutLineBlock();
    }
    key(VK_INSERT, VK_SHIFT);
    EXPECT_NE(s.Info().find("state=7\n"), std::string::npos) << s.Info();
    s.Click(0, -10000);
    EXPECT_NE(s.Info().find("state=0\n"), std::string::npos) << s.Info();
    key(VK_INSERT, VK_SHIFT);
    EXPECT_NE(s.Info().find("state=7\n"), std::string::npos) << s.Info();
  }
  // F1: the help of the window's mode.
  key(VK_F1, 0);
  EXPECT_TRUE(kovtest::WaitFor([&] { return s.Request("helpwindow").find("help\\MSelect.htm") != std::string::npos; }))
      << s.Request("helpwindow");
  // Nothing was saved: the program closes without a question about the cut.
  s.Request("modified 0");
  EXPECT_EQ(s.d.Close(), 0);
}

}  // namespace
