// The pin rows of the package wizard: one number text and one pad type for each
// pad to build, edited in the pin table, and the fills that continue an edit
// down the rows below it.
#ifndef KOVREL_PLUGIN_PINROWS_H
#define KOVREL_PLUGIN_PINROWS_H

#include <cstdint>

#include "NString.h"
#include "NVector.h"

// In a namespace of its own: the symbol wizard has a Pin too, and the native
// build links both wizards into one program.
#pragma pack(push, 1)
namespace compwizard {
struct Pin {
  NCommon::NConstString<8> number;
  int32_t type;
};
}  // namespace compwizard
#pragma pack(pop)
using compwizard::Pin;
static_assert(sizeof(Pin) == 12, "byte-packed row");

extern NCommon::NVector<Pin> pinRows;

// count empty rows (none for a count below 1).
void ResetPinRows(int count);

// Row row's number becomes text; the empty rows below it take the text with its
// first number counted on. Nothing for a row outside the list.
void SetPinNumber(int row, const char* text);
// Row row's type becomes text as a decimal integer; the rows below of type 0 take it.
void SetPinType(int row, const char* text);

// A decimal text, a comma taken as the point, in thousandths truncated toward
// zero; 0 for a text that is no number or whose value lies outside int32.
int ReadMillimetres(const char* text);

#endif
