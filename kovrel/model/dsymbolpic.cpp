#include "dsymbolpic.h"

#include "KovObj.h"
#include "dlibraryio.h"
#include "dprimio.h"

using NCommon::NError;

DSymbolPic::DSymbolPic(DOwnerPic* owner)
    : DGraphTopPic(owner), sectionCount(0), graphics(20, 20), pins(20, 20), ident(this) {}

DSymbolPic::DSymbolPic(const char* text, const char* parameters) : DSymbolPic(static_cast<DOwnerPic*>(nullptr)) {
  StoreName(text);
  param = parameters;
}

DSymbolPic::~DSymbolPic() = default;

int DSymbolPic::GetObjType() { return otSymbol; }
unsigned DSymbolPic::GetClass() const { return ocSymbol; }
bool DSymbolPic::IsReferable() { return true; }
unsigned DSymbolPic::GetChildClasses() { return childClasses; }

int DSymbolPic::CheckPinIndex(int i) const {
  if (i < 0 || i >= pins.Count()) throw NError(0, "DSymbolPic::CheckPinIndex:нарушение индекса ножки");
  return i;
}

void DSymbolPic::SetNumSection(int n) {
  // Refused before any pin changes, also when there is none.
  if (n < 0) throw NError(0, "DSymPinPic::Resize: отрицательный размер");
  // More would be saved but refused by the next load.
  if (n > DPrtImpPic::maxSections) throw NError(0, "DSymbolPic::SetNumSection: слишком много секций");
  for (int i = 0; i < pins.Count(); ++i) pins.At(i)->Resize(n);
  sectionCount = n;
}

void DSymbolPic::Insert(DBasePic* object) {
  DDestroyGuard guard;
  DLibraryContents::Add<DSymPinPic>(
      *this, object, otSymPin, "DSymbolPic::Insert: нулевой аргумент для вставки",
      "DSymbolPic::Insert:неверный тип объекта", [this](DBasePic* o) { LeaveOldOwner(o); },
      [this](DSymPinPic& pin) { pin.Resize(sectionCount); });
  DOwnerPic::Insert(object);
}

void DSymbolPic::Remove(DBasePic* object) {
  DDestroyGuard guard;
  if (!object || !DLibraryContents::Holds(*this, object)) return;
  CheckOwnChild(object);
  RemoveFrom(object, DLibraryContents::TakeOut(*this, object));
}

bool DSymbolPic::ForEach(DBaseIterator<DBasePic>& iterator) { return DLibraryContents::ForEach(*this, iterator); }

void DSymbolPic::Write(DStream& stream) {
  DGraphTopPic::Write(stream);
  stream << sectionCount;
  DLibraryContents::Write(*this, stream);
}

void DSymbolPic::Read(DStream& stream) {
  DGraphTopPic::Read(stream);
  int32_t count = 0;
  if (stream.version == 10) {
    int32_t block[block10Size / 4];
    for (int32_t& v : block) stream >> v;
    origin = DPoint(DScaleVersion10(block[2]), DScaleVersion10(block[3]));
    count = block[4];
    originSet = 1;
    pinned = 1;
  } else {
    stream >> count;
  }
  // A section costs no bytes of its own, so the count is bounded by what a placed
  // part can take, not by the bytes left: a symbol near the end of a small file
  // may have more sections than bytes follow it.
  if (count < 0 || count > DPrtImpPic::maxSections)
    throw NCommon::ReadFileError(0, "DSymbolPic::Read: неверное число секций");
  sectionCount = count;
  DLibraryContents::Read(*this, stream);
}

void DSymbolPic::Restore(DUndo* undo) {
  int32_t count = sectionCount;
  DBasePic* back = nullptr;
  int32_t at = DLibraryIO::Restore(*this, *undo, count, back);
  sectionCount = count;
  DLibraryContents::PutBack(*this, back, at);
}

DBasePic* DSymbolPic::Copy() { return DLibraryContents::Copy(*this, &DSymbolPic::sectionCount, "DSymbolPic::Copy"); }

void DSymbolPic::SetFromPattern(DSymbolPic* pattern) {
  if (!pattern || pattern == this) return;
  DDestroyGuard guard;
  DLibraryContents::TakePattern(*this, *pattern, &DSymbolPic::sectionCount, "DSymbolPic::SetFromPattern");
  param = pattern->param;
  UpdateImp();
}

void DSymbolPic::UpdateImp() {
  DDestroyGuard guard;
  DProjectPic* project = GetProject();
  if (!project) return;
  // Counts are read again each step: a refresh may change the lists.
  for (int i = 0; i < project->sheets.Count(); ++i) {
    DSheetPic* sheet = project->sheets[i];
    for (int j = 0; j < sheet->symbols.Count(); ++j) sheet->symbols[j]->UpdateImp(this);
  }
}
