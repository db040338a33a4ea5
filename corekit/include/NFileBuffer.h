// NFileBuffer: the 64 KB buffer between a disk file and its many small reads and
// writes (a stored field is a few bytes; one system call each made loading a
// project cost seconds). It knows positions only; the file keeps its own
// position and length and reaches the system through NRawFile.
#ifndef KOVREL_NFILEBUFFER_H
#define KOVREL_NFILEBUFFER_H

#include <cstdint>
#include <cstring>

#include "NBuffer.h"

namespace NCommon {

// Whole transfers at a file position, as the system does them.
class NRawFile {
 public:
  // Reads up to n bytes at; got is what the file held (less at its end). False on a system error.
  virtual bool RawRead(int at, void* buf, int n, int& got) = 0;
  // Writes all n bytes at; false when the system refused any of them.
  virtual bool RawWrite(int at, const void* buf, int n) = 0;

 protected:
  ~NRawFile() = default;
};

class NFileBuffer {
 public:
  enum { size = 1 << 16 };

  explicit NFileBuffer(NRawFile& raw) : raw(raw), start(0), filled(0), pending(0) {}
  NFileBuffer(const NFileBuffer&) = delete;
  NFileBuffer& operator=(const NFileBuffer&) = delete;

  // n bytes at pos; false when the file ends first or the system failed (a
  // pending write that fails counts: see HasPending before reading).
  bool Read(int pos, void* buf, int n) {
    if (pending == 0 && pos >= start && n <= filled && pos - start <= filled - n) {
      NMoveBytes(buf, data.data + (pos - start), static_cast<size_t>(n));
      return true;
    }
    return ReadSlow(pos, buf, n);
  }
  // Keeps n bytes for pos, writing earlier ones out when they are not contiguous
  // or the buffer is full; false when the system refused a write.
  bool Write(int pos, const void* buf, int n) {
    if (pending > 0 && pos - start == pending && n <= size - pending) {
      NMoveBytes(data.data + pending, buf, static_cast<size_t>(n));
      pending += n;
      return true;
    }
    return WriteSlow(pos, buf, n);
  }
  // Writes out what is pending; false when the system refused it (then it is dropped).
  bool Flush();
  // Forgets everything, pending bytes included.
  void Drop() { filled = pending = 0; }
  bool HasPending() const { return pending > 0; }

  // The window a file lends to its inline transfers. Readable: the bytes read in
  // from pos on (null when pos is not among them); Writable: the room after the
  // pending bytes when pos continues them (null otherwise).
  char* Readable(int pos, char*& end) {
    if (pending > 0 || filled == 0 || pos < start || pos - start > filled) return end = nullptr;
    end = data.data + filled;
    return data.data + (pos - start);
  }
  char* Writable(int pos, char*& end) {
    if (pending == 0 || pos - start != pending) return end = nullptr;
    end = data.data + size;
    return data.data + pending;
  }
  // The file position of a window pointer; Wrote makes the bytes before it pending.
  int PosOf(const char* at) const { return start + static_cast<int>(at - data.data); }
  void Wrote(const char* at) { pending = static_cast<int>(at - data.data); }

 private:
  bool Room();
  bool ReadSlow(int pos, void* buf, int n);
  bool WriteSlow(int pos, const void* buf, int n);

  NRawFile& raw;
  NBuffer<char> data;
  int start;    // file position of data[0]
  int filled;   // bytes read from the file (reading)
  int pending;  // bytes not yet written (writing); never both
};

}  // namespace NCommon

#endif
