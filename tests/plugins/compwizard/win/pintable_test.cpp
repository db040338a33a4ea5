// The pin table in a dialog of its own under Wine: its layout, a number typed
// with key messages filling the column, the rows shown again after 115.
#include "pintable.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "NProgram.h"
#include "kovremote.h"
#include "kovwintest.h"
#include "pinrows.h"

namespace {

// Built during static initialisation, so it exists before any fixture creates a window.
NProgram program(GetModuleHandleA(nullptr), SW_SHOW, "");

// TRUE for WM_INITDIALOG lets Windows set the first focus; FALSE for the rest leaves each message
// to the default handling.
INT_PTR CALLBACK TestDialogProc(HWND, UINT msg, WPARAM, LPARAM) { return msg == WM_INITDIALOG; }

class PinTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetPinRows(14);
    // The dialog contains a control of this window class, and creating it would fail if the class
    // were not registered yet.
    ASSERT_TRUE(RegisterPinTable());
    dlg = CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(500), nullptr, TestDialogProc, 0);
    ASSERT_NE(dlg, nullptr);
    grid = GetDlgItem(dlg, 116);
    ASSERT_NE(grid, nullptr);
    // The control keeps its PinTable in its extra window bytes at offset 0. GetWindowLongA returns
    // 32 bits, so this relies on pointers of that size.
    table = reinterpret_cast<PinTable*>(GetWindowLongA(grid, 0));
    ASSERT_NE(table, nullptr);
    kovtest::PumpMessages(100);
  }
  void TearDown() override { DestroyWindow(dlg); }

  std::string Cell(int col, int row) { return table->GetCellText(col, row); }

  HWND dlg = nullptr, grid = nullptr;
  PinTable* table = nullptr;
};

TEST_F(PinTableTest, LayoutOfFourteenRows) {
  EXPECT_EQ(kovtest::RemoteClass(grid), "PinnTableClass");
  EXPECT_EQ(table->colCount, 2);
  // Row 0 is the header, so the fourteen pads take table rows 1 to 14, and table row r shows
  // pinRows[r - 1].
  EXPECT_EQ(table->rowCount, 15);
  EXPECT_EQ(table->GetRowHeight(0), 26);
  EXPECT_EQ(table->GetRowHeight(1), 22);
  EXPECT_EQ(table->GetRowHeight(14), 22);
  for (int col : {0, 1}) {
    EXPECT_EQ(table->GetColumnWidth(col), 80);
    EXPECT_EQ(table->GetCellFlags(col, 0), 0);
    EXPECT_EQ(table->GetCellFlags(col, 3), 3);
    EXPECT_EQ(table->GetCellFormat(col, 0), DT_CENTER);
    EXPECT_EQ(table->GetCellFormat(col, 3), 0);
  }
  EXPECT_EQ(Cell(0, 0), "Номер");
  EXPECT_EQ(Cell(1, 0), "Тип");
  EXPECT_EQ(Cell(0, 1), "");
  EXPECT_EQ(Cell(1, 14), "0");
  // Edits of the header are ignored.
  table->SetCellText(0, 0, "5");
  EXPECT_EQ(Cell(0, 0), "Номер");
  EXPECT_EQ(Cell(0, 1), "");
  // A second registration does nothing.
  EXPECT_TRUE(RegisterPinTable());
}

TEST_F(PinTableTest, TypedNumberFillsTheColumn) {
  // MoveCursor takes distances, not a position, so the current column and row are subtracted from
  // the wanted ones.
  table->MoveCursor(-table->curCol, 1 - table->curRow, false);
  // The key is posted so that it goes through the message loop, where key presses are turned into
  // characters.
  PostMessageA(grid, WM_KEYDOWN, '1', 1);
  kovtest::PumpMessages(100);
  ASSERT_TRUE(table->editor);
  EXPECT_EQ(kovtest::WindowText(table->editor->GetHWND()), "1");
  // Return is sent to the editor, not the grid; it stores the text and closes the editor before
  // the call returns.
  SendMessageA(table->editor->GetHWND(), WM_KEYDOWN, VK_RETURN, 1);
  EXPECT_FALSE(table->editor);
  for (int row = 1; row <= 14; ++row) EXPECT_EQ(Cell(0, row), std::to_string(row)) << row;
  // The type of row 2 typed, the rows below take it.
  table->MoveCursor(1 - table->curCol, 2 - table->curRow, false);
  PostMessageA(grid, WM_KEYDOWN, '3', 1);
  kovtest::PumpMessages(100);
  ASSERT_TRUE(table->editor);
  SendMessageA(table->editor->GetHWND(), WM_KEYDOWN, VK_RETURN, 1);
  // Filling goes downwards only, so the row above the edited one keeps its type.
  EXPECT_EQ(Cell(1, 1), "0");
  EXPECT_EQ(Cell(1, 2), "3");
  EXPECT_EQ(Cell(1, 14), "3");
  InvalidateRect(grid, nullptr, TRUE);
  kovtest::PumpMessages(100);
  kovtest::SaveScreenshot(dlg, "compwizard_pintable");
}

TEST_F(PinTableTest, ApplyShowsTheResetRows) {
  ResetPinRows(20);
  // Resetting the rows does not by itself change the table; this command makes it take the new
  // count, both when growing and when shrinking.
  SendMessageA(grid, WM_COMMAND, PinTable::applyCommand, 0);
  EXPECT_EQ(table->rowCount, 21);
  EXPECT_EQ(Cell(0, 20), "");
  ResetPinRows(2);
  SendMessageA(grid, WM_COMMAND, PinTable::applyCommand, 0);
  EXPECT_EQ(table->rowCount, 3);
}

TEST_F(PinTableTest, MillimetreField) {
  SetDlgItemTextA(dlg, 105, "2,54");
  EXPECT_EQ(ReadMillimetres(dlg, 105), 2540);
  SetDlgItemTextA(dlg, 105, "x");
  EXPECT_EQ(ReadMillimetres(dlg, 105), 0);
  // No control has this id, and that reads as 0 just like an empty field.
  EXPECT_EQ(ReadMillimetres(dlg, 999), 0);
}

}  // namespace
