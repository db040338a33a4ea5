// DParam: the free-form parameter text of documents, placed symbols and parts.
// One parameter a line: the name, "=", the value and CR LF. Single parameters
// are read and written by name as text, integers, doubles or physical values
// with an SI prefix and a unit ("4.7 кОм").
#ifndef KOVREL_DPARAM_H
#define KOVREL_DPARAM_H

#include <cstdint>

#include "NBuffer.h"
#include "NString.h"
#include "kovdef.h"

class DStream;

class KOV_EXPORT DParam : public NCommon::NBuffer<char> {
 public:
  enum { errNoFit = 99, growStep = 128 };

  DParam();
  DParam(const char* text);
  DParam(const DParam& other);
  DParam& operator=(const DParam& other);
  ~DParam();

  // Replaces the whole text; null makes it empty.
  void Copy(const char* text);
  // Copy, except that null changes nothing.
  DParam& operator=(const char* text);

  const char* Text() const { return data ? data : ""; }
  int Length() const { return length; }

  // The first CR at or after p, or the end of the text.
  const char* GetEndStr(const char* p) const;

  // A parameter is the line that starts with the whole name followed by "=".
  // The Get operations leave the output unchanged and answer false when it is missing.
  bool GetString(const char* name, NCommon::NString& value) const;
  void SetString(const char* name, const char* value);
  bool GetInt(const char* name, int& value) const;
  void SetInt(const char* name, int value);
  bool GetDouble(const char* name, double& value) const;
  void SetDouble(const char* name, double value);
  bool GetPhis(const char* name, const char* unit, double& value) const;
  void SetPhis(const char* name, const char* unit, double value);

  // Stored form: int32 length, then the text and its NUL when the length is not 0
  // (version 10: the text without its NUL).
  void Read(DStream& stream);
  void Write(DStream& stream);

  int length;
  uint8_t spare;

 private:
  // Grows the buffer to want bytes when need bytes do not fit.
  void Reserve(long long need, long long want);
  bool Inside(const char* p) const;
  // The value of the named line as [begin, end); false when there is none.
  bool Lookup(const char* name, int& begin, int& end) const;
};

// A physical value: the number, then an optional SI prefix before the unit.
KOV_EXPORT double ScanPhis(const char* text, const char* unit);
// Appends the number scaled by the largest fitting SI prefix, a space, the prefix
// and the unit ("4.7 кОм"; a factor of 1 gives two spaces: the prefix is a space).
KOV_EXPORT void PrintPhis(NCommon::NString& out, const char* unit, double x);

#endif
