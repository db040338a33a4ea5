/*
 * Measures and frames pin texts, and journals a library document's own fields. SaveDocState writes
 * one tagged record into the undo journal, or nothing when the document has no journal. Restore
 * reads the tag first, then either puts those fields back or reverses an object's insertion or
 * removal.
 */
#include "dlibraryio.h"

#include "KovObj.h"
#include "dprimio.h"

const char* const DLibraryIO::sample = "37";

DRect DLibraryIO::TextRect(const DTextProp& prop, const char* text) {
  DRect r;
  prop.CalcOverRect(text, &r, true);
  return r;
}

void DLibraryIO::DrawTextFrame(DContext& context, const DTextProp& prop, const char* text) {
  DRect r = TextRect(prop, text);
  DLineProp frame(0, 1, prop.layer.IsReal() ? int(prop.layer) : 0);
  context.DrawRect(r.LeftBottom(), r.RightTop(), frame);
}

void DLibraryIO::SaveDocState(DGraphTopPic& doc, int32_t word) {
  DUndo* undo = doc.GetUndo();
  if (!undo) return;
  undo->OpenObject();
  int32_t op = undoDocState;
  *undo << op << word << doc.origin << doc.originSet;
  NCommon::NString text(doc.param.Text());
  text.Write(*undo);
  undo->CloseObject(&doc);
}

int32_t DLibraryIO::Restore(DGraphTopPic& doc, DUndo& undo, int32_t& word, DBasePic*& back) {
  back = nullptr;
  int32_t op = -1;
  undo >> op;
  if (op == undoDocState) {
    int32_t w = 0;
    DPoint origin;
    uint8_t originSet = 0;
    NCommon::NString text;
    // Read in the order SaveDocState wrote them, and into locals, so a failing read leaves the
    // document as it was.
    undo >> w >> origin >> originSet;
    DReadJournalText(undo, text);
    word = w;
    doc.origin = origin;
    doc.originSet = originSet;
    doc.param.Copy(text.Text());
    return -1;
  }
  uint32_t serial = 0;
  int32_t at = -1;
  undo >> serial;
  if (op == DOwnerPic::undoRemoved) undo >> at;
  DBasePic* object = DBasePic::FindBySerial(serial);
  if (!object) return -1;
  if (op == DOwnerPic::undoInserted) {
    if (object->owner == &doc) doc.Remove(object);
  } else if (op == DOwnerPic::undoRemoved) {
    doc.Insert(object);
    // Reported only once the document really owns the object; the caller can then move it to its
    // old index.
    if (object->owner == &doc) back = object;
  }
  return back ? at : -1;
}
