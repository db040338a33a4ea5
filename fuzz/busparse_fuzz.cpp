// The bus dialog's list of nets on arbitrary text: a refused text leaves no
// name, an accepted one at most 64 names of at most 7 characters; a range as
// long as 32 bits allow stops at the 64th name at once.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "dbusparse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  std::string text(reinterpret_cast<const char*>(data), size);
  text = text.c_str();  // the dialog's text ends at its first zero
  DBusList::Names names(DBusList::maxNames, 0);
  bool ok = DBusList::Parse(text.c_str(), names);
  if (!ok && names.Count() != 0) __builtin_trap();
  if (names.Count() > DBusList::maxNames) __builtin_trap();
  for (int i = 0; i < names.Count(); ++i)
    if (std::strlen(names[i].Text()) > 7) __builtin_trap();
  // The same text parses the same again.
  DBusList::Names again(DBusList::maxNames, 0);
  if (DBusList::Parse(text.c_str(), again) != ok || again.Count() != names.Count()) __builtin_trap();
  for (int i = 0; i < names.Count(); ++i)
    if (std::strcmp(names[i].Text(), again[i].Text()) != 0) __builtin_trap();
  return 0;
}
