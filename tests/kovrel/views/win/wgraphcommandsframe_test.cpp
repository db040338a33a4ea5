// The graphic windows' commands in the program's frame: units shown in the
// coordinate bar, the grid dialog on a board with its dots and the profile's
// recent grids, renaming with the tab's title, typed coordinates and the
// command states of the select mode.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "ExpKovrel.h"
#include "KovObj.h"
#include "NWFile.h"
#include "dmode.h"
#include "controltexts.h"
#include "framefixture.h"
#include "userconfig.h"
#include "wdcoord.h"
#include "wdentercoord.h"
#include "wdgrid.h"
#include "wdrename.h"

namespace {

using namespace framefixture;

std::string Text(HWND dialog, int id) { return kovtest::WindowText(GetDlgItem(dialog, id)); }

// Presses OK in the dialog from the driver's thread; the text of the "Ошибка!"
// box that shows (closed at once), empty when none shows.
std::string OkForBox(HWND dialog) {
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  // Sought among the process's visible windows: FindWindow gives the first of a caption,
  // shown or not.
  HWND box = kovtest::WaitOwnDialog("Ошибка!", 3000);
  if (!box) return "";
  std::string text = kovtest::DialogStaticText(box);
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  kovtest::WaitOwnGone(box, 100);
  return text;
}

class GraphCommands : public FrameSuite {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(StartFrame({900, 600})); }
  // The document in a tab of its own, painted once.
  WGraphWindow* Open(DContainerPic* document) {
    Project()->Insert(document);
    WGraphWindow* w = Show(document, 100);
    EXPECT_TRUE(w);
    if (w) UpdateWindow(w->GetHWND());
    return w;
  }
  LRESULT Command(WGraphWindow* w, int id) { return SendMessageA(w->GetHWND(), WM_COMMAND, id, 0); }
};

}  // namespace

