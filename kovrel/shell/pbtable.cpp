// Record tables of parameter bases and the text forms of their fields.
#include "pbtable.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "NParse.h"
#include "NSeparator.h"
#include "rowgenerator.h"

using NCommon::NError;

namespace {

// Gives several kinds of storage one record interface and turns fields into text and back. Print,
// Scan and MatchRecord get a record through GetRecord or GetRecordW and then a cell by the field's
// offset, so PPrepareInfo must have run on the PBInfo. PBFilterTable holds only row numbers of its
// source and is filled through a filter, which may look at the rows taken so far. Edits land in
// the memory of PBTableWrite and reach the file in Save or in the destructor.
const char* const kModule = "pbtable";
enum { errPrintInfo = 15, errScanInfo = 60, maxText = pbTextSize - 1 };

// Copies at most n characters of a cell that need not be terminated, and ends dst.
void CopyCell(char* dst, const char* cell, int n) {
  int k = 0;
  while (k < n && cell[k]) {
    dst[k] = cell[k];
    ++k;
  }
  dst[k] = 0;
}

}  // namespace

// ------------------------------------------------------------- PBTableRead

PBTableRead::PBTableRead(int recordSize, const char* body, int length)
    : PBTable(recordSize), records(nullptr), count(0) {
  if (!body || length < 4 || recordSize < 1) return;
  int32_t bytes;
  std::memcpy(&bytes, body, 4);
  records = body + 4;
  // A damaged body may claim more than it holds.
  int held = length - 4;
  if (bytes > held) bytes = held;
  // The division drops a trailing partial record: a body of 104 bytes claiming 200 holds 100, so
  // records of 40 give a count of 2.
  count = bytes > 0 ? bytes / recordSize : 0;
}

const void* PBTableRead::GetRecord(int i) {
  if (i < 0 || i >= count) return nullptr;
  return records + static_cast<long long>(i) * recordSize;
}

// ------------------------------------------------------------ PBTableWrite

PBTableWrite::PBTableWrite(int recordSize, NCommon::NFile* file)
    : PBTable(recordSize), file(file), modified(false), count(0) {
  if (!file || recordSize < 1) return;
  file->Seek(0, 0);
  if (file->Length() != 0) {
    int32_t n = 0;
    *file >> n;
    if (n < 0 || n > NCommon::BytesLeft(*file))
      throw NError(0, "PBTableWrite::PBTableWrite: Неверная длина базы параметров");
    data.Resize(n);
    if (n > 0) file->Read(data.data, n);
    count = n / recordSize;
  } else {
    // An empty file gets its one zeroed record in memory only; modified stays false, so opening
    // alone writes nothing.
    data.Resize(recordSize);
    std::memset(data.data, 0, recordSize);
    count = 1;
  }
}

PBTableWrite::~PBTableWrite() {
  // An exception may not leave a destructor: a caller who needs to know saves first.
  try {
    Save();
  } catch (...) {
  }
}

void PBTableWrite::Save() {
  if (!modified || !file) return;
  // Counted from the records, not from data.size, which may include the spare room left by
  // AppendRecords.
  int32_t bytes = count * recordSize;
  file->Reset();
  file->Seek(0, 0);
  *file << bytes;
  if (bytes > 0) file->Write(data.data, bytes);
  file->Seek(0, 0);
  // Cleared last: when a write throws, the records still count as unsaved and the destructor tries
  // again.
  modified = false;
}

const void* PBTableWrite::GetRecord(int i) {
  if (i < 0 || i >= count) return nullptr;
  return data.data + static_cast<long long>(i) * recordSize;
}

void* PBTableWrite::GetRecordW(int i) {
  // Writes through the returned pointer can't be seen here, so handing one out counts as a change.
  modified = true;
  if (i < 0 || i >= count) return nullptr;
  return data.data + static_cast<long long>(i) * recordSize;
}

// Resizes with room for extraRecords more, so that repeated appends seldom resize. With 10 records
// of 40 bytes filling the buffer, appending 1 needs 440 bytes and asks for 61 * 40 = 2440.
void PBTableWrite::AppendRecords(int n) {
  if (n < 1 || recordSize < 1) return;
  long long need = (static_cast<long long>(count) + n) * recordSize;
  if (need > 0x7fffffffLL) throw NError(NCommon::NBuffer<char>::errAlloc, "NBuffer");
  if (need > data.size) {
    long long room = (static_cast<long long>(count) + n + extraRecords) * recordSize;
    data.Resize(static_cast<int>(room < 0x7fffffffLL ? room : need));
  }
  // Spare room may still hold bytes of deleted records, so the new ones are cleared here.
  std::memset(data.data + static_cast<long long>(count) * recordSize, 0, static_cast<size_t>(n) * recordSize);
  count += n;
  modified = true;
}

