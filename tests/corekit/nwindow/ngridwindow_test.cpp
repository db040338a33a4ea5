// NGridWindow under Wine: visible counts and scrolling of a 5 x 4 grid in a
// 180 x 80 client, keyboard selection, the in-place editor, clipboard copy and
// paste, and that no cell outside the table is ever asked for.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <map>
#include <string>
#include <thread>
#include <utility>

#include "NGridWindow.h"
#include "kovtest.h"
#include "kovwintest.h"

namespace {

// A grid whose cells live in a map, with no entry for a cell that has not been set. The overrides
// taking a column or row for reading, measuring or storing first count an index beyond the table
// in outside, which the fixture checks after each test. The two row overrides just note the row
// they were given.
class TestGrid : public NGridWindow {
 public:
  explicit TestGrid(HWND h) : NGridWindow(h) {}

  const char* GetCellText(int col, int row) override {
    Check(col, row);
    auto it = cells.find({col, row});
    // The pointer returned belongs to the map's string and holds until that cell is changed or
    // erased.
    return it == cells.end() ? "" : it->second.c_str();
  }
  void SetCellText(int col, int row, const char* text) override {
    Check(col, row);
    cells[{col, row}] = text;
    ++stores;
  }
  int GetColumnWidth(int col) override {
    CheckColumn(col);
    // Columns of 50 in a client 180 wide give three whole ones and 30 pixels over; rows of 25 in
    // 80 give three and 5 over. The visible counts and click positions below rest on these sizes.
    return 50;
  }
  int GetRowHeight(int row) override {
    CheckRow(row);
    return 25;
  }
  int GetCellFlags(int col, int row) override {
    Check(col, row);
    return cellFlags;
  }
  int GetCellFormat(int col, int row) override {
    Check(col, row);
    return DT_LEFT | DT_SINGLELINE | DT_VCENTER;
  }
  void InsertRow(int row) override { inserted = row; }
  void DeleteRow(int row) override { deleted = row; }

  void CheckColumn(int col) {
    if (col < 0 || col >= colCount) ++outside;
  }
  void CheckRow(int row) {
    if (row < 0 || row >= rowCount) ++outside;
  }
  void Check(int col, int row) {
    CheckColumn(col);
    CheckRow(row);
  }

  std::map<std::pair<int, int>, std::string> cells;
  int cellFlags = cellEditable | cellStored;
  // -1 means the row override has not been called, since 0 is a valid row.
  int outside = 0, stores = 0, inserted = -1, deleted = -1;
};

// Gives each test a fresh 5 x 4 grid in a real window, while the program object and window class
// are made once and shared through statics. The helpers send keys straight to the window, so their
// effect is complete when the call returns.
class GridTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    program = new NProgram(GetModuleHandleA(nullptr), SW_SHOW, "");
    SetCurrentProgram(program);
    gridClass =
        new NWindowClass<TestGrid>(nullptr, LoadCursor(nullptr, IDC_ARROW), nullptr, 0,
                                   static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)), 0, program, currentErrorHandler);
  }

  void SetUp() override {
    // A 180 x 80 client between the two scroll bars.
    int w = 180 + GetSystemMetrics(SM_CXVSCROLL), h = 80 + GetSystemMetrics(SM_CYHSCROLL);
    grid = gridClass->Create("grid", nullptr, WS_POPUP | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL, 0, 0, 40, 40, w, h,
                             program);
    ASSERT_TRUE(grid);
    hwnd = grid->GetHWND();
    RECT rc;
    GetClientRect(hwnd, &rc);
    // Frame or scroll bar sizes could change the client area; stopping here is clearer than wrong
    // counts in the tests.
    ASSERT_EQ(rc.right, 180);
    ASSERT_EQ(rc.bottom, 80);
    grid->SetDimensions(5, 4);
    Paint();
  }
  void TearDown() override {
    // TearDown also runs when SetUp has failed, and then grid may be null.
    if (grid) {
      EXPECT_EQ(grid->outside, 0) << "a cell outside the table was asked for";
    }
    DestroyWindow(hwnd);
  }

  void Paint() {
    InvalidateRect(hwnd, nullptr, FALSE);
    // UpdateWindow sends WM_PAINT at once, so painting is finished before the next check, without
    // a message loop.
    UpdateWindow(hwnd);
  }
  void Key(int vk) { SendMessageA(hwnd, WM_KEYDOWN, vk, 1); }
  void KeyUp(int vk) { SendMessageA(hwnd, WM_KEYUP, vk, 1); }
  // Sent messages do not change the state GetKeyState reports, so the modifier works through its
  // own WM_KEYDOWN and WM_KEYUP. Leaving out the KeyUp would let it act on later keys.
  void WithKey(int modifier, int vk) {
    Key(modifier);
    Key(vk);
    KeyUp(modifier);
  }
  void Go(int col, int row) {
    // MoveCursor takes steps, not a target, so the current cell is subtracted. Passing false moves
    // without extending the selection.
    grid->MoveCursor(col - grid->curCol, row - grid->curRow, false);
    Paint();
  }
  HWND Editor() { return grid->editor ? grid->editor->GetHWND() : nullptr; }

  static NProgram* program;
  static NWindowClass<TestGrid>* gridClass;
  TestGrid* grid = nullptr;
  HWND hwnd = nullptr;
};
NProgram* GridTest::program;
NWindowClass<TestGrid>* GridTest::gridClass;

