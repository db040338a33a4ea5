// NWFile over a POSIX descriptor: the native twin of the Windows disk file, with
// the same tracked position and length and the same error values.
#include "NWFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <thread>

using namespace NCommon;
using namespace NFileMode;

namespace {
const char* const kModule = "winfile";

// The handle is the descriptor plus 1, so 0 can mean no file although 0 is a valid descriptor.
int Fd(NFileHandle h) { return static_cast<int>(h - 1); }

bool IsPlainFile(const char* name) {
  struct stat st;
  return stat(name, &st) == 0 && S_ISREG(st.st_mode);
}

// Full-length writes (the system may move fewer bytes per call).
bool WriteAll(int fd, const void* buf, size_t n) {
  const char* p = static_cast<const char*>(buf);
  while (n) {
    ssize_t r = ::write(fd, p, n);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    p += r;
    n -= static_cast<size_t>(r);
  }
  return true;
}

// The replaced file's blocks are freed when its last descriptor closes, which
// for a large file costs about as much as writing it: a helper thread does that,
// so a save ends once the new file is in place.
void ReleaseLater(int fd) {
  try {
    // If no thread can be started, the catch closes the descriptor on the spot, so it is not
    // leaked.
    std::thread([fd] { ::close(fd); }).detach();
  } catch (...) {
    ::close(fd);
  }
}

int SizeOf(int fd) {
  struct stat st;
  // Position and length are kept as int, so a file over 0x7fffffff bytes is refused with the same
  // -1 as a failed fstat.
  if (fstat(fd, &st) != 0 || st.st_size > 0x7fffffff) return -1;
  return static_cast<int>(st.st_size);
}
}  // namespace

NWFile::NWFile() : handle(0), pos(0), length(0), failed(false), exceptionsAtOpen(0), io(*this), writable(false) {
  target[0] = temporary[0] = 0;
}

NWFile::NWFile(const char* name, uint32_t access, uint32_t share, NFileSecurity security, uint32_t disposition,
               uint32_t flags, NFileHandle templ)
    : NWFile() {
  // The delegated constructor has finished by now, so if OpenEx throws, the destructor still runs
  // and cleans up.
  OpenEx(name, access, share, security, disposition, flags, templ);
}

NWFile::~NWFile() {
  // Detects destruction by an exception thrown after the open. Opened with none in flight and
  // destroyed with one, 1 > 0 marks the file failed, and Close then drops the half-written
  // replacement. Comparing counts keeps a file opened and closed normally during unwinding from
  // being marked.
  if (std::uncaught_exceptions() > exceptionsAtOpen) failed = true;
  try {
    Close();
  } catch (...) {
    // A destructor reports nothing; a dropped replacement keeps the old file.
  }
}

// Returns the object to its empty state without touching the disk. The temporary's name is lost
// here, so rename or Discard has to come first.
void NWFile::Forget() {
  getNext = getEnd = putNext = putEnd = nullptr;
  io.Drop();
  handle = 0;
  pos = length = 0;
  target[0] = temporary[0] = 0;
  failed = false;
}

void NWFile::Discard() {
  if (temporary[0]) ::unlink(temporary);
  target[0] = temporary[0] = 0;
}

