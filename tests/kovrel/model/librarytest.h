// Helpers of the tests of symbols, parts, pins and pads.
#ifndef KOVREL_TEST_LIBRARYTEST_H
#define KOVREL_TEST_LIBRARYTEST_H

#include "dprop.h"

namespace libtest {

// Anchor, height and layer; everything else zero.
inline DTextProp Text(int x, int y, int height, int layer) {
  DTextProp t;
  t.position = DPoint(x, y);
  t.height = height;
  t.layer = layer;
  return t;
}

}  // namespace libtest

#endif
