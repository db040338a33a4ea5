// Vectors of the class library: NBaseVector<T>/NVector<T> of values and
// NPointerVector<T> of pointers that may own what they point to.
#ifndef KOVREL_NVECTOR_H
#define KOVREL_NVECTOR_H

#include <cstring>
#include <utility>

#include "NBuffer.h"
#include "NDef.h"
#include "NStream.h"

namespace NCommon {

template <class T>
class NBaseVector : public NBuffer<T> {
 public:
  enum {
    errAdd = 71,
    errInsertPos = 76,
    errInsertRoom = 78,
    errDelete = 104,
    errReadSize = 155,
    errIndex = 62,
    errStoredCount = 160
  };

  NBaseVector(int size = 0, int delta = 10) : count(0), delta(delta) { this->Resize(size); }
  NBaseVector(const NBaseVector& o) : NBuffer<T>(), count(0), delta(o.delta) {
    static_assert(std::is_trivially_copyable<T>::value, "only vectors of plain values copy");
    this->Resize(o.count);
    if (o.count) std::memcpy(static_cast<void*>(this->data), o.data, o.count * sizeof(T));
    count = o.count;
  }
  NBaseVector& operator=(const NBaseVector& o) {
    static_assert(std::is_trivially_copyable<T>::value, "only vectors of plain values copy");
    if (this != &o) {
      if (this->size < o.count) this->Resize(o.count);
      if (o.count) std::memcpy(static_cast<void*>(this->data), o.data, o.count * sizeof(T));
      count = o.count;
      delta = o.delta;
    }
    return *this;
  }
  NBaseVector(NBaseVector&& o) noexcept : NBuffer<T>(std::move(o)), count(o.count), delta(o.delta) { o.count = 0; }

  int Count() const { return count; }
  int GetDelta() const { return delta; }
  void SetDelta(int d) { delta = d; }

  T& operator[](int i) {
    if (i < 0 || i >= count) throw NError(errIndex, "NVector");
    return this->data[i];
  }
  const T& operator[](int i) const {
    if (i < 0 || i >= count) throw NError(errIndex, "NVector");
    return this->data[i];
  }

  // Appends a bitwise copy of x, growing when full (see Grow).
  void Add(const T& x) {
    if (count == this->size && delta > 0) Grow();
    if (count == this->size) throw NError(errAdd, "NVector");
    std::memcpy(static_cast<void*>(this->data + count), static_cast<const void*>(&x), sizeof(T));
    ++count;
  }
  void Add(const NBaseVector& o) {
    for (int i = 0; i < o.count; ++i) Add(o.data[i]);
  }

  void Insert(const T& x, int i) {
    if (i < 0 || i > count) throw NError(errInsertPos, "NVector");
    if (count == this->size && delta > 0) Grow();
    if (count == this->size) throw NError(errInsertRoom, "NVector");
    if (i < count)
      std::memmove(static_cast<void*>(this->data + i + 1), static_cast<const void*>(this->data + i),
                   (count - i) * sizeof(T));
    std::memcpy(static_cast<void*>(this->data + i), static_cast<const void*>(&x), sizeof(T));
    ++count;
  }

  // Removes element i; the element itself is not destroyed.
  void Delete(int i) {
    if (i < 0 || i >= count) throw NError(errDelete, "NVector");
    if (i < count - 1)
      std::memmove(static_cast<void*>(this->data + i), static_cast<const void*>(this->data + i + 1),
                   (count - 1 - i) * sizeof(T));
    --count;
  }

  // Index of the first element bytewise equal to x, -1 when there is none.
  int IndexOf(const T& x) const {
    for (int i = 0; i < count; ++i)
      if (std::memcmp(static_cast<const void*>(this->data + i), static_cast<const void*>(&x), sizeof(T)) == 0) return i;
    return -1;
  }

  void Flush() { count = 0; }

