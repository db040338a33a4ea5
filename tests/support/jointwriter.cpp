#include "jointwriter.h"

namespace kovtest {

Bytes SymImp10(int32_t key) {
  Bytes b;
  PutField(b, "COMP", 32);
  for (int32_t v : {0, 0, 0, 5}) Put32(b, v);    // reserved, section, sub, number
  for (int32_t v : {40, 80, 0, 0}) Put32(b, v);  // the position is the sum of two points
  Put32(b, 1);                                   // one quarter turn
  Put32(b, -1);                                  // mirror kept
  PutBytes(b, Text10(40, 120, 4, 0, 0));
  PutField(b, "R", 3);
  for (int32_t v : {36, 76, 52, 116}) Put32(b, v);
  Put32(b, key);
  for (int32_t v : {0, 1, 0}) Put32(b, v);  // one pin
  for (int32_t v : {0, 0, 40, 80}) Put32(b, v);
  PutField(b, "N1", 8);
  Put32(b, 1);
  PutField(b, "SYM", 32);
  PutField(b, "PKG", 32);
  PutBytes(b, String10(""));
  return b;
}

Bytes PrtImp10(int32_t key) {
  Bytes b;
  for (int32_t v : {40, 0, 0, 0, 0, -1}) Put32(b, v);  // position terms, angle, mirror kept
  PutBytes(b, Text10(40, 40, 40, 0, 0));
  PutField(b, "", 3);
  for (int32_t v : {0, 0, 40, 40, 0, 1, 1, 0, 0}) Put32(b, v);  // rect, unused, capacity, count, unused x2
  PutField(b, "COMP", 32);
  for (int32_t v : {0, 0, -1}) Put32(b, v);  // unused, keep, side kept
  for (int32_t v : {0, 1, 0}) Put32(b, v);   // one pin
  PutField(b, "1", 8);
  PutField(b, "A", 8);
  PutField(b, "N1", 8);
  for (int32_t v : {0, 0, 3, 1, 0}) Put32(b, v);
  PutBytes(b, String10(""));
  PutField(b, "PKG", 32);
  Put32(b, key);
  return b;
}

}  // namespace kovtest
