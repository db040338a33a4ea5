// The pin assignment of an Altera fitter: its pin file (".pin", written beside
// the report ".rpt") read into signal names and device pin numbers, sorted by name.
#ifndef KOVREL_PLUGIN_FITTERPINS_H
#define KOVREL_PLUGIN_FITTERPINS_H

#include <cstddef>
#include <string>

#include "NString.h"
#include "NVector.h"

#pragma pack(push, 1)
struct APinInfo {
  NCommon::NConstString<8> name;
  NCommon::NConstString<8> number;
};
#pragma pack(pop)

using APinList = NCommon::NVector<APinInfo>;
enum { pinListRoom = 80, pinListStep = 50 };

extern const char noPinFile[];

// The lines of a pin file appended to list, then the list sorted by name. A
// line starting "--" is a comment, one without ":" is skipped, and so is one of
// more than 999 characters; any other must be "word : number". The result is
// the error text of the first refused line with its number on a second line
// ("строка 3"), empty when the file was read; two names alike in their first 7
// characters are refused too.
std::string ReadPinText(APinList& list, const char* bytes, size_t size);
// The pin file of the report file's name (its extension replaced by ".pin").
std::string ReadPinFile(APinList& list, const char* reportPath);

#endif
