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
  // After the last record: fails when a reference still names an unwritten
  // object, other than one of the allowed classes.
  void Finish(unsigned allowed = 0);
  DBasePic* ReadObject(DOwnerPic* owner) override;
  // The block's last record, after the project was loaded from this stream. A
  // document the project part already read comes again there, body and all:
  // the project's document is given (repeated set; it stays the project's) and
  // the body is left unread, since nothing follows. An entry that is no
  // document of the project (any more) fails. Any other record is read as
  // ReadObject reads it.
  DBasePic* ReadFinal(DProjectPic& project, bool& repeated);

 private:
  // The reference after a graphic object; a bad one frees the object.
  void ReadSelection(DGraphObjectPic* graph);

  int nesting;
};

#endif