// The clipboard's CF_TEXT block, byte for byte up to its first NUL (included).
std::string ClipboardText(HWND owner) {
  std::string out;
  if (!OpenClipboard(owner)) return "<busy>";
  HGLOBAL h = GetClipboardData(CF_TEXT);
  const char* p = h ? static_cast<const char*>(GlobalLock(h)) : nullptr;
  if (p) {
    // The block can be larger than the text, so reading stops at the first NUL; the size bounds
    // the loop if there is none.
    size_t n = GlobalSize(h);
    for (size_t i = 0; i < n; ++i) {
      out.push_back(p[i]);
      if (!p[i]) break;
    }
    GlobalUnlock(h);
  }
  CloseClipboard();
  return out;
}

void PutClipboardBytes(HWND owner, const std::string& bytes) {
  // No NUL is added: the caller's bytes decide whether the text is terminated, which the paste
  // tests vary.
  HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
  ASSERT_TRUE(h);
  std::memcpy(GlobalLock(h), bytes.data(), bytes.size());
  GlobalUnlock(h);
  ASSERT_TRUE(OpenClipboard(owner));
  EmptyClipboard();
  // Once this succeeds the system owns the block, so it is not freed here.
  ASSERT_TRUE(SetClipboardData(CF_TEXT, h));
  CloseClipboard();
}

}  // namespace

TEST_F(GridTest, VisibleCountsAndScrollingFollowTheColumnWidths) {
  EXPECT_EQ(grid->visibleCols, 3);
  EXPECT_EQ(grid->visibleRows, 3);
  Go(3, 1);
  // Column 0 stays in place and the offset shifts the others. With three columns shown, reaching
  // column 3 needs offset 1 (0, 2, 3), and column 4 needs offset 2 (0, 3, 4).
  EXPECT_EQ(grid->colOffset, 1);
  Key(VK_RIGHT);
  EXPECT_EQ(grid->curCol, 4);
  EXPECT_EQ(grid->colOffset, 2);
  int c, r;
  int shown[3];
  for (int v = 0; v < 3; ++v) {
    grid->VisibleToCell(v, 0, c, r);
    shown[v] = c;
  }
  EXPECT_EQ(shown[0], 0);
  EXPECT_EQ(shown[1], 3);
  EXPECT_EQ(shown[2], 4);

  // The scroll bars move the current cell.
  SendMessageA(hwnd, WM_VSCROLL, SB_BOTTOM, 0);
  EXPECT_EQ(grid->curRow, 3);
  SendMessageA(hwnd, WM_HSCROLL, SB_TOP, 0);
  EXPECT_EQ(grid->curCol, 0);
  EXPECT_EQ(grid->colOffset, 0);
  // The thumb position travels in the high word of wParam; position 1 selects row 1.
  SendMessageA(hwnd, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 1), 0);
  EXPECT_EQ(grid->curRow, 1);

  // A click on the third shown column (column 2 again after the offset went back).
  Paint();
  // With offset 0, x = 120 falls in the third column, 100 to 149, and y = 30 in row 1, 25 to 49.
  SendMessageA(hwnd, WM_LBUTTONDOWN, 0, MAKELPARAM(120, 30));
  EXPECT_EQ(grid->curCol, 2);
  EXPECT_EQ(grid->curRow, 1);
}

