// The program's file finder: plug-ins register the file names of the outside
// programs they start, and a background walk of the local drives collects every
// path whose name matches. Patterns are added before the walk starts.
#ifndef KOVREL_DFILEFINDER_H
#define KOVREL_DFILEFINDER_H

#include <mutex>

#include "NString.h"
#include "NVector.h"
#include "kovdef.h"

// One registered pattern: "name" matches that lower-case name exactly, "*text"
// every name that contains text.
class KOV_EXPORT DFileFindItem {
 public:
  explicit DFileFindItem(const char* pattern);  // not copied: a constant text
  DFileFindItem(const DFileFindItem&) = delete;
  DFileFindItem& operator=(const DFileFindItem&) = delete;

  // Appends path (cut to 259 characters) when name matches.
  void Test(const char* path, const char* name);
  // The paths found so far, whole; the walk may be adding to them meanwhile.
  NCommon::NVector<NCommon::NConstString<260>> Paths();
  int Count();

  const char* pattern;
  NCommon::NVector<NCommon::NConstString<260>> paths;  // lower case, in the order found

 private:
  std::mutex lock;
};

class KOV_EXPORT DFileFinder {
 public:
  DFileFinder();
  ~DFileFinder();
  DFileFinder(const DFileFinder&) = delete;
  DFileFinder& operator=(const DFileFinder&) = delete;

  // A new item for pattern; its index. A null pattern throws {367, "ExpKovrel"}.
  int Add(const char* pattern);
  // The walk (Windows only): drives "c" to "y", one drive, one folder and below.
  void Scan();
  void ScanDisk(char letter);
  void ScanDirectory(const char* folder);
  // Whether the walk may go on: the run event is set (or there is none yet).
  bool Running() const;

  NCommon::NPointerVector<DFileFindItem> items;
  void* runEvent;   // manual reset: set while the walk may go on
  void* doneEvent;  // manual reset: set when the walk has ended
};

extern KOV_EXPORT DFileFinder fileFinder;

#endif
