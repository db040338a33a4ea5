// DVector<T>: the owned vector of child objects of a document; deleting the
// vector deletes its objects. Stored as an int32 count and the owned objects.
#ifndef KOVREL_DVECTOR_H
#define KOVREL_DVECTOR_H

#include <cstring>
#include <utility>  // NVector.h uses std::move

#include "NVector.h"
#include "dlistbatch.h"
#include "downerpic.h"

// The stream side of DVector, kept out of the template.
struct KOV_EXPORT DVectorIO {
  static void WriteCount(DStream& stream, int count);
  static void WriteObject(DStream& stream, DBasePic* object);
  // A count that is negative or claims more objects than bytes are left fails.
  static int ReadCount(DStream& stream);
  static DBasePic* ReadObject(DStream& stream, DOwnerPic* owner);
  // Frees an object read where another class belongs and fails the load.
  [[noreturn]] static void Reject(DStream& stream, DBasePic* object);
  // Frees a copy that its new owner refused and passes the error on.
  static void Discard(DBasePic* object);
};

template <class T>
class DVector : public NCommon::NPointerVector<T> {
 public:
  using Base = NCommon::NPointerVector<T>;
  DVector(int size = 10, int delta = 10) : Base(size, delta, true) {}
  ~DVector() { DListBatch::Forget(*this); }

  void Write(DStream& stream) const {
    DVectorIO::WriteCount(stream, this->count);
    for (int i = 0; i < this->count; ++i) DVectorIO::WriteObject(stream, this->At(i));
  }

  // Reads objects and appends them; an object of another class fails the load.
  void Read(DStream& stream, DOwnerPic* owner) {
    int n = DVectorIO::ReadCount(stream);
    if (this->size < this->count + n) this->Resize(this->count + n);
    for (int i = 0; i < n; ++i) {
      DBasePic* object = DVectorIO::ReadObject(stream, owner);
      T* element = DCast<T>(object);
      if (!element) DVectorIO::Reject(stream, object);
      this->Add(element);
    }
  }

  // Stops with false at the first element the iterator refuses. The count is
  // read again every step, so an iterator may take elements out.
  bool ForEach(DBaseIterator<T>& iterator) {
    for (int i = 0; i < this->count; ++i)
      if (!iterator(this->At(i))) return false;
    return true;
  }
  // The same walk for a visitor of any object (an owner's ForEach).
  bool ForEachBase(DBaseIterator<DBasePic>& iterator) {
    for (int i = 0; i < this->count; ++i)
      if (!iterator(this->At(i))) return false;
    return true;
  }

  // Index of the object in the vector, -1 when it is not there. An owner lists
  // an object once, and only one of this class. Searched from both ends: undo
  // takes back what was just added, a deleted selection goes from the first.
  int IndexOfObject(const DBasePic* object) const {
    if (!DCast<T>(const_cast<DBasePic*>(object))) return -1;
    for (int lo = 0, hi = this->count - 1; lo <= hi; ++lo, --hi) {
      if (static_cast<const DBasePic*>(this->At(hi)) == object) return hi;
      if (static_cast<const DBasePic*>(this->At(lo)) == object) return lo;
    }
    return -1;
  }
  // Takes the object out without deleting it; false when it is not there.
  bool TakeOut(const DBasePic* object) {
    int i = IndexOfObject(object);
    if (i < 0) return false;
    this->Detach(i);
    return true;
  }
  // Moves the object to index to (clamped), the others keeping their order;
  // false when it is not there.
  bool MoveObjectTo(const DBasePic* object, int to) {
    DListBatch::Straighten(*this);
    int from = IndexOfObject(object);
    if (from < 0) return false;
    if (to > this->count - 1) to = this->count - 1;
    if (to < 0) to = 0;
    void* moved = this->data[from];
    if (from > to)
      std::memmove(this->data + to + 1, this->data + to, (from - to) * sizeof(void*));
    else if (from < to)
      std::memmove(this->data + from, this->data + from + 1, (to - from) * sizeof(void*));
    this->data[to] = moved;
    return true;
  }

  // Inserts a copy of every element into the owner.
  void CopyTo(DOwnerPic& target) {
    int n = this->count;
    for (int i = 0; i < n && i < this->count; ++i) {
      DBasePic* copy = this->At(i)->Copy();
      try {
        target.Insert(copy);
      } catch (...) {
        DVectorIO::Discard(copy);
        throw;
      }
    }
  }
};

// A list whose mass removals and restores go through DListBatch (an owner's
// graphics: nothing reads their order while a deletion or an undo runs).
template <class T>
struct DBatched {
  DVector<T>& list;
  int IndexOfObject(const DBasePic* object) const { return list.IndexOfObject(object); }
};
template <class T>
DBatched<T> Batched(DVector<T>& list) {
  return DBatched<T>{list};
}

namespace DVectorSteps {
template <class T>
int TakeOut(DVector<T>& list, const DBasePic* object) {
  int at = list.IndexOfObject(object);
  if (at >= 0) list.Detach(at);
  return at;
}
template <class T>
int TakeOut(DBatched<T> batched, const DBasePic* object) {
  if (!DCast<T>(const_cast<DBasePic*>(object))) return -1;
  return DListBatch::TakeOut(batched.list, object);
}
template <class T>
bool PutBack(DVector<T>& list, const DBasePic* object, int at) {
  return list.MoveObjectTo(object, at);
}
template <class T>
bool PutBack(DBatched<T> batched, const DBasePic* object, int at) {
  if (!DCast<T>(const_cast<DBasePic*>(object))) return false;
  return DListBatch::PutBack(batched.list, object, at);
}
}  // namespace DVectorSteps

// The owners' Remove: whether one of their lists holds the object, and taking
// it out of the first that does (its index there, -1 when none held it). The
// lists of one type go before a list of every graphic, which would otherwise
// be searched through for each of them.
template <class... V>
bool AnyHolds(const DBasePic* object, V&&... lists) {
  return (... || (lists.IndexOfObject(object) >= 0));
}
template <class... V>
int TakeOutOfFirst(const DBasePic* object, V&&... lists) {
  int at = -1;
  (void)(... || ((at = DVectorSteps::TakeOut(lists, object)) >= 0));
  return at;
}
// The owners' Restore: an object an undo put back into one of the lists goes
// to the index it had there (nothing for an index below 0).
template <class... V>
void PutBackAt(const DBasePic* object, int at, V&&... lists) {
  if (!object || at < 0) return;
  (void)(... || DVectorSteps::PutBack(lists, object, at));
}

#endif
