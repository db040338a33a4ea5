#include "wintodos.h"

namespace {

// The 866 code of a 1251 byte; the byte itself when it is no letter А to я.
unsigned char ToDos(unsigned char c) {
  if (c >= 0xC0 && c <= 0xEF) return static_cast<unsigned char>(c - 0x40);  // А-п: 0x80-0xAF
  if (c >= 0xF0) return static_cast<unsigned char>(c - 0x10);               // р-я: 0xE0-0xEF
  return c;
}

// The 1251 byte of an 866 code of 0x80 or more; a dot for the pseudo-graphics
// and 0xF0-0xFF.
unsigned char ToWin(unsigned char c) {
  if (c <= 0xAF) return static_cast<unsigned char>(c + 0x40);
  if (c >= 0xE0 && c <= 0xEF) return static_cast<unsigned char>(c + 0x10);
  return '.';
}

}  // namespace

void WinToDos(char* text) {
  if (!text) return;
  for (unsigned char* p = reinterpret_cast<unsigned char*>(text); *p; ++p)
    if (*p >= 0x80) *p = ToDos(*p);
}

void DosToWin(char* text) {
  if (!text) return;
  for (unsigned char* p = reinterpret_cast<unsigned char*>(text); *p; ++p)
    if (*p >= 0x80) *p = ToWin(*p);
}
