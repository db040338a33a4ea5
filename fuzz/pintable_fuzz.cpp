// The pin table's fills and the millimetre fields on arbitrary text: the
// numbers stay within their 7 characters, nothing reads or writes outside.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "pinrows.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2 || size > 4096) return 0;
  const int rows = data[0] % 50;
  const int row = data[1] % 52 - 1;
  std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
  ResetPinRows(rows);
  // Some rows numbered already, from the text's own bytes.
  for (int i = 0; i < rows && i + 2 < static_cast<int>(size); i += 3)
    if (data[2 + i] & 1) pinRows[i].number = "X";
  // Text up to the first NUL, as a field or a cell would hold it.
  const char* s = text.c_str();
  SetPinNumber(row, s);
  SetPinType(row, s);
  for (int i = 0; i < pinRows.Count(); ++i)
    if (strnlen(pinRows[i].number.Text(), 8) > 7) __builtin_trap();
  ReadMillimetres(s);
  return 0;
}
