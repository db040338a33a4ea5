// WSelectBase: the pattern row, the filtered view and the apply step.
#include "wselectbase.h"

#include <cstring>
#include <new>
#include <string>

#include "wdrowvalue.h"
#include "wlistbase.h"

namespace {

// Into a 260-byte field: cut to 259 characters, the rest zero.
void CopyName(char* dst, const char* src) {
  // A null src leaves n at 0, so nothing is copied and the whole field becomes zero. With 259 as
  // the limit, at least one zero byte remains at the end.
  size_t n = 0;
  if (src)
    while (n < 259 && src[n]) ++n;
  std::memcpy(dst, src ? src : "", n);
  std::memset(dst + n, 0, 260 - n);
}

const char* NameOf(DContainerPic* c) { return c ? c->GetName() : ""; }

// Restores the former cursor in the destructor, so it comes back on an early return or an
// exception too.
class WaitCursor {
 public:
  WaitCursor() : old(SetCursor(LoadCursorA(nullptr, IDC_WAIT))) {}
  ~WaitCursor() { SetCursor(old); }

 private:
  HCURSOR old;
};

}  // namespace

// Applies the gathered alias name, parameters and part to one placed symbol; objects of other
// types, and null, are passed over with true. The part is replaced when one was found and its name
// differs from the present package's name, so an unchanged part isn't set again.
bool ISymImpCorr::operator()(DGraphObjectPic* object) {
  if (!object || object->GetObjType() != otSymImp) return true;
  auto* placed = dynamic_cast<DSymImpPic*>(object);
  if (!placed) throw NCommon::NError(0, "ISymImpCorr::operator");
  placed->SetAliasName(aliasName);
  placed->param = params;
  auto* prt = dynamic_cast<DPrtPic*>(part);
  if (prt && std::strcmp(partName, NameOf(placed->package)) != 0) placed->ReplacePrt(prt);
  if (DProjectPic* project = placed->GetProject()) project->modified = 1;
  return true;
}

WSelectBase::WSelectBase(HWND h)
    : NGridWindow(h), info(nullptr), base(nullptr), view(nullptr), pattern(nullptr), result(nullptr), text() {}

WSelectBase::~WSelectBase() { Free(); }

// The view reads through base, so it goes first. Nulling the pointers lets WmUser0 call this
// before each new binding and the destructor call it again. The info and result pointers belong to
// the sender and are not deleted.
void WSelectBase::Free() {
  delete view;
  delete pattern;
  delete base;
  view = nullptr;
  pattern = nullptr;
  base = nullptr;
}

// Row 0 holds the captions, row 1 the pattern, and row r from 2 on shows view record r - 2, so row
// 5 is record 3. Apart from captions the text lies in a member buffer that the next call
// overwrites.
const char* WSelectBase::GetCellText(int col, int row) {
  text[0] = 0;
  if (!info || !view || !pattern || col < 0 || col >= info->count) return text;
  if (row == 0) return info->fields[col].caption ? info->fields[col].caption : "";
  if (row == 1)
    Print(*pattern, text, info, col, 0);
  else
    Print(*view, text, info, col, row - 2);
  text[sizeof text - 1] = 0;
  return text;
}

int WSelectBase::GetColumnWidth(int col) {
  if (!info || col < 0 || col >= info->count) return 50;
  return info->fields[col].width;
}

int WSelectBase::GetCellFormat(int, int row) { return (row == 0 ? DT_CENTER : DT_LEFT) | DT_VCENTER | DT_SINGLELINE; }

void WSelectBase::Fill(NContext& dc, int vc, int vr, int x, int y, int width, int height) {
  int col, row;
  VisibleToCell(vc, vr, col, row);
  if (row == 0 || row == 1)
    dc.FillRectangle(x + 1, y + 1, x + width, y + height, row == 0 ? captionColor : patternColor);
  SetBkMode(dc.GetHDC(), TRANSPARENT);
}

// The background goes first, since the base class then draws the cell over it; transparent text
// mode keeps the row colour visible behind the letters.
void WSelectBase::DrawCell(NContext& dc, int vc, int vr, int x, int y, int width, int height) {
  Fill(dc, vc, vr, x, y, width, height);
  NGridWindow::DrawCell(dc, vc, vr, x, y, width, height);
}