TEST_F(GridTest, ShiftArrowsExtendTheSelectionAndAPlainArrowCollapsesIt) {
  Go(1, 1);
  Key(VK_SHIFT);
  Key(VK_RIGHT);
  Key(VK_RIGHT);
  KeyUp(VK_SHIFT);
  // The cell where Shift went down stays as the anchor: two steps right from column 1 select 1 to
  // 3. The next plain step leaves column 3 for 4 and makes that the whole selection.
  EXPECT_EQ(grid->selLeft, 1);
  EXPECT_EQ(grid->selRight, 3);
  EXPECT_EQ(grid->selTop, 1);
  EXPECT_EQ(grid->selBottom, 1);
  Key(VK_RIGHT);
  EXPECT_EQ(grid->selLeft, 4);
  EXPECT_EQ(grid->selRight, 4);
}

TEST_F(GridTest, CopyPutsTabbedRowsAndPasteReproducesTheBlock) {
  grid->cells[{1, 1}] = "a";
  grid->cells[{2, 1}] = "b";
  grid->cells[{1, 2}] = "c";
  grid->cells[{2, 2}] = "d";
  Go(1, 1);
  grid->MoveCursor(1, 1, true);
  WithKey(VK_CONTROL, VK_INSERT);
  std::string clip = ClipboardText(hwnd);
  // A tab stands between cells and a line feed ends each row, the last one too, before the closing
  // NUL.
  EXPECT_EQ(kovtest::Hex(kovtest::Bytes(clip.begin(), clip.end())), "61 09 62 0A 63 09 64 0A 00");

  // The block's top left piece goes to the current cell, so a 2 x 2 block just fits the corner at
  // columns 3 to 4 and rows 2 to 3.
  Go(3, 2);
  WithKey(VK_SHIFT, VK_INSERT);
  EXPECT_EQ(grid->cells[std::make_pair(3, 2)], "a");
  EXPECT_EQ(grid->cells[std::make_pair(4, 2)], "b");
  EXPECT_EQ(grid->cells[std::make_pair(3, 3)], "c");
  EXPECT_EQ(grid->cells[std::make_pair(4, 3)], "d");
  EXPECT_EQ(grid->stores, 4);
}

