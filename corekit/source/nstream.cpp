// NFile's shared copy, the text helpers and the memory file.
#include "NStream.h"

#include <cstring>
#include <typeinfo>

#include "NString.h"

namespace NCommon {

namespace {
// Copies between files in chunks, converts integers and delimited text, and implements a file kept
// in a growing memory buffer. After a transfer the memory file may open a read or write window, a
// pair of pointers straight into its buffer. While a window is open its pointer runs ahead of pos,
// so methods call Settle before they rely on pos, and a new transfer opens a fresh window.
const char* const kModule = "nstream";
const int kCopyChunk = 50000;
const int kMaxDigits = 39;
}  // namespace

void NFile::CopyTo(NFile& dst, int (*progress)(int)) {
  // Fixed at the start so that the loop ends even if the source grows during the copy; 120000
  // bytes go as 50000, 50000 and 20000.
  int remaining = Length() - Pos();
  if (remaining <= 0) return;
  char chunkBuf[kCopyChunk];
  for (;;) {
    int left = Length() - Pos();
    int chunk = left <= kCopyChunk ? left : kCopyChunk;
    if (chunk <= 0) return;
    Read(chunkBuf, chunk);
    dst.Write(chunkBuf, chunk);
    // Receives the size of this chunk, not a running total, and its result is ignored.
    if (progress) progress(chunk);
    if (chunk >= remaining) return;
    remaining -= chunk;
  }
}

void WriteInt(NFile& f, int value, int radix) {
  if (radix < 2 || radix > 36) throw NError(30, kModule);
  // The longest result is 32 binary digits, so 40 is enough.
  char buf[40];
  int n = 0;
  // Only radix 10 shows a sign: -1 in radix 16 is written as "ffffffff".
  bool negative = radix == 10 && value < 0;
  // Other radices show the bit pattern, as itoa does.
  unsigned int u = negative ? 0u - static_cast<unsigned int>(value) : static_cast<unsigned int>(value);
  // Runs at least once so that zero yields "0". Digits come out lowest first and are reversed
  // below.
  do {
    unsigned int d = u % radix;
    buf[n++] = static_cast<char>(d < 10 ? '0' + d : 'a' + d - 10);
    u /= radix;
  } while (u);
  if (negative) buf[n++] = '-';
  char out[40];
  for (int i = 0; i < n; ++i) out[i] = buf[n - 1 - i];
  f.Write(out, n);
}

// Reads unsigned digits only and leaves the first other character unread, so "12;" gives 12 with
// ";" next. No digit at all gives 0.
int ReadInt(NFile& f, int* out) {
  if (!out) throw NError(46, kModule);
  // Unsigned arithmetic: a long run of digits wraps instead of overflowing.
  unsigned int value = 0;
  for (int i = 0; i < kMaxDigits && !f.Eof(); ++i) {
    char c = f.Peek();
    if (c < '0' || c > '9') break;
    f.Read(&c, 1);
    value = value * 10u + static_cast<unsigned int>(c - '0');
  }
  *out = static_cast<int>(value);
  return *out;
}

bool ReadUntil(NFile& f, NString& s, char delim) {
  if (s.data) s.Truncate(0);
  bool eof;
  for (;;) {
    char c = 0;
    f.Read(&c, 1);
    // Noted before the delimiter test, so the result is true also when the delimiter was the last
    // byte. The delimiter is consumed but not stored, and zero bytes are dropped.
    eof = f.Eof();
    if (c == delim) break;
    if (c != 0) s.Append(&c, 1);
    if (eof) break;
  }
  return eof;
}

// Needs a delimiter or size - 1 bytes ahead, as the end of the file is not tested. With size 4,
// "abcd;" stores "abc" and leaves "d" unread.
void ReadToBuffer(NFile& f, char* buf, int size, char delim) {
  if (!buf || size <= 0) throw NError(120, kModule);
  int n = 0;
  while (n < size - 1) {
    char c = 0;
    f.Read(&c, 1);
    if (c == delim) break;
    buf[n++] = c;
  }
  buf[n] = 0;
}

// initialSize only reserves room; the file still starts with length 0.
NMemoryFile::NMemoryFile(int initialSize, int step) : pos(0), length(0), step(step) {
  if (initialSize > 0) buffer.Resize(initialSize);
}

// Compares the exact type, so an object of a derived class gets no window from Read or Write here.
bool NMemoryFile::Windowed() const { return typeid(*this) == typeid(NMemoryFile); }

void NMemoryFile::Open(const char*, int) { throw OpenFileError(90, kModule); }
void NMemoryFile::Close() { throw CloseFileError(93, kModule); }

void NMemoryFile::Reset() {
  Settle();
  pos = length = 0;
}

// Length and Pos leave a read window open (readers ask for the bytes left at
// nearly every record).
int NMemoryFile::Length() {
  // Only a write window needs settling here, since it can have moved the end of the file.
  if (putNext) Settle();
  return length;
}

bool NMemoryFile::Eof() {
  Settle();
  return pos == length;
}

int NMemoryFile::Pos() {
  if (putNext) Settle();
  return getNext ? static_cast<int>(getNext - buffer.data) : pos;
}

char NMemoryFile::Peek() {
  Settle();
  if (pos >= length) throw NError(117, kModule);
  return buffer.data[pos];
}

void NMemoryFile::Seek(int offset, int origin) {
  Settle();
  switch (origin) {
    case 0:
      if (offset < 0 || offset > length) throw SeekFileError(127, kModule);
      pos = offset;
      break;
    case 1:
      // Compared by subtraction so that pos + offset cannot overflow. At pos 8 of 10, an offset of
      // 2 is accepted and 3 throws.
      if ((offset > 0 && offset > length - pos) || (offset < 0 && offset < -pos)) throw SeekFileError(132, kModule);
      pos += offset;
      break;
    case 2:
      if (offset > 0 || offset < -length) throw SeekFileError(137, kModule);
      pos = length + offset;
      break;
    default: throw FileError(140, kModule);
  }
}

void NMemoryFile::Read(void* buf, int n) {
  Settle();
  if (!buf || n <= 0) throw NError(146, kModule);
  // All or nothing: a read past the end throws and leaves pos unchanged.
  if (n > length - pos) throw ReadFileError(147, kModule);
  NMoveBytes(buf, buffer.data + pos, static_cast<size_t>(n));
  pos += n;
  if (Windowed()) {
    getNext = buffer.data + pos;
    getEnd = buffer.data + length;
  }
}

void NMemoryFile::Write(const void* buf, int n) {
  Settle();
  if (!buf || n <= 0) throw NError(154, kModule);
  long long need = static_cast<long long>(pos) + n;
  if (need > 0x7fffffffLL) throw NError(156, kModule);
  if (buffer.size < need) {
    // Geometric growth: writing a large file costs time in proportion to its size.
    long long extra = buffer.size / 2;
    if (extra < step) extra = step;
    // With size 100, need 120 and a step of at most 50, the buffer grows to 170. If the sum passes
    // the int range, exactly need is requested.
    long long grown = need + (extra > 0 ? extra : 0);
    buffer.Resize(static_cast<int>(grown > 0x7fffffffLL ? need : grown));
  }
  if (buffer.size < need) throw NError(156, kModule);
  NMoveBytes(buffer.data + pos, buf, static_cast<size_t>(n));
  pos += n;
  if (pos > length) length = pos;
  if (Windowed()) {
    putNext = buffer.data + pos;
    // This window ends at the buffer's capacity, not at length, so appended bytes can go through
    // it.
    putEnd = buffer.data + buffer.size;
  }
}

void NMemoryFile::CopyTo(NFile& dst, int (*progress)(int)) {
  Settle();
  int n = length - pos;
  if (n <= 0) return;
  dst.Write(buffer.data + pos, n);
  if (progress) progress(n);
}

// Stores the length and then the whole content, wherever pos stands; LoadFrom reads the same
// layout.
void NMemoryFile::SaveTo(NFile& dst) {
  Settle();
  dst << length;
  if (length > 0) dst.Write(buffer.data, length);
}

void NMemoryFile::LoadFrom(NFile& src) {
  Settle();
  int n = 0;
  src >> n;
  // Tested before Reset, so a bad stored length leaves the present content in place.
  if (n < 0 || n > BytesLeft(src)) throw ReadFileError(148, kModule);
  Reset();
  if (buffer.size < n) buffer.Resize(n);
  if (n > 0) src.Read(buffer.data, n);
  pos = 0;
  length = n;
}

}  // namespace NCommon