  // Stored form: int32 count, int32 delta, the raw elements.
  void Write(NFile& f) const {
    static_assert(NStorable<T>::value, "stored elements must be plain values");
    f << count << delta;
    if (count > 0) f.Put(this->data, count * static_cast<int>(sizeof(T)));
  }
  void Read(NFile& f) {
    static_assert(NStorable<T>::value, "stored elements must be plain values");
    int n = 0, d = 0;
    f >> n >> d;
    // A hostile count must not allocate: it can claim no more elements than bytes left.
    if (n < 0 || static_cast<long long>(n) * static_cast<long long>(sizeof(T)) > static_cast<long long>(BytesLeft(f)))
      throw ReadFileError(errStoredCount, "NVector");
    count = 0;
    delta = d;
    this->Resize(n);
    if (this->size != n) throw NError(errReadSize, "NVector");
    if (n > 0) f.Get(this->data, n * static_cast<int>(sizeof(T)));
    count = n;
  }

  T* begin() { return this->data; }
  T* end() { return this->data + count; }
  const T* begin() const { return this->data; }
  const T* end() const { return this->data + count; }

 protected:
  // By half of what it holds, never by less than delta: filling a vector by
  // Add costs time in proportion to its length. The delta itself stays as stored.
  void Grow() {
    long long step = this->size / 2;
    if (step < delta) step = delta;
    long long limit = 0x7fffffffLL / static_cast<long long>(sizeof(T));
    long long want = static_cast<long long>(this->size) + step;
    if (want > limit) want = static_cast<long long>(this->size) + delta;
    if (want > limit) throw NError(errAdd, "NVector");
    this->Resize(static_cast<int>(want));
  }

 public:
  int count;
  int delta;
};

template <class T>
class NVector : public NBaseVector<T> {
 public:
  NVector(int size = 0, int delta = 10) : NBaseVector<T>(size, delta) {}
  NVector(const NVector&) = default;
  NVector(NVector&&) noexcept = default;
  NVector& operator=(const NVector&) = default;
};

template <class T>
class NPointerVector : public NBaseVector<void*> {
 public:
  NPointerVector(int size = 0, int delta = 10, bool owns = false) : NBaseVector<void*>(size, delta), owns(owns) {}
  NPointerVector(const NPointerVector&) = delete;
  NPointerVector& operator=(const NPointerVector&) = delete;
  ~NPointerVector() { Flush(); }

  T* operator[](int i) const { return static_cast<T*>(NBaseVector<void*>::operator[](i)); }
  T* At(int i) const { return (*this)[i]; }

  void Add(T* p) { NBaseVector<void*>::Add(static_cast<void*>(p)); }
  void Insert(T* p, int i) { NBaseVector<void*>::Insert(static_cast<void*>(p), i); }
  int IndexOf(const T* p) const {
    for (int k = 0; k < count; ++k)
      if (data[k] == static_cast<const void*>(p)) return k;
    return -1;
  }

  // False for an index outside the vector; destroys the element first when owning.
  bool Delete(int i) {
    if (i < 0 || i >= count) return false;
    T* p = static_cast<T*>(data[i]);
    NBaseVector<void*>::Delete(i);
    if (owns && p) delete p;
    return true;
  }
  // Takes element i out without destroying it.
  T* Detach(int i) {
    T* p = (*this)[i];
    NBaseVector<void*>::Delete(i);
    return p;
  }

  void Flush() {
    if (owns) {
      // Each slot is cleared before its element is destroyed, so a destructor
      // that looks at the vector never meets a dangling pointer.
      for (int i = 0; i < count; ++i) {
        T* p = static_cast<T*>(data[i]);
        data[i] = nullptr;
        if (p) delete p;
      }
    }
    count = 0;
  }

  bool Owns() const { return owns; }
  void SetOwns(bool o) { owns = o; }

  struct iterator {
    void** p;
    T* operator*() const { return static_cast<T*>(*p); }
    iterator& operator++() {
      ++p;
      return *this;
    }
    bool operator!=(const iterator& o) const { return p != o.p; }
  };
  iterator begin() const { return iterator{data}; }
  iterator end() const { return iterator{data + count}; }

  bool owns;
};

}  // namespace NCommon

#endif
