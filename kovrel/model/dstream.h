// DStream: writes and reads trees of document objects over any NFile, with a
// table of referable objects so that one object can point at another anywhere
// in the stream, also ahead of it.
//
// Reading is hardened against outside input (project files, the clipboard):
//  - a reference index is capped by what the bytes left could still announce;
//  - each table entry is filled by at most one owned record, of the entry's type;
//  - an object whose Read fails is freed at once (with what it already owns);
//  - EndRead, called when a load is complete, fails when a reference was never
//    filled by its owned record;
//  - blank objects nobody owns (references never filled) are freed when the
//    outermost read fails, when EndRead fails and when the stream ends.
#ifndef KOVREL_DSTREAM_H
#define KOVREL_DSTREAM_H

#include <cstdint>
#include <type_traits>
#include <vector>

#include "NStream.h"
#include "NVector.h"
#include "dserialindex.h"
#include "kovdef.h"

class DBasePic;
class DOwnerPic;

class KOV_EXPORT DStream {
 public:
  enum { tableStep = 200, maxType = 38, maxDepth = 256 };

  explicit DStream(NCommon::NFile& file);
  DStream(const DStream&) = delete;
  DStream& operator=(const DStream&) = delete;

  // The two framing slots: every owned object and every DVector goes through them.
  virtual void WriteObject(DBasePic* object);
  virtual DBasePic* ReadObject(DOwnerPic* owner);
  virtual ~DStream();

  // Index of the object in the table, appending it when it is not there; null is 0.
  int Find(DBasePic* object);
  void WritePtr(DBasePic* object);
  DBasePic* ReadPtr();
  DBasePic* GetFromTable(uint8_t type, int index, DOwnerPic* owner);

  // The current type of a version-10 type number read by an owner of ownerType;
  // -1 for a number outside the old table.
  static int MapVersion10(int old, int ownerType);

  // Ends a load: a reference whose owned record never came fails it (and the
  // blanks are freed), unless the blank's class bits are among allowedBlank.
  void EndRead(unsigned allowedBlank = 0);
  // Frees the blank objects that only references name. Runs by itself when the
  // outermost ReadObject fails and when the stream ends; call it before deleting
  // a half-read tree when a load fails elsewhere.
  void FreeBlanks();
  // Ends a write: a reference to an object whose own record was never written
  // would make a file that cannot be read, so it fails. A stream whose last record
  // comes after the project's (the clipboard block) checks at its own end.
  virtual void EndWrite();

  // Raw bytes of the bodies; a count of 0 moves nothing.
  void Write(const void* buf, int n) {
    if (n != 0) file->Put(buf, n);
  }
  void Read(void* buf, int n) {
    if (n != 0) file->Get(buf, n);
  }
  NCommon::NFile& File() { return *file; }
  // Bytes between the position and the end of the file (never negative).
  int BytesLeft() {
    int n = file->Length() - file->Pos();
    return n > 0 ? n : 0;
  }

  NCommon::NFile* file;
  // Entry 0 is always null; entries are not owned.
  NCommon::NPointerVector<DBasePic> table;
  // Format version (10 or 11), set by the caller before anything is read or
  // written; 11 until then.
  int version;
  // Class bits of blanks that every EndRead of this stream lets pass (a stream
  // whose last record fills what the loads before it only named); 0 by default.
  unsigned blankAllowed;

 protected:
  // Takes a read object out of the table before a subclass frees it.
  void DropEntry(DBasePic* object);
  // Whether every reference still waiting for its object's record names an
  // object of these classes.
  bool UnwrittenAmong(unsigned classes);
  // Whether the entry's owned record has been read whole.
  bool Filled(int index) const { return index > 0 && index < table.Count() && table[index] && states[index] == esDone; }

 private:
  enum EntryState : uint8_t { esBlank = 0, esReading = 1, esDone = 2 };

  void SetEntry(int index, DBasePic* object, uint8_t state);
  DBasePic* ReadObject11(DOwnerPic* owner);
  DBasePic* ReadObject10(DOwnerPic* owner);
  void CheckIndex(int index);
  void ClearEntry(int index);

  // Parallel to table: how far each entry's owned record has been read.
  NCommon::NBaseVector<uint8_t> states;
  // Serial number -> table index, so that Find needs no search.
  DSerialIndex bySerial;
  // Writing: by table index, named by a reference while its object is not
  // written yet; and how many are.
  std::vector<uint8_t> unwrittenAt;
  int unwritten;
  // Nesting of ReadObject calls.
  int depth;
  // Entries made while reading are not in bySerial yet.
  bool unindexed;
};

// Plain values in and out, little-endian as the machine stores them.
template <class T, class = typename std::enable_if<NCommon::NStorable<T>::value>::type>
inline DStream& operator<<(DStream& s, const T& x) {
  s.Write(&x, sizeof(T));
  return s;
}
template <class T, class = typename std::enable_if<NCommon::NStorable<T>::value>::type>
inline DStream& operator>>(DStream& s, T& x) {
  s.Read(&x, sizeof(T));
  return s;
}

#endif
