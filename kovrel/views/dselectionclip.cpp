#include "dselectionclip.h"

#include "clipstream.h"

#include <utility>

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

int Clamp(double v) {
  if (v > 2147483647.0) return 2147483647;
  if (v < -2147483648.0) return -2147483647 - 1;
  return static_cast<int>(v);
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
  // Objects selected in other windows name their selections, which stay unwritten.
  stream.Finish(ocSelector);
}

bool DSelectionClip::Fits(unsigned mask, DOwnerPic& document) {
  auto* container = dynamic_cast<DContainerPic*>(&document);
  return container && (mask & ~container->GetChildClasses()) == 0;
}

DSelectionClip::Picture DSelectionClip::PictureOf(const DRect& rect, double scale) {
  Picture p;
  // In doubles: a rectangle near the int32 limits must not overflow.
  double x1 = rect.x1, y1 = rect.y1, x2 = rect.x2, y2 = rect.y2;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 -= pictureMargin;
  y1 -= pictureMargin;
  x2 += pictureMargin;
  y2 += pictureMargin;
  p.area = DRect();
  p.area.x1 = Clamp(x1);
  p.area.y1 = Clamp(y1);
  p.area.x2 = Clamp(x2);
  p.area.y2 = Clamp(y2);
  p.scale = scale > 0 ? scale : 1;
  double w = (x2 - x1) / p.scale + 10, h = (y2 - y1) / p.scale + 10;
  double longer = w > h ? w : h;
  if (longer > maxPicture) {
    // The margin of 10 pixels stays; the drawing shrinks into the rest.
    double grow = (longer - 10) / (maxPicture - 10);
    p.scale *= grow;
    w = (x2 - x1) / p.scale + 10;
    h = (y2 - y1) / p.scale + 10;
  }
  const double most = maxPicture;
  p.width = static_cast<int>(w < most ? w : most);
  p.height = static_cast<int>(h < most ? h : most);
  return p;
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
