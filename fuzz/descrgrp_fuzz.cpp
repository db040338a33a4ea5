// Fuzz entry of the element list's group file: arbitrary bytes as "descrgrp.inr".
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "dflisting.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  NCommon::NVector<ListGroup> groups(0, 20);
  ReadListGroups(reinterpret_cast<const char*>(data), static_cast<int>(size), groups);
  for (const ListGroup& g : groups)
    if (std::strlen(g.prefix.Text()) > 2 || std::strlen(g.heading.Text()) > 31 || std::strlen(g.itemWord.Text()) > 31)
      std::abort();
  return 0;
}
