// The object blocks: one free list per 16-byte size class, fed from 64 KB chunks.
// When the last block comes back, every chunk is carved afresh in order: the next
// load then lays its objects out in the order it makes them, not in the order
// an earlier document was freed.
#include "dobjectpool.h"

#include <new>
#include <vector>

namespace {

struct FreeBlock {
  FreeBlock* next;
};

struct SizeClass {
  FreeBlock* free = nullptr;
  char* next = nullptr;  // the unused rest of the class's latest chunk
  char* end = nullptr;
};

SizeClass classes[DObjectPool::largest / DObjectPool::grain + 1];
size_t live = 0;  // blocks taken and not given back
// Every chunk ever made, in order; chunks from spare onward are not carved yet.
std::vector<char*>& Chunks() {
  static auto* chunks = new std::vector<char*>();  // kept for objects freed at exit
  return *chunks;
}
size_t spare = 0;

size_t ClassOf(size_t size) { return (size + DObjectPool::grain - 1) / DObjectPool::grain; }

char* NextChunk() {
  std::vector<char*>& chunks = Chunks();
  if (spare == chunks.size()) {
    chunks.push_back(static_cast<char*>(::operator new(DObjectPool::chunk)));
  }
  return chunks[spare++];
}

// A fresh chunk for the class (apart, so that the common path stays a leaf).
__attribute__((noinline)) void* TakeFromNewChunk(SizeClass& c, size_t bytes) {
  c.next = NextChunk();
  c.end = c.next + DObjectPool::chunk - DObjectPool::chunk % bytes;
  void* block = c.next;
  c.next += bytes;
  ++live;
  return block;
}

}  // namespace

size_t DObjectPool::Live() { return live; }

void* DObjectPool::Take(size_t size) {
  if (size == 0) size = 1;
  if (size > largest) return ::operator new(size);
  size_t k = ClassOf(size);
  SizeClass& c = classes[k];
  if (FreeBlock* b = c.free) {
    c.free = b->next;
    ++live;
    return b;
  }
  size_t bytes = k * grain;
  if (static_cast<size_t>(c.end - c.next) < bytes) return TakeFromNewChunk(c, bytes);
  void* block = c.next;
  c.next += bytes;
  ++live;
  return block;
}

void DObjectPool::Give(void* block, size_t size) {
  if (!block) return;
  if (size == 0) size = 1;
  if (size > largest) {
    ::operator delete(block);
    return;
  }
  SizeClass& c = classes[ClassOf(size)];
  auto* b = static_cast<FreeBlock*>(block);
  b->next = c.free;
  c.free = b;
  if (--live == 0) {
    // Nothing is in use: the chunks are kept and carved again from the first.
    for (SizeClass& s : classes) s = SizeClass();
    spare = 0;
  }
}
