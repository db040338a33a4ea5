// The directory search on POSIX: the folder of the pattern read with readdir,
// names matched against its last element with fnmatch.
#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

#include <cstring>

#include "NWFile.h"

namespace {
// Cuts to 259 characters plus the terminator, so dst needs at least 260 bytes. The source needs no
// terminator within n.
void CopyCut(char* dst, const char* src, size_t n) {
  if (n > 259) n = 259;
  std::memcpy(dst, src, n);
  dst[n] = 0;
}
}  // namespace

NFileFinder::NFileFinder(const char* pattern) : dir(nullptr), found(false), single(false), folder(false) {
  folderPath[0] = mask[0] = name[0] = 0;
  if (!pattern || !*pattern) return;
  const char* slash = std::strrchr(pattern, '/');
  const char* last = slash ? slash + 1 : pattern;
  CopyCut(folderPath, pattern, slash ? static_cast<size_t>(slash - pattern + 1) : 0);
  CopyCut(mask, last, std::strlen(last));
  // Without wildcards no folder is read: one stat of the pattern answers, and Next then ends the
  // search.
  if (!std::strpbrk(mask, "*?[")) {
    single = true;
    struct stat st;
    if (std::strlen(pattern) < 260 && stat(pattern, &st) == 0) {
      found = true;
      folder = S_ISDIR(st.st_mode);
      CopyCut(name, mask, std::strlen(mask));
    }
    return;
  }
  dir = opendir(folderPath[0] ? folderPath : ".");
  // The first match is fetched here, so Name and IsFolder are usable before Next is called.
  found = dir && Step();
}

NFileFinder::~NFileFinder() {
  if (dir) closedir(static_cast<DIR*>(dir));
}

bool NFileFinder::Step() {
  while (struct dirent* e = readdir(static_cast<DIR*>(dir))) {
    // With no flags a leading dot is not special, so "*" also yields "." and "..".
    if (fnmatch(mask, e->d_name, 0) != 0) continue;
    CopyCut(name, e->d_name, std::strlen(e->d_name));
    // Two parts of at most 259 characters and a terminator need 519 bytes.
    char full[520];
    std::strcpy(full, folderPath);
    std::strcat(full, name);
    struct stat st;
    folder = stat(full, &st) == 0 && S_ISDIR(st.st_mode);
    return true;
  }
  return false;
}

// Once the search has ended it stays ended. A successful step overwrites the buffer that Name
// returned.
bool NFileFinder::Next() {
  if (found) found = !single && dir && Step();
  return found;
}

const char* NFileFinder::Name() const { return found ? name : ""; }
bool NFileFinder::IsFolder() const { return found && folder; }

// Also true for a folder, and for a pattern with at least one match.
bool FileExists(const char* path) {
  NFileFinder f(path);
  return f.Found();
}
