// DObjectPool: the memory of the document's objects, in blocks by size. A load
// makes objects by the hundred thousand; the general heap spent more on them than
// the reading did. Freed blocks wait for the next object of their size (the
// memory stays with the program); once none is in use, the chunks are carved
// again in order. Model objects live on one thread.
#ifndef KOVREL_DOBJECTPOOL_H
#define KOVREL_DOBJECTPOOL_H

#include <cstddef>

#include "kovdef.h"

class KOV_EXPORT DObjectPool {
 public:
  enum { grain = 16, largest = 1024, chunk = 1 << 16 };
  // A block of at least size bytes (sizes above largest go to the general heap);
  // throws std::bad_alloc as new does.
  static void* Take(size_t size);
  // Gives back a block taken with the same size.
  static void Give(void* block, size_t size);
  // Blocks of the pool's sizes taken and not given back.
  static size_t Live();
};

#endif