void WSelectBase::DrawCurrentCell(NContext& dc, int x, int y, int width, int height) {
  if (curRow == 0 || curRow == 1)
    dc.FillRectangle(x + 1, y + 1, x + width, y + height, curRow == 0 ? captionColor : patternColor);
  SetBkMode(dc.GetHDC(), TRANSPARENT);
  NGridWindow::DrawCurrentCell(dc, x, y, width, height);
}

// Binds the grid to a result (wParam) and a table description (lParam), both of which must stay
// alive while the grid uses them. If the table isn't found or has no records, info goes back to
// null and the grid stays at zero size; the other handlers test info and then do nothing with the
// data.
bool WSelectBase::WmUser0(WPARAM wParam, LPARAM lParam) {
  auto* r = reinterpret_cast<DSelectResultEx*>(wParam);
  auto* i = reinterpret_cast<PBInfo*>(lParam);
  if (!r || !i) throw NCommon::NError(errArguments, "wdnominal");
  SetResult(TRUE);
  Free();
  result = r;
  info = i;
  SetDimensions(0, 0);
  // One size serves both the table and the pattern, which is what allows whole records to be
  // copied into the pattern later.
  int size = PCalcRecordSize(info);
  auto* found =
      info->project && info->name ? dynamic_cast<DDataBasePic*>(info->project->FindObject(info->name)) : nullptr;
  if (!found) {
    info = nullptr;
    return true;
  }
  try {
    base = new PBTableRead(size, found->content);
    view = new PBFilterTable(base, nullptr);
  } catch (const std::bad_alloc&) {
    throw NCommon::NError(errBase, "wdnominal");
  }
  if (view->Count() == 0) {
    info = nullptr;
    return true;
  }
  try {
    pattern = new PBOneRecordTable(size);
  } catch (const std::bad_alloc&) {
    throw NCommon::NError(errPattern, "wdnominal");
  }
  // The starting pattern comes from the first selected object if it is a placed symbol, otherwise
  // from the alias in result. With neither, the pattern stays as it was created.
  DSelectorPic* selection = result->selection;
  if (selection && selection->Count() > 0 && selection->At(0) && selection->At(0)->GetObjType() == otSymImp) {
    auto* placed = dynamic_cast<DSymImpPic*>(selection->At(0));
    if (!placed) throw NCommon::NError(0, "WSelectBase::WmUser0 - ошибка типа");
    FillFromParams(placed->param, placed->component.Text(), NameOf(placed->package));
  } else if (result->object && result->object->GetObjType() == otAlias) {
    auto* alias = dynamic_cast<DAliasPic*>(result->object);
    if (!alias) throw NCommon::NError(0, "WSelectBase::WmUser0 - повтор не того объекта");
    FillFromParams(alias->param, alias->GetName(), NameOf(alias->prt));
  }
  Refilter();
  return true;
}

// Builds the pattern from an object's parameters. The record is zeroed first, so a field whose
// parameter is missing stays empty.
void WSelectBase::FillFromParams(const DParam& params, const char* name, const char* partName) {
  std::memset(pattern->record, 0, pattern->recordSize);
  for (int f = 0; f < info->count; ++f) {
    PBField& field = info->fields[f];
    switch (field.type) {
      case pftText: {
        NCommon::NString value;
        if (field.paramName && params.GetString(field.paramName, value)) Scan(*pattern, value.Text(), info, f, 0);
        break;
      }
      case pftAlias: Scan(*pattern, name ? name : "", info, f, 0); break;
      case pftPrt: Scan(*pattern, partName ? partName : "", info, f, 0); break;
      case pftPhis: {
        double value = 0;
        // A single value is stored as lo with hi and series zero; a nonzero series would mark a
        // range still to be chosen from.
        if (field.paramName && params.GetPhis(field.paramName, field.unit, value))
          PSetPhis(pattern->record + field.offset, PBPhisValue{value, 0, 0});
        break;
      }
      default: throw NCommon::NError(0, "WSelectBase::GetFieldFromParam");
    }
  }
  for (int i = 0; i < view->Count(); ++i)
    if (MatchRecord(*view, pattern->record, info, i)) {
      MoveCursor(0, i + 2 - curRow, false);
      break;
    }
  Invalidate(false);
}

// Has to follow each change of the pattern. The two extra rows are the captions and the pattern,
// so 5 matching records give 7 rows. Cursor, scroll offsets and selection are reset because a row
// number may now mean another record.
void WSelectBase::Refilter() {
  if (!info || !view || !pattern) return;
  WaitCursor wait;
  ZeroFilter filter(info, pattern->record);
  view->Refilter(&filter);
  SetDimensions(info->count, view->Count() + 2);
  curCol = curRow = 0;
  colOffset = rowOffset = 0;
  selLeft = selRight = selTop = selBottom = 0;
  Invalidate(false);
}

