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

// memmove of n bytes; the sizes of stored fields are copied inline (a file read
// or written field by field spends more in the library call than in the copy).
inline void NMoveBytes(void* dst, const void* src, size_t n) {
  switch (n) {
    case 1: *static_cast<char*>(dst) = *static_cast<const char*>(src); return;
    case 2: { uint16_t v; std::memcpy(&v, src, 2); std::memcpy(dst, &v, 2); return; }
    case 4: { uint32_t v; std::memcpy(&v, src, 4); std::memcpy(dst, &v, 4); return; }
    case 8: { uint64_t v; std::memcpy(&v, src, 8); std::memcpy(dst, &v, 8); return; }
    default: std::memmove(dst, src, n);
  }
}

// Types that may be moved byte by byte although they are not trivially copyable
// (they hold no pointer into themselves). Specialise to true for such a type.
template <class T>
struct NBitwiseMovable : std::is_trivially_copyable<T> {};

template <class T>
class NBuffer {
  static_assert(NBitwiseMovable<T>::value,
                "NBuffer moves elements bytewise: the element type must allow it");

 public:
  enum { errAlloc = 57 };

  NBuffer() : data(nullptr), size(0) {}
  explicit NBuffer(int n) : data(nullptr), size(0) { Resize(n); }
  NBuffer(const NBuffer&) = delete;
  NBuffer& operator=(const NBuffer&) = delete;
  NBuffer(NBuffer&& o) noexcept : data(o.data), size(o.size) { o.data = nullptr; o.size = 0; }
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
