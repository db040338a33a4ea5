// NGridWindow and its in-place editor NEditWindow.
#include "NGridWindow.h"

#include <cstring>

#include "NMemory.h"
#include "NWHandleFile.h"

// The EDIT class's own window procedure, shared by all editors. EditProc hands it every message it
// does not answer itself.
WNDPROC editClassProc = nullptr;

// ---------------------------------------------------------------- NEditWindow

NEditWindow::NEditWindow(int x, int y, int width, int height, NProcedWindow* parent) {
  HINSTANCE inst = currentProgram ? currentProgram->GetInstance() : GetModuleHandleA(nullptr);
  HWND h = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, x, y, width, height,
                           parent->GetHWND(), reinterpret_cast<HMENU>(controlId), inst, nullptr);
  if (!h) throw NCommon::NError(0, "NEditWindow.NEditWindow: ошибка создания окна");
  Attach(h);
  // Must be saved before the next line replaces it, since EditProc may be called as soon as it is
  // installed.
  editClassProc = reinterpret_cast<WNDPROC>(GetWindowLongA(h, GWL_WNDPROC));
  SetWindowLongA(h, GWL_WNDPROC, reinterpret_cast<LONG>(&NEditWindow::EditProc));
}

NEditWindow::~NEditWindow() { Destroy(); }

void NEditWindow::GetText(NCommon::NString& text) {
  int length = GetWindowTextLengthA(hWnd);
  // One extra byte is for the NUL, the 128 are spare room: a text of 20 characters in a smaller
  // buffer resizes it to 148.
  if (text.size < length + 1) text.Resize(length + 128);
  GetWindowTextA(hWnd, text.data, text.size);
}

// Enter, Down, Up and Escape never reach the EDIT control; they go to the parent grid as
// WM_COMMAND, where WmCommand ends the edit and, except for Escape, moves the cursor. Exceptions
// stop here because they must not pass through the system code that calls a window procedure.
LRESULT CALLBACK NEditWindow::EditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  try {
    if (msg == WM_KEYDOWN) {
      int command = 0;
      if (wParam == VK_RETURN || wParam == VK_DOWN)
        command = NGridWindow::cmdEnter;
      else if (wParam == VK_ESCAPE)
        command = NGridWindow::cmdEscape;
      else if (wParam == VK_UP)
        command = NGridWindow::cmdUp;
      if (command) {
        // SendMessageA returns only after the grid has handled the command, and by then EndEdit
        // has deleted this editor. So hwnd must not be used afterwards, and the message is not
        // passed on.
        SendMessageA(GetParent(hwnd), WM_COMMAND, command, 0);
        return 0;
      }
    }
    // Inside a dialog this keeps the arrows, Enter and Escape coming here instead of being used
    // for dialog navigation.
    if (msg == WM_GETDLGCODE) return DLGC_WANTARROWS | DLGC_WANTALLKEYS;
    return CallWindowProcA(editClassProc, hwnd, msg, wParam, lParam);
  } catch (...) {
    return 0;
  }
}

// ---------------------------------------------------------------- NGridWindow

NGridWindow::NGridWindow(HWND h)
    : NProcedWindow(h), curCol(0), curRow(0), colOffset(0), rowOffset(0), visibleCols(0), visibleRows(0), colCount(0),
      rowCount(0), selLeft(0), selTop(0), selRight(0), selBottom(0), clientWidth(0), clientHeight(0), shiftDown(false),
      ctrlDown(false), editRect(), editor(nullptr), flags(fixedRow | fixedColumn) {
  GetClientSize(clientWidth, clientHeight);
}

NGridWindow::~NGridWindow() {
  try {
    // The derived part of the object is already gone, so the typed text is dropped and no cell
    // method is called. A derived grid that wants the text must end the edit earlier.
    NGridWindow::EndEdit(false);
  } catch (...) {
  }
}

// Cursor, selection and offsets are not adjusted here; the next MoveCursor brings the cursor and
// offsets back into range.
void NGridWindow::SetDimensions(int columns, int rows) {
  colCount = columns;
  rowCount = rows;
  Invalidate(false);
}

