// NWFile's system calls over a POSIX descriptor (the handle is the descriptor + 1).
#include "../nwfilecalls.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace NFileMode;

namespace {
// Handles start at 1 for descriptor 0, which leaves 0 free as the failure result of Open and
// CreateBeside.
int Fd(NFileHandle h) { return static_cast<int>(h - 1); }
}  // namespace

namespace NWFileCalls {

bool IsHandle(NFileHandle h) { return h > 0; }

bool IsPlainFile(const char* name) {
  struct stat st;
  return stat(name, &st) == 0 && S_ISREG(st.st_mode);
}

// Returns 0 for a refused argument as well as for a system failure. The unnamed parameters have no
// effect here.
NFileHandle Open(const char* name, uint32_t access, uint32_t, NFileSecurity, uint32_t disposition, uint32_t,
                 NFileHandle) {
  int oflags;
  if ((access & genericRead) && (access & genericWrite))
    oflags = O_RDWR;
  else if (access & genericWrite)
    oflags = O_WRONLY;
  else if (access & genericRead)
    oflags = O_RDONLY;
  else
    return 0;
  switch (disposition) {
    case createNew: oflags |= O_CREAT | O_EXCL; break;
    // Empties the file in place; keeping the old contents takes CreateBeside followed by Replace.
    case createAlways: oflags |= O_CREAT | O_TRUNC; break;
    case openExisting: break;
    case openAlways: oflags |= O_CREAT; break;
    case truncateExisting: oflags |= O_TRUNC; break;
    default: return 0;
  }
  int fd = ::open(name, oflags | O_CLOEXEC, 0666);
  if (fd < 0) return 0;
  struct stat st;
  // Reading a folder through open would succeed, so folders are turned away here.
  if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    return 0;
  }
  return fd + 1;
}

// The length includes the slash: "a/b.txt" gives 2 and "b.txt" gives 0.
size_t FolderLength(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash ? static_cast<size_t>(slash - path + 1) : 0;
}

// The file is created at prefix plus six generated characters, so prefix has to carry the target's
// folder for a later Replace to stay on one file system. The target itself is read just for its
// permission bits.
NFileHandle CreateBeside(const char* target, const char* prefix, char* temporary, uint32_t access, uint32_t,
                         NFileSecurity, uint32_t, NFileHandle) {
  temporary[0] = 0;
  size_t n = std::strlen(prefix);
  // Six characters and the terminator must fit into 260 bytes, so prefix may have at most 253
  // characters.
  if (n + 7 > 260) return 0;
  std::memcpy(temporary, prefix, n);
  std::strcpy(temporary + n, "XXXXXX");
  int fd = mkstemp(temporary);
  if (fd < 0) {
    temporary[0] = 0;
    return 0;
  }
  struct stat st;
  if (stat(target, &st) == 0) fchmod(fd, st.st_mode & 07777);
  // Reopen with the asked access: a read-only file must refuse writes here too.
  ::close(fd);
  int mode = (access & genericRead) && (access & genericWrite) ? O_RDWR : (access & genericWrite) ? O_WRONLY : O_RDONLY;
  fd = ::open(temporary, mode | O_CLOEXEC);
  // If the reopen fails, the name stays in temporary because the file exists; the caller can pass
  // it to Remove.
  return fd < 0 ? 0 : fd + 1;
}

// A folder that cannot be opened gives no calls and no error. An empty start matches every entry,
// "." and ".." included. The name belongs to the directory stream, so the callback must copy it to
// keep it.
void ListFolder(const char* folder, const char* start, void (*each)(void* ctx, const char* name), void* ctx) {
  DIR* d = opendir(folder[0] ? folder : ".");
  if (!d) return;
  size_t n = std::strlen(start);
  while (struct dirent* e = readdir(d))
    if (std::strncmp(e->d_name, start, n) == 0) each(ctx, e->d_name);
  closedir(d);
}

bool Close(NFileHandle h) { return ::close(Fd(h)) == 0; }

bool Seek(NFileHandle h, int at) { return lseek(Fd(h), at, SEEK_SET) == at; }

bool Tell(NFileHandle h, int64_t& at) {
  at = lseek(Fd(h), 0, SEEK_CUR);
  return at >= 0;
}

// The size is left untouched on failure and is not limited to 32 bits; that check is up to the
// caller.
bool Size(NFileHandle h, int64_t& size) {
  struct stat st;
  if (fstat(Fd(h), &st) != 0) return false;
  size = st.st_size;
  return true;
}

// Cuts at the current offset, so Seek comes first: after Seek to 100 the file is 100 bytes long.
bool Truncate(NFileHandle h) {
  off_t at = lseek(Fd(h), 0, SEEK_CUR);
  return at >= 0 && ftruncate(Fd(h), at) == 0;
}

// Reads from the current offset until n bytes or the end of the file. A short read at the end
// still returns true, so got has to be checked.
bool Read(NFileHandle h, void* buf, int n, int& got) {
  char* p = static_cast<char*>(buf);
  got = 0;
  while (got < n) {
    ssize_t r = ::read(Fd(h), p + got, static_cast<size_t>(n - got));
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return false;
    if (r == 0) break;
    got += static_cast<int>(r);
  }
  return true;
}

// Repeats partial writes until n bytes are out. On failure some bytes may already be in the file.
bool Write(NFileHandle h, const void* buf, int n) {
  const char* p = static_cast<const char*>(buf);
  while (n > 0) {
    ssize_t r = ::write(Fd(h), p, static_cast<size_t>(n));
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    p += r;
    n -= static_cast<int>(r);
  }
  return true;
}

// The rename swaps the name in one step, so others see either the old file or the new one.
bool Replace(const char* from, const char* to) { return ::rename(from, to) == 0; }

void Remove(const char* name) { ::unlink(name); }

// Ask right after the failed call, since a later system call may change errno.
uint32_t LastError() { return static_cast<uint32_t>(errno); }

}  // namespace NWFileCalls
