/*
 * Keeps registered patterns and the paths matched to them. Add creates an item per pattern, Test
 * appends matches, and Paths and Count read them under the same lock, as the walk may run on
 * another thread.
 */
#include "dfilefinder.h"

#include <cstring>

#include "NDef.h"

DFileFinder fileFinder;

DFileFindItem::DFileFindItem(const char* pattern) : pattern(pattern), paths(10, 10) {}

void DFileFindItem::Test(const char* path, const char* name) {
  if (!pattern || !path || !name) return;
  // A pattern of "*" alone matches every name, since the text after it is empty.
  bool match = pattern[0] == '*' ? std::strstr(name, pattern + 1) != nullptr : std::strcmp(name, pattern) == 0;
  if (!match) return;
  NCommon::NConstString<260> found(path);
  std::lock_guard<std::mutex> guard(lock);
  paths.Add(found);
}

NCommon::NVector<NCommon::NConstString<260>> DFileFindItem::Paths() {
  std::lock_guard<std::mutex> guard(lock);
  // The copy is made before the guard releases the lock.
  return paths;
}

int DFileFindItem::Count() {
  std::lock_guard<std::mutex> guard(lock);
  return paths.Count();
}

DFileFinder::DFileFinder() : items(20, 20, true), runEvent(nullptr), doneEvent(nullptr) {}

DFileFinder::~DFileFinder() {}

int DFileFinder::Add(const char* pattern) {
  if (!pattern) throw NCommon::NError(367, "ExpKovrel");
  items.Add(new DFileFindItem(pattern));
  return items.Count() - 1;
}