// Turns a position on screen into a table index. With fixedRow and rowOffset 5, visible rows 0, 1
// and 2 are table rows 0, 6 and 7; row 5 itself is covered by the fixed row.
void NGridWindow::VisibleToCell(int vc, int vr, int& col, int& row) {
  col = (flags & fixedColumn) && vc == 0 ? 0 : vc + colOffset;
  row = (flags & fixedRow) && vr == 0 ? 0 : vr + rowOffset;
}

// Adds up sizes until they reach the point. With a fixed column, colOffset 3 and widths of 50, x =
// 120 needs three columns (50, 100, 150), giving 3 + 3 - 1 = 5. A point past the end gives the
// last cell. The result can be -1, which MoveCursor corrects.
void NGridWindow::PointToCell(int x, int y, int& col, int& row) {
  // Only existing columns and rows are measured.
  int i = 0, sum = 0, c, r;
  while (sum < x && i < colCount) {
    VisibleToCell(i, 0, c, r);
    if (c < 0 || c >= colCount) break;
    sum += GetColumnWidth(c);
    ++i;
  }
  col = colOffset + i - 1;
  int j = 0;
  sum = 0;
  while (sum < y && j < rowCount) {
    VisibleToCell(0, j, c, r);
    if (r < 0 || r >= rowCount) break;
    sum += GetRowHeight(r);
    ++j;
  }
  row = rowOffset + j - 1;
}

// Besides drawing, this sets visibleRows and visibleCols, which painting, paging and MoveCursor
// depend on. The first loop only finds the right edge, so that horizontal lines stop at the last
// column.
void NGridWindow::DrawGridLines(NContext& dc) {
  HDC hdc = dc.GetHDC();
  NPen pen(PS_SOLID, 0, GetSysColor(COLOR_3DLIGHT));
  dc.SelectPen(pen);
  int c, r;
  int x = 0, n = 0;
  while (x < clientWidth) {
    VisibleToCell(n, 0, c, r);
    if (c >= colCount) break;
    x += GetColumnWidth(c);
    ++n;
  }
  int right = x;
  int y = 0;
  visibleRows = 0;
  while (y < clientHeight) {
    MoveToEx(hdc, 0, y, nullptr);
    LineTo(hdc, right, y);
    VisibleToCell(0, visibleRows, c, r);
    if (r >= rowCount) break;
    y += GetRowHeight(r);
    // Counts only rows that end above the lower edge. At height 100 with rows of 30 the sums are
    // 30, 60, 90 and 120, so visibleRows is 3 and the fourth row is partly visible. A row ending
    // exactly at the edge is not counted.
    if (y < clientHeight) ++visibleRows;
  }
  int bottom = y;
  x = 0;
  visibleCols = 0;
  while (x < clientWidth) {
    MoveToEx(hdc, x, 0, nullptr);
    LineTo(hdc, x, bottom);
    VisibleToCell(visibleCols, 0, c, r);
    if (c >= colCount) break;
    x += GetColumnWidth(c);
    if (x < clientWidth) ++visibleCols;
  }
}

void NGridWindow::DrawCell(NContext& dc, int vc, int vr, int x, int y, int width, int height) {
  int col, row;
  VisibleToCell(vc, vr, col, row);
  // The inset of 2 keeps text and the selection's inversion off the grid lines: a cell at x = 0 of
  // width 50 uses 2 to 48.
  RECT rc = {x + 2, y + 2, x + width - 2, y + height - 2};
  HDC hdc = dc.GetHDC();
  const char* text = GetCellText(col, row);
  DrawTextA(hdc, text ? text : "", -1, &rc, GetCellFormat(col, row));
  if (col >= selLeft && col <= selRight && row >= selTop && row <= selBottom) InvertRect(hdc, &rc);
}

