// Parameter bases on arbitrary bytes: the bytes as a base body go through the
// record tables, filters, printing and scanning; as a text they go through the
// value-range scanners and the series lists. All must end cleanly.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "NParse.h"
#include "NStream.h"
#include "dscaner.h"
#include "pbtable.h"
#include "rowgenerator.h"

namespace {

// Tables picks columns by index (0 for the type filter, 2 for the text filter, 3 for the value
// range), so the order of these rows matters.
PBField fields[4] = {{"Название", "NAME", nullptr, pftText, 0, 80, 20},
                     {"Элемент", "ALIAS", nullptr, pftAlias, 0, 60, 0},
                     {"Корпус", "PART", nullptr, pftPrt, 0, 60, 0},
                     {"Номинал", "VALUE", "Ом", pftPhis, 0, 60, 0}};
PBInfo info = {"База", "BASE", 4, fields, nullptr};

void Tables(const uint8_t* data, size_t size, const std::string& text) {
  int recordSize = PPrepareInfo(&info);
  const char* body = reinterpret_cast<const char*>(data);
  char buf[pbTextSize];
  PBTableRead read(recordSize, body, static_cast<int>(size));
  // At most 64 records of 4 fields are printed, 256 prints a run.
  for (int i = 0; i < read.Count() && i < 64; ++i)
    for (int f = 0; f < 4; ++f) {
      Print(read, buf, &info, f, i);
      if (std::strlen(buf) >= pbTextSize) __builtin_trap();
    }
  PBFilterTable all(&read, nullptr);
  all.Sort(3, fields);
  all.Sort(0, fields);
  TypeFilter distinct(&info, 0, nullptr);
  all.Refilter(&distinct);
  // Both filters take record 0 as their sample, so an empty table has to skip this part.
  if (read.Count() > 0) {
    ZeroFilter zero(&info, read.GetRecord(0));
    TextFilter alias(&info, 2, read.GetRecord(0));
    PBFilterTable a(&read, &zero), b(&read, &alias);
    for (int i = 0; i < a.Count(); ++i) MatchRecord(read, a.GetRecord(i), &info, 0);
    // The bounds come from input bytes and may be NaN, which fails the test below. With lo = 10 it
    // lets through hi under 10,000,000.
    const PBPhisValue v = PGetPhis(static_cast<const char*>(read.GetRecord(0)) + fields[3].offset);
    // Keep each run short: the lists of wide ranges are long but finite.
    if (v.lo > 0 && v.hi < v.lo * 1e6) {
      NCommon::NVector<double> values(200, 200);
      for (const RowSeries& s : rowSeries) RowValues(values, s.bit, v.lo, v.hi);
    }
  }

  NCommon::NMemoryFile file(16, 16);
  if (size) file.Write(data, static_cast<int>(size));
  try {
    PBTableWrite t(recordSize, &file);
    int n = t.Count();
    if (n > 0) {
      // The size picks the column and the last record is the target: size 10 scans and prints
      // column 2 of record n - 1.
      Scan(t, text.c_str(), &info, static_cast<int>(size % 4), n - 1);
      Print(t, buf, &info, static_cast<int>(size % 4), n - 1);
    }
    // Size 10 gives AppendRecords(3) and DeleteRecords(0, 1); size 105 makes all three arguments
    // zero.
    t.AppendRecords(static_cast<int>(size % 7));
    t.DeleteRecords(static_cast<int>(size % 5), static_cast<int>(size % 3));
    // Taken before Save, so a flag cleared there cannot switch off the check. The counts are
    // compared only when the table had been modified.
    bool wrote = t.modified;
    t.Save();
    PBTableRead back(recordSize, file.Data(), file.Length());
    if (wrote && back.Count() != t.Count()) __builtin_trap();
  } catch (const NCommon::NError&) {
  }
}

void Scanners(const std::string& text) {
  char record[64] = {};
  // The chain is built from its tail: each scanner takes the one before it as its next, so the
  // loop below runs number, phis, interval, list. All four share one record.
  DSStrList list(record, 40, 20, nullptr);
  DSPhisInterval interval(record, 3, "Ом", &list);
  DSPhis phis(record, 11, "Ом", &interval);
  DSFloat number(record, 19, &phis);
  for (DScaner* s = &number; s; s = s->next) {
    // A new parser for each scanner starts it at the beginning of the text, wherever the last one
    // stopped.
    NCommon::NStringParser p(text.c_str());
    try {
      s->Scan(p);
      s->GenerInit();
      // Generation follows a successful Scan and ends when Gener answers false, or after 5000
      // steps if the text asks for a long series. An NError skips only this scanner.
      for (int i = 0; i < 5000 && s->Gener(); ++i) {
      }
    } catch (const NCommon::NError&) {
    }
  }
  PBPhisValue v = PBScanPhis(text.c_str(), "Ом");
  char buf[pbTextSize];
  PBPrintPhis(buf, sizeof buf, v, "Ом");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 16) return 0;
  std::string text(reinterpret_cast<const char*>(data), size);
  text = text.c_str();  // up to the first zero byte
  Tables(data, size, text);
  Scanners(text);
  return 0;
}
