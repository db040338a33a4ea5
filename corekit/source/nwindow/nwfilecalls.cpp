// NWFile's system calls over a Windows file handle.
#include "../nwfilecalls.h"

#include <cstdio>
#include <cstring>

#include "NPath.h"

namespace NWFileCalls {

// Wraps Win32 file functions so that a failed open shows as null and a failed transfer as false.
// Open turns INVALID_HANDLE_VALUE into null, and CreateBeside builds on Open to make a new file
// under a name nobody else holds. Such a file can be written, closed and then moved over its
// target by Replace. LastError reads the thread's error code, so it must be asked before another
// system call overwrites it. The one state kept between calls is the serial number in
// CreateBeside.
bool IsHandle(NFileHandle h) { return h && h != INVALID_HANDLE_VALUE; }

bool IsPlainFile(const char* name) {
  DWORD a = GetFileAttributesA(name);
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

NFileHandle Open(const char* name, uint32_t access, uint32_t share, NFileSecurity security, uint32_t disposition,
                 uint32_t flags, NFileHandle templ) {
  HANDLE h = CreateFileA(name, access, share, security, disposition, flags, templ);
  return h == INVALID_HANDLE_VALUE ? nullptr : h;
}

// Counts the characters before the name part, so copying that many from path keeps the folder and
// its separator.
size_t FolderLength(const char* path) {
  const char* name = FindFileNameSlash(path);
  return static_cast<size_t>(name - path);
}

NFileHandle CreateBeside(const char*, const char* prefix, char* temporary, uint32_t access, uint32_t share,
                         NFileSecurity security, uint32_t flags, NFileHandle templ) {
  // An empty name tells the caller that nothing was created, on the early return as well as after
  // the loop.
  temporary[0] = 0;
  size_t n = std::strlen(prefix);
  // Six unique characters and the terminator follow the prefix, so the longest prefix is 253
  // characters and temporary needs room for 260.
  if (n + 7 > 260) return nullptr;
  std::memcpy(temporary, prefix, n);
  // GetTempFileName takes a three-letter prefix only: the unique part is made
  // here, retried while the name is taken.
  static uint32_t serial;
  uint32_t seed = GetTickCount() ^ (GetCurrentProcessId() << 16);
  const char* digits = "0123456789abcdefghijklmnopqrstuvwxyz";
  for (int attempt = 0; attempt < 1000; ++attempt) {
    // The multiplier is odd, so different serials give different 32-bit products; unsigned
    // overflow simply wraps.
    uint32_t v = seed + ++serial * 2654435761u;
    // Base 36 digits, lowest first: v = 37 gives 1, 1, 0, 0, 0, 0.
    for (size_t i = 0; i < 6; ++i, v /= 36) temporary[n + i] = digits[v % 36];
    temporary[n + 6] = 0;
    // CREATE_NEW tests and creates in one step, so two programs that arrive at the same name
    // cannot both get it.
    NFileHandle h = Open(temporary, access, share, security, CREATE_NEW, flags, templ);
    if (h) return h;
    DWORD e = GetLastError();
    // Another name helps only when this one is taken; a missing folder or denied access would fail
    // a thousand times alike.
    if (e != ERROR_FILE_EXISTS && e != ERROR_ALREADY_EXISTS) break;
  }
  temporary[0] = 0;
  return nullptr;
}

// The folder and the start are joined as they are, so folder must bring its own separator. Files
// and folders are both reported. The name passed to each lies in a buffer that the next step
// overwrites, so a callback that keeps it must copy it.
void ListFolder(const char* folder, const char* start, void (*each)(void* ctx, const char* name), void* ctx) {
  char pattern[262];
  // A name cannot hold a wildcard, so the start matches only itself.
  int n = std::snprintf(pattern, sizeof pattern, "%s%s*", folder, start);
  if (n < 0 || n >= static_cast<int>(sizeof pattern) || std::strpbrk(start, "*?")) return;
  WIN32_FIND_DATAA data;
  HANDLE find = FindFirstFileA(pattern, &data);
  if (find == INVALID_HANDLE_VALUE) return;
  do each(ctx, data.cFileName);
  while (FindNextFileA(find, &data));
  FindClose(find);
}

bool Close(NFileHandle h) { return CloseHandle(h) != 0; }

// Success means that the returned position equals the requested one.
bool Seek(NFileHandle h, int at) { return SetFilePointer(h, at, nullptr, FILE_BEGIN) == static_cast<DWORD>(at); }

bool Tell(NFileHandle h, int64_t& at) {
  DWORD p = SetFilePointer(h, 0, nullptr, FILE_CURRENT);
  at = p;
  return p != INVALID_SET_FILE_POINTER;
}

bool Size(NFileHandle h, int64_t& size) {
  DWORD n = GetFileSize(h, nullptr);
  size = n;
  return n != INVALID_FILE_SIZE;
}

// Cuts or extends the file at the current position, so Seek comes first.
bool Truncate(NFileHandle h) { return SetEndOfFile(h) != 0; }

bool Read(NFileHandle h, void* buf, int n, int& got) {
  char* p = static_cast<char*>(buf);
  got = 0;
  // One ReadFile may deliver less than asked, so the rest is requested until n bytes are there. A
  // successful read of 0 bytes is the end of the file: the result is then true with got below n,
  // and the caller must compare the two.
  while (got < n) {
    DWORD part = 0;
    if (!ReadFile(h, p + got, static_cast<DWORD>(n - got), &part, nullptr)) return false;
    if (part == 0) break;
    got += static_cast<int>(part);
  }
  return true;
}

bool Write(NFileHandle h, const void* buf, int n) {
  const char* p = static_cast<const char*>(buf);
  while (n > 0) {
    DWORD put = 0;
    // A write that succeeds with 0 bytes counts as a failure, since the loop would otherwise never
    // end.
    if (!WriteFile(h, p, static_cast<DWORD>(n), &put, nullptr) || put == 0) return false;
    p += put;
    n -= static_cast<int>(put);
  }
  return true;
}

// Another program reading the target (a viewer, a backup, a virus check) holds
// it for a moment: the replace is tried again for about a second.
bool Replace(const char* from, const char* to) {
  for (int attempt = 0;; ++attempt) {
    // Without MOVEFILE_COPY_ALLOWED the move works within one volume only, so from must lie on the
    // volume of to.
    if (MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
    DWORD error = GetLastError();
    // Attempts run from 0 to 20: 21 tries with 20 pauses of 50 ms, 1000 ms of waiting in all.
    // Other errors end the loop at once.
    if ((error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) || attempt >= 20) return false;
    Sleep(50);
  }
}

void Remove(const char* name) { DeleteFileA(name); }

uint32_t LastError() { return GetLastError(); }

}  // namespace NWFileCalls