void NGridWindow::DrawCurrentCell(NContext& dc, int x, int y, int width, int height) {
  // BeginEdit places the editor in this rectangle, so it matches the cursor cell as last painted.
  // The inset of 3 leaves room for the thick frame.
  editRect.left = x + 3;
  editRect.top = y + 3;
  editRect.right = x + width - 3;
  editRect.bottom = y + height - 3;
  HDC hdc = dc.GetHDC();
  NPen pen(PS_SOLID, 3, 0);
  dc.SelectPen(pen);
  MoveToEx(hdc, x + 1, y + 1, nullptr);
  LineTo(hdc, x + 1, y + height);
  LineTo(hdc, x + width, y + height);
  LineTo(hdc, x + width, y + 1);
  LineTo(hdc, x + 1, y + 1);
  // While an editor is open it shows the text itself, so the cell's own text is not drawn beneath
  // it.
  if (!editor && HasCell(curCol, curRow)) {
    const char* text = GetCellText(curCol, curRow);
    DrawTextA(hdc, text ? text : "", -1, &editRect, GetCellFormat(curCol, curRow));
  }
}

// Everything is drawn into a memory context and copied over in one step, which avoids flicker.
// DrawGridLines has to run before the cell loops, as they use the visible counts it sets.
bool NGridWindow::WmPaint(WPARAM, LPARAM) {
  NPaintContext paint(this);
  GetClientSize(clientWidth, clientHeight);
  NMemoryContext mem(&paint, clientWidth, clientHeight);
  mem.FillRectangle(0, 0, clientWidth, clientHeight, 0xFFFFFF);
  NFont font("Times New Roman", 15, FW_NORMAL, false, 0);
  mem.SelectFont(font);
  DrawGridLines(mem);

  int c, r;
  // This is the first cell beyond the fully visible ones. If it exists, one more row or column is
  // drawn, so the cut-off part at the edge is not left empty.
  VisibleToCell(visibleCols, visibleRows, c, r);
  int rowsToDraw = r < rowCount ? visibleRows + 1 : visibleRows;
  int colsToDraw = c < colCount ? visibleCols + 1 : visibleCols;
  int y = 0;
  for (int i = 0; y < clientHeight && i < rowsToDraw; ++i) {
    VisibleToCell(0, i, c, r);
    int h = GetRowHeight(r);
    int x = 0;
    for (int j = 0; x < clientWidth && j < colsToDraw; ++j) {
      VisibleToCell(j, i, c, r);
      int w = GetColumnWidth(c);
      if (c == curCol && r == curRow)
        DrawCurrentCell(mem, x, y, w, h);
      else
        DrawCell(mem, j, i, x, y, w, h);
      x += w;
    }
    y += h;
  }
  BitBlt(paint.GetHDC(), 0, 0, clientWidth, clientHeight, mem.GetHDC(), 0, 0, SRCCOPY);

  SCROLLINFO si = {};
  si.cbSize = sizeof si;
  si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
  // Windows limits the thumb to nMax - nPage + 1. With 10 columns and 4 visible, nMax is 14 and
  // the thumb reaches 11, enough for the last column, 9; MoveCursor clamps the excess. The thumb
  // shows the cursor, not the offset.
  si.nMax = colCount + visibleCols;
  si.nPage = visibleCols;
  si.nPos = curCol;
  SetScrollInfo(hWnd, SB_HORZ, &si, TRUE);
  si.nMax = rowCount + visibleRows;
  si.nPage = visibleRows;
  si.nPos = curRow;
  SetScrollInfo(hWnd, SB_VERT, &si, TRUE);
  return true;
}