TEST_F(GraphCommands, UnitsOf2540OnASheetShowInches) {
  WGraphWindow* w = Open(new DSheetPic("Дюймы", ""));
  ASSERT_TRUE(w);
  EXPECT_EQ(w->unitFactor, 100.0);
  {
    kovtest::DialogDriver units("Единицы измерений", [](HWND h) {
      EXPECT_EQ(Text(h, 425), "100");
      SetDlgItemTextA(h, 425, "2540");
      PostMessageA(h, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(Command(w, 139), 1);
  }
  EXPECT_EQ(w->unitFactor, 2540.0);
  frame->GetProfile()->shell.snapToGrid = 0;
  w->view.scale = 1.0;
  w->view.centre = DPoint(2540, 0);
  SendMessageA(w->GetHWND(), WM_MOUSEMOVE, 0, MAKELPARAM(w->view.width / 2, w->view.height / 2));
  EXPECT_EQ(w->lastMovePoint.x, 2540);
  EXPECT_EQ(kovtest::WindowText(frame->GetCoordBox()->x.GetHWND()), "1");
}

TEST_F(GraphCommands, GridOnABoardKeepsTheRecentGridsAndRefusesZero) {
  WGraphWindow* w = Open(new DPlatePic("Плата", ""));
  ASSERT_TRUE(w);
  UserShellConfig& shell = frame->GetProfile()->shell;
  shell.showGrid = 1;
  {
    kovtest::DialogDriver grid("Сетка", [](HWND h) {
      EXPECT_EQ(Text(h, WDGrid::xId), "2.5");
      for (const char* bad : {"0", "-1"}) {
        SetDlgItemTextA(h, WDGrid::xId, bad);
        EXPECT_EQ(OkForBox(h), WDGrid::refusal) << bad;
        EXPECT_TRUE(IsWindowVisible(h)) << bad;
      }
      SetDlgItemTextA(h, WDGrid::xId, "1,25");
      SetDlgItemTextA(h, WDGrid::yId, "1,25");
      PostMessageA(h, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(Command(w, 138), 1);
  }
  EXPECT_EQ(w->view.grid.x, 1250);
  EXPECT_EQ(w->view.grid.y, 1250);
  EXPECT_EQ(shell.grids[0].x, 1.25);
  EXPECT_EQ(shell.grids[0].y, 1.25);
  // As the exit writes it.
  frame->WriteUserConfig();
  UserConfig written;
  NWFile file(frame->profilePath.Text(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
              nullptr);
  written.Load(file);
  EXPECT_EQ(written.shell.grids[0].x, 1.25);
  EXPECT_EQ(written.shell.grids[0].y, 1.25);

  // The dots at 12.5 pixels: columns 12 or 13 apart.
  w->view.scale = 100.0;
  w->view.centre = DPoint(0, 0);
  w->Redraw();
  UpdateWindow(w->GetHWND());
  Shot(w->GetHWND(), "graphgrid");
  HDC dc = GetDC(w->GetHWND());
  COLORREF dot = static_cast<COLORREF>(shell.colors[UserShellConfig::colorGrid]);
  std::vector<int> columns;
  for (int y = 0; y < w->view.height && columns.size() < 2; ++y) {
    columns.clear();
    for (int x = 0; x < w->view.width; ++x)
      if (GetPixel(dc, x, y) == dot) columns.push_back(x);
  }
  ReleaseDC(w->GetHWND(), dc);
  ASSERT_GE(columns.size(), 4u);
  for (size_t i = 1; i < columns.size(); ++i) {
    EXPECT_GE(columns[i] - columns[i - 1], 12) << i;
    EXPECT_LE(columns[i] - columns[i - 1], 13) << i;
  }
}

TEST_F(GraphCommands, RenameRefusesASiblingsNameAndRetitlesTheTab) {
  Project()->Insert(new DSheetPic("Сосед", ""));
  WGraphWindow* w = Open(new DSheetPic("Старое", ""));
  ASSERT_TRUE(w);
  DContainerPic* sheet = dynamic_cast<DContainerPic*>(w->GetObject());
  {
    kovtest::DialogDriver rename("Переименование элемента", [](HWND h) {
      EXPECT_EQ(Text(h, WDRename::nameId), "Старое");
      SetDlgItemTextA(h, WDRename::nameId, "Сосед");
      EXPECT_EQ(OkForBox(h), WDRename::takenText);
      EXPECT_TRUE(IsWindowVisible(h));
      SetDlgItemTextA(h, WDRename::nameId, "Новое");
      PostMessageA(h, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(Command(w, 129), 1);
  }
  EXPECT_STREQ(sheet->GetName(), "Новое");
  WMasterWindow* master = frame->GetMasterWindow();
  EXPECT_EQ(kovtest::TabItemText(master->GetTabControl(), master->FindTab(sheet)), "Новое");
  // The unchanged name closes without a box.
  std::string box = "not pressed";
  {
    kovtest::DialogDriver rename("Переименование элемента", [&](HWND h) { box = OkForBox(h); });
    Command(w, 133);
  }
  EXPECT_EQ(box, "");
}

TEST_F(GraphCommands, ADigitTypedOpensTheEntryAndTheSelectModesStates) {
  WGraphWindow* w = Open(new DSheetPic("Ввод", ""));
  ASSERT_TRUE(w);
  {
    kovtest::DialogDriver entry("Ввод координат", [](HWND h) {
      EXPECT_EQ(Text(h, WDEnterCoord::xId), "5");
      SetDlgItemTextA(h, WDEnterCoord::yId, "2");
      CheckDlgButton(h, WDEnterCoord::relativeId, BST_UNCHECKED);
      PostMessageA(h, WM_COMMAND, IDOK, 0);
    });
    SendMessageA(w->GetHWND(), WM_CHAR, '5', 0);
  }
  EXPECT_EQ(w->downPoint.x, 500);
  EXPECT_EQ(w->downPoint.y, 200);

  OpenClipboard(nullptr);
  EmptyClipboard();
  CloseClipboard();
  struct Case {
    int id, state;
  } cases[] = {{122, 0}, {123, 0}, {124, 0}, {126, 0}, {158, 0}, {127, 1}, {106, 3}, {107, 1}, {215, 0}};
  for (const Case& c : cases) EXPECT_EQ(w->GetCommandState(c.id), c.state) << c.id;

  // Undo: enabled after an action, grey again once it is undone, and the
  // window sees the journal empty at its next paint.
  w->GetActiveMode()->InsertObject(
      new DLinePic(DPoint(0, 0), DPoint(1000, 0), frame->GetProfile()->defaultProp.lineProp));
  UpdateWindow(w->GetHWND());
  EXPECT_EQ(w->GetCommandState(215), 1);
  EXPECT_FALSE(w->seenUndoEmpty);
  Command(w, 215);
  EXPECT_EQ(w->GetCommandState(215), 0);
  UpdateWindow(w->GetHWND());
  EXPECT_TRUE(w->seenUndoEmpty);
}

TEST_F(GraphCommands, LayersAndFontsOpenTheirTablesAndRedraw) {
  WGraphWindow* w = Open(new DSheetPic("Таблицы", ""));
  ASSERT_TRUE(w);
  struct Case {
    int id;
    const char* caption;
  } cases[] = {{154, "Слои"}, {214, "Шрифты"}};
  for (const Case& c : cases) {
    UpdateWindow(w->GetHWND());
    bool seen = false;
    {
      kovtest::DialogDriver table(c.caption, [&](HWND h) {
        seen = true;
        PostMessageA(h, WM_COMMAND, IDCANCEL, 0);
      });
      EXPECT_EQ(Command(w, c.id), 1);
    }
    EXPECT_TRUE(seen) << c.caption;
    EXPECT_TRUE(GetUpdateRect(w->GetHWND(), nullptr, FALSE)) << c.caption;
  }
}
