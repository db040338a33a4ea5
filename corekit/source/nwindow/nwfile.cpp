// NWFile over a Windows file handle, and its two ready-made forms.
#include "NWFile.h"

#include <cstring>
#include <exception>

#include "NPath.h"

using namespace NCommon;

namespace {
// Reads and writes a Windows file through the buffer io at a position of its own, pos, and
// protects existing files on overwrite. OpenEx then opens a temporary file in the target's folder,
// and Close moves it over the target only if nothing failed. The failed flag carries a write error
// from the call that hit it to Close, which then discards the temporary. Errors leave as
// exceptions, with the system's code kept for LastSystemError.
const char* const kModule = "winfile";

// The reason of the last failure, for the message the user sees (one GUI thread).
DWORD lastSystemError = 0;

// Notes the thread's error code now; answers the module's name for the throw.
const char* Noted() {
  lastSystemError = GetLastError();
  return kModule;
}

bool IsPlainFile(const char* name) {
  DWORD a = GetFileAttributesA(name);
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}
}  // namespace

uint32_t NWFile::LastSystemError() { return lastSystemError; }

NWFile::NWFile()
    : handle(nullptr), pos(0), length(0), failed(false), exceptionsAtOpen(0), io(*this), writable(false) {
  target[0] = temporary[0] = 0;
}

NWFile::NWFile(const char* name, uint32_t access, uint32_t share, NFileSecurity security, uint32_t disposition,
               uint32_t flags, NFileHandle templ)
    : NWFile() {
  // The delegated constructor has already finished here, so the destructor still runs if OpenEx
  // throws.
  OpenEx(name, access, share, security, disposition, flags, templ);
}

NWFile::~NWFile() {
  // More exceptions in flight than at opening means the file is being left by a throw, so a
  // half-written replacement is dropped. A file opened during unwinding starts with a count of 1
  // and can still be completed.
  if (std::uncaught_exceptions() > exceptionsAtOpen) failed = true;
  try {
    Close();
  } catch (...) {
    // A destructor reports nothing; a dropped replacement keeps the old file.
  }
}

// Only clears the state; closing the handle and deleting or moving the temporary must have
// happened before.
void NWFile::Forget() {
  getNext = getEnd = putNext = putEnd = nullptr;
  io.Drop();
  handle = nullptr;
  pos = length = 0;
  target[0] = temporary[0] = 0;
  failed = false;
}

// Close calls this after CloseHandle, because Windows refuses to delete a file held open without
// delete sharing.
void NWFile::Discard() {
  if (temporary[0]) DeleteFileA(temporary);
  target[0] = temporary[0] = 0;
}

void NWFile::OpenEx(const char* name, uint32_t access, uint32_t share, NFileSecurity security,
                    uint32_t disposition, uint32_t flags, NFileHandle templ) {
  Close();
  lastSystemError = 0;
  HANDLE h = INVALID_HANDLE_VALUE;
  if (name && (disposition == CREATE_ALWAYS || disposition == TRUNCATE_EXISTING) && IsPlainFile(name)) {
    // Refuse as the direct open would (read-only or locked target) before writing anything.
    HANDLE probe = CreateFileA(name, access, share, security, OPEN_EXISTING, flags, templ);
    if (probe == INVALID_HANDLE_VALUE) throw OpenFileError(errOpen, Noted());
    CloseHandle(probe);
    char folder[260];
    ExtractFolder(name, folder);
    if (std::strlen(name) > 259) throw OpenFileError(errOpen, kModule);
    // With 0 as its number the call picks a unique name and creates the file, which is why it can
    // be opened with CREATE_ALWAYS below. Staying in the target's folder keeps the final move on
    // one volume.
    if (!GetTempFileNameA(folder[0] ? folder : ".", "kov", 0, temporary)) {
      Noted();
      temporary[0] = 0;
      throw OpenFileError(errOpen, kModule);
    }
    h = CreateFileA(temporary, access, share, security, CREATE_ALWAYS, flags, templ);
    if (h == INVALID_HANDLE_VALUE) {
      // The code is noted before Discard, whose DeleteFileA could overwrite it.
      Noted();
      Discard();
      throw OpenFileError(errOpen, kModule);
    }
    // A filled target tells Close that a replacement is pending, so it is set only once the
    // temporary is open.
    std::strcpy(target, name);
  } else {
    h = CreateFileA(name, access, share, security, disposition, flags, templ);
    if (h == INVALID_HANDLE_VALUE) throw OpenFileError(errOpen, Noted());
  }
  handle = h;
  pos = 0;
  failed = false;
  writable = (access & GENERIC_WRITE) != 0;
  exceptionsAtOpen = std::uncaught_exceptions();
  if (access == GENERIC_WRITE && !SetEndOfFile(handle)) {
    // Set before Close, so that a temporary is deleted and not moved over the target.
    failed = true;
    Close();
    throw NError(errTruncate, kModule);
  }
  DWORD size = GetFileSize(handle, nullptr);
  if (size == INVALID_FILE_SIZE) {
    failed = true;
    Close();
    throw NError(errSize, kModule);
  }
  length = static_cast<int>(size);
}

