// A fitter's pin file on arbitrary bytes: the reader comes to an end with an
// error text or a list sorted by name, every name and number at most 7
// characters and a refused line always named with its number.
// Seeds: fuzz/corpus/fitterpin_fuzz (the reader's test fixtures).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fitterpins.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  APinList list(pinListRoom, pinListStep);
  const std::string error = ReadPinText(list, reinterpret_cast<const char*>(data), size);
  if (!error.empty() && error.find("\nстрока ") == std::string::npos) std::abort();
  for (int i = 0; i < list.Count(); ++i) {
    if (std::strlen(list[i].name) > 7 || std::strlen(list[i].number) > 7 || !list[i].name[0]) std::abort();
    if (error.empty() && i > 0 && std::strcmp(list[i - 1].name, list[i].name) > 0) std::abort();
  }
  return 0;
}
