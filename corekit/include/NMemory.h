// Movable global memory blocks: NMemory owns one, NLockMemory<T> locks one for a
// scope. The clipboard and the printer settings are exchanged in such blocks.
#ifndef KOVREL_NMEMORY_H
#define KOVREL_NMEMORY_H

#include <windows.h>

#include "NDef.h"

// Holds at most one global block from Alloc until Free, Release or destruction, and throws NError
// when a call does not fit that state or the allocation fails. NLockMemory borrows the handle and
// keeps the block locked for its own lifetime, so it must end before the block is freed.
class NMemory {
 public:
  NMemory() : handle(nullptr) {}
  NMemory(const NMemory&) = delete;
  NMemory& operator=(const NMemory&) = delete;
  ~NMemory() { Free(); }

  void Alloc(UINT flags, SIZE_T size) {
    if (handle) throw NCommon::NError(0, "NMemory:Уже распределено");
    handle = GlobalAlloc(flags, size);
    if (!handle) throw NCommon::NError(0, "NMemory:Ошибка выделения");
  }
  // The arguments run size, flags, the reverse of Alloc; both are integers, so a swap still
  // compiles.
  void ReAlloc(SIZE_T size, UINT flags) {
    if (!handle) throw NCommon::NError(0, "NMemory:ReAlloc:Еще не распределено");
    HGLOBAL h = GlobalReAlloc(handle, size, flags);
    // A failed GlobalReAlloc leaves the old block valid, so handle still owns it.
    if (!h) throw NCommon::NError(0, "NMemory:Ошибка выделения");
    handle = h;
  }
  SIZE_T GetSize() const {
    if (!handle) throw NCommon::NError(0, "NMemory:GetSize:Еще не распределено");
    // May exceed the size asked for, as the system rounds up.
    return GlobalSize(handle);
  }
  void Free() {
    if (handle) GlobalFree(handle);
    handle = nullptr;
  }
  // Gives the block away (for example to the clipboard).
  HGLOBAL Release() {
    HGLOBAL h = handle;
    handle = nullptr;
    return h;
  }
  HGLOBAL GetHandle() const { return handle; }

 protected:
  HGLOBAL handle;
};

template <class T>
class NLockMemory {
 public:
  explicit NLockMemory(HGLOBAL h) : address(nullptr), handle(h) {
    address = h ? static_cast<T*>(GlobalLock(h)) : nullptr;
    // A null handle ends here too; the destructor then never runs, so nothing is unlocked.
    if (!address) throw NCommon::NError(0, "NLockMemory:Ошибка блокирования");
  }
  explicit NLockMemory(const NMemory& m) : NLockMemory(m.GetHandle()) {}
  NLockMemory(const NLockMemory&) = delete;
  NLockMemory& operator=(const NLockMemory&) = delete;
  ~NLockMemory() { GlobalUnlock(handle); }

  T* operator->() const { return address; }
  operator T*() const { return address; }
  T* Get() const { return address; }

  T* address;
  HGLOBAL handle;
};

#endif
