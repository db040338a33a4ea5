// NHash: open addressing over a flat array of entries.
#include "NHash.h"

#include <cstring>
#include <new>

#include "NDef.h"

namespace NCommon {

namespace {

// The key as stored: cut to keySize - 1 characters.
void CopyKey(char* dst, const char* key) {
  size_t n = key ? std::strlen(key) : 0;
  if (n > NHash::keySize - 1) n = NHash::keySize - 1;
  if (n) std::memcpy(dst, key, n);
  dst[n] = 0;
}

// Stored keys are cut, so only their first keySize - 1 characters are compared: longer keys that
// differ after that count as the same.
bool SameKey(const char* stored, const char* key) {
  return std::strncmp(stored, key ? key : "", NHash::keySize - 1) == 0;
}

// Gives null instead of throwing, so each caller can raise its own error. The zero fill matters
// because value 0 marks a free slot.
NHash::Entry* FreeTable(int size) {
  auto* t = new (std::nothrow) NHash::Entry[size > 0 ? size : 1];
  if (t) std::memset(static_cast<void*>(t), 0, sizeof(NHash::Entry) * (size > 0 ? size : 1));
  return t;
}

}  // namespace

NHash::NHash(int size, int delta) : table(nullptr), size(size > 0 ? size : 1), delta(delta), used(0) {
  table = FreeTable(this->size);
  if (!table) throw NError(0, "NHash::NHash");
}

NHash::~NHash() { delete[] table; }

// Hashes just the characters CopyKey keeps, so a stored key rehashed during growth agrees with the
// full key. "ab" gives 97 * 2 + 98 = 292, slot 2 in a table of 10.
int NHash::Home(const char* key) const {
  // Doubling wraps for long keys: the sum is kept in 32 unsigned bits.
  uint32_t h = 0;
  const char* k = key ? key : "";
  for (const char* p = k; *p && p - k < keySize - 1; ++p)
    h = h * 2 + static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(*p)));
  int32_t s = static_cast<int32_t>(h);
  uint32_t a = s < 0 ? 0u - static_cast<uint32_t>(s) : static_cast<uint32_t>(s);
  return static_cast<int>(a % static_cast<uint32_t>(size));
}

int NHash::Find(const char* key) const {
  int home = Home(key);
  int i = home;
  do {
    if (table[i].value == 0) return -1;
    if (SameKey(table[i].key, key)) return i;
    i = (i + 1) % size;
  } while (i != home);
  return -1;
}

// The probe ends only at a free slot, so Insert makes room before calling. A stored value must not
// be 0, which would read as free.
int NHash::Place(const char* key, int value) {
  int i = Home(key);
  while (table[i].value != 0) i = (i + 1) % size;
  CopyKey(table[i].key, key);
  table[i].value = value;
  ++used;
  return i;
}

int NHash::Insert(const char* key, int value) {
  if (used >= size) {
    if (delta <= 0) throw NError(0, "Delta для хэш таблицы нулевой!");
    if (size > 0x7fffffff - delta) throw NError(0, "Нет памяти для хэш таблицы");
    Entry* grown = FreeTable(size + delta);
    if (!grown) throw NError(0, "Нет памяти для хэш таблицы");
    Entry* old = table;
    int oldSize = size;
    table = grown;
    size += delta;
    // Place counts the moved entries again, so the count restarts from zero.
    used = 0;
    for (int k = 0; k < oldSize; ++k)
      if (old[k].value != 0) Place(old[k].key, old[k].value);
    delete[] old;
  }
  return Place(key, value);
}

void NHash::Reset() {
  // The new table is obtained first, so a failed allocation leaves the old entries in place.
  Entry* fresh = FreeTable(size);
  if (!fresh) throw NError(errReset, "NHash");
  delete[] table;
  table = fresh;
  used = 0;
}

}  // namespace NCommon
