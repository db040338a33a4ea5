// Parameter texts and the physical-value conversion.
#include "dparam.h"

#include <cstdlib>
#include <cstring>

#include "dstream.h"

using NCommon::NError;
using NCommon::NString;

namespace {

const char* const kModule = "dparam";
// Copying 2 bytes of this gives a bare line break; copying 3 also takes the NUL that closes the
// text.
const char kEndLine[] = "\r\n";

struct SiPrefix {
  const char* text;
  double factor;
};
// Largest first: PrintPhis takes the first that is not greater than the value.
const SiPrefix kPrefixes[] = {
    {"Т", 1e12}, {"Г", 1e9}, {"М", 1e6}, {"к", 1e3}, {" ", 1.0}, {"м", 1e-3}, {"мк", 1e-6}, {"н", 1e-9}, {"п", 1e-12},
};
const int kPrefixCount = sizeof(kPrefixes) / sizeof(kPrefixes[0]);

bool IsLineStart(const char* text, const char* p) { return p == text || p[-1] == '\n' || p[-1] == '\r'; }

// strchr also finds the terminator, so without the zero test ScanPhis would skip past the end of
// its text.
bool IsNumberChar(char c) { return c != 0 && std::strchr(".-+Ee0123456789", c) != nullptr; }

// atol's reading of a decimal, held at the int range: atol itself wraps beyond
// 32 bits, and differently where long is 64 bits wide.
int ScanInt(const char* p) {
  while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
  bool negative = *p == '-';
  if (*p == '-' || *p == '+') ++p;
  // Digits are taken in only until v passes 0x80000000, so v peaks at 21474836489 and cannot
  // overflow; later digits are skipped. "99999999999" stops at 9999999999 and comes back as
  // INT32_MAX.
  long long v = 0;
  for (; *p >= '0' && *p <= '9'; ++p)
    if (v <= 0x80000000LL) v = v * 10 + (*p - '0');
  if (negative) v = -v;
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int>(v);
}

}  // namespace

DParam::DParam() : length(0), spare(0) {}

DParam::DParam(const char* text) : length(0), spare(0) { Copy(text); }

DParam::DParam(const DParam& other) : NCommon::NBuffer<char>(), length(0), spare(0) { *this = other; }

DParam& DParam::operator=(const DParam& other) {
  if (this == &other) return *this;
  if (other.length == 0) {
    Copy(nullptr);
    return *this;
  }
  // Byte copy: a stored text keeps every byte, whatever it holds.
  Reserve(static_cast<long long>(other.length) + 1, static_cast<long long>(other.length) + growStep);
  std::memcpy(data, other.data, other.length + 1);
  length = other.length;
  return *this;
}

DParam::~DParam() = default;

// want adds headroom so that small edits seldom reallocate: a 10-character text needs 11 bytes and
// asks for 138. The sums are 64-bit, so a total beyond int is refused, not wrapped.
void DParam::Reserve(long long need, long long want) {
  if (need <= size) return;
  if (want < need) want = need;
  if (want > 0x7fffffffLL) throw NError(errNoFit, kModule);
  Resize(static_cast<int>(want));
  if (size < need) throw NError(errNoFit, kModule);
}

void DParam::Copy(const char* text) {
  long long len = text ? static_cast<long long>(std::strlen(text)) : 0;
  Reserve(len + 1, len + growStep);
  // text may be a tail of this same buffer. It then fits already, so Reserve moves nothing, and
  // memmove copes with the overlap.
  if (len) std::memmove(data, text, static_cast<size_t>(len));
  data[len] = 0;
  length = static_cast<int>(len);
}

DParam& DParam::operator=(const char* text) {
  if (text) Copy(text);
  return *this;
}

const char* DParam::GetEndStr(const char* p) const {
  const char* text = Text();
  const char* end = text + length;
  // Null or a pointer outside the text yields the end, so the loop never starts from foreign
  // memory. An LF alone does not end a value.
  if (!p || p < text || p > end) return end;
  while (p < end && *p && *p != '\r') ++p;
  return p;
}