// All cursor movement goes through here. An open edit is accepted first, while curCol and curRow
// still name its cell. Callers may overshoot, as the target is clamped: the End key passes
// colCount - curCol, one past the last column.
void NGridWindow::MoveCursor(int dx, int dy, bool extend) {
  EndEdit(true);
  curCol += dx;
  curRow += dy;
  // Lowered first: an empty table keeps the cursor at 0, never at -1.
  if (curCol > colCount - 1) curCol = colCount - 1;
  if (curCol < 0) curCol = 0;
  if (curRow > rowCount - 1) curRow = rowCount - 1;
  if (curRow < 0) curRow = 0;
  // Extending only widens the selection: with columns 2 to 4 selected, moving from 4 back to 3
  // keeps 2 to 4.
  if (extend) {
    if (curCol < selLeft) selLeft = curCol;
    if (curRow < selTop) selTop = curRow;
    if (curCol > selRight) selRight = curCol;
    if (curRow > selBottom) selBottom = curRow;
  } else {
    selLeft = selRight = curCol;
    selTop = selBottom = curRow;
  }

  // With a fixed column the one at colOffset lies hidden behind column 0, so the offset must stay
  // below the cursor. For cursor 5 and offset 5 it becomes 4, which puts column 5 right beside the
  // fixed one.
  if ((flags & fixedColumn) && curCol != 0 && colOffset >= curCol)
    colOffset = curCol - 1;
  else if (curCol < colOffset)
    colOffset = curCol;
  if (curCol >= colOffset + visibleCols) {
    int w = clientWidth;
    if ((flags & fixedColumn) && colCount > 0) w -= GetColumnWidth(0);
    // Walks left from the cursor until the width is used up. With width 250, columns of 50 and a
    // fixed one, w starts at 200; for cursor 7, columns 7, 6, 5 and 4 use it up, c ends at 3 and
    // the offset is 4. Columns 5 to 7 then show beside column 0.
    int c = curCol;
    while (w > 0 && c >= 0 && c < colCount) w -= GetColumnWidth(c--);
    colOffset = c + 1;
  }
  if ((flags & fixedRow) && curRow != 0 && rowOffset >= curRow)
    rowOffset = curRow - 1;
  else if (curRow < rowOffset)
    rowOffset = curRow;
  if (curRow >= rowOffset + visibleRows) {
    int h = clientHeight;
    if ((flags & fixedRow) && rowCount > 0) h -= GetRowHeight(0);
    int r = curRow;
    while (h > 0 && r >= 0 && r < rowCount) h -= GetRowHeight(r--);
    rowOffset = r + 1;
  }
  // With a client width of 0 the walk above does not run and the offset becomes curCol + 1, 10 for
  // the last of 10 columns; this brings it back to 9.
  if (colOffset > colCount - 1) colOffset = colCount - 1;
  if (colOffset < 0) colOffset = 0;
  if (rowOffset > rowCount - 1) rowOffset = rowCount - 1;
  if (rowOffset < 0) rowOffset = 0;
  Invalidate(false);
}

bool NGridWindow::WmKeyDown(WPARAM wParam, LPARAM lParam) {
  int key = static_cast<int>(wParam);
  if (editor) {
    // The key came to the grid although an editor is open. The edit ends, saved unless the key is
    // Escape, and the key then acts as usual; Enter moves down instead of opening a new edit.
    EndEdit(key != VK_ESCAPE);
  } else if (key == VK_RETURN) {
    BeginEdit();
    return true;
  }
  switch (key) {
    case VK_RETURN: MoveCursor(0, 1, false); break;
    case VK_SHIFT: shiftDown = true; break;
    case VK_CONTROL: ctrlDown = true; break;
    case VK_ESCAPE: break;
    case VK_PRIOR:
      if (ctrlDown)
        MoveCursor(0, -curRow, false);
      else
        MoveCursor(0, 1 - visibleRows, shiftDown);
      break;
    case VK_NEXT:
      // Overshoots by one on purpose of the clamp: MoveCursor stops at the last row.
      if (ctrlDown)
        MoveCursor(0, rowCount - curRow, false);
      else
        MoveCursor(0, visibleRows - 1, shiftDown);
      break;
    case VK_END: MoveCursor(colCount - curCol, 0, shiftDown); break;
    case VK_HOME: MoveCursor(-curCol, 0, shiftDown); break;
    case VK_LEFT: MoveCursor(-1, 0, shiftDown); break;
    case VK_UP: MoveCursor(0, -1, shiftDown); break;
    case VK_RIGHT: MoveCursor(1, 0, shiftDown); break;
    case VK_DOWN: MoveCursor(0, 1, shiftDown); break;
    case VK_INSERT:
      if (shiftDown)
        PasteFromClipboard();
      else if (ctrlDown)
        CopyToClipboard();
      else if (flags & insertRows)
        InsertRow(curRow);
      break;
    case VK_DELETE:
      if (shiftDown)
        CopyToClipboard();
      else if (ctrlDown)
        DeleteRow(curRow);
      else
        DeleteCell();
      break;
    case VK_F2: BeginEdit(); break;
    default:
      BeginEdit();
      if (editor) {
        // Posted rather than sent, so that it passes through the message loop, where
        // TranslateMessage can make a character of it. BeginEdit has selected the whole text, so
        // the typed character replaces it.
        PostMessageA(editor->GetHWND(), WM_KEYDOWN, wParam, lParam);
        // The editor has the focus now and will receive the key-up messages, so the grid would
        // otherwise think Shift or Ctrl still held.
        shiftDown = ctrlDown = false;
      }
  }
  return true;
}

