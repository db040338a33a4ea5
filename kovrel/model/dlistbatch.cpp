#include "dlistbatch.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "dbasepic.h"

namespace {

// A list is turned only once the shifts it has paid in the guard exceed this many
// times its length: a single edit never turns one.
const long long kTurnAfter = 2;
// Shifts shorter than this are not worth counting.
const int kShortShift = 32;

struct Entry {
  DListBatch::List* list;
  bool turned;
  long long shifted;  // elements moved by shifts since the last turn
  int known;          // the count after the last step seen (a turned list)
};

// Never destroyed: lists of static objects die after it would.
std::vector<Entry>& Entries() {
  static auto* entries = new std::vector<Entry>;
  return *entries;
}

Entry* Find(DListBatch::List* list) {
  for (Entry& e : Entries())
    if (e.list == list) return &e;
  return nullptr;
}

void Turn(Entry& e) {
  std::reverse(e.list->begin(), e.list->end());
  e.turned = !e.turned;
  e.shifted = 0;
  e.known = e.list->Count();
}

// Objects added at the end of a turned list by the owner alone belong at its
// real end, the front of the turned order.
void TakeInAdded(Entry& e) {
  int n = e.list->Count();
  if (e.turned && n > e.known) {
    void** d = e.list->begin();
    std::reverse(d + e.known, d + n);
    std::rotate(d, d + e.known, d + n);
  }
  e.known = n;
}

// A shift of cost elements in the guard: counted, and the list turned once they add up.
Entry* Count(DListBatch::List& list, Entry* e, int cost) {
  if (cost < kShortShift || !DDestroyGuard::IsActive()) return e;
  if (!e) {
    Entries().push_back(Entry{&list, false, 0, list.Count()});
    e = &Entries().back();
  }
  e->shifted += cost;
  if (e->shifted > kTurnAfter * list.Count()) {
    TakeInAdded(*e);
    Turn(*e);
  }
  return e;
}

// Where the object stands in the list as it is stored (searched from both ends).
int Slot(DListBatch::List& list, const void* object) {
  void** d = list.begin();
  for (int lo = 0, hi = list.Count() - 1; lo <= hi; ++lo, --hi) {
    if (d[hi] == object) return hi;
    if (d[lo] == object) return lo;
  }
  return -1;
}

void Move(DListBatch::List& list, int from, int to) {
  void** d = list.begin();
  void* moved = d[from];
  if (from > to)
    std::memmove(d + to + 1, d + to, (from - to) * sizeof(void*));
  else if (from < to)
    std::memmove(d + from, d + from + 1, (to - from) * sizeof(void*));
  d[to] = moved;
}

}  // namespace

int DListBatch::TakeOut(List& list, const void* object) {
  Entry* e = Find(&list);
  if (e) TakeInAdded(*e);
  int slot = Slot(list, object);
  if (slot < 0) return -1;
  int last = list.Count() - 1;
  bool turned = e && e->turned;
  // Taking out a stored slot shifts everything after it.
  e = Count(list, e, last - slot);
  if (e && e->turned != turned) slot = last - slot;
  turned = e && e->turned;
  list.Delete(slot);
  if (e) e->known = list.Count();
  return turned ? last - slot : slot;
}

bool DListBatch::PutBack(List& list, const void* object, int at) {
  Entry* e = Find(&list);
  int n = list.Count();
  if (e && e->turned && e->known == n - 1 && n > 0 && list.begin()[n - 1] == object) {
    // Added by the owner just now, at the real front of the turned order.
    e->known = n;
  } else if (e) {
    TakeInAdded(*e);
  }
  int slot = Slot(list, object);
  if (slot < 0) return false;
  int to = std::min(std::max(at, 0), n - 1);
  bool turned = e && e->turned;
  int target = turned ? n - 1 - to : to;
  e = Count(list, e, std::abs(slot - target));
  if (e && e->turned != turned) {
    slot = n - 1 - slot;
    target = n - 1 - target;
  }
  Move(list, slot, target);
  if (e) e->known = n;
  return true;
}

void DListBatch::Straighten(List& list) {
  Entry* e = Find(&list);
  if (!e || !e->turned) return;
  TakeInAdded(*e);
  Turn(*e);
}

void DListBatch::Settle() {
  for (Entry& e : Entries())
    if (e.turned) {
      TakeInAdded(e);
      Turn(e);
    }
  Entries().clear();
}

void DListBatch::Forget(List& list) {
  auto& entries = Entries();
  if (entries.empty()) return;
  entries.erase(std::remove_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.list == &list; }),
                entries.end());
}
