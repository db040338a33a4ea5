// The select mode's window side in the test's own frame: copy (122) puts the
// private block and a picture on the real clipboard, paste (124) places copies
// with one click, a symbol's pin is refused by a sheet, a damaged block shows
// an error and changes nothing, duplicate (158) makes its array through dialog
// 23, and a right click over an object opens the context menu.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "KovObj.h"
#include "dselectionclip.h"
#include "kovremote.h"
#include "framefixture.h"
#include "kovwintest.h"
#include "mwselect.h"
#include "userconfig.h"
#include "wframe.h"
#include "wgraphwindow.h"
#include "wmasterwindow.h"
#include "wprogram.h"
#include "wprojectwindow.h"

namespace {

using namespace framefixture;

DSheetPic* sheet;
DSymbolPic* symbol;
UINT format;

class SelectClipboard : public FrameSuite {
 public:
  static void SetUpTestSuite() {
    FrameStart start;
    start.firstStart = true;  // another test's profile (its masks) would change the frame
    ASSERT_TRUE(StartFrame(start));
    frame->GetProfile()->shell.snapToGrid = 1;
    frame->GetProfile()->envir.showHints = 0;
    DProjectPic* project = Project();
    sheet = new DSheetPic("Копии", "");
    project->Insert(sheet);
    DLineProp prop(0, 0, 0);
    sheet->Insert(new DLinePic(DPoint(0, 0), DPoint(1000, 0), prop));
    symbol = new DSymbolPic("SYM", "");
    symbol->originSet = 1;
    project->Insert(symbol);
    symbol->SetNumSection(1);
    DSymPinProp pin;
    pin.layer = 0;
    pin.type = 0;
    DTextProp text;
    symbol->Insert(new DSymPinPic(DPoint(0, 0), pin, "A", text, text));
    format = RegisterClipboardFormatA("KOVREL_Clipboard");
  }
  void SetUp() override {
    graph = Show(sheet);
    ASSERT_TRUE(graph);
    Frame(graph, DPoint(500, 0), 4000.0);
  }

  WinSelectMode* Mode() { return dynamic_cast<WinSelectMode*>(graph->GetActiveMode()); }
  LPARAM At(int x, int y) {
    POINT p = graph->WorldToClient(x, y);
    return MAKELPARAM(p.x, p.y);
  }
  void Send(UINT msg, WPARAM wParam, LPARAM lParam) {
    SendMessageA(graph->GetHWND(), msg, wParam, lParam);
    UpdateWindow(graph->GetHWND());
  }
  void Click(int x, int y) {
    Send(WM_LBUTTONDOWN, MK_LBUTTON, At(x, y));
    Send(WM_LBUTTONUP, 0, At(x, y));
  }
  void Command(int id) { Send(WM_COMMAND, id, 0); }
  // The command with the box it shows closed; gone before the next looks for one.
  kovtest::BoxWatch CommandWithBox(int id) {
    kovtest::BoxWatch box;
    kovtest::WatchForBox(&box);
    Command(id);
    kovtest::JoinBoxWatch();
    kovtest::PumpMessages(300);
    return box;
  }
  // The private block now on the clipboard.
  std::string Block() {
    std::string bytes;
    kovtest::ReadClipboard("KOVREL_Clipboard", &bytes);
    return bytes;
  }
  void PutBlock(const std::string& bytes) {
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    memcpy(GlobalLock(h), bytes.data(), bytes.size());
    GlobalUnlock(h);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    SetClipboardData(format, h);
    CloseClipboard();
  }
  void Deselect() { Click(-1500, 1000); }

