#include "clipstream.h"

using NCommon::NError;

namespace {
const char* const kBadReference = "ClipStream::ReadObject: неверная ссылка на выделение";

class HeldBy : public DBaseIterator<DContainerPic> {
 public:
  explicit HeldBy(DBasePic* object) : object(object), found(false) {}
  bool operator()(DContainerPic* document) override {
    found = static_cast<DBasePic*>(document) == object;
    return !found;
  }
  DBasePic* object;
  bool found;
};
}  // namespace

ClipStream::ClipStream(NCommon::NFile& file) : DStream(file), nesting(0) { blankAllowed = ocSelector; }

void ClipStream::Finish(unsigned allowed) {
  if (!UnwrittenAmong(allowed)) DStream::EndWrite();
}

void ClipStream::WriteObject(DBasePic* object) {
  DStream::WriteObject(object);
  if (auto* graph = dynamic_cast<DGraphObjectPic*>(object)) WritePtr(graph->selector);
}

DBasePic* ClipStream::ReadObject(DOwnerPic* owner) {
  ++nesting;
  try {
    // The block is always written in the current format; an old one is damage.
    if (version != 11) throw NError(0, "ClipStream::ReadObject: неверная версия");
    DBasePic* object = DStream::ReadObject(owner);
    if (auto* graph = dynamic_cast<DGraphObjectPic*>(object)) ReadSelection(graph);
    --nesting;
    return object;
  } catch (...) {
    // As the base does: blanks go only when the outermost read fails, after
    // the half-read tree that may still point at them.
    if (--nesting == 0) FreeBlanks();
    throw;
  }
}

DBasePic* ClipStream::ReadFinal(DProjectPic& project, bool& repeated) {
  repeated = false;
  if (version != 11) throw NError(0, "ClipStream::ReadObject: неверная версия");
  int start = file->Pos();
  uint8_t type = 0;
  int32_t index = 0;
  *this >> type >> index;
  if (Filled(index)) {
    // Compared as pointers first: an entry whose object went during the load
    // is never touched.
    HeldBy held(table[index]);
    project.ForEachTop(held);
    if (!held.found || table[index]->GetObjType() != type)
      throw NError(0, "ClipStream::ReadFinal: объект не того типа");
    repeated = true;
    return table[index];
  }
  file->Seek(start, 0);
  return ReadObject(nullptr);
}

void ClipStream::ReadSelection(DGraphObjectPic* graph) {
  try {
    uint8_t type = 0;
    int32_t index = 0;
    *this >> type >> index;
    // Only a selection may follow a graphic object.
    if (type != 0 && type != otSelector) throw NError(0, kBadReference);
    DBasePic* named = GetFromTable(type, index, nullptr);
    auto* set = dynamic_cast<DSelectorPic*>(named);
    if (named && !set) throw NError(0, kBadReference);
    if (set) graph->DoSelect(*set);
  } catch (...) {
    // Read whole but in no owner yet: nobody else would free it.
    DropEntry(graph);
    graph->owner = nullptr;
    DBasePic::Dispose(graph);
    throw;
  }
}
