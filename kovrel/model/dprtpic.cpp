/*
 * Serves as the owner side of a library part: child lists, storage, undo and copying go through
 * the DLibraryContents and DLibraryIO helpers, while this class adds its own reserved field and
 * the version 10 layout. A part's contents can be replaced from a pattern, after which UpdateImp
 * walks the project's boards so that placements follow the new pads.
 */
#include "dprtpic.h"

#include "KovObj.h"
#include "dlibraryio.h"
#include "dprimio.h"

DPrtPic::DPrtPic(DOwnerPic* owner) : DGraphTopPic(owner), reserved(0), graphics(20, 20), pins(20, 20), ident(this) {}

DPrtPic::DPrtPic(const char* text, const char* parameters) : DPrtPic(static_cast<DOwnerPic*>(nullptr)) {
  StoreName(text);
  param = parameters;
}

DPrtPic::~DPrtPic() = default;

int DPrtPic::GetObjType() { return otPrt; }
unsigned DPrtPic::GetClass() const { return ocPrt; }
bool DPrtPic::IsReferable() { return true; }
unsigned DPrtPic::GetChildClasses() { return childClasses; }

void DPrtPic::Insert(DBasePic* object) {
  DDestroyGuard guard;
  DLibraryContents::Add<DPrtPinPic>(
      *this, object, otPrtPin, "DPrtPic::Insert: нет объекта", "DPrtPic::Insert: объект не того типа",
      [this](DBasePic* o) { LeaveOldOwner(o); }, [](DPrtPinPic&) {});
  DOwnerPic::Insert(object);
}

void DPrtPic::Remove(DBasePic* object) {
  DDestroyGuard guard;
  // Null and objects this part does not hold are ignored, so TakeOut is asked only about a held
  // child.
  if (!object || !DLibraryContents::Holds(*this, object)) return;
  CheckOwnChild(object);
  RemoveFrom(object, DLibraryContents::TakeOut(*this, object));
}

bool DPrtPic::ForEach(DBaseIterator<DBasePic>& iterator) { return DLibraryContents::ForEach(*this, iterator); }

void DPrtPic::Write(DStream& stream) {
  DGraphTopPic::Write(stream);
  stream << reserved;
  DLibraryContents::Write(*this, stream);
}

void DPrtPic::Read(DStream& stream) {
  DGraphTopPic::Read(stream);
  // Version 10 has four int32 here (16 bytes) in place of reserved. The first two give the origin;
  // the other two are read just to advance the stream. Its param comes after the children, so it
  // can only be read last.
  if (stream.version == 10) {
    int32_t block[block10Size / 4];
    for (int32_t& v : block) stream >> v;
    origin = DPoint(DScaleVersion10(block[0]), DScaleVersion10(block[1]));
    originSet = 1;
    pinned = 1;
  } else {
    stream >> reserved;
  }
  DLibraryContents::Read(*this, stream);
  if (stream.version == 10) param.Read(stream);
}

void DPrtPic::Restore(DUndo* undo) {
  DBasePic* back = nullptr;
  int32_t at = DLibraryIO::Restore(*this, *undo, reserved, back);
  DLibraryContents::PutBack(*this, back, at);
}

DBasePic* DPrtPic::Copy() { return DLibraryContents::Copy(*this, &DPrtPic::reserved, "DPrtPic::Copy"); }

void DPrtPic::SetFromPattern(DPrtPic* pattern) {
  if (!pattern || pattern == this) return;
  DDestroyGuard guard;
  DLibraryContents::TakePattern(*this, *pattern, &DPrtPic::reserved, "DPrtPic::SetFromPattern");
  UpdateImp();
}

void DPrtPic::UpdateImp() {
  DDestroyGuard guard;
  DProjectPic* project = GetProject();
  if (!project) return;
  // Counts are read again each step: a refresh may change the lists.
  for (int i = 0; i < project->boards.Count(); ++i) {
    DPlatePic* board = project->boards[i];
    // Placements of other parts get the call too; the argument tells them which part changed.
    for (int j = 0; j < board->parts.Count(); ++j) board->parts[j]->UpdateImp(this);
  }
}
