// The list of a bus's nets as the user types it: names and numbered ranges
// separated by commas ("D<0:7>,CLK"). WDBus, the window's dialog, reads its
// text with it (WDBus::Parse).
#ifndef KOVREL_TOOLS_DBUSPARSE_H
#define KOVREL_TOOLS_DBUSPARSE_H

#include <utility>  // NVector.h uses std::move

#include "NString.h"
#include "NVector.h"
#include "kovdef.h"

class KOV_EXPORT DBusList {
 public:
  enum { maxNames = 64 };
  using Names = NCommon::NVector<NCommon::NConstString<8>>;

  // The names of the text, each cut to 7 characters, at most maxNames of them
  // (the rest are dropped). False on a syntax error, with names left empty.
  static bool Parse(const char* text, Names& names);
};

#endif
