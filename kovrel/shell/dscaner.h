// Value-range scanners: each reads its part of a value-range text such as
// "1к:10к!E12;" into a field of a record and then generates the values it
// describes one by one. The scanners of one record are chained through next;
// the chain is walked by its owner, which also decides the order of the calls.
#ifndef KOVREL_DSCANER_H
#define KOVREL_DSCANER_H

#include "NParse.h"
#include "NString.h"
#include "NVector.h"
#include "kovdef.h"

class KOV_EXPORT DScaner {
 public:
  explicit DScaner(DScaner* next) : next(next) {}
  DScaner(const DScaner&) = delete;
  DScaner& operator=(const DScaner&) = delete;

  // False for a value-range text of another form.
  virtual bool Scan(NCommon::NTextParser& parser) { return false; }
  virtual void GenerInit() {}
  // The next value into the target; false when there is none.
  virtual bool Gener() { return false; }
  virtual ~DScaner() {}

  DScaner* next;

 protected:
  // The target cell of a record: cells are not aligned.
  static void Put(double* target, double v);
  static double Get(const double* target);
};

// A plain number: "2.5;".
class KOV_EXPORT DSFloat : public DScaner {
 public:
  DSFloat(void* record, int offset, DScaner* next);
  bool Scan(NCommon::NTextParser& parser) override;

  double* target;
};

// A value with its unit: "4.7 кОм;".
class KOV_EXPORT DSPhis : public DScaner {
 public:
  DSPhis(void* record, int offset, const char* unit, DScaner* next);
  bool Scan(NCommon::NTextParser& parser) override;

  double* target;
  const char* unit;
};

// A range with a fixed step or a standard series: "100:400!100;", "1к:10к!E6;".
class KOV_EXPORT DSPhisInterval : public DScaner {
 public:
  DSPhisInterval(void* record, int offset, const char* unit, DScaner* next);
  bool Scan(NCommon::NTextParser& parser) override;
  // The first value from lo; an unknown series throws.
  void GenerInit() override;
  bool Gener() override;

  double* target;
  double lo;
  double hi;
  int series;  // 0: fixed step
  int remaining;
  const double* nextEntry;  // null: nothing to generate
  double step;
  double decade;
  const char* unit;

 private:
  void Step();
};

// Texts separated by '|' up to ';': "A| B |C;".
class KOV_EXPORT DSStrList : public DScaner {
 public:
  enum { itemSize = 260 };

  DSStrList(void* record, int offset, int maxLength, DScaner* next);
  bool Scan(NCommon::NTextParser& parser) override;
  void GenerInit() override;
  bool Gener() override;

  NCommon::NVector<NCommon::NConstString<itemSize>> items;
  char* target;
  int maxLength;
  int position;

 private:
  void Copy(int i);
};

// A number, then a word holding the unit after an optional SI prefix; a bare
// number or a bare prefix ("10к") is read too, with the unit taken as meant.
KOV_EXPORT bool ReadSpecValue(NCommon::NTextParser& parser, double* value, const char* unit);

#endif
