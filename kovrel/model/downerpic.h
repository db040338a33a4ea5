// DOwnerPic: a document object that owns children (projects, documents, nets).
#ifndef KOVREL_DOWNERPIC_H
#define KOVREL_DOWNERPIC_H

#include "dbasepic.h"

struct DRect;

class KOV_EXPORT DOwnerPic : public DBasePic {
 public:
  // Undo record operations written by Insert and Remove.
  enum { undoInserted = 0, undoRemoved = 1 };

  explicit DOwnerPic(DOwnerPic* owner = nullptr) : DBasePic(owner) {}
  DOwnerPic(const DOwnerPic& other) : DBasePic(other) {}

  void SaveState() override;
  void Restore(DUndo* undo) override;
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
