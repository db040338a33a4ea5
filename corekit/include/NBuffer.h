// NBuffer<T>: the raw growable array under every container of the class library.
// Elements are moved bitwise and never constructed, assigned or destroyed.
#ifndef KOVREL_NBUFFER_H
#define KOVREL_NBUFFER_H

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "NDef.h"

namespace NCommon {

// Two K-byte moves cover K..2K bytes; both loads come before the stores, so
// overlapping ranges move as memmove does.
template <size_t K>
inline void NMoveTwo(void* dst, const void* src, size_t n) {
  unsigned char a[K], b[K];
  std::memcpy(a, src, K);
  std::memcpy(b, static_cast<const unsigned char*>(src) + n - K, K);
  std::memcpy(dst, a, K);
  std::memcpy(static_cast<unsigned char*>(dst) + n - K, b, K);
}

// memmove of n bytes; up to 32 bytes inline (a file read or written field by
// field spends more in the library call than in the copy).
inline void NMoveBytes(void* dst, const void* src, size_t n) {
  if (n > 32) {
    std::memmove(dst, src, n);
  } else if (n >= 16) {
    NMoveTwo<16>(dst, src, n);
  } else if (n >= 8) {
    NMoveTwo<8>(dst, src, n);
  } else if (n >= 4) {
    NMoveTwo<4>(dst, src, n);
  } else if (n >= 2) {
    NMoveTwo<2>(dst, src, n);
  } else if (n == 1) {
    *static_cast<unsigned char*>(dst) = *static_cast<const unsigned char*>(src);
  }
}

// Types that may be moved byte by byte although they are not trivially copyable
// (they hold no pointer into themselves). Specialise to true for such a type.
template <class T>
struct NBitwiseMovable : std::is_trivially_copyable<T> {};

template <class T>
class NBuffer {
  static_assert(NBitwiseMovable<T>::value, "NBuffer moves elements bytewise: the element type must allow it");

 public:
  enum { errAlloc = 57 };

  NBuffer() : data(nullptr), size(0) {}
  explicit NBuffer(int n) : data(nullptr), size(0) { Resize(n); }
  NBuffer(const NBuffer&) = delete;
  NBuffer& operator=(const NBuffer&) = delete;
  NBuffer(NBuffer&& o) noexcept : data(o.data), size(o.size) {
    o.data = nullptr;
    o.size = 0;
  }
  ~NBuffer() { std::free(data); }

  // The only allocator: exactly n elements afterwards, the first min(size, n) kept.
  // Elements move bytewise, so the block may be resized in place (large blocks
  // then grow without copying).
  int Resize(int n) {
    if (n == 0) {
      std::free(data);
      data = nullptr;
      size = 0;
      return 0;
    }
    if (n < 0 || static_cast<unsigned>(n) > 0x7fffffffu / sizeof(T)) throw NError(errAlloc, "NBuffer");
    void* fresh = std::realloc(static_cast<void*>(data), static_cast<size_t>(n) * sizeof(T));
    if (!fresh) throw NError(errAlloc, "NBuffer");
    data = static_cast<T*>(fresh);
    size = n;
    return n;
  }

  T* data;
  int size;
};

}  // namespace NCommon

#endif
