// DLibraryIO: what symbols and parts, and their pins and pads, share: the text
// rectangles of pin texts, the frame drawn for a text place, and the journal
// record of a library document's own fields.
#ifndef KOVREL_DLIBRARYIO_H
#define KOVREL_DLIBRARYIO_H

#include <cstdint>
#include <new>

#include "dgeometry.h"
#include "dgraphobjectpic.h"
#include "dplaingraphic.h"
#include "dprop.h"
#include "dvector.h"
#include "kovdef.h"

class DContext;
class DGraphTopPic;
class DOwnerPic;
class DUndo;

struct KOV_EXPORT DLibraryIO {
  // Record operation of a document's own fields; 0 and 1 are the owner's
  // insertion and removal records.
  enum { undoDocState = 2 };

  // The sample a text place is measured on when it has no text of its own.
  static const char* const sample;

  static DRect TextRect(const DTextProp& prop, const char* text);
  // Dashed frame of the rectangle the text would take.
  static void DrawTextFrame(DContext& context, const DTextProp& prop, const char* text);

  // Journals word (section count or reserved word), origin, origin-set and the
  // parameter text of the document into the open action.
  static void SaveDocState(DGraphTopPic& doc, int32_t word);
  // Restore of a symbol or part: its own record, or an owner's record. A
  // removed object put back is given in back, with its old index (else -1).
  static int32_t Restore(DGraphTopPic& doc, DUndo& undo, int32_t& word, DBasePic*& back);

  // Destroys every object of a document's list through the journal; an object
  // that does not leave the list fails with text.
  template <class T>
  static void DestroyAll(DVector<T>& list, const char* text) {
    while (list.Count() > 0) {
      int before = list.Count();
      list.At(before - 1)->Destroy();
      if (list.Count() >= before) throw NCommon::NError(0, text);
    }
  }

  // First step of SetFromPattern for a symbol or part: destroys the drawing,
  // then the pins (so that undo brings back the document's own fields before
  // the old pins), then journals the document's fields and its identifier.
  template <class Doc>
  static void ClearForPattern(Doc& doc, int32_t word, const char* text) {
    DestroyAll(doc.graphics, text);
    DestroyAll(doc.pins, text);
    SaveDocState(doc, word);
    doc.ident.SaveState();
  }

  // Origin, drawing, pins and identifier of from into to (Copy, SetFromPattern).
  template <class Doc>
  static void CopyContents(Doc& from, Doc& to) {
    to.origin = from.origin;
    to.originSet = from.originSet;
    from.graphics.CopyTo(to);
    from.pins.CopyTo(to);
    to.ident = from.ident;
  }
};

// The drawing, the pins and the designator of a symbol or part, in their stored
// order (after the document's own fields).
namespace DLibraryContents {
template <class Doc>
bool ForEach(Doc& doc, DBaseIterator<DBasePic>& iterator) {
  return doc.graphics.ForEachBase(iterator) && doc.pins.ForEachBase(iterator) && iterator(&doc.ident);
}

template <class Doc>
void Write(Doc& doc, DStream& stream) {
  doc.graphics.Write(stream);
  doc.pins.Write(stream);
  doc.ident.Write(stream);
}

template <class Doc>
void Read(Doc& doc, DStream& stream) {
  doc.graphics.Read(stream, &doc);
  doc.pins.Read(stream, &doc);
  doc.ident.Read(stream);
}

// The lists' part of Insert: a graphic joins the drawing, a Pin (its type
// pinType) the pins; a null object fails with none, one of another type with
// wrong. leave is the document's LeaveOldOwner, fit what a pin needs of its new
// document before it is added.
template <class Pin, class Doc, class Leave, class Fit>
void Add(Doc& doc, DBasePic* object, int pinType, const char* none, const char* wrong, Leave leave, Fit fit) {
  if (!object) throw NCommon::NError(0, none);
  int type = object->GetObjType();
  if (type == pinType) {
    auto* pin = NCHECKCAST(Pin, object);
    leave(object);
    fit(*pin);
    doc.pins.Add(pin);
  } else if (DIsPlainGraphic(type)) {
    auto* graphic = NCHECKCAST(DGraphObjectPic, object);
    leave(object);
    doc.graphics.Add(graphic);
  } else {
    throw NCommon::NError(0, wrong);
  }
}

// The lists' part of Remove and of Restore.
template <class Doc>
bool Holds(Doc& doc, const DBasePic* object) {
  return AnyHolds(object, doc.graphics, doc.pins);
}

template <class Doc>
int TakeOut(Doc& doc, const DBasePic* object) {
  return TakeOutOfFirst(object, Batched(doc.graphics), doc.pins);
}

template <class Doc>
void PutBack(Doc& doc, const DBasePic* object, int at) {
  PutBackAt(object, at, Batched(doc.graphics), doc.pins);
}

// A copy with the document's word (section count or reserved word) and
// contents; text names a failure.
template <class Doc>
Doc* Copy(Doc& from, int32_t Doc::*word, const char* text) {
  Doc* copy = new (std::nothrow) Doc(from.GetName(), from.param.Text());
  if (!copy) throw NCommon::NError(0, text);
  try {
    copy->*word = from.*word;
    DLibraryIO::CopyContents(from, *copy);
  } catch (...) {
    DBasePic::Dispose(copy);
    throw;
  }
  return copy;
}

// The journaled part of SetFromPattern: the old contents go, the pattern's
// word and copies of its contents come.
template <class Doc>
void TakePattern(Doc& doc, Doc& pattern, int32_t Doc::*word, const char* text) {
  DLibraryIO::ClearForPattern(doc, doc.*word, text);
  doc.*word = pattern.*word;
  DLibraryIO::CopyContents(pattern, doc);
}
}  // namespace DLibraryContents

#endif
