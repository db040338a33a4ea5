// The object blocks: one free list per 16-byte size class, fed from 64 KB chunks.
#include "dobjectpool.h"

#include <new>

namespace {

struct FreeBlock {
  FreeBlock* next;
};

struct SizeClass {
  FreeBlock* free = nullptr;
  char* next = nullptr;  // the unused rest of the latest chunk
  char* end = nullptr;
};

SizeClass classes[DObjectPool::largest / DObjectPool::grain + 1];

size_t ClassOf(size_t size) { return (size + DObjectPool::grain - 1) / DObjectPool::grain; }

}  // namespace

void* DObjectPool::Take(size_t size) {
  if (size == 0) size = 1;
  if (size > largest) return ::operator new(size);
  size_t k = ClassOf(size);
  SizeClass& c = classes[k];
  if (FreeBlock* b = c.free) {
    c.free = b->next;
    return b;
  }
  size_t bytes = k * grain;
  if (static_cast<size_t>(c.end - c.next) < bytes) {
    // Chunks are never given back: freed blocks serve later objects of the size.
    c.next = static_cast<char*>(::operator new(chunk));
    c.end = c.next + chunk - chunk % bytes;
  }
  void* block = c.next;
  c.next += bytes;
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
}
