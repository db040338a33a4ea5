// Record tables of parameter bases: read-only and editable views of a base body,
// a single record, filtered views and their filters; printing, scanning and
// matching of fields.
//
// A base body: int32 byte count, then the records end to end. An empty body
// stands for a base with one empty record.
#ifndef KOVREL_PBTABLE_H
#define KOVREL_PBTABLE_H

#include "NStream.h"
#include "NVector.h"
#include "pbinfo.h"

class KOV_EXPORT PBTable {
 public:
  explicit PBTable(int recordSize) : recordSize(recordSize) {}
  PBTable(const PBTable&) = delete;
  PBTable& operator=(const PBTable&) = delete;

  // Null for an index outside the table.
  virtual const void* GetRecord(int i) = 0;
  // Null for an index outside the table and for a read-only table.
  virtual void* GetRecordW(int i) = 0;
  virtual int Count() = 0;
  virtual ~PBTable() {}

  int recordSize;
};

class KOV_EXPORT PBTableRead : public PBTable {
 public:
  // body: length bytes of a base body; only records the body holds are counted.
  PBTableRead(int recordSize, const char* body, int length);
  // Over the body of a base document (DDataBasePic::content); the body must outlive the table.
  PBTableRead(int recordSize, NCommon::NMemoryFile& body) : PBTableRead(recordSize, body.Data(), body.Length()) {}

  const void* GetRecord(int i) override;
  void* GetRecordW(int i) override { return nullptr; }
  int Count() override { return count; }

  const char* records;
  int count;
};

class KOV_EXPORT PBTableWrite : public PBTable {
 public:
  enum { extraRecords = 50 };

  // Reads the body of file (may be null: an empty table); a damaged body throws.
  PBTableWrite(int recordSize, NCommon::NFile* file);
  // Writes back what Save has not: errors are lost here, so callers Save first.
  ~PBTableWrite() override;

  const void* GetRecord(int i) override;
  void* GetRecordW(int i) override;
  int Count() override { return count; }

  void AppendRecords(int n);
  void DeleteRecords(int i, int n);
  // The records back into the file when modified; throws on failure.
  void Save();

  NCommon::NBuffer<char> data;
  NCommon::NFile* file;
  bool modified;
  int count;
};

class KOV_EXPORT PBOneRecordTable : public PBTable {
 public:
  explicit PBOneRecordTable(int recordSize);
  ~PBOneRecordTable() override;

  const void* GetRecord(int i) override { return record; }
  void* GetRecordW(int i) override { return record; }
  int Count() override { return 1; }

  char* record;
};

class PBFilterTable;

class KOV_EXPORT PBFilter {
 public:
  virtual bool Accept(const void* record, PBTable& source, PBFilterTable& result) = 0;

 protected:
  ~PBFilter() = default;
};

class KOV_EXPORT PBFilterTable : public PBTable {
 public:
  // source is not owned; a null filter takes every record.
  PBFilterTable(PBTable* source, PBFilter* filter);

  const void* GetRecord(int i) override;
  void* GetRecordW(int i) override;
  int Count() override { return index.Count(); }

  void Refilter(PBFilter* filter);
  // Ascending by field: physical values by lo, texts byte by byte.
  void Sort(int field, PBField* fields);

  PBTable* source;
  NCommon::NVector<int> index;
};

// Every field passes MatchPattern against the pattern record.
class KOV_EXPORT ZeroFilter : public PBFilter {
 public:
  ZeroFilter(PBInfo* info, const void* pattern) : info(info), pattern(pattern) {}
  bool Accept(const void* record, PBTable& source, PBFilterTable& result) override;

  PBInfo* info;
  const void* pattern;
};

// The first record of each distinct value of field f.
class KOV_EXPORT TypeFilter : public PBFilter {
 public:
  TypeFilter(PBInfo* info, int field, const void* pattern) : info(info), field(field), pattern(pattern) {}
  bool Accept(const void* record, PBTable& source, PBFilterTable& result) override;

  PBInfo* info;
  int field;
  const void* pattern;
};

// TypeFilter among the records whose first alias field matches the pattern's.
class KOV_EXPORT TextFilter : public TypeFilter {
 public:
  TextFilter(PBInfo* info, int field, const void* pattern) : TypeFilter(info, field, pattern) {}
  bool Accept(const void* record, PBTable& source, PBFilterTable& result) override;
};

enum { pbTextSize = 260 };

// Field of record as text into dst (pbTextSize bytes); nothing when the record is missing.
KOV_EXPORT void Print(PBTable& t, char* dst, PBInfo* info, int field, int record);
// Text into field of record through GetRecordW.
KOV_EXPORT void Scan(PBTable& t, const char* text, PBInfo* info, int field, int record);
// Every field of record matches (MatchField) record i of the table.
KOV_EXPORT bool MatchRecord(PBTable& t, const void* record, PBInfo* info, int i);

// The text form of a physical value: "", "4.7 кОм" or "1 кОм:10 кОм:E12,E24".
KOV_EXPORT void PBPrintPhis(char* dst, int size, const PBPhisValue& v, const char* unit);
KOV_EXPORT PBPhisValue PBScanPhis(const char* text, const char* unit);

#endif
