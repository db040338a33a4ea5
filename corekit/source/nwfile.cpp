// NWFile: the buffer, the tracked position and length and the replacing write,
// the same in both builds; the system calls are in nwfilecalls.h.
#include "NWFile.h"

#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "nwfilecalls.h"

using namespace NCommon;
using namespace NFileMode;
namespace Calls = NWFileCalls;

namespace {
const char* const kModule = "winfile";
const int64_t kLargest = 0x7fffffff;

// The reason of the last failure, for the message the user sees (one GUI thread).
uint32_t lastSystemError = 0;

// Notes the system's error code now; answers the module's name for the throw.
const char* Noted() {
  lastSystemError = Calls::LastError();
  return kModule;
}
// A save's temporary is named after its target: folder + "." + name + ".kov"
// + six unique characters, so that a later save of the same target finds the
// ones a killed save left, and those only. Answers the prefix's length, 0 when
// it does not fit: such a target gets a plain ".kov" temporary, never cleaned.
size_t TemporaryPrefix(const char* target, char* prefix) {
  size_t folder = Calls::FolderLength(target);
  size_t n = std::strlen(target);
  size_t total = n + 1 + 4;
  if (folder == n || total + 7 > 260) return 0;
  std::memcpy(prefix, target, folder);
  prefix[folder] = '.';
  std::memcpy(prefix + folder + 1, target + folder, n - folder);
  std::strcpy(prefix + n + 1, ".kov");
  return total;
}

struct Leftovers {
  const char* name;  // the prefix's part behind the folder
  size_t length;
  std::vector<std::string> found;
};

void NoteLeftover(void* ctx, const char* name) {
  Leftovers& l = *static_cast<Leftovers*>(ctx);
  if (std::strlen(name) == l.length + 6 && std::strncmp(name, l.name, l.length) == 0) l.found.push_back(name);
}

// Removes the temporaries earlier saves of target left (the one just used is
// target now). Nothing here may fail the save: it is done already.
void RemoveLeftovers(const char* target) {
  try {
    char prefix[260];
    size_t n = TemporaryPrefix(target, prefix);
    if (!n) return;
    size_t folder = Calls::FolderLength(target);
    Leftovers l{prefix + folder, n - folder, {}};
    std::string path(prefix, folder);
    Calls::ListFolder(path.c_str(), std::string(l.name, l.length).c_str(), NoteLeftover, &l);
    for (const std::string& f : l.found) Calls::Remove((path + f).c_str());
  } catch (...) {
  }
}
}  // namespace

uint32_t NWFile::LastSystemError() { return lastSystemError; }

NWFile::NWFile()
    : handle(NFileHandle()), pos(0), length(0), failed(false), exceptionsAtOpen(0), io(*this), writable(false) {
  target[0] = temporary[0] = 0;
}

NWFile::NWFile(const char* name, uint32_t access, uint32_t share, NFileSecurity security, uint32_t disposition,
               uint32_t flags, NFileHandle templ)
    : NWFile() {
  OpenEx(name, access, share, security, disposition, flags, templ);
}

NWFile::~NWFile() {
  if (std::uncaught_exceptions() > exceptionsAtOpen) failed = true;
  try {
    Close();
  } catch (...) {
    // A destructor reports nothing; a dropped replacement keeps the old file.
  }
}

void NWFile::Forget() {
  getNext = getEnd = putNext = putEnd = nullptr;
  io.Drop();
  handle = NFileHandle();
  pos = length = 0;
  target[0] = temporary[0] = 0;
  failed = false;
}

void NWFile::Discard() {
  if (temporary[0]) Calls::Remove(temporary);
  target[0] = temporary[0] = 0;
}

void NWFile::OpenEx(const char* name, uint32_t access, uint32_t share, NFileSecurity security, uint32_t disposition,
                    uint32_t flags, NFileHandle templ) {
  Close();
  lastSystemError = 0;
  if (!name) throw OpenFileError(errOpen, kModule);
  NFileHandle h;
  if ((disposition == createAlways || disposition == truncateExisting) && Calls::IsPlainFile(name)) {
    // Refuse as the direct open would (read-only or locked target) before writing anything.
    NFileHandle probe = Calls::Open(name, access, share, security, openExisting, flags, templ);
    if (!Calls::IsHandle(probe)) throw OpenFileError(errOpen, Noted());
    Calls::Close(probe);
    if (std::strlen(name) >= sizeof target) throw OpenFileError(errOpen, kModule);
    char prefix[260];
    if (!TemporaryPrefix(name, prefix)) {
      size_t folder = Calls::FolderLength(name);
      if (folder + 11 > sizeof prefix) throw OpenFileError(errOpen, kModule);
      std::memcpy(prefix, name, folder);
      std::strcpy(prefix + folder, ".kov");
    }
    h = Calls::CreateBeside(name, prefix, temporary, access, share, security, flags, templ);
    if (!Calls::IsHandle(h)) {
      Noted();
      Discard();
      throw OpenFileError(errOpen, kModule);
    }
    std::strcpy(target, name);
  } else {
    h = Calls::Open(name, access, share, security, disposition, flags, templ);
    if (!Calls::IsHandle(h)) throw OpenFileError(errOpen, Noted());
  }
  handle = h;
  pos = 0;
  failed = false;
  writable = (access & genericWrite) != 0;
  exceptionsAtOpen = std::uncaught_exceptions();
  // A file just created or emptied by its opening is not truncated again: on
  // some file systems that makes the close write the whole file out at once.
  bool empty = disposition == createNew || disposition == createAlways || disposition == truncateExisting;
  if (access == genericWrite && !empty && !Calls::Truncate(handle)) {
    failed = true;
    Close();
    throw NError(errTruncate, kModule);
  }
  int64_t size = 0;
  if (!Calls::Size(handle, size) || size > kLargest) {
    failed = true;
    Close();
    throw NError(errSize, kModule);
  }
  length = static_cast<int>(size);
}

