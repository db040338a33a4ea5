// NTextParser: the tokenizer over an NTextStream, and the character class table.
#include "NParse.h"

#include <cstdlib>
#include <cstring>

namespace NCommon {

// 01 space, 02 letter, 04 binary, 08 octal, 10 decimal, 20 hex digit, 40 punctuation.
const uint8_t ncharClasses[256] = {
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01, 0x01, 0x00, 0x00, 0x01, 0x00, 0x00,  // 00
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02,  // 10
    0x01, 0x40, 0x00, 0x00, 0x00, 0x40, 0x40, 0x00, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 0x00,  // 20
    0x3C, 0x3C, 0x38, 0x38, 0x38, 0x38, 0x38, 0x38, 0x30, 0x30, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40,  // 30
    0x00, 0x22, 0x22, 0x22, 0x22, 0x22, 0x22, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02,  // 40
    0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x40, 0x00, 0x40, 0x40, 0x02,  // 50
    0x00, 0x22, 0x22, 0x22, 0x22, 0x22, 0x22, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02,  // 60
    0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x40, 0x40, 0x40, 0x40, 0x00,  // 70
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // 80
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // 90
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // A0
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // B0
    0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02,  // C0
    0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02,  // D0
    0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02,  // E0
    0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02, 0x02,  // F0
};

namespace {

// A bounded run of characters collected while scanning.
struct Token {
  // The extra byte leaves room for the terminator when n has reached maxToken.
  char text[NTextParser::maxToken + 1];
  int n = 0;
  bool Full() const { return n >= NTextParser::maxToken; }
  void Put(char c) {
    if (!Full()) text[n++] = c;
  }
  const char* Terminated() {
    text[n] = 0;
    return text;
  }
};

// Anything that is not a hex digit counts as 0, so callers filter by character class first.
int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 0;
}

}  // namespace

NTextStream& NTextParser::Source() {
  if (!stream) throw NError(0, "NTextParser::Нет источника символов");
  return *stream;
}

// Without a sink the error is dropped, and no result tells the caller so.
void NTextParser::OnError(int code, int position) {
  if (errorSink) errorSink->ParseError(code, position);
}

bool NTextParser::IsLetter() { return Is(ccLetter); }
bool NTextParser::IsSpace() { return Is(ccSpace); }

void NTextParser::SkipSpaces() {
  NTextStream& s = Source();
  while (IsSpace()) s.Get();
}

// Consumes the sought character too. If it never appears, the stream has been read to its end.
bool NTextParser::SkipTo(char c) {
  NTextStream& s = Source();
  while (!s.Eof() && s.Peek() != c) s.Get();
  if (s.Peek() != c) return false;
  s.Get();
  return true;
}

// Does not skip leading spaces. Unless a letter is next, nothing is consumed and word keeps its
// old content.
bool NTextParser::ReadWord(NString& word) {
  if (!IsLetter()) return false;
  NTextStream& s = Source();
  Token t;
  while (IsLetter() || IsDigit()) t.Put(s.Get());  // the rest of a long word is dropped
  word.Assign(t.Terminated());
  return true;
}

// Reads unsigned digits from the current position, without skipping spaces. A radix other than 2,
// 8, 10 or 16 asks for detection: the smallest of those bases that fits all digits is used, so
// "101" gives 5 in base 2, "17" gives 15 in base 8 and "1F" gives 31 in base 16. Digits beyond
// maxToken stay in the stream, unlike the tail of a long word.
bool NTextParser::ReadInt(int* value, int radix, int* foundRadix) {
  NTextStream& s = Source();
  int cls;
  switch (radix) {
    case 2: cls = ccBinDigit; break;
    case 8: cls = ccOctDigit; break;
    case 10: cls = ccDigit; break;
    case 16: cls = ccHexDigit; break;
    default: cls = 0; break;
  }
  Token t;
  int found = 2;
  if (cls) {
    while (!t.Full() && Is(cls)) t.Put(s.Get());
  } else {
    // found only ever grows, so a later small digit cannot undo the base that an earlier one
    // required.
    while (!t.Full() && Is(ccHexDigit)) {
      char c = s.Get();
      if (!HasCharClass(c, ccDigit))
        found = 16;
      else if (!HasCharClass(c, ccOctDigit) && found < 10)
        found = 10;
      else if (!HasCharClass(c, ccBinDigit) && found < 8)
        found = 8;
      t.Put(c);
    }
  }
  if (t.n == 0) return false;
  unsigned base = static_cast<unsigned>(cls ? radix : found);
  unsigned v = 0;  // wraps like the stored int would, without overflow
  for (int i = 0; i < t.n; ++i) v = v * base + static_cast<unsigned>(DigitValue(t.text[i]));
  if (value) *value = static_cast<int>(v);
  // 0 reports that the radix was given by the caller and not detected.
  if (foundRadix) *foundRadix = cls ? 0 : found;
  return true;
}

