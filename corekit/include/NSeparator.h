// NSeparator: splits a text into the pieces between separator characters.
// Pieces are not trimmed; two separators in a row give an empty piece; a
// separator at the very end adds none.
#ifndef KOVREL_NSEPARATOR_H
#define KOVREL_NSEPARATOR_H

#include "NBuffer.h"
#include "NDef.h"

namespace NCommon {

class NSeparator {
 public:
  enum { errTokenSize = 20, growStep = 128 };

  // size: the first room of the token buffer, at least 2. The text is the
  // caller's and is only read.
  NSeparator(const char* text, int size);
  NSeparator(const NSeparator&) = delete;
  NSeparator& operator=(const NSeparator&) = delete;

  void Reset(const char* text);
  // The next piece up to delim (or the end) into the token; false when none is left.
  bool Next(char delim);
  // The same up to any character of delims; false for no delimiters.
  bool NextAny(const char* delims);

  const char* Token() const { return token.data; }

  char* text;
  char* cur;
  NBuffer<char> token;

 private:
  template <class Stop>
  bool Take(Stop isDelim);
};

}  // namespace NCommon

#endif
