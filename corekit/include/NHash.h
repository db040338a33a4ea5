// NHash: a table of short names and their numbers, open addressing with linear
// probing. A value of 0 marks a free slot, so stored values are never 0.
#ifndef KOVREL_NHASH_H
#define KOVREL_NHASH_H

#include <cstdint>

namespace NCommon {

class NHash {
 public:
  // A key holds at most keySize - 1 characters; longer keys are cut.
  enum { keySize = 32 };
  // Reset's failure code (with the text "NHash").
  enum { errReset = 53 };

  struct Entry {
    char key[keySize];
    int32_t value;
  };

  // size slots, growing by delta when full; no memory: {0, "NHash::NHash"}.
  NHash(int size, int delta);
  NHash(const NHash&) = delete;
  NHash& operator=(const NHash&) = delete;
  ~NHash();

  // The slot of the key, -1 when it is not there.
  int Find(const char* key) const;
  // Puts the key into the first free slot from its home slot, growing the table
  // first when it is full (the old table stays when that fails). An equal key
  // already there is not looked for.
  int Insert(const char* key, int value);
  // Every slot free again, the size kept.
  void Reset();

  int Value(int slot) const { return table[slot].value; }
  const char* Key(int slot) const { return table[slot].key; }
  int Size() const { return size; }
  int Count() const { return used; }

 private:
  int Home(const char* key) const;
  int Place(const char* key, int value);

  Entry* table;
  int size;
  int delta;
  int used;
};

}  // namespace NCommon

#endif
