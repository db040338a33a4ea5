#include "dselectionclip.h"

#include "clipstream.h"

using NCommon::NError;

namespace {

// A pin's class tells which of its parts are selected, which the block does
// not keep: a pasted pin comes whole, so it counts as a pin.
unsigned PastedClass(DGraphObjectPic* object) {
  unsigned bits = object->GetClass();
  if (object->GetObjType() == otSymPin) bits |= ocSymPin;
  if (object->GetObjType() == otPrtPin) bits |= ocPrtPin;
  return bits;
}

}  // namespace

const char* const DSelectionClip::misfitText = "Данные из буфера обмена не подходят для данного объекта";

DSelectionClip::DSelectionClip() {}

DSelectionClip::~DSelectionClip() {
  // The selection names objects of the project: it goes first.
  selection.reset();
  project.reset();
}

void DSelectionClip::Write(NCommon::NFile& file, DSelectorPic& selection, DOwnerPic* document) {
  DProjectPic* owner = document ? document->GetProject() : nullptr;
  if (!owner) throw NError(0, "WinSelectMode::CopyClipboard");
  int32_t mask = static_cast<int32_t>(selection.GetObjectClass());
  file.Write(&mask, sizeof mask);
  ClipStream stream(file);
  owner->Save(11, stream);
  stream.WriteObject(&selection);
}

bool DSelectionClip::Fits(unsigned mask, DOwnerPic& document) {
  auto* container = dynamic_cast<DContainerPic*>(&document);
  return container && (mask & ~container->GetChildClasses()) == 0;
}

bool DSelectionClip::LoadProject(DProjectPic& target, DStream& stream) {
  target.Load(stream);
  return true;
}

DSelectionClip::Result DSelectionClip::Read(NCommon::NFile& file, DOwnerPic& document) {
  selection.reset();
  project.reset();
  int32_t mask = 0;
  file.Read(&mask, sizeof mask);
  if (!Fits(static_cast<unsigned>(mask), document)) return Misfit;
  std::unique_ptr<DProjectPic> loaded(new DProjectPic("", false));
  std::unique_ptr<DSelectorPic> named;
  Result result = Pasted;
  {
    ClipStream stream(file);
    try {
      if (!LoadProject(*loaded, stream)) {
        stream.FreeBlanks();
        return NotLoaded;
      }
      DBasePic* last = stream.ReadObject(nullptr);
      named.reset(dynamic_cast<DSelectorPic*>(last));
      if (!named) {
        if (last) {
          last->owner = nullptr;
          DBasePic::Dispose(last);
        }
        throw NError(0, "DSelectionClip::Read: в буфере обмена нет выделения");
      }
    } catch (...) {
      // Blanks first: they may hold objects of the project.
      stream.FreeBlanks();
      named.reset();
      throw;
    }
    // The stored mask is the writer's word; each object's own class decides.
    for (int i = 0; i < named->Count(); ++i)
      if (!Fits(PastedClass(named->At(i)), document)) result = Misfit;
    // The selections only named are freed here, with the stream.
  }
  if (result != Pasted) return result;
  project = std::move(loaded);
  selection = std::move(named);
  return Pasted;
}