bool DParam::Inside(const char* p) const { return data && p >= data && p < data + size; }

// Gives offsets, not pointers, so SetString can still use them after Reserve has moved the buffer.
// In "NET=VCC\r\nC=5\r\n" the name "C" is passed over at 5 and 6, matches at 9, and gives begin 11
// and end 12.
bool DParam::Lookup(const char* name, int& begin, int& end) const {
  if (length == 0 || !data) return false;
  size_t nameLen = std::strlen(name);
  const char* text = data;
  // Only a whole name at a line start followed by "=" names a parameter, so that
  // "C" is never found inside "NET=VCC" or "CX=1".
  for (const char* p = text; (p = std::strstr(p, name)) != nullptr; ++p) {
    if (!IsLineStart(text, p) || p[nameLen] != '=') {
      // An empty name matches even at the final NUL, and stepping past that would leave the text.
      if (!*p) break;
      continue;
    }
    const char* value = p + nameLen + 1;
    begin = static_cast<int>(value - text);
    end = static_cast<int>(GetEndStr(value) - text);
    return true;
  }
  return false;
}

bool DParam::GetString(const char* name, NString& value) const {
  if (!name) throw NError(0, "DParam::GetString: нет имени");
  int begin = 0, end = 0;
  if (!Lookup(name, begin, end)) return false;
  value.AssignPart(data + begin, end - begin);
  return true;
}

void DParam::SetString(const char* name, const char* value) {
  if (!name) throw NError(0, "DParam::SetString: нет имени");
  if (!value) throw NError(0, "DParam::SetString: нет строки");
  // A name or value taken from this very text must survive the buffer growing.
  if (Inside(name) || Inside(value)) {
    NString n(name), v(value);
    SetString(n.Text(), v.Text());
    return;
  }
  long long valueLen = static_cast<long long>(std::strlen(value));
  int begin = 0, end = 0;
  if (Lookup(name, begin, end)) {
    long long tail = static_cast<long long>(std::strlen(data + end));
    long long newLen = begin + valueLen + tail;
    Reserve(newLen + 1, static_cast<long long>(length) + valueLen + growStep);
    // The tail, with its NUL, moves before the value is written, or a longer value would overwrite
    // it. Setting R to 4700 in "R=10\r\n" moves the tail from 4 to 6.
    std::memmove(data + begin + valueLen, data + end, static_cast<size_t>(tail) + 1);
    std::memcpy(data + begin, value, static_cast<size_t>(valueLen));
  } else {
    long long cur = data ? static_cast<long long>(std::strlen(data)) : 0;
    // A last line without its CR LF gets one, or the new line would join its value.
    bool needBreak = cur > 0 && data[cur - 1] != '\n' && data[cur - 1] != '\r';
    long long nameLen = static_cast<long long>(std::strlen(name));
    // Counts the optional break, the "=" and the closing CR LF: "B" with "22" after "A=1" gives 3
    // + 2 + 1 + 1 + 2 + 2 = 11 characters.
    long long newLen = cur + (needBreak ? 2 : 0) + nameLen + 1 + valueLen + 2;
    Reserve(newLen + 1, newLen + growStep);
    char* p = data + cur;
    if (needBreak) {
      std::memcpy(p, kEndLine, 2);
      p += 2;
    }
    std::memcpy(p, name, static_cast<size_t>(nameLen));
    p += nameLen;
    *p++ = '=';
    std::memcpy(p, value, static_cast<size_t>(valueLen));
    p += valueLen;
    std::memcpy(p, kEndLine, 3);
  }
  length = static_cast<int>(std::strlen(data));
}

bool DParam::GetInt(const char* name, int& value) const {
  NString s;
  if (!GetString(name, s)) return false;
  // Text without leading digits reads as 0 and still counts as found; false means only a missing
  // line.
  value = ScanInt(s.Text());
  return true;
}