// Collects sign, digits, fraction and exponent into one token and lets atof convert it. Leading
// spaces are consumed even when no number follows.
bool NTextParser::ReadDouble(double* value) {
  SkipSpaces();
  NTextStream& s = Source();
  Token t;
  auto digits = [&] {
    while (!t.Full() && IsDigit()) t.Put(s.Get());
  };
  char c = s.Peek();
  if (c == '-' || c == '+') t.Put(s.Get());
  digits();
  c = s.Peek();
  // A comma is stored as a point, so "3,5" reads as 3.5. Testing Full before Get keeps a character
  // that no longer fits in the stream.
  if (!t.Full() && (c == '.' || c == ',')) {
    s.Get();
    t.Put('.');
    digits();
  }
  c = s.Peek();
  if (!t.Full() && (c == 'e' || c == 'E')) {
    s.Get();
    t.Put('E');
    c = s.Peek();
    if (!t.Full() && (c == '-' || c == '+')) t.Put(s.Get());
    digits();
  }
  if (t.n == 0) return false;
  double v = std::atof(t.Terminated());
  if (value) *value = v;
  return true;
}

// Reads a number followed by a word holding the unit, with an optional SI prefix before it. For "5
// km" and unit "m", the prefix is the one character "k", and 5 is multiplied by the factor
// SIPrefixFactor returns for it.
bool NTextParser::ReadValue(double* value, const char* unit) {
  double v = 0;
  if (!ReadDouble(&v)) return false;
  // Stored before the unit is checked, so the plain number reaches the caller even when the result
  // is false because the unit is absent or does not match.
  if (value) *value = v;
  SkipSpaces();
  NString word;
  if (!ReadWord(word)) return false;
  if (!unit) unit = "";
  const char* w = word.Text();
  const char* at = std::strstr(w, unit);
  if (!at) return false;
  if (at == w) return true;
  double factor = SIPrefixFactor(w, static_cast<int>(at - w));
  // A factor of 0 marks a prefix that was not recognised; value then keeps the unscaled number.
  if (factor == 0) return false;
  if (value) *value = v * factor;
  return true;
}

// Appends to s without clearing it, so the caller must pass an empty string to get just the quoted
// text. A missing opening quote returns false, but the end of input closes an open string and
// still returns true.
bool NTextParser::ReadString(NString& s) {
  SkipSpaces();
  NTextStream& in = Source();
  if (in.Peek() != '"') return false;
  in.Get();
  char chunk[256];
  int n = 0;
  auto flush = [&] {
    if (n) s.Append(chunk, n);
    n = 0;
  };
  for (;;) {
    if (in.Peek() == '"' || in.Eof()) {
      in.Get();
      break;
    }
    char c = in.Get();
    // The character after a backslash is taken literally: \" gives a quote and \n gives the letter
    // n.
    if (c == '\\') {
      if (in.Eof()) break;  // a backslash at the very end escapes nothing
      c = in.Get();
    }
    chunk[n++] = c;
    // Flushing as soon as the chunk is full keeps n below 256 at the next write.
    if (n == static_cast<int>(sizeof chunk)) flush();
  }
  // Hands over the last partial chunk, which for short strings is the whole text.
  flush();
  return true;
}

}  // namespace NCommon
