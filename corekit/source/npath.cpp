// Path text helpers.
#include "NPath.h"

#include <cstring>

#include "NString.h"

namespace {
// Splits and edits path text by scanning characters, without asking the file system. The name
// finders differ only in whether a forward slash also counts as a separator, and both extension
// replacers take their cut point from one search that stays inside the file name.
const int kPathRoom = 260;

const char* FileNameStart(const char* path, bool slashToo) {
  if (!path) return nullptr;
  const char* name = path;
  for (const char* p = path; *p; ++p)
    if (*p == '\\' || (slashToo && *p == '/')) name = p + 1;
  return name;
}

// Index of the extension point of the file name, or -1.
int ExtensionPoint(const char* path) {
  // Starting at the name keeps folder dots out: "a.b/c" gives -1 and "a.b/c.txt" gives 5. The path
  // must not be null.
  const char* name = FileNameStart(path, true);
  const char* dot = std::strrchr(name, '.');
  return dot ? static_cast<int>(dot - path) : -1;
}
}  // namespace

const char* FindLastChar(const char* s, char c) { return s ? std::strrchr(s, c) : nullptr; }
char* FindLastChar(char* s, char c) { return s ? std::strrchr(s, c) : nullptr; }

void ReplaceExtension(char* path, const char* ext) {
  if (!path) return;
  int dot = ExtensionPoint(path);
  if (dot >= 0) path[dot] = 0;
  // A null or empty ext still leaves a dot, so "a.txt" becomes "a.". The caller's buffer must have
  // room for the result.
  if (!ext || *ext != '.') std::strcat(path, ".");
  if (ext) std::strcat(path, ext);
}

void ReplaceExtensionString(NCommon::NString& path, const char* ext) {
  int dot = ExtensionPoint(path.Text());
  if (dot >= 0) path.Truncate(dot);
  if (!ext || *ext != '.') path.Append(".");
  if (ext) path.Append(ext);
}

const char* FindFileName(const char* path) { return FileNameStart(path, false); }
char* FindFileName(char* path) { return const_cast<char*>(FileNameStart(path, false)); }
const char* FindFileNameSlash(const char* path) { return FileNameStart(path, true); }
char* FindFileNameSlash(char* path) { return const_cast<char*>(FileNameStart(path, true)); }

char* ExtractFolder(const char* path, char* dst) {
  if (!dst) return nullptr;
  dst[0] = 0;
  if (!path) return dst;
  size_t n = std::strlen(path);
  if (n > kPathRoom - 1) n = kPathRoom - 1;
  std::memmove(dst, path, n);
  dst[n] = 0;
  char* cut = FindFileName(dst);
  *cut = 0;
  // The separator stays in dst, and the returned pointer is its terminator, so subtracting dst
  // gives the folder's length.
  return cut;
}
