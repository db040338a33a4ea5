// NHistory<T>: the last states of a browsing history, at most a maximum count of
// them; the oldest goes first when a new one would pass the maximum.
#ifndef KOVREL_NHISTORY_H
#define KOVREL_NHISTORY_H

#include <cstdint>

#include "NVector.h"

namespace NCommon {

template <class T>
class NHistory {
 public:
  NHistory(int maximum, int size, int delta) : maximum(maximum), states(size, delta, true) {}
  NHistory(const NHistory&) = delete;
  NHistory& operator=(const NHistory&) = delete;

  // Takes the state over (also when adding fails, then it is deleted). A history
  // without room (maximum 0 or less) keeps nothing.
  void Add(T* state) {
    if (!state) return;
    if (maximum <= 0) {
      delete state;
      return;
    }
    while (states.Count() >= maximum) states.Delete(0);
    try {
      states.Add(state);
    } catch (...) {
      delete state;
      throw;
    }
  }
  // The newest state, null when there is none.
  T* Last() const { return states.Count() ? states[states.Count() - 1] : nullptr; }
  void DeleteLast() {
    if (states.Count()) states.Delete(states.Count() - 1);
  }
  int Count() const { return states.Count(); }
  T* operator[](int i) const { return states[i]; }
  void Flush() { states.Flush(); }

  int32_t maximum;
  NPointerVector<T> states;  // owning, oldest first
};

}  // namespace NCommon

#endif