void PBTableWrite::DeleteRecords(int i, int n) {
  if (i < 0 || i >= count || n < 1) return;
  if (n > count - i) n = count - i;
  char* at = data.data + static_cast<long long>(i) * recordSize;
  // With 5 records, deleting 2 at index 1 moves records 3 and 4 down to 1 and 2. Source and
  // destination can overlap, hence memmove.
  std::memmove(at, at + static_cast<long long>(n) * recordSize, static_cast<size_t>(count - i - n) * recordSize);
  count -= n;
  modified = true;
}

// -------------------------------------------------------- PBOneRecordTable

PBOneRecordTable::PBOneRecordTable(int recordSize) : PBTable(recordSize), record(nullptr) {
  // At least one byte, since calloc may return null for a size of 0, which would look like a
  // failure.
  record = static_cast<char*>(std::calloc(recordSize > 0 ? recordSize : 1, 1));
  if (!record) throw NError(NCommon::NBuffer<char>::errAlloc, "NBuffer");
}

PBOneRecordTable::~PBOneRecordTable() { std::free(record); }

// ----------------------------------------------------------- PBFilterTable

PBFilterTable::PBFilterTable(PBTable* source, PBFilter* filter)
    : PBTable(source ? source->recordSize : 0), source(source),
      index(std::min(source ? source->Count() : 0, 100), 100) {
  Refilter(filter);
}

const void* PBFilterTable::GetRecord(int i) {
  if (i < 0 || i >= index.Count()) return nullptr;
  return source->GetRecord(index.data[i]);
}

void* PBFilterTable::GetRecordW(int i) {
  if (i < 0 || i >= index.Count()) return nullptr;
  return source->GetRecordW(index.data[i]);
}

// Rebuilds the rows in source order, which undoes Sort. Row numbers go stale when records of the
// source are deleted, so this has to run again after that.
void PBFilterTable::Refilter(PBFilter* filter) {
  index.Flush();
  if (!source) return;
  int n = source->Count();
  for (int i = 0; i < n; ++i) {
    const void* r = source->GetRecord(i);
    if (!r) continue;
    // Accept sees the rows added so far; TypeFilter finds duplicates this way, so the order of the
    // scan decides which of them stays.
    if (!filter || filter->Accept(r, *source, *this)) index.Add(i);
  }
}

void PBFilterTable::Sort(int field, PBField* fields) {
  if (!fields || !source || index.Count() < 2) return;
  const PBField& f = fields[field];
  int n = PFieldSize(f);
  auto cell = [&](int k) { return static_cast<const char*>(source->GetRecord(k)) + f.offset; };
  // Stable, so rows with equal keys keep their order. Every row number must still name a record of
  // the source at this point.
  std::stable_sort(index.begin(), index.end(), [&](int a, int b) {
    if (f.type == pftPhis) return PGetPhis(cell(a)).lo < PGetPhis(cell(b)).lo;
    return std::strncmp(cell(a), cell(b), n) < 0;
  });
}

// ----------------------------------------------------------------- filters

bool ZeroFilter::Accept(const void* record, PBTable&, PBFilterTable&) {
  if (!info || !pattern) return true;
  const char* r = static_cast<const char*>(record);
  const char* p = static_cast<const char*>(pattern);
  for (int i = 0; i < info->count; ++i) {
    PBField& f = info->fields[i];
    if (!MatchPattern(p + f.offset, r + f.offset, f)) return false;
  }
  return true;
}

// Compares the cell with the rows already taken, so the work grows with records times distinct
// values. With ranges the order counts: 4700 after a range of 1000 to 10000 is rejected, while in
// the reverse order both stay.
bool TypeFilter::Accept(const void* record, PBTable&, PBFilterTable& result) {
  PBField& f = info->fields[field];
  const char* cell = static_cast<const char*>(record) + f.offset;
  for (int k = 0; k < result.Count(); ++k) {
    const char* seen = static_cast<const char*>(result.GetRecord(k));
    if (seen && MatchField(cell, seen + f.offset, f)) return false;
  }
  return true;
}

bool TextFilter::Accept(const void* record, PBTable& source, PBFilterTable& result) {
  if (pattern) {
    for (int i = 0; i < info->count; ++i) {
      PBField& f = info->fields[i];
      if (f.type != pftAlias) continue;
      if (!MatchPattern(static_cast<const char*>(pattern) + f.offset, static_cast<const char*>(record) + f.offset, f))
        return false;
      // Only the first alias field is tested; the other fields of the pattern have no effect.
      break;
    }
  }
  return TypeFilter::Accept(record, source, result);
}

