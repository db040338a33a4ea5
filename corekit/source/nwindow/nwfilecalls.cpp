// NWFile's system calls over a Windows file handle.
#include "../nwfilecalls.h"

#include "NPath.h"

namespace NWFileCalls {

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

NFileHandle CreateBeside(const char* target, char* temporary, uint32_t access, uint32_t share, NFileSecurity security,
                         uint32_t flags, NFileHandle templ) {
  char folder[260];
  ExtractFolder(target, folder);
  if (!GetTempFileNameA(folder[0] ? folder : ".", "kov", 0, temporary)) {
    temporary[0] = 0;
    return nullptr;
  }
  // The name's file exists now, empty: opened as it is, not created again.
  return Open(temporary, access, share, security, OPEN_EXISTING, flags, templ);
}

bool Close(NFileHandle h) { return CloseHandle(h) != 0; }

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

bool Truncate(NFileHandle h) { return SetEndOfFile(h) != 0; }

bool Read(NFileHandle h, void* buf, int n, int& got) {
  char* p = static_cast<char*>(buf);
  got = 0;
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
    if (MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
    DWORD error = GetLastError();
    if ((error != ERROR_ACCESS_DENIED && error != ERROR_SHARING_VIOLATION) || attempt >= 20) return false;
    Sleep(50);
  }
}

void Remove(const char* name) { DeleteFileA(name); }

uint32_t LastError() { return GetLastError(); }

}  // namespace NWFileCalls
