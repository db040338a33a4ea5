// The disk files' buffer: reading fills it 64 KB at a time, writing collects
// contiguous bytes and hands them over in large pieces.
#include "NFileBuffer.h"

#include <cstring>

namespace NCommon {

bool NFileBuffer::Room() {
  if (data.size < size) data.Resize(size);
  return true;
}

bool NFileBuffer::Flush() {
  if (pending == 0) return true;
  int n = pending;
  pending = 0;
  return raw.RawWrite(start, data.data, n);
}

bool NFileBuffer::ReadSlow(int pos, void* buf, int n) {
  if (!Flush()) return false;
  char* out = static_cast<char*>(buf);
  long long end = static_cast<long long>(pos) + n;
  if (filled > 0 && pos >= start && end <= static_cast<long long>(start) + filled) {
    std::memcpy(out, data.data + (pos - start), n);
    return true;
  }
  // The part the buffer holds, then the rest from the file.
  int done = 0;
  if (filled > 0 && pos >= start && pos < start + filled) {
    done = start + filled - pos;
    std::memcpy(out, data.data + (pos - start), done);
  }
  int at = pos + done, rest = n - done;
  if (rest >= size) {
    int got = 0;
    return raw.RawRead(at, out + done, rest, got) && got == rest;
  }
  Room();
  filled = 0;
  int got = 0;
  if (!raw.RawRead(at, data.data, size, got)) return false;
  start = at;
  filled = got;
  if (got < rest) return false;
  std::memcpy(out + done, data.data, rest);
  return true;
}

bool NFileBuffer::WriteSlow(int pos, const void* buf, int n) {
  filled = 0;
  if (pending > 0 && pos == start + pending && n <= size - pending) {
    std::memcpy(data.data + pending, buf, n);
    pending += n;
    return true;
  }
  if (!Flush()) return false;
  if (n >= size) return raw.RawWrite(pos, buf, n);
  Room();
  std::memcpy(data.data, buf, n);
  start = pos;
  pending = n;
  return true;
}

}  // namespace NCommon