// ------------------------------------------------------------- text forms

void PBPrintPhis(char* dst, int size, const PBPhisValue& v, const char* unit) {
  if (!dst || size <= 0) return;
  dst[0] = 0;
  if (v.lo == 0) return;
  NCommon::PrintSIValue(dst, size, unit, v.lo);
  if (!v.series) return;
  auto append = [&](const char* s) {
    int len = static_cast<int>(std::strlen(dst));
    std::snprintf(dst + len, static_cast<size_t>(size - len), "%s", s);
  };
  char value[pbTextSize];
  NCommon::PrintSIValue(value, sizeof value, unit, v.hi);
  append(":");
  append(value);
  append(":");
  bool firstName = true;
  for (const RowSeries& s : rowSeries) {
    if (!(v.series & s.bit)) continue;
    if (!firstName) append(",");
    append(s.name);
    firstName = false;
  }
}

PBPhisValue PBScanPhis(const char* text, const char* unit) {
  // One splitter for the process: the dialogs run on one thread.
  static NCommon::NSeparator splitter(nullptr, 128);
  PBPhisValue v = {0, 0, 0};
  splitter.Reset(text);
  if (!splitter.Next(':')) return v;
  v.lo = NCommon::ScanSIValue(splitter.Token(), unit);
  if (!splitter.Next(':')) return v;
  v.hi = NCommon::ScanSIValue(splitter.Token(), unit);
  // The names combine into one mask: "E12,E24" gives 4 | 8 = 12. Words that don't start with E are
  // skipped.
  while (splitter.Next(',')) {
    const char* t = splitter.Token();
    // E in either alphabet: Latin, or Cyrillic in Windows-1251.
    if (t[0] != 'E' && t[0] != 'e' && t[0] != '\xC5' && t[0] != '\xE5') continue;
    if (t[1] == '3') {
      v.series |= pbsE3;
    } else if (t[1] == '6') {
      v.series |= pbsE6;
    } else if (t[1]) {
      // The third character tells the longer names apart: 2 for E12, 4 for E24, 8 for E48, 6 for
      // E96, 9 for E192. The test of t[1] before it keeps a lone E from being read past its
      // terminator.
      switch (t[2]) {
        case '2': v.series |= pbsE12; break;
        case '4': v.series |= pbsE24; break;
        case '8': v.series |= pbsE48; break;
        case '6': v.series |= pbsE96; break;
        case '9': v.series |= pbsE192; break;
        default: break;
      }
    }
  }
  return v;
}

void Print(PBTable& t, char* dst, PBInfo* info, int field, int record) {
  if (!info) throw NError(errPrintInfo, kModule);
  PBField& f = info->fields[field];
  if (f.type < pftText || f.type > pftPhis) throw NError(0, "PBTable::Print: Неверный тип поля");
  const char* r = static_cast<const char*>(t.GetRecord(record));
  if (!r || !dst) return;
  const char* cell = r + f.offset;
  switch (f.type) {
    case pftText: CopyCell(dst, cell, std::min(f.length, static_cast<int>(maxText))); break;
    case pftPhis: PBPrintPhis(dst, pbTextSize, PGetPhis(cell), f.unit); break;
    default: CopyCell(dst, cell, pbNameSize); break;
  }
}

void Scan(PBTable& t, const char* text, PBInfo* info, int field, int record) {
  if (!info) throw NError(errScanInfo, kModule);
  PBField& f = info->fields[field];
  if (f.type < pftText || f.type > pftPhis) throw NError(0, "PBTable::Scan: Неверный тип поля");
  char* r = static_cast<char*>(t.GetRecordW(record));
  if (!r) return;
  char* cell = r + f.offset;
  if (!text) text = "";
  if (f.type == pftPhis) {
    PSetPhis(cell, PBScanPhis(text, f.unit));
    return;
  }
  int room = f.type == pftText ? f.length : pbNameSize;
  if (room < 1) return;
  int n = static_cast<int>(std::strlen(text));
  if (n > room - 1) n = room - 1;
  std::memcpy(cell, text, n);
  // Older bytes may remain behind the terminator; strncmp and CopyCell stop before them.
  cell[n] = 0;
}

bool MatchRecord(PBTable& t, const void* record, PBInfo* info, int i) {
  const char* other = static_cast<const char*>(t.GetRecord(i));
  if (!other || !record || !info) return false;
  const char* r = static_cast<const char*>(record);
  for (int k = 0; k < info->count; ++k) {
    PBField& f = info->fields[k];
    // The order of the arguments matters for ranges: the lo of record may lie within the range of
    // the table's record, not the reverse.
    if (!MatchField(r + f.offset, other + f.offset, f)) return false;
  }
  return true;
}
