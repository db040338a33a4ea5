// Strings of the class library: the growable NString and the fixed NConstString<N>.
#ifndef KOVREL_NSTRING_H
#define KOVREL_NSTRING_H

#include <cstring>

#include "NBuffer.h"
#include "NDef.h"
#include "NStream.h"

namespace NCommon {

class NVarBuffer : public NBuffer<char> {
 public:
  NVarBuffer() = default;
  NVarBuffer(NVarBuffer&&) = default;
};

template <class B>
class NBaseString : public B {
 public:
  enum { errIndex = 76, errTruncate = 91 };

  // Element 0 is how the text pointer is reached: an unallocated string throws.
  char& operator[](int i) {
    if (i < 0 || i >= this->size) throw NError(errIndex, "NString");
    return this->data[i];
  }
  const char& operator[](int i) const {
    if (i < 0 || i >= this->size) throw NError(errIndex, "NString");
    return this->data[i];
  }
  void Truncate(int pos) {
    if (pos < 0) throw NError(errTruncate, "NString");
    if (pos < this->size) this->data[pos] = 0;
  }
  // The text, or "" when there is no buffer.
  const char* Text() const { return this->data ? this->data : ""; }
  int Length() const { return this->data ? static_cast<int>(std::strlen(this->data)) : 0; }
  bool IsEmpty() const { return !this->data || !this->data[0]; }
};

class NString : public NBaseString<NVarBuffer> {
 public:
  enum { errNoBuffer = 168, errAppendCount = 46, errStoredLength = 210 };

  NString() = default;
  explicit NString(int capacity);
  NString(const char* s);
  NString(const NString& o);
  NString(NString&& o) noexcept = default;
  NString& operator=(const NString& o);
  NString& operator=(NString&& o) noexcept;
  NString& operator=(const char* s) {
    Assign(s);
    return *this;
  }

  void Assign(const char* s);
  void AssignPart(const char* s, int n);
  void Append(const char* s, int n);
  void Append(const char* s) {
    if (s) Append(s, static_cast<int>(std::strlen(s)));
  }

  // Stored form: int32 length, then (only when it is not 0) the characters and a NUL.
  void Write(NFile& f) const;
  void Read(NFile& f);
  void ReadToEnd(NFile& f);
  void WriteText(NFile& f) const;

  bool operator==(const char* s) const { return std::strcmp(Text(), s ? s : "") == 0; }
  bool operator!=(const char* s) const { return !(*this == s); }
  bool operator==(const NString& o) const { return std::strcmp(Text(), o.Text()) == 0; }
  bool operator!=(const NString& o) const { return !(*this == o); }
};

template <int N>
class NConstString {
  static_assert(N > 1, "room for at least one character");

 public:
  enum { errIndex = 76, errTruncate = 91, errAppendCount = 153, errStoredLength = 194 };

  NConstString() { text[0] = 0; }
  NConstString(const char* s) { Assign(s); }

  void Assign(const char* s) {
    if (!s) {
      text[0] = 0;
      return;
    }
    size_t len = std::strlen(s);
    if (len >= static_cast<size_t>(N)) len = N - 1;  // silent truncation
    std::memmove(text, s, len);
    text[len] = 0;
  }
  NConstString& operator=(const char* s) {
    Assign(s);
    return *this;
  }

  void Append(const char* s, int n) {
    if (!s || n == 0) return;
    if (n < 0) throw NError(errAppendCount, "NString");
    int len = Length();
    if (len + n >= N) n = N - 1 - len;
    if (n > 0) std::memmove(text + len, s, n);
    text[len + (n > 0 ? n : 0)] = 0;
  }
  void Append(const char* s) {
    if (s) Append(s, static_cast<int>(std::strlen(s)));
  }

  char& operator[](int i) {
    if (i < 0 || i > N - 1) throw NError(errIndex, "NString");
    return text[i];
  }
  const char& operator[](int i) const {
    if (i < 0 || i > N - 1) throw NError(errIndex, "NString");
    return text[i];
  }
  void Truncate(int pos) {
    if (pos < 0) throw NError(errTruncate, "NString");
    if (pos < N) text[pos] = 0;
  }

  // Reads a stored text of a known length and terminates it.
  void Read(NFile& f, int len) {
    if (len < 0) throw ReadFileError(errStoredLength, "NString");
    if (len > N - 1) throw NError(errStoredLength, "NString");
    if (len > 0) f.Get(text, len);
    text[len] = 0;
  }
  // Reads the whole N-byte record; the text is terminated whatever the bytes were.
  void ReadRecord(NFile& f) {
    f.Get(text, N);
    text[N - 1] = 0;
  }
  // Writes the whole N-byte record, zero-filled after the text.
  void WriteRecord(NFile& f) const {
    char rec[N];
    int i = 0;
    for (; i < N && text[i]; ++i) rec[i] = text[i];
    for (; i < N; ++i) rec[i] = 0;
    f.Put(rec, N);
  }

  const char* Text() const { return text; }
  operator const char*() const { return text; }
  int Length() const { return static_cast<int>(std::strlen(text)); }
  bool IsEmpty() const { return text[0] == 0; }
  bool operator==(const char* s) const { return std::strcmp(text, s ? s : "") == 0; }
  bool operator!=(const char* s) const { return !(*this == s); }
  static constexpr int Capacity() { return N; }

  char text[N];
};

// Formatting into a caller's buffer: "%d" and "%g".
void IntToStr(char* buf, int v);
void DoubleToStr(char* buf, double v);

}  // namespace NCommon

#endif
