// DUndo: the undo journal of a project, a fixed ring of bytes holding, per user
// action, the previous state of every object the action changed and every
// object it deleted. It is an NFile, so objects save and restore their state
// with the operators they use for files.
//
// A record is a 13-byte header {uint8 type, int32 next, int32 prev, uint32
// object} and its data; the object field is the object's serial number (its
// identity for the run), found again through DBasePic::FindBySerial.
#ifndef KOVREL_DUNDO_H
#define KOVREL_DUNDO_H

#include <cstdint>
#include <unordered_set>

#include "NBuffer.h"
#include "NString.h"
#include "NStream.h"
#include "NVector.h"
#include "kovdef.h"

class DBasePic;
class DProjectPic;

class KOV_EXPORT DUndo : public NCommon::NFile {
 public:
  enum RecordType : uint8_t { rtStart = 0, rtEnd = 1, rtDeleted = 2, rtState = 4 };
  enum { headerSize = 13, nameSize = 32 };

  // A ring of size bytes; 0 makes a journal that records nothing.
  DUndo(DProjectPic* project, int size);
  DUndo(const DUndo&) = delete;
  DUndo& operator=(const DUndo&) = delete;
  // Frees the objects still kept for undo.
  virtual ~DUndo();

  void Open(const char* name, int mode) override;
  void Close() override;
  // Clears the journal, freeing the objects it kept.
  void Reset() override;
  int Length() override;
  bool Eof() override;
  int Pos() override;
  char Peek() override;
  void Seek(int offset, int origin) override;
  // Only while an object restores itself: the bytes its SaveState wrote.
  void Read(void* buf, int n) override;
  // Only inside an open object record; ignored otherwise.
  void Write(const void* buf, int n) override;

  void BeginAction();
  // Closes the action under the name; null keeps the stored (default) name.
  void EndAction(const char* name);
  // Continues the newest action.
  void AppendAction();
  void OpenObject();
  // Closes the open record; object is the one whose Restore reads it back.
  void CloseObject(DBasePic* object);
  // Keeps a destroyed object for undo inside an action, frees it otherwise.
  void DeleteObject(DBasePic* object);
  // Undoes the newest action.
  void Undo();
  bool IsEmpty() const { return head == tail; }

  // Told while an undo replays: a board net was put (back) on its board, or an
  // owner took out an object whose insertion is undone.
  void NoteBoardNet(DBasePic* net);
  void NoteTakenOut(DBasePic* object);

  bool IsActionOpen() const { return actionOpen != 0; }
  // Whether a change is recorded: only inside an open action. A change outside
  // any action leaves the journal's actions describing states the project no
  // longer reaches, so the journal forgets them rather than undo over it.
  bool Recording();
  bool IsRestoring() const { return restoring != 0; }
  DProjectPic* GetProject() const { return project; }
  int Size() const { return ring.size; }
  const char* RingData() const { return ring.data; }
  // The name of the newest closed action; empty when there is none.
  void GetActionName(NCommon::NString& name) const;

 private:
  struct Header {
    uint8_t type;
    int32_t next;
    int32_t prev;
    uint32_t object;
  };

  int Wrap(long long pos) const { return static_cast<int>(pos % ring.size); }
  int RecordLeft() const;
  Header ReadHeader(int pos) const;
  void PokeHeader(int pos, const Header& h);
  // Ring write at the head; false when the action did not fit and was dropped.
  bool Put(const void* buf, int n);
  bool PutRecord(const Header& h, const void* data, int n);
  bool MakeRoom();
  void Abandon();
  // Writes the action's start record when its first record comes.
  bool EnsureStart();
  void FreeKept(uint32_t serial);
  void FreeKeptBetween(int from, int to);
  bool IsRestorable(DBasePic* object) const;
  // The nets the replay put on boards join the first net of their name.
  void JoinBoardNets();
  // What the replay left out of the tree is nobody's: freed.
  void FreeLeftOut();

  NCommon::NBuffer<char> ring;
  DProjectPic* project;
  int32_t head;
  int32_t tail;
  int32_t last;
  int32_t readPos;
  int32_t savedLast;
  int32_t savedHead;
  int32_t bodyStart;
  int32_t openRecord;
  uint8_t actionOpen;
  uint8_t objectOpen;
  uint8_t restoring;
  uint8_t openHeader[headerSize];
  char defaultName[nameSize];
  // Objects the current undo brought back to life (not owned); a set, since a
  // large deletion brings back many and each record asks.
  std::unordered_set<const DBasePic*> restored;

  // Position of the open action's start record.
  int32_t actionStart;
  // Position of the record being written (the one a dropped action stops at).
  int32_t writing;
  // End of the data the restoring object may read.
  int32_t readEnd;
  // The action is open but its start record is not written yet, so an action
  // that stays empty never costs older actions their place in the ring.
  uint8_t startPending;
  // Set while an undo replays or the journal is cleared: what these change is no edit.
  uint8_t busy = 0;
  // Serials, filled while an undo replays (see NoteBoardNet, NoteTakenOut).
  NCommon::NVector<uint32_t> boardNets;
  NCommon::NVector<uint32_t> takenOut;
};

// The SaveState of an object whose record is its fields, in that order: one
// object record, nothing without a journal.
template <class Object, class... Fields>
void DSaveFields(Object& object, const Fields&... fields) {
  DUndo* undo = object.GetUndo();
  if (!undo) return;
  undo->OpenObject();
  (*undo << ... << fields);
  undo->CloseObject(&object);
}

#endif