  WGraphWindow* graph = nullptr;
};

TEST_F(SelectClipboard, CopyPutsTheBlockAndThePicture) {
  Command(127);
  ASSERT_EQ(Mode()->selection.Count(), 1);
  DRect rect = Mode()->selection.GetOverRect();
  Command(122);
  std::string block = Block();
  ASSERT_GT(block.size(), 8u);
  NCommon::NMemoryFile file(16, 4096);
  file.Write(block.data(), static_cast<int>(block.size()));
  file.Seek(0, 0);
  DSelectionClip clip;
  ASSERT_EQ(clip.Read(file, *sheet), DSelectionClip::Pasted);
  ASSERT_EQ(clip.Selection()->Count(), 1);
  EXPECT_EQ(clip.Selection()->At(0)->GetObjType(), otLine);

  ASSERT_TRUE(OpenClipboard(nullptr));
  HBITMAP picture = static_cast<HBITMAP>(GetClipboardData(CF_BITMAP));
  BITMAP info = {};
  ASSERT_TRUE(picture && GetObjectA(picture, sizeof info, &info));
  EXPECT_EQ(info.bmWidth, static_cast<int>((rect.x2 - rect.x1 + 20) / graph->view.scale + 10));
  EXPECT_EQ(info.bmHeight, static_cast<int>((rect.y2 - rect.y1 + 20) / graph->view.scale + 10));
  // Shown in a window of its own, to be looked at.
  HWND shown = CreateWindowA("STATIC", "", WS_POPUP | WS_VISIBLE | SS_BITMAP, 10, 10, 0, 0, nullptr, nullptr,
                             GetModuleHandleA(nullptr), nullptr);
  SendMessageA(shown, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(CopyImage(picture, IMAGE_BITMAP, 0, 0, 0)));
  CloseClipboard();
  EXPECT_FALSE(kovtest::SaveScreenshot(shown, "wselectclip_picture").empty());
  DeleteObject(reinterpret_cast<HBITMAP>(SendMessageA(shown, STM_GETIMAGE, IMAGE_BITMAP, 0)));
  DestroyWindow(shown);
  Deselect();
}

TEST_F(SelectClipboard, PasteAndOneClickPlaceDeselectedCopiesAndPasteAgain) {
  Command(127);
  Command(122);
  Deselect();
  int before = sheet->graphics.Count();
  Command(124);
  ASSERT_EQ(Mode()->state, DSelectMode::stPaste);
  Send(WM_MOUSEMOVE, 0, At(500, 1000));
  EXPECT_FALSE(kovtest::SaveScreenshot(graph->GetHWND(), "wselectclip_placing").empty());
  Click(500, 1000);
  EXPECT_EQ(Mode()->state, DSelectMode::stNone);
  EXPECT_EQ(Mode()->selection.Count(), 0);
  ASSERT_EQ(sheet->graphics.Count(), before + 1);
  DRect placed = sheet->graphics[before]->GetOverRect();
  EXPECT_EQ(placed.x1 + placed.x2, 1000 + 2 * 500);
  Command(124);
  EXPECT_EQ(Mode()->state, DSelectMode::stPaste);
  // A paste while one waits replaces it: still one copy per click.
  Command(124);
  EXPECT_EQ(Mode()->state, DSelectMode::stPaste);
  Click(-500, -1000);
  EXPECT_EQ(sheet->graphics.Count(), before + 2);
  EXPECT_EQ(Mode()->pasteProject, nullptr);
  for (int i = 0; i < 2; ++i) Command(215);
  EXPECT_EQ(sheet->graphics.Count(), before);
}

TEST_F(SelectClipboard, ASymbolsPinIsRefusedByTheSheet) {
  WGraphWindow* symbolWindow = Show(symbol);
  ASSERT_TRUE(symbolWindow);
  SendMessageA(symbolWindow->GetHWND(), WM_COMMAND, 127, 0);
  SendMessageA(symbolWindow->GetHWND(), WM_COMMAND, 122, 0);
  graph = Show(sheet);
  int before = sheet->graphics.Count();
  kovtest::BoxWatch box = CommandWithBox(124);
  EXPECT_TRUE(box.seen);
  EXPECT_EQ(box.caption, "Ошибка!");
  EXPECT_EQ(box.text, DSelectionClip::misfitText);
  EXPECT_NE(Mode()->state, DSelectMode::stPaste);
  EXPECT_EQ(Mode()->pasteProject, nullptr);
  EXPECT_EQ(sheet->graphics.Count(), before);
}

TEST_F(SelectClipboard, ADamagedBlockShowsAnErrorAndChangesNothing) {
  Command(127);
  Command(122);
  Deselect();
  std::string block = Block();
  ASSERT_GT(block.size(), 40u);
  int before = sheet->graphics.Count();
  // Cut inside the project; the final record of an unknown type.
  std::string unknown = block;
  unknown[unknown.size() - 13] = '\x7f';
  for (const std::string& damaged : {block.substr(0, 30), unknown}) {
    PutBlock(damaged);
    kovtest::BoxWatch box = CommandWithBox(124);
    EXPECT_TRUE(box.seen);
    EXPECT_EQ(box.caption, "Ошибка!");
    EXPECT_NE(Mode()->state, DSelectMode::stPaste);
    EXPECT_EQ(Mode()->pasteProject, nullptr);
    EXPECT_EQ(sheet->graphics.Count(), before);
  }
}

// Dialog 23 through 158: the rows and columns it opens with, after the edits
// (item, text; a null text spins the columns up) and the closing button.
std::string Duplicate(SelectClipboard* test, std::vector<std::pair<int, const char*>> edits, int close,
                      std::string* spun = nullptr) {
  std::string shown;
  {
    kovtest::DialogDriver driver("Дублировать", [&](HWND h) {
      shown = kovtest::WindowText(GetDlgItem(h, 555)) + " " + kovtest::WindowText(GetDlgItem(h, 557));
      for (const auto& e : edits) {
        if (e.second) {
          SetDlgItemTextA(h, e.first, e.second);
        } else {
          SendMessageA(h, WM_VSCROLL, SB_LINEUP, reinterpret_cast<LPARAM>(GetDlgItem(h, e.first)));
          if (spun) *spun = kovtest::WindowText(GetDlgItem(h, 557));
        }
      }
      if (close == IDOK) kovtest::SaveScreenshot(h, "wselectclip_duplicate");
      PostMessageA(h, WM_COMMAND, close, 0);
    });
    test->Command(158);
  }
  return shown;
}

TEST_F(SelectClipboard, DuplicateMakesItsArray) {
  Deselect();
  Click(500, 0);
  ASSERT_EQ(Mode()->selection.Count(), 1);
  int before = sheet->graphics.Count();
  EXPECT_EQ(Duplicate(this, {{555, "2"}, {557, "3"}, {420, "10"}, {438, "5"}}, IDOK), "1 2");
  ASSERT_EQ(sheet->graphics.Count(), before + 5);
  // Sheet units: 100 per millimetre.
  const DPoint starts[5] = {{1000, 0}, {2000, 0}, {0, 500}, {1000, 500}, {2000, 500}};
  for (int i = 0; i < 5; ++i) {
    auto* copy = dynamic_cast<DLinePic*>(sheet->graphics[before + i]);
    ASSERT_TRUE(copy) << i;
    EXPECT_EQ(copy->a, starts[i]) << i;
  }
  EXPECT_EQ(Mode()->selection.Count(), 1);
  // Kept for the run; edits and spins before Cancel copy nothing and are not kept.
  std::string spun;
  EXPECT_EQ(Duplicate(this, {{555, "7"}, {558, nullptr}}, IDCANCEL, &spun), "2 3");
  EXPECT_EQ(spun, "4");
  EXPECT_EQ(sheet->graphics.Count(), before + 5);
  // Rows below 1 count as 1: one more copy.
  EXPECT_EQ(Duplicate(this, {{555, "0"}, {557, "2"}}, IDOK), "2 3");
  EXPECT_EQ(sheet->graphics.Count(), before + 6);
  EXPECT_EQ(Duplicate(this, {}, IDCANCEL), "1 2");
  for (int i = 0; i < 6; ++i) Command(215);
  EXPECT_EQ(sheet->graphics.Count(), before);
}

TEST_F(SelectClipboard, ARightClickOverAnObjectOpensTheContextMenu) {
  Deselect();
  Click(500, 0);
  POINT at = graph->WorldToClient(500, 0);
  ClientToScreen(graph->GetHWND(), &at);
  SetCursorPos(at.x, at.y);
  std::atomic<int> items{-1};
  std::thread closer([&] {
    HWND menu = kovtest::FindOwnWindow("#32768", 3000);
    if (!menu) return;
    Sleep(200);
    items = GetMenuItemCount(reinterpret_cast<HMENU>(SendMessageA(menu, MN_GETHMENU, 0, 0)));
    kovtest::SaveScreenshot(GetDesktopWindow(), "wselectclip_menu");
    PostMessageA(menu, WM_KEYDOWN, VK_ESCAPE, 0);
  });
  Send(WM_RBUTTONDOWN, MK_RBUTTON, At(500, 0));
  closer.join();
  EXPECT_GT(items, 3);
  EXPECT_EQ(Mode()->selection.Count(), 1);
  Deselect();
}

}  // namespace