TEST_F(GridTest, OutsideTextPastesWithoutCorruption) {
  // From cell (3, 2) there is room for two columns and two rows. In the first case "u" and "v"
  // would fall in columns 5 and 6 and "w" in row 4, so they are dropped, and the CR does not
  // become part of "q". An empty piece is stored as an empty text, not skipped.
  struct Case {
    const char* what;
    std::string clip;
    std::map<std::pair<int, int>, std::string> want;
  } cases[] = {
      // CR LF line ends, two columns too many, the table's last row passed, no NUL at all.
      {"windows text",
       std::string("p\tq\r\ns\tt\tu\tv\r\nw\tz"),
       {{{3, 2}, "p"}, {{4, 2}, "q"}, {{3, 3}, "s"}, {{4, 3}, "t"}}},
      {"last piece without a separator", std::string("x\ty", 4), {{{3, 2}, "x"}, {{4, 2}, "y"}}},
      {"NUL ends the paste", std::string("m\0n", 3), {{{3, 2}, "m"}}},
      {"empty pieces", std::string("\t\tk\n", 5), {{{3, 2}, ""}, {{4, 2}, ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    grid->cells.clear();
    grid->stores = 0;
    Go(3, 2);
    PutClipboardBytes(hwnd, c.clip);
    WithKey(VK_SHIFT, VK_INSERT);
    // Comparing the whole map also catches a piece stored in a cell that should have stayed
    // untouched.
    EXPECT_EQ(grid->cells, c.want);
  }
  // A piece is cut to 259 characters.
  grid->cells.clear();
  PutClipboardBytes(hwnd, std::string(300, 'L') + '\0');
  WithKey(VK_SHIFT, VK_INSERT);
  EXPECT_EQ(grid->cells[std::make_pair(3, 2)], std::string(259, 'L'));
}

TEST_F(GridTest, ABusyClipboardIsReportedInABox) {
  grid->cells[{1, 1}] = "a";
  Go(1, 1);
  // The clipboard holds text that could be pasted, so the zero stores at the end come from the
  // failed opening and not from an empty clipboard.
  PutClipboardBytes(hwnd, std::string("x\ty\n", 5));
  // Another thread holds the clipboard open meanwhile.
  HANDLE opened = CreateEventA(nullptr, TRUE, FALSE, nullptr), done = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  std::thread holder([&] {
    OpenClipboard(nullptr);
    SetEvent(opened);
    // The wait has a limit, so a test that stops early does not leave the clipboard held for good.
    WaitForSingleObject(done, 10000);
    CloseClipboard();
  });
  // The keys may go out only after the other thread has the clipboard, or the copy could succeed.
  WaitForSingleObject(opened, 5000);
  kovtest::BoxWatch copyBox, pasteBox;
  // The watch starts before the key because a message box is modal: the SendMessage inside WithKey
  // does not return while the box is open. Joining afterwards makes the caption and text ready to
  // compare.
  kovtest::WatchForBox(&copyBox);
  WithKey(VK_CONTROL, VK_INSERT);
  kovtest::JoinBoxWatch();
  kovtest::WatchForBox(&pasteBox);
  WithKey(VK_SHIFT, VK_INSERT);
  kovtest::JoinBoxWatch();
  SetEvent(done);
  holder.join();
  CloseHandle(opened);
  CloseHandle(done);
  EXPECT_EQ(copyBox.caption, "Ошибка!");
  EXPECT_EQ(copyBox.text, "Ошибка записи в буфер обмена");
  EXPECT_EQ(pasteBox.caption, "Ошибка!");
  EXPECT_EQ(pasteBox.text, "Не могу произвести вставку");
  EXPECT_EQ(grid->stores, 0);
}

TEST_F(GridTest, TypingOpensTheEditorEnterStoresEscDiscards) {
  grid->cells[{1, 1}] = "old";
  Go(1, 1);
  // Posted rather than sent, since a letter has to pass through the message loop to be turned into
  // WM_CHAR. With no Shift held it arrives as a small "z", which replaces "old".
  PostMessageA(hwnd, WM_KEYDOWN, 'Z', 1);
  kovtest::PumpMessages(100);
  ASSERT_TRUE(Editor());
  EXPECT_EQ(kovtest::WindowText(Editor()), "z");
  // Enter stores the text, closes the editor, moves one row down and gives the focus back to the
  // grid.
  SendMessageA(Editor(), WM_KEYDOWN, VK_RETURN, 1);
  EXPECT_FALSE(Editor());
  EXPECT_EQ(grid->cells[std::make_pair(1, 1)], "z");
  EXPECT_EQ(grid->curRow, 2);
  EXPECT_EQ(GetFocus(), hwnd);

  // F2 edits the cell's text as it is; Esc throws the edit away.
  grid->cells[{1, 2}] = "keep";
  Paint();
  Key(VK_F2);
  ASSERT_TRUE(Editor());
  EXPECT_EQ(kovtest::WindowText(Editor()), "keep");
  PostMessageA(Editor(), WM_KEYDOWN, 'Q', 1);
  kovtest::PumpMessages(100);
  // The first letter typed replaces the whole text that F2 put into the editor rather than adding
  // to it.
  EXPECT_EQ(kovtest::WindowText(Editor()), "q");
  SendMessageA(Editor(), WM_KEYDOWN, VK_ESCAPE, 1);
  EXPECT_FALSE(Editor());
  EXPECT_EQ(grid->cells[std::make_pair(1, 2)], "keep");

  // Up stores and moves up; a cell that may not be stored keeps its text.
  grid->cellFlags = NGridWindow::cellEditable;
  // Esc left the cursor on row 2, so this opens the editor on "keep" again, now without the
  // cellStored flag. Up still closes the editor and moves to row 1, but the typed "r" is not
  // stored.
  Key(VK_F2);
  ASSERT_TRUE(Editor());
  PostMessageA(Editor(), WM_KEYDOWN, 'R', 1);
  kovtest::PumpMessages(100);
  SendMessageA(Editor(), WM_KEYDOWN, VK_UP, 1);
  EXPECT_FALSE(Editor());
  EXPECT_EQ(grid->curRow, 1);
  EXPECT_EQ(grid->cells[std::make_pair(1, 2)], "keep");

  // No editor on a cell that may not be edited.
  grid->cellFlags = 0;
  Key(VK_F2);
  EXPECT_FALSE(Editor());
}

TEST_F(GridTest, MovementKeysFollowTheKeyTable) {
  // Each step starts where the one before it ended, so the order matters. A page is two rows: from
  // row 2 it is held at the last row, 3, and from there Page Up gives 1. With Ctrl the page keys
  // go to the last and first rows. Up on row 0 stays there.
  struct Step {
    int modifier, key, col, row;
  } steps[] = {
      {0, VK_HOME, 0, 2},  {0, VK_END, 4, 2},           {0, VK_NEXT, 4, 3},
      {0, VK_PRIOR, 4, 1}, {VK_CONTROL, VK_NEXT, 4, 3}, {VK_CONTROL, VK_PRIOR, 4, 0},
      {0, VK_DOWN, 4, 1},  {0, VK_LEFT, 3, 1},          {0, VK_UP, 3, 0},
      {0, VK_UP, 3, 0},    {VK_SHIFT, VK_HOME, 0, 0},
  };
  Go(2, 2);
  for (const Step& s : steps) {
    if (s.modifier)
      WithKey(s.modifier, s.key);
    else
      Key(s.key);
    Paint();
    EXPECT_EQ(grid->curCol, s.col) << "key " << s.key;
    EXPECT_EQ(grid->curRow, s.row) << "key " << s.key;
  }
  // Shift+Home extended the selection from column 3 to column 0.
  EXPECT_EQ(grid->selLeft, 0);
  EXPECT_EQ(grid->selRight, 3);
  // Shift+Del copies like Ctrl+Ins; empty cells give empty pieces.
  grid->cells[{0, 0}] = "h";
  WithKey(VK_SHIFT, VK_DELETE);
  std::string clip = ClipboardText(hwnd);
  // Row 0 is selected from column 0 to 3: "h" and three empty pieces need three tabs before the
  // line feed.
  EXPECT_EQ(clip, std::string("h\t\t\t\n", 5) + '\0');
}

TEST_F(GridTest, RowKeysReachTheDerivedClass) {
  Go(2, 3);
  // Ctrl+Del passes the current row, 3, to DeleteRow.
  WithKey(VK_CONTROL, VK_DELETE);
  EXPECT_EQ(grid->deleted, 3);
  Key(VK_INSERT);
  EXPECT_EQ(grid->inserted, -1);
  // Insert reaches InsertRow only while this flag is set; the press before it left inserted at -1.
  grid->flags |= NGridWindow::insertRows;
  Key(VK_INSERT);
  EXPECT_EQ(grid->inserted, 3);
}

TEST_F(GridTest, AnEmptyGridNeverAsksForACell) {
  // With no cells, every key, click and paste must end without asking for one. The main check is
  // the outside count in TearDown; here the cursor must also stay at 0, 0.
  grid->SetDimensions(0, 0);
  Paint();
  for (int vk : {VK_RIGHT, VK_DOWN, VK_END, VK_NEXT, VK_RETURN, VK_F2, int('A')}) Key(vk);
  SendMessageA(hwnd, WM_LBUTTONDOWN, 0, MAKELPARAM(60, 30));
  SendMessageA(hwnd, WM_VSCROLL, SB_BOTTOM, 0);
  WithKey(VK_CONTROL, VK_INSERT);
  PutClipboardBytes(hwnd, std::string("a\tb\n", 5));
  WithKey(VK_SHIFT, VK_INSERT);
  Paint();
  EXPECT_FALSE(Editor());
  EXPECT_EQ(grid->stores, 0);
  EXPECT_EQ(grid->curCol, 0);
  EXPECT_EQ(grid->curRow, 0);
  // Columns without rows are a separate case: a column index can be valid while no cell exists.
  grid->SetDimensions(5, 0);
  Paint();
  Key(VK_DOWN);
  Paint();
}

TEST_F(GridTest, Screenshot) {
  grid->cells[{0, 0}] = "№";
  grid->cells[{1, 0}] = "Имя";
  grid->cells[{2, 0}] = "Слой";
  grid->cells[{0, 1}] = "1";
  grid->cells[{1, 1}] = "GND";
  grid->cells[{2, 1}] = "12";
  grid->cells[{0, 2}] = "2";
  grid->cells[{1, 2}] = "VCC";
  Go(1, 1);
  // Extends the selection to a 2 x 2 block so that the picture shows it; the test itself checks
  // just that a file was saved.
  grid->MoveCursor(1, 1, true);
  Paint();
  EXPECT_FALSE(kovtest::SaveScreenshot(hwnd, "grid").empty());
}
