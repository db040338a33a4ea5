// ClipStream: the object stream of the private clipboard block. Every graphic
// object is followed by a reference to its selection, so that reading the
// copied project gathers the copied objects again in one selection.
#ifndef KOVREL_VIEWS_CLIPSTREAM_H
#define KOVREL_VIEWS_CLIPSTREAM_H

#include "KovObj.h"

class KOV_EXPORT ClipStream : public DStream {
 public:
  // The loads on this stream let blank selections pass: the last record of a
  // block fills the selection that the objects before it only named, and the
  // others are freed when the stream ends.
  explicit ClipStream(NCommon::NFile& file);

  void WriteObject(DBasePic* object) override;
  // The project's save ends before the selection's record, which fills the
  // references the objects made: the check waits for Finish.
  void EndWrite() override {}
  // After the last record: fails when a reference still names an unwritten object.
  void Finish() { DStream::EndWrite(); }
  DBasePic* ReadObject(DOwnerPic* owner) override;

 private:
  // The reference after a graphic object; a bad one frees the object.
  void ReadSelection(DGraphObjectPic* graph);

  int nesting;
};

#endif
