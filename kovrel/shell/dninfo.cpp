// Cells, compare and print functions of nominal tables.
#include "dninfo.h"

#include <cstdio>
#include <cstring>

#include "NParse.h"

namespace {

enum { bufSize = 260 };

// Cells of packed records are not aligned.
template <class T>
T Load(const void* cell) {
  // Copying the bytes avoids a misaligned read through a cast pointer.
  T v;
  std::memcpy(&v, cell, sizeof v);
  return v;
}

void CopyText(char* buf, const char* s) {
  if (!s) s = "";
  // Longer text is cut to 259 characters plus the terminator.
  std::snprintf(buf, bufSize, "%s", s);
}

}  // namespace

void* DNInfo::GetField(int record, int field) {
  // The product is widened before multiplying so large tables do not overflow int. Record 2 of
  // size 20 with a field offset of 4 gives byte 44.
  return records + static_cast<long long>(record) * recordSize + fields[field].offset;
}

int DNCFInt(const void* a, const void* b) {
  int x = Load<int>(a), y = Load<int>(b);
  // Compared rather than subtracted, because a difference of two ints can overflow and flip the
  // order.
  return x < y ? -1 : x > y ? 1 : 0;
}

int DNCFStr(const void* a, const void* b) {
  // Here the cell holds the characters themselves; DNCFPtr expects a cell holding a pointer to
  // them.
  return std::strcmp(static_cast<const char*>(a), static_cast<const char*>(b));
}

int DNCFPtr(const void* a, const void* b) {
  const char* x = Load<const char*>(a);
  const char* y = Load<const char*>(b);
  if (x == y) return 0;
  // A null pointer sorts as an empty string, so the two compare equal.
  return std::strcmp(x ? x : "", y ? y : "");
}

int DNCFDouble(const void* a, const void* b) {
  double x = Load<double>(a), y = Load<double>(b);
  return x == y ? 0 : x > y ? 1 : -1;
}

void DNPFInt(char* buf, const void* cell, DNField*) { std::snprintf(buf, bufSize, "%d", Load<int>(cell)); }

void DNPFStr(char* buf, const void* cell, DNField*) { CopyText(buf, static_cast<const char*>(cell)); }

void DNPFPtr(char* buf, const void* cell, DNField*) { CopyText(buf, Load<const char*>(cell)); }

void DNPFPhis(char* buf, const void* cell, DNField* field) {
  NCommon::PrintSIValue(buf, bufSize, field ? field->unit : nullptr, Load<double>(cell));
}
