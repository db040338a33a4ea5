// Disk files and the directory search. The interface is the same in both builds:
// the cross build works on Windows file handles, the native build on POSIX
// descriptors, and both throw the same error values.
#ifndef KOVREL_NWFILE_H
#define KOVREL_NWFILE_H

#include <cstdint>

#include "NDef.h"
#include "NFileBuffer.h"
#include "NStream.h"

#ifdef _WIN32
#include <windows.h>
typedef HANDLE NFileHandle;
typedef LPSECURITY_ATTRIBUTES NFileSecurity;
#else
typedef intptr_t NFileHandle;  // a descriptor; 0 stands for "none" (descriptor + 1)
typedef void* NFileSecurity;
#endif

// Opening parameters with their Windows values, usable in both builds.
namespace NFileMode {
const uint32_t genericRead = 0x80000000u;
const uint32_t genericWrite = 0x40000000u;
const uint32_t shareRead = 1, shareWrite = 2;
const uint32_t createNew = 1, createAlways = 2, openExisting = 3, openAlways = 4, truncateExisting = 5;
const uint32_t attributeNormal = 0x80;
}  // namespace NFileMode

// A disk file. Opening with createAlways for writing never destroys an existing
// file up front: the content goes to a temporary file in the same folder, which
// replaces the target when the file is closed after a successful write. A write
// that failed, or a file that goes out of scope while an exception is on its way,
// leaves the old file as it was.
//
// Reads and writes go through a 64 KB buffer: the system sees large transfers,
// and a refused write of buffered bytes shows at the next transfer or at Close
// (which then drops the replacement and throws the write error). The system
// position of the handle follows the tracked one only after Flush.
class NWFile : public NCommon::NFile, private NCommon::NRawFile {
 public:
  // The codes of the thrown errors (text "winfile"), the same in both builds.
  enum {
    errOpen = 38,
    errTruncate = 42,
    errSize = 44,
    errAttach = 53,
    errAttachPos = 56,
    errAttachSize = 58,
    errClose = 81,
    errReplace = 83,
    errNoReset = 88,
    errResetSeek = 91,
    errResetTruncate = 92,
    errResetSize = 94,
    errNoLength = 100,
    errNoEof = 105,
    errNoPos = 110,
    errNoPeek = 116,
    errPeekEof = 118,
    errPeekRead = 129,
    errNoSeek = 146,
    errOrigin = 154,
    errSeek = 156,
    errNoRead = 161,
    errReadArgs = 163,
    errRead = 166,
    errNoWrite = 172,
    errWriteArgs = 174,
    errWrite = 177
  };

  NWFile();
  NWFile(const char* name, uint32_t access, uint32_t share, NFileSecurity security, uint32_t disposition,
         uint32_t flags, NFileHandle templ);
  NWFile(const NWFile&) = delete;
  NWFile& operator=(const NWFile&) = delete;
  virtual ~NWFile();

  void OpenEx(const char* name, uint32_t access, uint32_t share, NFileSecurity security, uint32_t disposition,
              uint32_t flags, NFileHandle templ);
  // The system's code (GetLastError, errno natively) of the last failed open,
  // write, flush or replace, taken where it failed: unwinding may clear the
  // thread's own.
  static uint32_t LastSystemError();
  // Takes an open handle (the file then belongs to this object).
  void Attach(NFileHandle h);
  // The handle as the system sees it: call Flush first when bytes were written.
  NFileHandle GetHandle() const { return handle; }
  // Writes out the buffered bytes and puts the system position at the tracked one.
  void Flush();
  bool IsOpen() const { return handle != 0; }

  void Open(const char* name, int mode) override;
  void Close() override;
  void Reset() override;
  int Length() override;
  bool Eof() override;
  int Pos() override;
  char Peek() override;
  void Seek(int offset, int origin) override;
  void Read(void* buf, int n) override;
  void Write(const void* buf, int n) override;

 protected:
  NFileHandle handle;
  int pos;
  int length;

 private:
  void Require(int line);
  void Discard();  // drops a pending replacement
  void Forget();
  void FlushOrFail();  // throws the write error when buffered bytes were refused
  // Takes the position (and pending bytes) from the window and closes it.
  void Settle() {
    if (getNext) pos = io.PosOf(getNext);
    if (putNext) {
      pos = io.PosOf(putNext);
      io.Wrote(putNext);
      if (pos > length) length = pos;
    }
    getNext = getEnd = putNext = putEnd = nullptr;
  }
  bool RawRead(int at, void* buf, int n, int& got) override;
  bool RawWrite(int at, const void* buf, int n) override;

  char target[260];     // the file a pending replacement goes to ("" when none)
  char temporary[260];  // where the content is written until then
  bool failed;          // a write failed: the replacement is dropped
  int exceptionsAtOpen;
  NCommon::NFileBuffer io;
  bool writable;  // opened with write access (a refused write fails at once)
};

class NWFileRead : public NWFile {
 public:
  explicit NWFileRead(const char* name);
};

class NWFileWrite : public NWFile {
 public:
  explicit NWFileWrite(const char* name);
};

// The directory search: the entries matching a pattern ("folder\*.ext").
class NFileFinder {
 public:
  explicit NFileFinder(const char* pattern);
  NFileFinder(const NFileFinder&) = delete;
  NFileFinder& operator=(const NFileFinder&) = delete;
  ~NFileFinder();

  bool Next();
  bool Found() const { return found; }
  // The current entry (valid while Found()).
  const char* Name() const;
  bool IsFolder() const;

#ifdef _WIN32
  HANDLE find;
  bool found;
  WIN32_FIND_DATAA data;
#else
 private:
  bool Step();
  void* dir;  // DIR*
  bool found;
  bool single;  // a pattern without wildcards names one entry
  bool folder;
  char folderPath[260];
  char mask[260];
  char name[260];
#endif
};

// True when a file or folder matches path (a wildcard pattern counts when anything matches).
bool FileExists(const char* path);

#endif
