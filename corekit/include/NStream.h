// NFile, the abstract byte file through which every format of the system is read
// and written, its binary and text helpers, and NMemoryFile.
#ifndef KOVREL_NSTREAM_H
#define KOVREL_NSTREAM_H

#include <type_traits>

#include "NBuffer.h"
#include "NDef.h"

namespace NCommon {

class NString;

class NFile {
 public:
  virtual void Open(const char* name, int mode) = 0;
  virtual void Close() = 0;
  virtual void Reset() = 0;
  virtual int Length() = 0;
  virtual bool Eof() = 0;
  virtual int Pos() = 0;
  virtual char Peek() = 0;
  virtual void Seek(int offset, int origin) = 0;
  virtual void Read(void* buf, int n) = 0;
  virtual void Write(const void* buf, int n) = 0;
  // Copies from the position to the end into dst, in chunks of 50000 bytes.
  virtual void CopyTo(NFile& dst, int (*progress)(int));

  // Read and Write of n bytes, done in place while the file's window holds them
  // (a stored field is a few bytes; a virtual call each dominated loading).
  void Get(void* buf, int n) {
    if (buf && n > 0 && n <= getEnd - getNext) {
      NMoveBytes(buf, getNext, static_cast<size_t>(n));
      getNext += n;
    } else {
      Read(buf, n);
    }
  }
  void Put(const void* buf, int n) {
    if (buf && n > 0 && n <= putEnd - putNext) {
      NMoveBytes(putNext, buf, static_cast<size_t>(n));
      putNext += n;
    } else {
      Write(buf, n);
    }
  }

 protected:
  NFile() = default;
  NFile(const NFile&) = default;
  NFile& operator=(const NFile&) = default;
  // Files are destroyed through their own type.
  ~NFile() = default;

  // The window: bytes of the file's own buffer that Get may take from getNext
  // and room that Put may fill from putNext, each up to its end. A file that
  // opens one accounts for what was used before any virtual operation
  // acts, and closes it; files that open none see every transfer.
  char* getNext = nullptr;
  char* getEnd = nullptr;
  char* putNext = nullptr;
  char* putEnd = nullptr;
};

// Bytes between the position and the end: the most a stored length may claim.
inline int BytesLeft(NFile& f) { return f.Length() - f.Pos(); }

// Binary put/get of plain values. Pointers are refused at compile time: no
// stored form may carry a memory address.
template <class T>
struct NStorable : std::integral_constant<bool, std::is_trivially_copyable<T>::value && !std::is_pointer<T>::value> {};

template <class T, class = typename std::enable_if<NStorable<T>::value>::type>
inline NFile& operator<<(NFile& f, const T& x) {
  f.Put(&x, sizeof(T));
  return f;
}
template <class T, class = typename std::enable_if<NStorable<T>::value>::type>
inline NFile& operator>>(NFile& f, T& x) {
  f.Get(&x, sizeof(T));
  return f;
}

// Text put/get.
void WriteInt(NFile& f, int value, int radix);
int ReadInt(NFile& f, int* out);
bool ReadUntil(NFile& f, NString& s, char delim);
void ReadToBuffer(NFile& f, char* buf, int size, char delim);

// Growable in-memory file: clipboard transfer, document bodies, settings blocks.
class NMemoryFile : public NFile {
 public:
  NMemoryFile(int initialSize, int step);
  NMemoryFile(const NMemoryFile&) = delete;
  NMemoryFile& operator=(const NMemoryFile&) = delete;
  virtual ~NMemoryFile() = default;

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
  void CopyTo(NFile& dst, int (*progress)(int)) override;

  // Block form: int32 length, then the content from offset 0.
  void SaveTo(NFile& dst);
  void LoadFrom(NFile& src);

  const char* Data() const { return buffer.data; }
  int Capacity() const { return buffer.size; }

 private:
  // The window of a plain memory file; derived files override transfers and get none.
  void Settle() {
    if (getNext) pos = static_cast<int>(getNext - buffer.data);
    if (putNext) {
      pos = static_cast<int>(putNext - buffer.data);
      if (pos > length) length = pos;
    }
    getNext = getEnd = putNext = putEnd = nullptr;
  }
  bool Windowed() const;

 protected:
  NBuffer<char> buffer;
  int pos;
  int length;
  int step;
};

}  // namespace NCommon

#endif