void WSelectBase::ClearField(int field) {
  PBField& f = info->fields[field];
  std::memset(pattern->record + f.offset, 0, PFieldSize(f));
}

// Tests the raw bytes over the field's full size, matching ClearField, which zeroes the same span.
bool WSelectBase::FieldEmpty(int field) {
  PBField& f = info->fields[field];
  const char* cell = pattern->record + f.offset;
  for (int i = 0; i < PFieldSize(f); ++i)
    if (cell[i]) return false;
  return true;
}

// Lets the user pick one field's value from the records now in view. The field is cleared
// beforehand, so cancelling the dialog leaves it empty, and the closing Refilter runs in either
// case.
void WSelectBase::SelectValue(int field) {
  if (!info || !view || !pattern || field < 0 || field >= info->count) return;
  ClearField(field);
  PBField& f = info->fields[field];
  bool list = false;
  switch (f.type) {
    case pftText:
    case pftAlias:
    case pftPrt: list = true; break;
    case pftPhis: {
      PBPhisValue all = {0, 0, 0};
      for (int i = 0; i < view->Count(); ++i) {
        PBPhisValue v = PGetPhis(static_cast<const char*>(view->GetRecord(i)) + f.offset);
        if (v.lo == 0 || all.lo == 0) {
          all = v;
          continue;
        }
        // Widens the range to cover both records and joins their series bits: {10, 100, 1}
        // followed by {5, 50, 2} gives {5, 100, 3}.
        if (v.lo < all.lo) all.lo = v.lo;
        if (v.hi > all.hi) all.hi = v.hi;
        all.series |= v.series;
      }
      // Without series bits there is no row to generate values from, so the field is picked from a
      // list like a text.
      if (!all.series) {
        list = true;
        break;
      }
      WDRowValue dialog(&all, f.unit);
      // The dialog works on the merged range; after IDOK its lo is taken as the value, and the
      // range and series are dropped.
      if (dialog.Execute(this, currentProgram) == IDOK) PSetPhis(pattern->record + f.offset, PBPhisValue{all.lo, 0, 0});
      break;
    }
    default: throw NCommon::NError(0, "WSelectBase::SelectValue: Неверный тип поля");
  }
  if (list) {
    TypeFilter distinct(info, field, pattern->record);
    PBFilterTable values(view, &distinct);
    values.Sort(field, info->fields);
    // The index refers to the sorted values table, not to view. Starting at -1 and checking the
    // range keeps an OK without a choice from copying anything.
    int chosen = -1;
    WDListBase dialog(&values, info, field, &chosen);
    if (dialog.Execute(this, currentProgram) == IDOK && chosen >= 0 && chosen < values.Count())
      std::memcpy(pattern->record + f.offset, static_cast<const char*>(values.GetRecord(chosen)) + f.offset,
                  PFieldSize(f));
  }
  Refilter();
}

bool WSelectBase::WmLButtonDown(WPARAM wParam, LPARAM lParam) {
  if (!info || !view || !pattern) return NGridWindow::WmLButtonDown(wParam, lParam);
  int col, row;
  // The casts to short keep the sign of the coordinates, which can be negative while the mouse is
  // captured.
  PointToCell(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)), col, row);
  if (GetFocus() != hWnd) SetFocus(hWnd);
  if (col < 0 || col >= info->count || row < 0 || row >= rowCount) return true;
  if (row < 2) {
    SelectValue(col);
    return true;
  }
  MoveCursor(col - curCol, row - curRow, false);
  // The record is copied before any SelectValue below, because that refilters view and the row
  // would no longer point to the same record.
  const void* record = view->GetRecord(row - 2);
  if (!record) return true;
  std::memcpy(pattern->record, record, pattern->recordSize);
  // A field with series bits holds a range rather than a value, so the user is asked for one. Each
  // answer refilters, so a later field is offered from the narrowed view.
  for (int f = 0; f < info->count; ++f)
    if (info->fields[f].type == pftPhis && PGetPhis(pattern->record + info->fields[f].offset).series) SelectValue(f);
  Refilter();
  return true;
}