void DParam::SetInt(const char* name, int value) {
  char buf[32];
  NCommon::IntToStr(buf, value);
  SetString(name, buf);
}

bool DParam::GetDouble(const char* name, double& value) const {
  NString s;
  if (!GetString(name, s)) return false;
  value = std::atof(s.Text());
  return true;
}

void DParam::SetDouble(const char* name, double value) {
  char buf[64];
  NCommon::DoubleToStr(buf, value);
  SetString(name, buf);
}

bool DParam::GetPhis(const char* name, const char* unit, double& value) const {
  if (!unit) throw NError(0, "DParam::GetPhis");
  NString s;
  if (!GetString(name, s)) return false;
  value = ScanPhis(s.Text(), unit);
  return true;
}

void DParam::SetPhis(const char* name, const char* unit, double value) {
  NString s;
  PrintPhis(s, unit, value);
  SetString(name, s.Text());
}

void DParam::Write(DStream& stream) {
  stream << length;
  if (length != 0) stream.Write(data, length + 1);
}

void DParam::Read(DStream& stream) {
  int len = 0;
  stream >> len;
  if (len == 0) {
    // Empty: no buffer is made for it (a new parameter has none either).
    if (data) data[0] = 0;
    length = 0;
    return;
  }
  bool withNul = stream.version != 10;
  // A stored length can claim no more than the bytes left.
  long long stored = static_cast<long long>(len) + (withNul ? 1 : 0);
  // Checked before Reserve, so a damaged length cannot ask for a huge buffer.
  if (len < 0 || stored > stream.BytesLeft()) throw NCommon::ReadFileError(errNoFit, kModule);
  Reserve(static_cast<long long>(len) + 1, static_cast<long long>(len) + growStep);
  // Emptied first, so the old length does not outlive a read that throws.
  length = 0;
  data[0] = 0;
  stream.Read(data, static_cast<int>(stored));
  // A version 10 record carries no NUL, so it is set here.
  data[len] = 0;
  length = len;
}

double ScanPhis(const char* text, const char* unit) {
  if (!text) throw NError(0, "ScanPhis: нет источника");
  if (!unit) throw NError(0, "ScanPhis: нет имени");
  const char* p = text;
  while (*p == ' ') ++p;
  double number = std::atof(p);
  while (IsNumberChar(*p)) ++p;
  while (*p == ' ') ++p;
  double factor = 1.0;
  // After the blanks p stands on the prefix or the unit. With "4.7 кОм" and "Ом" the gap holds
  // "к", giving 4700; a gap of zero or an unlisted prefix keeps the factor 1. Lengths must match,
  // so "м" is not taken for "мк".
  const char* u = std::strstr(p, unit);
  if (u && u > p) {
    size_t gap = static_cast<size_t>(u - p);
    // The characters between the number and the unit name the prefix.
    for (int i = 0; i < kPrefixCount; ++i)
      if (std::strlen(kPrefixes[i].text) == gap && std::memcmp(p, kPrefixes[i].text, gap) == 0) {
        factor = kPrefixes[i].factor;
        break;
      }
  }
  return number * factor;
}

void PrintPhis(NString& out, const char* unit, double x) {
  if (!unit) throw NError(0, "PrintPhis");
  // A value below each factor, such as 0, keeps this smallest prefix. 4700 passes Т, Г and М,
  // stops at 1e3 and prints as "4.7 кОм" for the unit "Ом".
  const SiPrefix* chosen = &kPrefixes[kPrefixCount - 1];
  for (int i = 0; i < kPrefixCount; ++i)
    if (kPrefixes[i].factor <= x) {
      chosen = &kPrefixes[i];
      break;
    }
  char buf[64];
  NCommon::DoubleToStr(buf, x / chosen->factor);
  out.Append(buf);
  out.Append(" ");
  out.Append(chosen->text);
  out.Append(unit);
}
