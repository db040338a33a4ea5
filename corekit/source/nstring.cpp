// Out-of-line operations of NString and the small formatting helpers.
#include "NString.h"

#include <cstdio>

namespace NCommon {

// Keeps zero-terminated text in one heap buffer whose capacity is size, and moves it to and from
// files. Assign, AssignPart and Append work alike: if the text does not fit with a byte to spare,
// they first copy a source that lies in their own buffer, then resize with about 256 bytes of
// slack. An object may have no buffer at all, for instance after being moved from, so data can be
// null.
NString::NString(int capacity) {
  if (capacity > 0) Resize(capacity);
  if (!data) throw NError(errNoBuffer, "NString");
  data[0] = 0;
}

NString::NString(const char* s) {
  int len = s ? static_cast<int>(std::strlen(s)) : 0;
  Resize(len + 256);
  data[0] = 0;
  Assign(s);
}

NString::NString(const NString& o) {
  if (o.data) {
    Resize(o.Length() + 256);
    data[0] = 0;
    Assign(o.data);
  }
}

// A source without a buffer empties this text but keeps its room for later use.
NString& NString::operator=(const NString& o) {
  if (this != &o) {
    if (o.data)
      Assign(o.data);
    else if (data)
      data[0] = 0;
  }
  return *this;
}

NString& NString::operator=(NString&& o) noexcept {
  if (this != &o) {
    std::free(data);
    data = o.data;
    size = o.size;
    o.data = nullptr;
    o.size = 0;
  }
  return *this;
}

void NString::Assign(const char* s) {
  if (!s) return;
  int len = static_cast<int>(std::strlen(s));
  if (len + 1 >= size) {
    // s may point into our own text: copy it before the buffer moves.
    if (data && s >= data && s < data + size) {
      // The copy lies outside this buffer, so the nested call goes straight on to Resize.
      NString keep(s);
      Assign(keep.data);
      return;
    }
    Resize(len + 256);
  }
  // Must be memmove, since a source that fits may still overlap this text, as when assigning its
  // own tail.
  std::memmove(data, s, len + 1);
}

void NString::AssignPart(const char* s, int n) {
  if (!s) return;
  if (n < 0) throw NError(errAppendCount, "nstring");
  if (n + 1 >= size) {
    if (data && s >= data && s < data + size) {
      NString keep;
      keep.Resize(n + 1);
      std::memcpy(keep.data, s, n);
      keep.data[n] = 0;
      AssignPart(keep.data, n);
      return;
    }
    Resize(n + 256);
  }
  std::memmove(data, s, n);
  data[n] = 0;
}

// Takes n bytes from s without looking for a terminator, so that many must be readable.
void NString::Append(const char* s, int n) {
  if (!s || n == 0) return;
  if (n < 0) throw NError(errAppendCount, "nstring");
  int len = Length();
  if (len + n + 1 >= size) {
    if (data && s >= data && s < data + size) {
      NString keep;
      keep.AssignPart(s, n);
      Append(keep.data, n);
      return;
    }
    Resize(len + n + 256);
  }
  std::memmove(data + len, s, n);
  // The move overwrote the old terminator, so a new one is set.
  data[len + n] = 0;
}

// Non-empty text is stored with its terminator, len + 1 bytes behind the length; empty text is the
// length alone.
void NString::Write(NFile& f) const {
  int len = Length();
  f << len;
  if (len > 0) f.Put(data, len + 1);
}

void NString::Read(NFile& f) {
  int len = 0;
  f >> len;
  if (len == 0) return;
  // Trust no stored length: it must fit in what is left of the file.
  if (len < 0 || len >= BytesLeft(f)) throw ReadFileError(errStoredLength, "nstring");
  if (size < len + 1) Resize(len + 1);
  f.Get(data, len + 1);
  // Ends the text even if the last stored byte was not zero.
  data[len] = 0;
}

void NString::ReadToEnd(NFile& f) {
  int n = BytesLeft(f);
  if (n < 0) throw ReadFileError(errStoredLength, "nstring");
  // Resized even when nothing is left, so the result is then an empty string.
  Resize(n + 1);
  if (n > 0) f.Get(data, n);
  data[n] = 0;
}

void NString::WriteText(NFile& f) const {
  int len = Length();
  if (len > 0) f.Put(data, len);
}

// buf needs 12 bytes for the lowest 32-bit value.
void IntToStr(char* buf, int v) { std::sprintf(buf, "%d", v); }
void DoubleToStr(char* buf, double v) { std::sprintf(buf, "%g", v); }

}  // namespace NCommon
