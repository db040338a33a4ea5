/*
 * Narrows a begin and end pointer over the caller's text, then copies what lies between.
 */
#include "commandline.h"

#include <cstring>

void CommandLinePath(const char* cmdLine, char* path, size_t size) {
  if (!size) return;
  path[0] = 0;
  if (!cmdLine) return;
  const char* b = cmdLine;
  const char* e = cmdLine + std::strlen(cmdLine);
  while (b < e && (*b == ' ' || *b == '\t')) ++b;
  while (e > b && (e[-1] == ' ' || e[-1] == '\t')) --e;
  // The length test keeps a lone quote from counting as both ends.
  if (e - b >= 2 && *b == '"' && e[-1] == '"') {
    ++b;
    --e;
  }
  size_t n = static_cast<size_t>(e - b);
  if (n > size - 1) n = size - 1;
  std::memcpy(path, b, n);
  path[n] = 0;
}
