// NGridWindow: the spreadsheet-like table of the table editors. The derived
// class answers for the cells; the base keeps the current cell, the selection and
// the scroll position, paints, moves, edits in place (NEditWindow) and copies and
// pastes blocks as tab-separated text.
#ifndef KOVREL_NGRIDWINDOW_H
#define KOVREL_NGRIDWINDOW_H

#include "NGdi.h"
#include "NString.h"
#include "NWindow.h"

// The in-place editor: a system "EDIT" child whose Enter, Esc and arrow keys
// become commands to the grid.
class NEditWindow : public NWindow {
 public:
  enum { controlId = 10 };
  NEditWindow(int x, int y, int width, int height, NProcedWindow* parent);
  ~NEditWindow() override;
  NEditWindow(const NEditWindow&) = delete;
  NEditWindow& operator=(const NEditWindow&) = delete;

  void GetText(NCommon::NString& text);
  static LRESULT CALLBACK EditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
};

// The "EDIT" class procedure, saved again by every new editor.
extern WNDPROC editClassProc;

class NGridWindow : public NProcedWindow {
 public:
  enum {
    fixedRow = 1,     // row 0 is a header that stays in view
    fixedColumn = 2,  // column 0 likewise
    insertRows = 8,   // the Ins key inserts rows
    cellEditable = 1,
    cellStored = 2,
    cmdEnter = 1,
    cmdEscape = 2,
    cmdUp = 38,
    maxPastePiece = 259
  };

  explicit NGridWindow(HWND h);
  ~NGridWindow() override;

  virtual const char* GetCellText(int col, int row) { return ""; }
  virtual void SetCellText(int col, int row, const char* text) {}
  virtual int GetRowHeight(int row) { return 25; }
  virtual void* GetRowInfo() { return nullptr; }
  virtual int GetColumnWidth(int col) { return 50; }
  virtual void* GetColumnInfo() { return nullptr; }
  virtual int GetCellFlags(int col, int row) { return 0; }
  virtual int GetCellFormat(int col, int row) { return 0; }
  virtual void InsertRow(int row) {}
  virtual void DeleteRow(int row) {}
  virtual void GridReserved1() {}
  virtual void DrawCell(NContext& dc, int vc, int vr, int x, int y, int width, int height);
  virtual void DrawCurrentCell(NContext& dc, int x, int y, int width, int height);
  virtual void GridReserved2() {}
  virtual void BeginEdit();
  virtual void EndEdit(bool accept);
  virtual void MoveCursor(int dx, int dy, bool extend);
  virtual void DeleteCell() {}
  virtual void VisibleToCell(int vc, int vr, int& col, int& row);
  virtual void PointToCell(int x, int y, int& col, int& row);

  bool WindowProc(UINT msg, WPARAM wParam, LPARAM lParam, int* result) override;
  bool WmLButtonDown(WPARAM wParam, LPARAM lParam) override;
  bool WmKeyDown(WPARAM wParam, LPARAM lParam) override;
  bool WmKeyUp(WPARAM wParam, LPARAM lParam) override;
  bool WmCommand(WPARAM wParam, LPARAM lParam) override;
  bool WmSize(WPARAM wParam, LPARAM lParam) override;
  bool WmPaint(WPARAM wParam, LPARAM lParam) override;
  bool WmVScroll(WPARAM wParam, LPARAM lParam) override;
  bool WmHScroll(WPARAM wParam, LPARAM lParam) override;

  void SetDimensions(int columns, int rows);
  void DrawGridLines(NContext& dc);
  void CopyToClipboard();
  void PasteFromClipboard();

  int curCol, curRow;
  int colOffset, rowOffset;
  int visibleCols, visibleRows;
  int colCount, rowCount;
  int selLeft, selTop, selRight, selBottom;
  int clientWidth, clientHeight;
  bool shiftDown, ctrlDown;
  RECT editRect;
  NEditWindow* editor;
  unsigned char flags;

 private:
  bool HasCell(int col, int row) const { return col >= 0 && row >= 0 && col < colCount && row < rowCount; }
  void Scroll(int code, int pos, bool vertical);
};

#endif
