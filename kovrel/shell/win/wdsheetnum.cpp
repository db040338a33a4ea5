/*
 * Renumbers a project's sheets by the order in which the user picks them. The left list is filled
 * by sheet number, and a selected entry moves to the end of the right one. The project stays
 * untouched until OK, which needs the left list empty and then numbers the sheets by their place
 * on the right.
 */
#include "wdsheetnum.h"

#include <windows.h>

namespace {
// Insertion sort by item data: with 0, 1, 1, 3 listed, a sheet numbered 1 goes in at index 3.
class SheetLister : public DBaseIterator<DSheetPic> {
 public:
  explicit SheetLister(NListBoxControl& list) : list(list) {}
  bool operator()(DSheetPic* sheet) override {
    int count = static_cast<int>(list.Send(LB_GETCOUNT));
    int at = 0;
    // After the sheets of equal number.
    while (at < count && static_cast<int>(list.Send(LB_GETITEMDATA, at)) <= sheet->sheetNumber) ++at;
    int index = static_cast<int>(list.Send(LB_INSERTSTRING, at, reinterpret_cast<LPARAM>(sheet->GetName())));
    if (index >= 0) list.Send(LB_SETITEMDATA, index, sheet->sheetNumber);
    return true;
  }
  NListBoxControl& list;
};
}  // namespace

WDSheetNum::WDSheetNum(DProjectPic* project)
    : NDialog(resourceId), current(currentId, this, nullptr), chosen(newId, this, nullptr), project(project) {
  if (!project) throw NCommon::NError(0, "WDSheetNum");
}

void WDSheetNum::FillCurrent() {
  SheetLister lister(current);
  project->sheets.ForEach(lister);
}

void WDSheetNum::InitDialog() {
  NDialog::InitDialog();
  FillCurrent();
}

void WDSheetNum::MoveSelected() {
  int at = static_cast<int>(current.Send(LB_GETCURSEL));
  if (at < 0) return;
  // The text must be taken before the entry is deleted.
  current.GetItemText(item, at);
  current.Send(LB_DELETESTRING, at);
  chosen.Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.Text()));
}

bool WDSheetNum::WmCommand(WPARAM wParam, LPARAM lParam) {
  int id = LOWORD(wParam);
  if (id == currentId && HIWORD(wParam) == LBN_SELCHANGE) {
    MoveSelected();
    return true;
  }
  if (id == clearId) {
    current.Send(LB_RESETCONTENT);
    chosen.Send(LB_RESETCONTENT);
    // The project still has its old numbers, so this restores the starting order.
    FillCurrent();
    return true;
  }
  return NDialog::WmCommand(wParam, lParam);
}

void WDSheetNum::CmOk() {
  // A sheet left behind would keep its old number, which could repeat a new one.
  if (current.Send(LB_GETCOUNT) > 0) {
    MessageBoxA(GetHWND(), "Исходный список должен быть пустой", messageCaptions[0], MB_OK);
    return;
  }
  int count = static_cast<int>(chosen.Send(LB_GETCOUNT));
  for (int i = 0; i < count; ++i) {
    chosen.GetItemText(item, i);
    if (auto* sheet = dynamic_cast<DSheetPic*>(project->FindObject(item.Text()))) sheet->sheetNumber = i;
  }
  NDialog::CmOk();
}