bool WSelectBase::WmRButtonDown(WPARAM, LPARAM lParam) {
  if (!info || !view || !pattern) return true;
  int col, row;
  PointToCell(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)), col, row);
  if (col < 0 || col >= info->count || row < 0 || row > 1) return true;
  bool wasEmpty = FieldEmpty(col);
  ClearField(col);
  // Clearing a field that was already empty changes nothing, so the refilter, which would also
  // reset cursor and scrolling, is skipped.
  if (!wasEmpty) Refilter();
  return true;
}

bool WSelectBase::WmUser2(WPARAM, LPARAM) {
  SetResult(TRUE);
  if (!info || !pattern) return true;
  std::memset(pattern->record, 0, pattern->recordSize);
  Refilter();
  return true;
}

// Returns 0 so that Apply can show the message and report failure in one return statement.
int WSelectBase::Refuse(const char* lead, const char* name, const char* tail) {
  std::string message = std::string(lead) + "\"" + name + "\"" + tail + "\"Отмена\"";
  MessageBoxA(GetParent(hWnd), message.c_str(), messageCaptions[1], MB_OK | MB_ICONWARNING);
  return 0;
}

bool WSelectBase::WmUser1(WPARAM, LPARAM) {
  SetResult(Apply() ? 1 : 0);
  return true;
}

// Gathers everything in the local corr first and changes objects after that, so a refusal leaves
// the document untouched. Parameters start from an existing alias of the chosen name, and the
// pattern's fields are then written over them.
bool WSelectBase::Apply() {
  static const char* const unset = "Не задано поле ";
  static const char* const unsetTail = "! Укажите значение для этого поля или нажмите ";
  if (!info || !view || !pattern || !result) return false;
  DProjectPic* project = info->project;
  ISymImpCorr corr;
  int aliasField = -1;
  for (int f = 0; f < info->count && aliasField < 0; ++f)
    if (info->fields[f].type == pftAlias) aliasField = f;
  if (aliasField >= 0) Print(*pattern, corr.aliasName, info, aliasField, 0);
  if (!corr.aliasName[0]) {
    const char* caption = aliasField >= 0 ? info->fields[aliasField].caption : "";
    return Refuse(unset, caption ? caption : "", unsetTail);
  }
  // A missing object, or one that isn't an alias, gives null here; the parameters then come from
  // the pattern alone.
  if (auto* alias = dynamic_cast<DAliasPic*>(project ? project->FindObject(corr.aliasName) : nullptr)) {
    CopyName(corr.partName, NameOf(alias->prt));
    corr.part = alias->prt;
    corr.params = alias->param;
  }
  for (int f = 0; f < info->count; ++f) {
    PBField& field = info->fields[f];
    corr.scratch[0] = 0;
    switch (field.type) {
      case pftText:
      case pftPhis:
        Print(*pattern, corr.scratch, info, f, 0);
        if (field.paramName) corr.params.SetString(field.paramName, corr.scratch);
        break;
      case pftAlias: break;
      case pftPrt: {
        Print(*pattern, corr.scratch, info, f, 0);
        CopyName(corr.partName, corr.scratch);
        // Unlike a text field, a part field must be filled and must name a part present in the
        // project.
        if (!corr.partName[0]) return Refuse(unset, field.caption ? field.caption : "", unsetTail);
        auto* prt = dynamic_cast<DPrtPic*>(project ? project->FindObject(corr.partName) : nullptr);
        if (!prt)
          return Refuse("Объект с именем ", corr.partName,
                        " не найден! Укажите другое значение для этого поля или нажмите ");
        corr.part = prt;
        break;
      }
      default: throw NCommon::NError(0, "WSelectBase::WmUser1");
    }
  }
  // A selection takes precedence over the alias: the symbols in it are changed and result is left
  // as it is. An empty selection also counts as success.
  if (result->selection) {
    for (int i = 0; i < result->selection->Count(); ++i) corr(result->selection->At(i));
    return true;
  }
  result->Reset();
  result->object = project ? project->FindObject(corr.aliasName) : nullptr;
  result->project = project;
  if (result->object && result->object->GetObjType() == otAlias) {
    auto* alias = dynamic_cast<DAliasPic*>(result->object);
    if (!alias) throw NCommon::NError(0, "WSelectBase::WmUser1-2");
    // Here project can't be null, since the alias was found through it. If the part isn't found
    // the alias keeps its own, but its parameters are still replaced.
    auto* prt = dynamic_cast<DPrtPic*>(project->FindObject(corr.partName));
    if (prt) alias->SetPrt(prt);
    alias->param = corr.params;
    project->modified = 1;
  } else {
    result->Reset();
  }
  return true;
}
