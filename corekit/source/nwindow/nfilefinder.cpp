// The directory search over FindFirstFile/FindNextFile.
#include "NWFile.h"

// Holds one directory search: the constructor fetches the first match, Next overwrites it in the
// same record, and after the last match Name answers an empty string while the search handle stays
// open until destruction.
NFileFinder::NFileFinder(const char* pattern) : find(INVALID_HANDLE_VALUE), found(false), data() {
  if (!pattern) return;
  find = FindFirstFileA(pattern, &data);
  found = find != INVALID_HANDLE_VALUE;
}

NFileFinder::~NFileFinder() {
  if (find != INVALID_HANDLE_VALUE) FindClose(find);
}

bool NFileFinder::Next() {
  if (found) found = FindNextFileA(find, &data) != 0;
  return found;
}

const char* NFileFinder::Name() const { return found ? data.cFileName : ""; }
bool NFileFinder::IsFolder() const { return found && (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY); }

bool FileExists(const char* path) {
  NFileFinder f(path);
  return f.Found();
}
