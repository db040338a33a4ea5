// DOwnerPic: a document object that owns children (projects, documents, nets).
#ifndef KOVREL_DOWNERPIC_H
#define KOVREL_DOWNERPIC_H

#include "dbasepic.h"

struct DRect;

class KOV_EXPORT DOwnerPic : public DBasePic {
 public:
  // Journal operations of an owner's records; owners may add their own after these.
  enum { undoInserted = 0, undoRemoved = 1, undoOwnerOps = 2 };

  explicit DOwnerPic(DOwnerPic* owner = nullptr) : DBasePic(owner) {}
  DOwnerPic(const DOwnerPic& other) : DBasePic(other) {}

  void SaveState() override;
  void Restore(DUndo* undo) override;

 protected:
  // Reads an insertion or removal record and undoes it. A removed object comes
  // back at the end of its list: back and the returned index (-1 for none)
  // tell the owner where it stood, for PutBackAt.
  int32_t RestoreRecord(DUndo* undo, DBasePic*& back);
  // An operation and object already read: the rest of the record, undone.
  int32_t RestoreRecord(DUndo* undo, int32_t operation, uint32_t serial, DBasePic*& back);

 public:
  // Overrides update their own lists (after LeaveOldOwner, before this) and end here.
  virtual void Insert(DBasePic* object);
  // Overrides check with CheckOwnChild, update their lists and end here.
  virtual void Remove(DBasePic* object);
  virtual bool ForEach(DBaseIterator<DBasePic>& iterator) = 0;

  // Union of the rectangles of every graphic object below; false when none.
  bool GetAllOverRect(DRect& rect);

 protected:
  // Steps of Insert before the owner's lists change: a null object fails, an
  // object of another owner (or of this one) leaves it first.
  void LeaveOldOwner(DBasePic* object);
  // Checks of Remove: a null object or one that is not this owner's child fails.
  void CheckOwnChild(DBasePic* object);
  // The steps of Remove, journalling the index the object had in its list.
  void RemoveFrom(DBasePic* object, int32_t at);
};

// The object as an owner, null when it is none (told by its class).
KOV_EXPORT DOwnerPic* AsOwner(DBasePic* object);

// Walks owners down through their ForEach and hands every other object to OnLeaf.
class KOV_EXPORT DownIterator : public DBaseIterator<DBasePic> {
 public:
  bool operator()(DBasePic* object) override;
  virtual bool OnLeaf(DBasePic* object) = 0;

 protected:
  ~DownIterator() = default;
};

#endif
