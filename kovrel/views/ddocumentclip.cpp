#include "ddocumentclip.h"

#include <memory>

#include "clipstream.h"

using NCommon::NError;

namespace {
// A record read on its own belongs to nobody.
void DisposeLoose(DBasePic* object) {
  if (!object) return;
  object->owner = nullptr;
  DBasePic::Dispose(object);
}
}  // namespace

DDocumentClip::DDocumentClip() : copy(nullptr), project(nullptr) {}

DDocumentClip::~DDocumentClip() { Clear(); }

void DDocumentClip::Clear() {
  // The copy names documents of the project: it goes first.
  DisposeLoose(copy);
  copy = nullptr;
  delete project;
  project = nullptr;
}

void DDocumentClip::Write(NCommon::NFile& file, DContainerPic& document) {
  DProjectPic* owner = document.GetProject();
  if (!owner) throw NError(0, "WinSelectMode::CopyClipboard");
  int32_t bits = static_cast<int32_t>(document.GetClass());
  file.Write(&bits, sizeof bits);
  ClipStream stream(file);
  // Saving clears the flag: a copy leaves the source as changed as it was.
  uint8_t modified = owner->modified;
  owner->Save(11, stream);
  owner->modified = modified;
  stream.WriteObject(&document);
  // Objects selected in a window name its selection, which is not written:
  // the paste frees it.
  stream.Finish(ocSelector);
}

bool DDocumentClip::LoadProject(DProjectPic& target, DStream& stream) {
  target.Load(stream);
  return true;
}

DDocumentClip::Result DDocumentClip::Read(NCommon::NFile& file) {
  Clear();
  int32_t bits = 0;
  file.Read(&bits, sizeof bits);
  if (!(static_cast<unsigned>(bits) & documentClasses)) return Misfit;
  std::unique_ptr<DProjectPic> loaded(new DProjectPic("", false));
  DBasePic* last = nullptr;
  bool repeated = false;
  DBasePic* made = nullptr;
  {
    ClipStream stream(file);
    try {
      if (!LoadProject(*loaded, stream)) {
        stream.FreeBlanks();
        return NotLoaded;
      }
      last = stream.ReadFinal(*loaded, repeated);
      // A record read on its own may name what nothing filled; the stream
      // would free those blanks under the copy.
      stream.EndRead();
      auto* document = dynamic_cast<DContainerPic*>(last);
      if (!document) throw NError(0, "WProjectWindow::CmPaste: Объект не того типа");
      made = document->Copy();
      if (made && !dynamic_cast<DContainerPic*>(made)) throw NError(0, "WProjectWindow::CmPaste: Объект не того типа");
    } catch (...) {
      DisposeLoose(made);
      if (!repeated) DisposeLoose(last);
      // Blanks before the project: they may hold objects of it.
      stream.FreeBlanks();
      throw;
    }
    if (!repeated) DisposeLoose(last);
    // The selections only named are freed here, with the stream.
  }
  if (made) made->owner = nullptr;
  copy = static_cast<DContainerPic*>(made);
  project = loaded.release();
  return Pasted;
}

bool DDocumentClip::PasteInto(DProjectPic& target) {
  if (!copy) return false;
  DContainerPic* pasted = copy;
  copy = nullptr;
  bool renamed = false;
  try {
    if (target.FindObject(pasted->GetName())) {
      pasted->StoreName(target.GetDefObjectName());
      renamed = true;
    }
    pasted->pinned = 1;
    target.Insert(pasted);
  } catch (...) {
    if (!pasted->owner) DisposeLoose(pasted);
    throw;
  }
  return renamed;
}
