// Parameter bases: the caller's description of a base (PBInfo and its fields),
// the record images of the four field types and their matching rules.
#ifndef KOVREL_PBINFO_H
#define KOVREL_PBINFO_H

#include <cstdint>

#include "kovdef.h"

class DProjectPic;

enum PBFieldType { pftText = 1, pftAlias = 2, pftPrt = 3, pftPhis = 4 };

// Series flags of a physical value.
enum PBSeriesFlag : uint8_t {
  pbsE3 = 0x01,
  pbsE6 = 0x02,
  pbsE12 = 0x04,
  pbsE24 = 0x08,
  pbsE48 = 0x10,
  pbsE96 = 0x20,
  pbsE192 = 0x40
};

// Plug-ins build these: the layouts are shared byte for byte.
#pragma pack(push, 1)
struct PBPhisValue {
  double lo;  // 0: no value set
  double hi;  // 0 for a single value
  uint8_t series;
};
#pragma pack(pop)
static_assert(sizeof(PBPhisValue) == 17, "a physical value takes 17 bytes in a record");

struct PBField {
  const char* caption;
  const char* paramName;
  const char* unit;
  int type;
  int offset;  // set by PPrepareInfo
  int width;
  int length;  // text: bytes with the terminator; other types: the object type offered
};

struct PBInfo {
  const char* title;
  const char* name;
  int count;
  PBField* fields;
  DProjectPic* project;
};

static_assert(sizeof(void*) != 4 || sizeof(PBField) == 28, "PBField layout shared with plug-ins");
static_assert(sizeof(void*) != 4 || sizeof(PBInfo) == 20, "PBInfo layout shared with plug-ins");

enum { pbNameSize = 32 };

// Bytes of a field in a record.
KOV_EXPORT int PFieldSize(const PBField& field);
// Sets the offsets of the fields; returns the record size.
KOV_EXPORT int PPrepareInfo(PBInfo* info);
KOV_EXPORT int PCalcRecordSize(PBInfo* info);

// a and b are the field's cells. Texts: equal; physical: the same lo, or a.lo within b.
KOV_EXPORT bool MatchField(const void* a, const void* b, PBField& field);
// An empty (zero) pattern accepts everything; physical: lo equal or within the record's range.
KOV_EXPORT bool MatchPattern(const void* pattern, const void* record, PBField& field);

// Cells of physical values are not aligned in a record.
PBPhisValue PGetPhis(const void* cell);
void PSetPhis(void* cell, const PBPhisValue& value);

#endif
