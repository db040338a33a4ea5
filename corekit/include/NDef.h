// Basic definitions of the class library: the error value that the whole system
// throws, the file-error family and the checked downcast.
#ifndef KOVREL_NDEF_H
#define KOVREL_NDEF_H

#include <cstdint>
#include <typeinfo>

static_assert(sizeof(int) == 4, "stored forms assume 32-bit int");
static_assert(sizeof(double) == 8, "stored forms assume 64-bit double");

// A plug-in's own copy of the class library exports its window and dialog
// procedures; the program's copy exports nothing.
#if defined(_WIN32) && defined(KOV_PLUGIN)
#define NKIT_PLUGIN_EXPORT __declspec(dllexport)
#else
#define NKIT_PLUGIN_EXPORT
#endif

namespace NCommon {

// The one exception value of the system. For checks of the class library the
// code is a fixed number naming the check and the text names the source of the
// check; otherwise code 0 and a text that says everything. The text is never
// owned: it always points at static storage.
struct NError {
  int code;
  const char* text;
  NError() : code(0), text(nullptr) {}
  NError(int c, const char* t) : code(c), text(t) {}
};

struct FileError : NError {
  FileError(int c, const char* t) : NError(c, t) {}
};
struct OpenFileError : FileError {
  OpenFileError(int c, const char* t) : FileError(c, t) {}
};
struct CloseFileError : FileError {
  CloseFileError(int c, const char* t) : FileError(c, t) {}
};
struct SeekFileError : FileError {
  SeekFileError(int c, const char* t) : FileError(c, t) {}
};
struct ReadFileError : FileError {
  ReadFileError(int c, const char* t) : FileError(c, t) {}
};
struct WriteFileError : FileError {
  WriteFileError(int c, const char* t) : FileError(c, t) {}
};

// The folder-less name of a source path, for errors that name their source.
constexpr const char* NSourceName(const char* path) {
  const char* name = path;
  for (const char* p = path; *p; ++p)
    if (*p == '/' || *p == '\\') name = p + 1;
  return name;
}

// Checked downcast: a null pointer or an object of another class throws
// {line, file} of the calling statement. Use through NCHECKCAST.
template <class D, class B>
inline D* NCheckCast(B* p, int line, const char* file) {
  D* d = p ? dynamic_cast<D*>(p) : nullptr;
  if (!d) throw NError(line, file);
  return d;
}

}  // namespace NCommon

// A file that cannot be found (used by the disk files).
struct NoFileFileError : NCommon::FileError {
  NoFileFileError(int c, const char* t) : NCommon::FileError(c, t) {}
};

#define NCHECKCAST(T, p) (::NCommon::NCheckCast<T>((p), __LINE__, ::NCommon::NSourceName(__FILE__)))

template <class T>
inline T min(T a, T b) {
  return a < b ? a : b;
}

#endif
