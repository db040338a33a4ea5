// Test fixtures of the joint: version-10 bodies of a placed symbol and of a
// placed part, laid out by hand. The symbol is component "COMP" of symbol "SYM"
// and package "PKG", designator R5, at (1000, 2000) turned a quarter, one pin
// on net "N1"; the part is at (1000, 0) with pad "1" (pin "A") on net "N1".
// Both carry the version-10 key that links the part to its section.
#ifndef KOVREL_TEST_JOINTWRITER_H
#define KOVREL_TEST_JOINTWRITER_H

#include <cstdint>

#include "projectwriter.h"

namespace kovtest {

Bytes SymImp10(int32_t key);
Bytes PrtImp10(int32_t key);

}  // namespace kovtest

#endif
