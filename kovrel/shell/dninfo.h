// Nominal tables: records of cells with a compare and a print function per
// column, built by plug-ins for the nominal-table dialog.
#ifndef KOVREL_DNINFO_H
#define KOVREL_DNINFO_H

#include "kovdef.h"

struct DNField;
typedef int (*DNCompareFunc)(const void* a, const void* b);
// buf holds 260 bytes.
typedef void (*DNPrintFunc)(char* buf, const void* cell, DNField* field);

// Plug-ins build these: the layouts are shared byte for byte.
#pragma pack(push, 1)
struct DNField {
  int offset;
  DNCompareFunc compare;  // 0 when equal
  DNPrintFunc print;
  const char* unit;  // for DNPFPhis
  const char* title;
  int width;  // pixels
  char reserved;
};

struct KOV_EXPORT DNInfo {
  int recordSize;
  int recordCount;
  int current;
  char* records;
  DNField* fields;
  int fieldCount;

  // The cell of field in record (no range checks: the table is the caller's).
  void* GetField(int record, int field);
};
#pragma pack(pop)

static_assert(sizeof(void*) != 4 || sizeof(DNField) == 25, "DNField layout shared with plug-ins");
static_assert(sizeof(void*) != 4 || sizeof(DNInfo) == 24, "DNInfo layout shared with plug-ins");

KOV_EXPORT int DNCFInt(const void* a, const void* b);
KOV_EXPORT int DNCFStr(const void* a, const void* b);
KOV_EXPORT int DNCFPtr(const void* a, const void* b);
KOV_EXPORT int DNCFDouble(const void* a, const void* b);
KOV_EXPORT void DNPFInt(char* buf, const void* cell, DNField* field);
KOV_EXPORT void DNPFStr(char* buf, const void* cell, DNField* field);
KOV_EXPORT void DNPFPtr(char* buf, const void* cell, DNField* field);
KOV_EXPORT void DNPFPhis(char* buf, const void* cell, DNField* field);

#endif
