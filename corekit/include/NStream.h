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

 protected:
  // Files are destroyed through their own type.
  ~NFile() = default;
};

// Bytes between the position and the end: the most a stored length may claim.
inline int BytesLeft(NFile& f) { return f.Length() - f.Pos(); }

// Binary put/get of plain values. Pointers are refused at compile time: no
// stored form may carry a memory address.
template <class T>
struct NStorable : std::integral_constant<bool, std::is_trivially_copyable<T>::value &&
                                                    !std::is_pointer<T>::value> {};

template <class T, class = typename std::enable_if<NStorable<T>::value>::type>
inline NFile& operator<<(NFile& f, const T& x) {
  f.Write(&x, sizeof(T));
  return f;
}
template <class T, class = typename std::enable_if<NStorable<T>::value>::type>
inline NFile& operator>>(NFile& f, T& x) {
  f.Read(&x, sizeof(T));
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

 protected:
  NBuffer<char> buffer;
  int pos;
  int length;
  int step;
};

}  // namespace NCommon

#endif
