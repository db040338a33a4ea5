// WControlBase: opening, editing and writing back a parameter base.
#include "wcontrolbase.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "KovObj.h"
#include "wdselectobject.h"

// A mark of 0 means that none is set: row 0 holds the captions, and Spread gives up when the
// smaller mark is below 1.
WControlBase::WControlBase(HWND h)
    : NGridWindow(h), info(nullptr), table(nullptr), menu(menuId, currentProgram), markStart(0), markEnd(0), text() {
  flags |= insertRows;
}

// After WmDestroy the table is null and Close returns at once. An exception must not leave a
// destructor, so an error from Close ends here.
WControlBase::~WControlBase() {
  try {
    Close();
  } catch (...) {
  }
}

// Close runs before info changes, because it marks the project of the old base as modified. A base
// missing from the project is inserted empty under the wanted name and looked up again. An info
// without project or name, or a found object of another kind, leaves the grid without a table.
bool WControlBase::WmUser0(WPARAM, LPARAM lParam) {
  Close();
  info = reinterpret_cast<PBInfo*>(lParam);
  SetResult(TRUE);
  if (!info) return true;
  int size = PCalcRecordSize(info);
  DProjectPic* project = info->project;
  DDataBasePic* base = nullptr;
  if (project) {
    if (!info->name) {
      info = nullptr;
      return true;
    }
    DContainerPic* found = project->FindObject(info->name);
    if (!found) {
      project->Insert(new DDataBasePic(info->name, ""));
      found = project->FindObject(info->name);
    }
    base = dynamic_cast<DDataBasePic*>(found);
  }
  if (!base) {
    info = nullptr;
    SetDimensions(0, 0);
    return true;
  }
  // The table gets the address of the base's own content, so the base must stay alive until Close
  // has saved.
  table = new PBTableWrite(size, &base->content);
  Resize();
  return true;
}

// One row more than the records, for the captions: 5 records give rows 0 to 5, with record 0 in
// row 1. The cursor is sent back to the top left, so a command reads curRow before it calls this.
void WControlBase::Resize() {
  SetDimensions(info ? info->count : 0, table ? table->Count() + 1 : 0);
  MoveCursor(0, 0, false);
}

// The result may point to the member buffer, which the next call overwrites; a caller that needs
// the text longer must copy it.
const char* WControlBase::GetCellText(int col, int row) {
  text[0] = 0;
  if (!info || col < 0 || col >= info->count) return text;
  if (row == 0) return info->fields[col].caption ? info->fields[col].caption : "";
  if (table) Print(*table, text, info, col, row - 1);
  text[sizeof text - 1] = 0;
  return text;
}

void WControlBase::SetCellText(int col, int row, const char* value) {
  if (!info || !table || row < 1 || col < 0 || col >= info->count) return;
  Scan(*table, value, info, col, row - 1);
}

int WControlBase::GetColumnWidth(int col) {
  if (!info || col < 0 || col >= info->count) return 50;
  return info->fields[col].width;
}

int WControlBase::GetCellFormat(int, int row) { return (row == 0 ? DT_CENTER : DT_LEFT) | DT_VCENTER | DT_SINGLELINE; }

bool WControlBase::WmRButtonDown(WPARAM wParam, LPARAM lParam) {
  // The menu acts on the cell under the mouse.
  WmLButtonDown(wParam, lParam);
  POINT p = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  ClientToScreen(hWnd, &p);
  HMENU popup = GetSubMenu(menu.GetHMenu(), 0);
  // The chosen item arrives at this window as WM_COMMAND, and WmCommand hands it to Command.
  if (popup) TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON, p.x, p.y, 0, hWnd, nullptr);
  return true;
}

bool WControlBase::WmCommand(WPARAM wParam, LPARAM lParam) {
  int id = LOWORD(wParam);
  if (id >= cmMarkStart && id <= cmDelete) {
    Command(id);
    return true;
  }
  return NGridWindow::WmCommand(wParam, lParam);
}

void WControlBase::Command(int id) {
  if (!info || !table) return;
  // An open cell edit is ended before records are copied, added or deleted, since its cell may
  // belong to another record afterwards.
  EndEdit(true);
  switch (id) {
    case cmMarkStart:
      if (curRow != 0) markStart = curRow;
      break;
    case cmMarkEnd:
      if (curRow != 0) markEnd = curRow;
      break;
    case cmSpread: Spread(); break;
    case cmChoose: Choose(); break;
    case cmAdd: {
      // The new record starts as a copy of the current one. With 3 records and the cursor in row
      // 2, source is 1, the count becomes 4 and record 1 is copied to record 3. From the caption
      // row source is -1 and nothing is copied.
      int source = curRow - 1;
      table->AppendRecords(1);
      // Fetched after the append: the records may have moved.
      if (source >= 0 && source < table->Count() - 1)
        std::memcpy(table->GetRecordW(table->Count() - 1), table->GetRecord(source), table->recordSize);
      Resize();
      break;
    }
    case cmDelete:
      if (curRow != 0) {
        table->DeleteRecords(curRow - 1, 1);
        Resize();
      }
      break;
    default: break;
  }
  Invalidate(false);
}

// Copies the current column's field from the first marked record down to the last marked one.
// Marks 7 and 3 in a table of 5 records give first 3 and last 5, so rows 4 and 5 take the value of
// row 3.
void WControlBase::Spread() {
  // Marks set in either order, or before records went, stay inside the table.
  int first = std::min(markStart, markEnd), last = std::max(markStart, markEnd);
  int count = table->Count();
  if (first < 1 || first > count || curCol < 0 || curCol >= info->count) return;
  last = std::min(last, count);
  PBField& f = info->fields[curCol];
  int size = PFieldSize(f);
  const char* source = static_cast<const char*>(table->GetRecord(first - 1)) + f.offset;
  for (int row = first + 1; row <= last; ++row) {
    char* cell = static_cast<char*>(table->GetRecordW(row - 1)) + f.offset;
    std::memmove(cell, source, size);
  }
}

void WControlBase::Choose() {
  if (curRow < 1 || curCol < 0 || curCol >= info->count) return;
  NCommon::NString name;
  WDSelectObject dialog(info->project, info->fields[curCol].length, &name, "Выберите объект");
  if (dialog.Execute(this, currentProgram) != IDOK) return;
  Scan(*table, name.Text(), info, curCol, curRow - 1);
}

void WControlBase::Close() {
  if (!table) return;
  // The member is cleared first and t frees the table even when Save throws, so a later Close
  // neither saves nor frees it a second time.
  std::unique_ptr<PBTableWrite> t(table);
  table = nullptr;
  if (t->modified && info && info->project) info->project->modified = 1;
  t->Save();
}

bool WControlBase::WmDestroy() {
  // The dialog goes with the grid: the box belongs to the dialog's owner.
  HWND owner = GetWindow(GetAncestor(hWnd, GA_ROOT), GW_OWNER);
  try {
    EndEdit(true);
    Close();
  } catch (const NCommon::NError& e) {
    char text[300];
    FormatLayerError(text, e);
    ShowErrorBoxFor(hWnd, owner, WM_DESTROY, text);
  } catch (...) {
    ShowErrorBoxFor(hWnd, owner, WM_DESTROY, "Не могу записать базу");
  }
  return false;
}
