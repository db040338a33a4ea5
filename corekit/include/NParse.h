// Small text-scanning tools: character streams, the recursive-descent tokenizer
// NTextParser and the reading and printing of values with an SI prefix
// ("4.7 кОм"). Texts are single-byte Windows-1251.
#ifndef KOVREL_NPARSE_H
#define KOVREL_NPARSE_H

#include <cstdint>

#include "NDef.h"
#include "NString.h"

namespace NCommon {

// Character classes, one bit each, of every byte.
enum NCharClass : uint8_t {
  ccSpace = 0x01,
  ccLetter = 0x02,
  ccBinDigit = 0x04,
  ccOctDigit = 0x08,
  ccDigit = 0x10,
  ccHexDigit = 0x20,
  ccPunct = 0x40,
};
extern const uint8_t ncharClasses[256];
inline bool HasCharClass(char c, int bits) { return (ncharClasses[static_cast<unsigned char>(c)] & bits) != 0; }

// A source of characters: 0 is the end.
class NTextStream {
 public:
  virtual char Get() = 0;   // the current character, then advance
  virtual char Peek() = 0;  // the current character, no advance
  virtual bool Eof() = 0;
  virtual ~NTextStream() = default;
};

// Reads a zero-terminated text that the caller owns; a null text is empty.
class NStringTextStream : public NTextStream {
 public:
  explicit NStringTextStream(const char* text = nullptr) : cur(text) {}
  char Get() override { return cur && *cur ? *cur++ : 0; }
  char Peek() override { return cur ? *cur : 0; }
  bool Eof() override { return !cur || !*cur; }

  const char* cur;
};

// Receives the errors that derived parsers and callers report with OnError.
class NParseErrorSink {
 public:
  virtual void ParseError(int code, int position) = 0;

 protected:
  ~NParseErrorSink() = default;
};

class NTextParser {
 public:
  // Words, digit runs and number texts keep at most this many characters.
  enum { maxToken = 255 };

  explicit NTextParser(NTextStream* source) : stream(source), errorSink(nullptr) {}
  NTextParser(const NTextParser&) = delete;
  NTextParser& operator=(const NTextParser&) = delete;
  virtual ~NTextParser() = default;

  virtual void OnError(int code, int position);
  virtual bool IsLetter();
  virtual bool IsSpace();
  // A letter, then letters and digits.
  virtual bool ReadWord(NString& word);
  // radix 2, 8, 10 or 16; any other radix finds the smallest one that fits the
  // digits (stored in *foundRadix, 0 for a fixed radix).
  virtual bool ReadInt(int* value, int radix = 10, int* foundRadix = nullptr);
  // Sign, digits, '.' or ',' and digits, 'e' or 'E' and an exponent.
  virtual bool ReadDouble(double* value);
  // A number and a word holding unit after an optional SI prefix ("4.7 кОм").
  virtual bool ReadValue(double* value, const char* unit);
  // A double-quoted text, appended to s; a backslash takes the next character as is.
  virtual bool ReadString(NString& s);

  bool IsDigit() { return Is(ccDigit); }
  bool IsBinDigit() { return Is(ccBinDigit); }
  bool IsOctDigit() { return Is(ccOctDigit); }
  bool IsHexDigit() { return Is(ccHexDigit); }
  void SkipSpaces();
  // Consumes up to and including c; false (at the end) when c never comes.
  bool SkipTo(char c);

  NTextStream* stream;  // not owned
  NParseErrorSink* errorSink;

 protected:
  // The stream, or the "no source" error.
  NTextStream& Source();
  bool Is(int bits) { return HasCharClass(Source().Peek(), bits); }
};

// A parser over a text, with a stream of its own.
class NStringParser : public NTextParser {
 public:
  explicit NStringParser(const char* text = nullptr) : NTextParser(nullptr), own(text) { stream = &own; }

  // Starts again on another text (caller-owned).
  void SetText(const char* text) { own.cur = text; }
  // The read position in the text.
  const char* Position() const { return own.cur; }
  NStringTextStream& TextStream() { return own; }

 private:
  NStringTextStream own;
};

// The SI prefixes of values, from "п" (1e-12) through " " (1) to "Т" (1e12).
struct NSIPrefix {
  const char* prefix;
  double factor;
};
enum { siPrefixCount = 9 };
extern const NSIPrefix nsiPrefixes[siPrefixCount];
// The factor of a prefix text of n characters, or 0 when it is none of the nine.
double SIPrefixFactor(const char* prefix, int n);

// A number, spaces, then an optional prefix right before unit: "10 кОм" -> 10000.
double ScanSIValue(const char* text, const char* unit);
// "%g %s%s" with the largest prefix not above value: 1500 "Ом" -> "1.5 кОм".
// buf needs room for strlen(unit) + 20 characters.
void PrintSIValue(char* buf, const char* unit, double value);
// The same, cut to fit size bytes (always terminated when size > 0).
void PrintSIValue(char* buf, int size, const char* unit, double value);

}  // namespace NCommon

#endif