bool NGridWindow::WmKeyUp(WPARAM wParam, LPARAM) {
  if (wParam == VK_SHIFT) shiftDown = false;
  if (wParam == VK_CONTROL) ctrlDown = false;
  return true;
}

bool NGridWindow::WmLButtonDown(WPARAM, LPARAM lParam) {
  int col, row;
  // The casts to short keep the sign of coordinates, which can be negative.
  PointToCell(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)), col, row);
  if (GetFocus() != hWnd) SetFocus(hWnd);
  if (col == curCol && row == curRow) return true;
  MoveCursor(col - curCol, row - curRow, false);
  return true;
}

// Scrolling moves the cursor and the view follows it. The horizontal codes have the same values as
// the vertical ones, so one switch serves both bars. A thumb at 30 with the cursor at 12 gives d =
// 18.
void NGridWindow::Scroll(int code, int pos, bool vertical) {
  int cur = vertical ? curRow : curCol, count = vertical ? rowCount : colCount;
  int page = vertical ? visibleRows : visibleCols, d;
  switch (code) {
    case SB_LINEUP: d = -1; break;
    case SB_LINEDOWN: d = 1; break;
    case SB_PAGEUP: d = 1 - page; break;
    case SB_PAGEDOWN: d = page - 1; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: d = pos - cur; break;
    case SB_TOP: d = -cur; break;
    case SB_BOTTOM: d = count - cur; break;
    default: return;
  }
  if (vertical)
    MoveCursor(0, d, false);
  else
    MoveCursor(d, 0, false);
}

bool NGridWindow::WmVScroll(WPARAM wParam, LPARAM) {
  Scroll(LOWORD(wParam), HIWORD(wParam), true);
  return true;
}

bool NGridWindow::WmHScroll(WPARAM wParam, LPARAM) {
  Scroll(LOWORD(wParam), HIWORD(wParam), false);
  return true;
}

bool NGridWindow::WmSize(WPARAM, LPARAM lParam) {
  clientWidth = LOWORD(lParam);
  clientHeight = HIWORD(lParam);
  return true;
}

bool NGridWindow::WindowProc(UINT msg, WPARAM wParam, LPARAM lParam, int* res) {
  if (msg == WM_GETDLGCODE) {
    if (res) *res = DLGC_WANTARROWS | DLGC_WANTALLKEYS;
    return true;
  }
  return NProcedWindow::WindowProc(msg, wParam, lParam, res);
}

// May do nothing, so callers must check editor afterwards, as WmKeyDown does before posting the
// key.
void NGridWindow::BeginEdit() {
  if (editor || !HasCell(curCol, curRow) || !(GetCellFlags(curCol, curRow) & cellEditable)) return;
  editor = new NEditWindow(editRect.left, editRect.top, editRect.right - editRect.left, editRect.bottom - editRect.top,
                           this);
  SetFocus(editor->GetHWND());
  const char* text = GetCellText(curCol, curRow);
  if (!text) text = "";
  SetWindowTextA(editor->GetHWND(), text);
  SendMessageA(editor->GetHWND(), EM_SETSEL, 0, lstrlenA(text));
}

void NGridWindow::EndEdit(bool accept) {
  if (!editor) return;
  NEditWindow* e = editor;
  // Cleared before anything else runs: SetCellText or a focus change may lead back here, and the
  // nested call must not delete the same editor twice.
  editor = nullptr;
  try {
    // Storing depends on cellStored, not on the cellEditable flag that opened the editor; without
    // it the typed text is discarded.
    if (accept && HasCell(curCol, curRow) && (GetCellFlags(curCol, curRow) & cellStored)) {
      NCommon::NString text;
      e->GetText(text);
      SetCellText(curCol, curRow, text.Text());
    }
  } catch (...) {
    // A failed store still returns the focus and removes the editor before the error goes on.
    if (GetFocus() == e->GetHWND()) SetFocus(hWnd);
    delete e;
    throw;
  }
  // The focus comes back to the grid before its child goes.
  if (GetFocus() == e->GetHWND()) SetFocus(hWnd);
  delete e;
  Invalidate(false);
}