// The handle is taken over only after the checks; if one throws, it still belongs to the caller.
// Afterwards Close closes it. Work goes on from the handle's current position.
void NWFile::Attach(NFileHandle h) {
  Close();
  if (!h || h == INVALID_HANDLE_VALUE) throw OpenFileError(errAttach, kModule);
  DWORD p = SetFilePointer(h, 0, nullptr, FILE_CURRENT);
  if (p == INVALID_SET_FILE_POINTER) throw SeekFileError(errAttachPos, kModule);
  DWORD size = GetFileSize(h, nullptr);
  if (size == INVALID_FILE_SIZE) throw FileError(errAttachSize, kModule);
  handle = h;
  pos = static_cast<int>(p);
  length = static_cast<int>(size);
  writable = true;
  exceptionsAtOpen = std::uncaught_exceptions();
}

void NWFile::Open(const char* name, int mode) {
  uint32_t access = static_cast<uint32_t>(mode);
  uint32_t disposition = access == GENERIC_WRITE ? CREATE_ALWAYS : access == GENERIC_READ ? OPEN_EXISTING : 0;
  OpenEx(name, access, FILE_SHARE_READ, nullptr, disposition, 0, nullptr);
}

void NWFile::Close() {
  Settle();
  if (!handle) return;
  // Bytes of a write already given up are not worth writing.
  bool flushed = failed ? (io.Drop(), true) : io.Flush();
  if (!flushed) {
    failed = true;
    Noted();
  }
  bool closed = CloseHandle(handle) != 0;
  if (!closed) Noted();
  // The temporary has to be closed before it can be moved, and a failed flush or close leaves the
  // old file in place.
  bool replace = target[0] && closed && !failed;
  if (replace && !MoveFileExA(temporary, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    Noted();
    Discard();
    Forget();
    throw CloseFileError(errReplace, kModule);
  }
  if (!replace) Discard();
  // The state is cleared before the throws below, so after an error the object is empty and can be
  // opened again.
  Forget();
  if (!flushed) throw WriteFileError(errWrite, kModule);
  if (!closed) throw CloseFileError(errClose, kModule);
}

// Peek and Read call this first, so that pending writes are in the file before they read from it.
void NWFile::FlushOrFail() {
  if (io.HasPending() && !io.Flush()) {
    failed = true;
    throw WriteFileError(errWrite, Noted());
  }
}

void NWFile::Flush() {
  Settle();
  Require(errNoWrite);
  FlushOrFail();
  // Transfers move the system's pointer on their own, so it is set to pos for whoever uses the
  // handle directly.
  SetFilePointer(handle, pos, nullptr, FILE_BEGIN);
}

bool NWFile::RawRead(int at, void* buf, int n, int& got) {
  got = 0;
  if (SetFilePointer(handle, at, nullptr, FILE_BEGIN) != static_cast<DWORD>(at)) return false;
  char* p = static_cast<char*>(buf);
  while (got < n) {
    DWORD part = 0;
    if (!ReadFile(handle, p + got, static_cast<DWORD>(n - got), &part, nullptr)) return false;
    // The end of the file is no failure, just a short count: 100 bytes wanted at 950 of 1000 give
    // got = 50 and true.
    if (part == 0) break;
    got += static_cast<int>(part);
  }
  return true;
}

bool NWFile::RawWrite(int at, const void* buf, int n) {
  if (SetFilePointer(handle, at, nullptr, FILE_BEGIN) != static_cast<DWORD>(at)) return false;
  const char* p = static_cast<const char*>(buf);
  while (n > 0) {
    DWORD put = 0;
    // A write of 0 bytes counts as a failure; otherwise the loop would never end.
    if (!WriteFile(handle, p, static_cast<DWORD>(n), &put, nullptr) || put == 0) return false;
    p += put;
    n -= static_cast<int>(put);
  }
  return true;
}

void NWFile::Require(int line) {
  if (!handle) throw NoFileFileError(line, kModule);
}

void NWFile::Reset() {
  Settle();
  Require(errNoReset);
  // Pending bytes are dropped, not written, as the file is about to be emptied.
  io.Drop();
  pos = 0;
  if (SetFilePointer(handle, 0, nullptr, FILE_BEGIN) != 0) throw SeekFileError(errResetSeek, kModule);
  if (!SetEndOfFile(handle)) throw FileError(errResetTruncate, kModule);
  DWORD size = GetFileSize(handle, nullptr);
  if (size == INVALID_FILE_SIZE) throw FileError(errResetSize, kModule);
  length = static_cast<int>(size);
}

int NWFile::Length() {
  Settle();
  Require(errNoLength);
  return length;
}

bool NWFile::Eof() {
  Settle();
  Require(errNoEof);
  return pos >= length;
}

int NWFile::Pos() {
  Settle();
  Require(errNoPos);
  return pos;
}

char NWFile::Peek() {
  Settle();
  Require(errNoPeek);
  if (pos >= length) throw FileError(errPeekEof, kModule);
  FlushOrFail();
  char c = 0;
  if (!io.Read(pos, &c, 1)) throw ReadFileError(errPeekRead, kModule);
  return c;
}

void NWFile::Seek(int offset, int origin) {
  Settle();
  Require(errNoSeek);
  // In 64 bits the sum cannot overflow: 2000000000 + 500000000 is seen as too large and refused.
  // Positions past the end are accepted.
  int64_t wanted;
  switch (origin) {
    case 0: wanted = offset; break;
    case 1: wanted = static_cast<int64_t>(pos) + offset; break;
    case 2: wanted = static_cast<int64_t>(length) + offset; break;
    default: throw FileError(errOrigin, kModule);
  }
  // The buffer reaches the system at the next transfer.
  if (wanted < 0 || wanted > 0x7fffffff) throw SeekFileError(errSeek, kModule);
  pos = static_cast<int>(wanted);
}

void NWFile::Read(void* buf, int n) {
  Settle();
  Require(errNoRead);
  if (!buf || n <= 0) throw NError(errReadArgs, kModule);
  FlushOrFail();
  if (!io.Read(pos, buf, n)) throw ReadFileError(errRead, kModule);
  pos += n;
  // Taken after pos has moved, since the range of buffered bytes must start at the new position.
  getNext = io.Readable(pos, getEnd);
}

void NWFile::Write(const void* buf, int n) {
  Settle();
  Require(errNoWrite);
  if (!buf || n <= 0) throw NError(errWriteArgs, kModule);
  if (!writable || !io.Write(pos, buf, n)) {
    // The flag stays set until the file is closed, so later successful writes do not let an
    // incomplete file replace the target.
    failed = true;
    throw WriteFileError(errWrite, Noted());
  }
  pos += n;
  // Only writing past the end lengthens the file: with length 100, 30 bytes at 90 make it 120,
  // while 30 at 10 leave it.
  if (pos > length) length = pos;
  putNext = io.Writable(pos, putEnd);
}

NWFileRead::NWFileRead(const char* name) {
  OpenEx(name, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// An existing file keeps its old content until Close succeeds. The destructor swallows errors, so
// a caller who must know whether the save worked calls Close itself.
NWFileWrite::NWFileWrite(const char* name) {
  OpenEx(name, GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}