void NWFile::OpenEx(const char* name, uint32_t access, uint32_t share, NFileSecurity security,
                    uint32_t disposition, uint32_t flags, NFileHandle templ) {
  // The former file is finished first; if that throws, the new one is not opened. The share,
  // security, flags and templ arguments have no effect here.
  Close();
  if (!name) throw OpenFileError(errOpen, kModule);
  int oflags;
  if ((access & genericRead) && (access & genericWrite)) oflags = O_RDWR;
  else if (access & genericWrite) oflags = O_WRONLY;
  else if (access & genericRead) oflags = O_RDONLY;
  else throw OpenFileError(errOpen, kModule);
  switch (disposition) {
    case createNew: oflags |= O_CREAT | O_EXCL; break;
    case createAlways: oflags |= O_CREAT | O_TRUNC; break;
    case openExisting: break;
    case openAlways: oflags |= O_CREAT; break;
    case truncateExisting: oflags |= O_TRUNC; break;
    default: throw OpenFileError(errOpen, kModule);
  }
  int fd = -1;
  // An existing plain file is not emptied in place: writing goes to a temporary file that Close
  // renames over it, so the old contents survive until then. Other names, such as a missing file,
  // are opened directly.
  if ((disposition == createAlways || disposition == truncateExisting) && IsPlainFile(name)) {
    // Refuse as the direct open would (read-only target) before writing anything.
    if (::access(name, (access & genericWrite) ? W_OK : R_OK) != 0 || std::strlen(name) > 240) throw OpenFileError(errOpen, kModule);
    const char* slash = std::strrchr(name, '/');
    // The temporary goes into the target's own folder, because rename cannot cross file systems.
    size_t folderLen = slash ? static_cast<size_t>(slash - name + 1) : 0;
    std::memcpy(temporary, name, folderLen);
    // With name limited to 240 characters, the path takes at most 240 + 10 + 1 = 251 bytes.
    std::strcpy(temporary + folderLen, ".kovXXXXXX");
    fd = mkstemp(temporary);
    if (fd < 0) {
      temporary[0] = 0;
      throw OpenFileError(errOpen, kModule);
    }
    struct stat st;
    // mkstemp gives access to the owner alone, so the old file's permission bits are copied to
    // keep them across the replacement.
    if (stat(name, &st) == 0) fchmod(fd, st.st_mode & 07777);
    // Reopen with the asked access: a read-only file must refuse writes here too.
    ::close(fd);
    // Just the access mode is kept from oflags; the new file already exists and is empty.
    fd = ::open(temporary, (oflags & O_ACCMODE) | O_CLOEXEC);
    if (fd < 0) {
      Discard();
      throw OpenFileError(errOpen, kModule);
    }
    // A filled target is the sign for Close that a replacement is waiting, so it is set once the
    // temporary is open.
    std::strcpy(target, name);
  } else {
    fd = ::open(name, oflags | O_CLOEXEC, 0666);
    if (fd < 0) throw OpenFileError(errOpen, kModule);
    struct stat st;
    // A folder can be opened for reading, so it has to be refused explicitly.
    if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
      ::close(fd);
      throw OpenFileError(errOpen, kModule);
    }
  }
  handle = fd + 1;
  pos = 0;
  failed = false;
  writable = (access & genericWrite) != 0;
  exceptionsAtOpen = std::uncaught_exceptions();
  // Write-only access starts with an empty file whatever the disposition; read-write access keeps
  // the contents.
  if (access == genericWrite && ftruncate(fd, 0) != 0) {
    // Marked failed so that Close drops the temporary and does not put it in the target's place.
    failed = true;
    Close();
    throw NError(errTruncate, kModule);
  }
  int size = SizeOf(fd);
  if (size < 0) {
    failed = true;
    Close();
    throw NError(errSize, kModule);
  }
  length = size;
}

void NWFile::Attach(NFileHandle h) {
  Close();
  if (h <= 0) throw OpenFileError(errAttach, kModule);
  // The position continues from the descriptor's current offset. The handle is stored after the
  // checks, so if one throws the descriptor stays with the caller; afterwards Close closes it.
  off_t p = lseek(Fd(h), 0, SEEK_CUR);
  if (p < 0 || p > 0x7fffffff) throw SeekFileError(errAttachPos, kModule);
  int size = SizeOf(Fd(h));
  if (size < 0) throw FileError(errAttachSize, kModule);
  handle = h;
  pos = static_cast<int>(p);
  length = size;
  // The descriptor's access is not asked for, so the system's own answer to a write decides.
  writable = true;
  exceptionsAtOpen = std::uncaught_exceptions();
}

void NWFile::Open(const char* name, int mode) {
  uint32_t access = static_cast<uint32_t>(mode);
  // The mode is compared as a whole: exactly genericWrite creates or replaces, exactly genericRead
  // needs an existing file, and other values pass 0.
  uint32_t disposition = access == genericWrite ? createAlways : access == genericRead ? openExisting : 0;
  OpenEx(name, access, shareRead, nullptr, disposition, 0, 0);
}