void NWFile::Attach(NFileHandle h) {
  Close();
  if (!Calls::IsHandle(h)) throw OpenFileError(errAttach, kModule);
  int64_t p = 0, size = 0;
  if (!Calls::Tell(h, p) || p < 0 || p > kLargest) throw SeekFileError(errAttachPos, kModule);
  if (!Calls::Size(h, size) || size > kLargest) throw FileError(errAttachSize, kModule);
  handle = h;
  pos = static_cast<int>(p);
  length = static_cast<int>(size);
  writable = true;
  exceptionsAtOpen = std::uncaught_exceptions();
}

void NWFile::Open(const char* name, int mode) {
  uint32_t access = static_cast<uint32_t>(mode);
  uint32_t disposition = access == genericWrite ? createAlways : access == genericRead ? openExisting : 0;
  OpenEx(name, access, shareRead, nullptr, disposition, 0, NFileHandle());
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
  bool closed = Calls::Close(handle);
  if (!closed) Noted();
  bool replace = target[0] && closed && !failed;
  if (replace && !Calls::Replace(temporary, target)) {
    Noted();
    Discard();
    Forget();
    throw CloseFileError(errReplace, kModule);
  }
  if (replace)
    RemoveLeftovers(target);
  else
    Discard();
  Forget();
  if (!flushed) throw WriteFileError(errWrite, kModule);
  if (!closed) throw CloseFileError(errClose, kModule);
}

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
  Calls::Seek(handle, pos);
}

bool NWFile::RawRead(int at, void* buf, int n, int& got) {
  got = 0;
  return Calls::Seek(handle, at) && Calls::Read(handle, buf, n, got);
}

bool NWFile::RawWrite(int at, const void* buf, int n) {
  return Calls::Seek(handle, at) && Calls::Write(handle, buf, n);
}

void NWFile::Require(int line) {
  if (!handle) throw NoFileFileError(line, kModule);
}

void NWFile::Reset() {
  Settle();
  Require(errNoReset);
  io.Drop();
  pos = 0;
  if (!Calls::Seek(handle, 0)) throw SeekFileError(errResetSeek, kModule);
  if (!Calls::Truncate(handle)) throw FileError(errResetTruncate, kModule);
  int64_t size = 0;
  if (!Calls::Size(handle, size) || size > kLargest) throw FileError(errResetSize, kModule);
  length = static_cast<int>(size);
}

// Length and Pos leave a read window open: readers ask for the bytes left at
// nearly every record, and closing it sent the next field through Read.
int NWFile::Length() {
  if (putNext) Settle();
  Require(errNoLength);
  return length;
}

bool NWFile::Eof() {
  Settle();
  Require(errNoEof);
  return pos >= length;
}

int NWFile::Pos() {
  if (putNext) Settle();
  Require(errNoPos);
  return getNext ? io.PosOf(getNext) : pos;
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
  int64_t wanted;
  switch (origin) {
    case 0: wanted = offset; break;
    case 1: wanted = static_cast<int64_t>(pos) + offset; break;
    case 2: wanted = static_cast<int64_t>(length) + offset; break;
    default: throw FileError(errOrigin, kModule);
  }
  // The buffer reaches the system at the next transfer.
  if (wanted < 0 || wanted > kLargest) throw SeekFileError(errSeek, kModule);
  pos = static_cast<int>(wanted);
}

void NWFile::Read(void* buf, int n) {
  Settle();
  Require(errNoRead);
  if (!buf || n <= 0) throw NError(errReadArgs, kModule);
  FlushOrFail();
  if (!io.Read(pos, buf, n)) throw ReadFileError(errRead, kModule);
  pos += n;
  getNext = io.Readable(pos, getEnd);
}

void NWFile::Write(const void* buf, int n) {
  Settle();
  Require(errNoWrite);
  if (!buf || n <= 0) throw NError(errWriteArgs, kModule);
  if (!writable || !io.Write(pos, buf, n)) {
    failed = true;
    throw WriteFileError(errWrite, Noted());
  }
  pos += n;
  if (pos > length) length = pos;
  putNext = io.Writable(pos, putEnd);
}

NWFileRead::NWFileRead(const char* name) {
  OpenEx(name, genericRead, shareRead, nullptr, openExisting, attributeNormal, NFileHandle());
}

NWFileWrite::NWFileWrite(const char* name) {
  OpenEx(name, genericWrite, shareRead, nullptr, createAlways, attributeNormal, NFileHandle());
}
