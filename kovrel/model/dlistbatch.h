// DListBatch: the owners' graphics lists under a mass removal or restore. A
// list that keeps taking objects out near its front (a deletion of everything
// in the list's order, or its undo, which puts each back first) is turned
// round for the rest of the outermost DDestroyGuard, so each step works at its
// back; the guard's end turns it back. Indices in and out are those of the
// list's real order, so the journal is the same either way.
#ifndef KOVREL_DLISTBATCH_H
#define KOVREL_DLISTBATCH_H

#include "NVector.h"
#include "kovdef.h"

struct KOV_EXPORT DListBatch {
  using List = NCommon::NBaseVector<void*>;
  // Takes object out; its index, -1 when the list does not hold it.
  static int TakeOut(List& list, const void* object);
  // Moves object (held by the list, just added at its end as a rule) to index at
  // (clamped); false when the list does not hold it.
  static bool PutBack(List& list, const void* object, int at);
  // Gives a turned list its real order now (before an access by position).
  static void Straighten(List& list);
  // Every list back in its real order: the end of the outermost guard.
  static void Settle();
  // A list that dies is no longer looked after.
  static void Forget(List& list);
};

#endif
