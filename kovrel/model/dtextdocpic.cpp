/*
 * Keeps a text document as a named container without children whose body is one memory file,
 * copied and stored whole after the container's own data.
 */
#include "dtextdocpic.h"

#include <new>

#include "KovObj.h"

using NCommon::NError;

DTextDocPic::DTextDocPic(DOwnerPic* owner) : DContainerPic(owner), content(contentStep, contentStep) {}

DTextDocPic::DTextDocPic(const char* docName, const char* params)
    : DContainerPic(nullptr), content(contentStep, contentStep) {
  StoreName(docName);
  param = params;
}

DTextDocPic::~DTextDocPic() = default;

int DTextDocPic::GetObjType() { return otTextDoc; }
unsigned DTextDocPic::GetClass() const { return ocTextDoc; }
bool DTextDocPic::IsReferable() { return true; }

void DTextDocPic::CopyContentTo(DTextDocPic& copy) {
  try {
    // Both files are rewound, the source so that copying starts at its first byte and the copy so
    // that its next reader does too.
    content.Seek(0, 0);
    content.CopyTo(copy.content, nullptr);
    copy.content.Seek(0, 0);
  } catch (const std::bad_alloc&) {
    throw NError(errNoMemory, "dtextdocpic");
  } catch (const NError& e) {
    // The buffers' own allocation failure is the one error a copy can meet.
    if (e.code == NCommon::NBuffer<char>::errAlloc) throw NError(errNoMemory, "dtextdocpic");
    // Other errors pass on unchanged; CopyAs then disposes of the half-made copy.
    throw;
  }
}

DBasePic* DTextDocPic::Copy() { return CopyAs<DTextDocPic>(); }

void DTextDocPic::Write(DStream& stream) {
  DContainerPic::Write(stream);
  content.SaveTo(stream.File());
}

void DTextDocPic::Read(DStream& stream) {
  // The container body must be read first, in the order Write stored it, or the content length
  // would be taken from the wrong bytes.
  DContainerPic::Read(stream);
  // The stored length is checked against the bytes left before anything grows.
  content.LoadFrom(stream.File());
}

void DTextDocPic::Insert(DBasePic*) {}
void DTextDocPic::Remove(DBasePic*) {}
// Reports a completed walk without calling the iterator.
bool DTextDocPic::ForEach(DBaseIterator<DBasePic>&) { return true; }
unsigned DTextDocPic::GetChildClasses() { return 0; }
