#include "dprojectpic.h"

#include <cstring>

#include "KovObj.h"

using NCommon::NError;

NCommon::NPointerVector<DProjectPic>& DProjectPic::OpenProjects() {
  // On the heap for the whole run: projects freed by static destructors still find it.
  static auto* list = new NCommon::NPointerVector<DProjectPic>(10, 10, false);
  return *list;
}

DProjectPic::DProjectPic(const char* creatorName, bool journal)
    : DOwnerPic(nullptr), creator(creatorName), symbols(10, 10), parts(10, 10), aliases(10, 10), sheets(10, 10),
      boards(10, 10), textDocs(9, 30), counter(0), modified(0), undo(nullptr), netNameCounter(0),
      objectNameCounter(0) {
  undo = new DUndo(this, journal && DEnvir::envir ? DEnvir::envir->undoSize : 0);
  OpenProjects().Add(this);
}

DProjectPic::~DProjectPic() {
  auto& open = OpenProjects();
  int i = open.IndexOf(this);
  if (i >= 0) open.Detach(i);
  delete undo;
  undo = nullptr;
  textDocs.Flush();
  boards.Flush();
  sheets.Flush();
  aliases.Flush();
  parts.Flush();
  symbols.Flush();
}

int DProjectPic::GetObjType() { return otProject; }
unsigned DProjectPic::GetClass() const { return 0; }

DBasePic* DProjectPic::Copy() { throw NError(0, "DProjectPic::Copy"); }

void DProjectPic::Insert(DBasePic* object) {
  DDestroyGuard guard;
  if (!object) throw NError(0, "DProjectPic::Insert: нулевой указатель");
  switch (object->GetObjType()) {
    case otSymbol:
      LeaveOldOwner(object);
      symbols.Add(NCHECKCAST(DSymbolPic, object));
      break;
    case otPrt:
      LeaveOldOwner(object);
      parts.Add(NCHECKCAST(DPrtPic, object));
      break;
    case otAlias:
      LeaveOldOwner(object);
      aliases.Add(NCHECKCAST(DAliasPic, object));
      break;
    case otPlate:
      LeaveOldOwner(object);
      boards.Add(NCHECKCAST(DPlatePic, object));
      break;
    case otTextDoc: case otDataBase:
      LeaveOldOwner(object);
      textDocs.Add(NCHECKCAST(DTextDocPic, object));
      break;
    case otSheet: {
      LeaveOldOwner(object);
      int highest = 0;
      for (DSheetPic* sheet : sheets)
        if (sheet->sheetNumber > highest) highest = sheet->sheetNumber;
      DSheetPic* sheet = NCHECKCAST(DSheetPic, object);
      sheets.Add(sheet);
      sheet->sheetNumber = highest + 1;
      break;
    }
    default:
      throw NError(0, "DProjectPic::Insert: объект не того типа");
  }
  DOwnerPic::Insert(object);
  modified = 1;
}

void DProjectPic::Remove(DBasePic* object) {
  DDestroyGuard guard;
  if (!object) return;
  if (!AnyHolds(object, symbols, parts, aliases, sheets, boards, textDocs)) return;
  CheckOwnChild(object);
  TakeOutOfFirst(object, symbols, parts, aliases, sheets, boards, textDocs);
  DOwnerPic::Remove(object);
  modified = 1;
}

bool DProjectPic::ForEach(DBaseIterator<DBasePic>& iterator) {
  return symbols.ForEachBase(iterator) && parts.ForEachBase(iterator) && aliases.ForEachBase(iterator) &&
         sheets.ForEachBase(iterator) && boards.ForEachBase(iterator) && textDocs.ForEachBase(iterator);
}

namespace {
template <class T>
bool ForEachTopIn(DVector<T>& list, DBaseIterator<DContainerPic>& iterator) {
  for (int i = 0; i < list.Count(); ++i)
    if (!iterator(list.At(i))) return false;
  return true;
}

template <class T>
DContainerPic* FindIn(DVector<T>& list, const char* cut) {
  for (T* object : list)
    if (std::strcmp(object->name, cut) == 0) return object;
  return nullptr;
}

class HoldsIterator : public DBaseIterator<DBasePic> {
 public:
  explicit HoldsIterator(DBasePic* o) : object(o) {}
  bool operator()(DBasePic* child) override { return child != object; }
  DBasePic* object;
};
}  // namespace

bool DProjectPic::ForEachTop(DBaseIterator<DContainerPic>& iterator) {
  return ForEachTopIn(symbols, iterator) && ForEachTopIn(parts, iterator) && ForEachTopIn(aliases, iterator) &&
         ForEachTopIn(sheets, iterator) && ForEachTopIn(boards, iterator) && ForEachTopIn(textDocs, iterator);
}

DContainerPic* DProjectPic::FindObject(const char* name) {
  if (!name) throw NError(0, "DProjectPic::FindObject: нулевой указатель");
  char cut[DContainerPic::nameSize] = {};
  std::strncpy(cut, name, sizeof cut - 1);
  if (DContainerPic* found = FindIn(symbols, cut)) return found;
  if (DContainerPic* found = FindIn(parts, cut)) return found;
  if (DContainerPic* found = FindIn(aliases, cut)) return found;
  if (DContainerPic* found = FindIn(sheets, cut)) return found;
  if (DContainerPic* found = FindIn(boards, cut)) return found;
  return FindIn(textDocs, cut);
}

// Each link up to the project must be listed by its owner, not merely named.
bool DProjectPic::IsObjectPresent(DBasePic* object) {
  for (DBasePic* o = object; o; o = o->owner) {
    if (o == this) return true;
    if (!o->owner) return false;
    HoldsIterator it(o);
    if (o->owner->ForEach(it)) return false;
  }
  return false;
}