void NWFile::Close() {
  Settle();
  if (!handle) return;
  // Bytes of a write already given up are not worth writing.
  bool flushed = failed ? (io.Drop(), true) : io.Flush();
  if (!flushed) failed = true;
  bool closed = ::close(Fd(handle)) == 0;
  // The target is replaced only if the flush and the close both succeeded. After an earlier
  // failure the temporary is deleted and the old file stays as it was.
  bool replace = target[0] && closed && !failed;
  // Opened before the rename, since the old file has no name afterwards. This descriptor keeps its
  // blocks until ReleaseLater closes it; if the open fails, the rename goes on without it.
  int old = replace ? ::open(target, O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
  if (replace && ::rename(temporary, target) != 0) {
    if (old >= 0) ::close(old);
    Discard();
    Forget();
    throw CloseFileError(errReplace, kModule);
  }
  if (old >= 0) ReleaseLater(old);
  if (!replace) Discard();
  // Comes before the throws, so the object is already empty when the caller sees the error and the
  // descriptor is not closed twice.
  Forget();
  if (!flushed) throw WriteFileError(errWrite, kModule);
  if (!closed) throw CloseFileError(errClose, kModule);
}

// Reads call this first so that they see bytes written earlier. A failure is remembered in failed,
// which keeps Close from installing an incomplete file.
void NWFile::FlushOrFail() {
  if (io.HasPending() && !io.Flush()) {
    failed = true;
    throw WriteFileError(errWrite, kModule);
  }
}

void NWFile::Flush() {
  Settle();
  Require(errNoWrite);
  FlushOrFail();
  // Transfers seek on their own, so the descriptor's offset may differ from pos; this brings it in
  // line for others who use the descriptor.
  lseek(Fd(handle), pos, SEEK_SET);
}

// Reaching the end of the file is not an error: it returns true with got below n, so the caller
// has to check got.
bool NWFile::RawRead(int at, void* buf, int n, int& got) {
  got = 0;
  if (lseek(Fd(handle), at, SEEK_SET) != at) return false;
  char* p = static_cast<char*>(buf);
  while (got < n) {
    ssize_t r = ::read(Fd(handle), p + got, static_cast<size_t>(n - got));
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return false;
    if (r == 0) break;
    got += static_cast<int>(r);
  }
  return true;
}

bool NWFile::RawWrite(int at, const void* buf, int n) {
  return lseek(Fd(handle), at, SEEK_SET) == at && WriteAll(Fd(handle), buf, static_cast<size_t>(n));
}

// The argument is the error number to throw with, which tells the caller which operation lacked a
// file.
void NWFile::Require(int line) {
  if (!handle) throw NoFileFileError(line, kModule);
}

void NWFile::Reset() {
  Settle();
  Require(errNoReset);
  // Pending bytes are dropped before the truncation; written later, they would reappear in the
  // emptied file.
  io.Drop();
  pos = 0;
  if (lseek(Fd(handle), 0, SEEK_SET) != 0) throw SeekFileError(errResetSeek, kModule);
  if (ftruncate(Fd(handle), 0) != 0) throw FileError(errResetTruncate, kModule);
  int size = SizeOf(Fd(handle));
  if (size < 0) throw FileError(errResetSize, kModule);
  length = size;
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

// Reads one byte without moving pos, so the next Read gets it again.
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
  // 64 bits keep the sum from overflowing: pos 2147483600 plus 100 gives 2147483700, which is over
  // the limit and throws with pos unchanged. A position past the end is accepted and leaves length
  // alone.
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
  // Moves only after a successful read, so a failed one leaves the position where it was.
  pos += n;
  getNext = io.Readable(pos, getEnd);
}

void NWFile::Write(const void* buf, int n) {
  Settle();
  Require(errNoWrite);
  if (!buf || n <= 0) throw NError(errWriteArgs, kModule);
  if (!writable || !io.Write(pos, buf, n)) {
    failed = true;
    throw WriteFileError(errWrite, kModule);
  }
  pos += n;
  // Length grows as soon as bytes are accepted, before they reach the disk. Writing 5 bytes at 8
  // in a file of 10 gives pos 13 and length 13.
  if (pos > length) length = pos;
  putNext = io.Writable(pos, putEnd);
}

NWFileRead::NWFileRead(const char* name) {
  OpenEx(name, genericRead, shareRead, nullptr, openExisting, attributeNormal, 0);
}

NWFileWrite::NWFileWrite(const char* name) {
  // An existing plain file keeps its old contents until Close succeeds.
  OpenEx(name, genericWrite, shareRead, nullptr, createAlways, attributeNormal, 0);
}