bool NGridWindow::WmCommand(WPARAM wParam, LPARAM) {
  switch (LOWORD(wParam)) {
    case cmdEnter:
      EndEdit(true);
      MoveCursor(0, 1, false);
      break;
    case cmdUp:
      EndEdit(true);
      MoveCursor(0, -1, false);
      break;
    case cmdEscape: EndEdit(false); break;
    default: return false;
  }
  SetResult(0);
  return true;
}

// ---------------------------------------------------------------- clipboard

void NGridWindow::CopyToClipboard() {
  // Cells are parted by TABs and each row ends with LF, so a 2 x 2 block of a, b, c, d becomes a
  // TAB b LF c TAB d LF.
  try {
    NWHandleFile text(100000, 100000);
    // Only cells of the table are asked for.
    int left = selLeft < 0 ? 0 : selLeft, top = selTop < 0 ? 0 : selTop;
    // In an empty table right and bottom become -1, so the loops copy no cells.
    int right = selRight < colCount - 1 ? selRight : colCount - 1;
    int bottom = selBottom < rowCount - 1 ? selBottom : rowCount - 1;
    for (int row = top; row <= bottom; ++row) {
      for (int col = left; col <= right; ++col) {
        if (col > left) text.Write("\t", 1);
        const char* cell = GetCellText(col, row);
        int length = cell ? lstrlenA(cell) : 0;
        if (length > 0) text.Write(cell, length);
      }
      text.Write("\n", 1);
    }
    text.Write("", 1);
    if (!text.SetClipboard(hWnd, CF_TEXT)) throw NCommon::NError(0, "NClipboard");
  } catch (...) {
    MessageBoxA(hWnd, "Ошибка записи в буфер обмена", "Ошибка!", MB_OK);
  }
}

void NGridWindow::PasteFromClipboard() {
  if (!IsClipboardFormatAvailable(CF_TEXT)) return;
  // The cursor cell is the upper left corner. With the cursor at column 2, row 5, the text a TAB b
  // LF c sets a at 2,5, b at 3,5 and c at 2,6. Pieces outside the table are skipped.
  try {
    NClipboard clipboard(hWnd);
    HGLOBAL block = GetClipboardData(CF_TEXT);
    NLockMemory<char> lock(block);
    const char* data = lock.Get();
    // Outside text: never read past its block, whether or not it ends with a NUL.
    size_t size = GlobalSize(block);
    int col = curCol, row = curRow;
    size_t at = 0;
    char piece[maxPastePiece + 1];
    while (at < size) {
      size_t start = at;
      while (at < size && data[at] != '\t' && data[at] != '\n' && data[at] != 0) ++at;
      bool end = at == size || data[at] == 0;
      size_t len = at - start;
      // The test of len keeps data[at - 1] inside the current piece; at the start of the block
      // there is no byte before it.
      if (!end && data[at] == '\n' && len > 0 && data[at - 1] == '\r') --len;  // Windows line ends
      // Leaves room for the NUL in piece. The rest of a longer cell is dropped, as at already
      // stands behind it.
      if (len > maxPastePiece) len = maxPastePiece;
      // The last piece counts even without a closing TAB or LF; an empty tail does not.
      if (!(end && len == 0) && HasCell(col, row)) {
        std::memcpy(piece, data + start, len);
        piece[len] = 0;
        SetCellText(col, row, piece);
      }
      if (end) break;
      ++col;
      if (data[at] == '\n') {
        col = curCol;
        ++row;
      }
      ++at;
    }
  } catch (...) {
    // Cells set before the failure keep their new text.
    MessageBoxA(hWnd, "Не могу произвести вставку", "Ошибка!", MB_OK);
    return;
  }
  Invalidate(false);
}
