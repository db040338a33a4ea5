// Field sizes, offsets and matching of parameter-base records.
#include "pbinfo.h"

#include <cstring>

#include "NDef.h"

namespace {

// Lays the fields of a record end to end without padding and compares single fields of two records
// by type. PFieldSize feeds both the offsets and the record size, so a change there moves the
// later fields. The matching functions take pointers to cells, so PPrepareInfo has to set the
// offsets before a caller locates a cell by them.
const char* const errMatchType = "PBTable::MatchField: Неверный тип поля";

// Text cells are compared within their size: a full cell has no terminator.
int TextSize(const PBField& f) { return f.type == pftText ? f.length : pbNameSize; }

bool SameText(const void* a, const void* b, const PBField& f) {
  int n = TextSize(f);
  return n <= 0 || std::strncmp(static_cast<const char*>(a), static_cast<const char*>(b), n) == 0;
}

// A single value has hi 0, so nothing positive falls inside it; the matching functions test lo for
// equality first.
bool InRange(double v, const PBPhisValue& range) { return range.lo <= v && v <= range.hi; }

}  // namespace

PBPhisValue PGetPhis(const void* cell) {
  PBPhisValue v;
  std::memcpy(&v, cell, sizeof v);
  return v;
}

void PSetPhis(void* cell, const PBPhisValue& value) { std::memcpy(cell, &value, sizeof value); }

int PFieldSize(const PBField& field) {
  switch (field.type) {
    case pftText: return field.length > 0 ? field.length : 0;
    case pftPhis: return static_cast<int>(sizeof(PBPhisValue));
    default: return pbNameSize;
  }
}

int PCalcRecordSize(PBInfo* info) {
  if (!info || !info->fields) return 0;
  int size = 0;
  for (int i = 0; i < info->count; ++i) size += PFieldSize(info->fields[i]);
  return size;
}

int PPrepareInfo(PBInfo* info) {
  if (!info || !info->fields) return 0;
  int size = 0;
  for (int i = 0; i < info->count; ++i) {
    // Offsets are running sums: a text of 20, a physical value and an alias land at 0, 20 and 37,
    // 69 bytes in all.
    info->fields[i].offset = size;
    size += PFieldSize(info->fields[i]);
  }
  return size;
}

bool MatchField(const void* a, const void* b, PBField& field) {
  switch (field.type) {
    case pftText:
    case pftAlias:
    case pftPrt: return SameText(a, b, field);
    case pftPhis: {
      PBPhisValue va = PGetPhis(a), vb = PGetPhis(b);
      // Not symmetric: 4700 as a matches a range of 1000 to 10000 as b, but not the other way
      // round.
      return va.lo == vb.lo || InRange(va.lo, vb);
    }
    default: throw NCommon::NError(0, errMatchType);
  }
}

bool MatchPattern(const void* pattern, const void* record, PBField& field) {
  switch (field.type) {
    case pftText:
    case pftAlias:
    case pftPrt:
      return (TextSize(field) > 0 && *static_cast<const char*>(pattern) == 0) || SameText(pattern, record, field);
    case pftPhis: {
      PBPhisValue p = PGetPhis(pattern), r = PGetPhis(record);
      return p.lo == 0 || p.lo == r.lo || InRange(p.lo, r);
    }
    default: throw NCommon::NError(0, errMatchType);
  }
}
