// The element lists: the parts of a project's boards (kind 0) or of every open
// project (kind 1) merged into an RTF template and saved where the user says.
#ifndef KOVREL_REPORTS_DFLISTING_H
#define KOVREL_REPORTS_DFLISTING_H

#include <cstdint>

#include "NReport.h"
#include "NString.h"
#include "NVector.h"
#include "dbasepic.h"

class DPlatePic;
class DPrtImpPic;
class DProjectPic;
class DOwnerPic;

struct ListItem {
  NCommon::NConstString<3> prefix;
  int32_t number;
  NCommon::NConstString<64> text;
};

struct ListGroup {
  NCommon::NConstString<3> prefix;
  NCommon::NConstString<32> heading;
  NCommon::NConstString<32> itemWord;
};

// What the creators ask of the platform: where the files are, the save dialog,
// the message boxes and the viewer.
class ListHost {
 public:
  virtual ~ListHost() = default;
  // The templates folder, ending in a separator (or empty).
  virtual const char* TemplatesFolder() = 0;
  // The path of "descrgrp.inr".
  virtual const char* GroupFile() = 0;
  // The save dialog; false on cancel.
  virtual bool AskOutput(NCommon::NString& path) = 0;
  virtual void ShowError(const char* text) = 0;
  virtual void OpenResult(const char* path) = 0;
};

// The group file's lines "prefix;heading;item word". Lines are cut to 1000
// characters, the prefix to 2 and the words to 31; missing fields are empty.
void ReadListGroups(const char* bytes, int n, NCommon::NVector<ListGroup>& groups);

// Collects the listed parts of a board: the lowest section's designation and
// list text; parts without a section or a text are left out.
class DIListAccum : public DBaseIterator<DPrtImpPic> {
 public:
  explicit DIListAccum(NCommon::NVector<ListItem>& target) : items(target) {}
  bool operator()(DPrtImpPic* part) override;

 private:
  NCommon::NVector<ListItem>& items;
  NCommon::NString scratch;
};

// The rows of kind 0, board by board: runs of consecutive numbers of one text
// share a row, prefixes of several items get a heading row.
class DEnumCreator : public DBaseIterator<DPlatePic> {
 public:
  enum { firstSheetRows = 24, sheetRows = 27 };
  DEnumCreator(NCommon::NReport& target, const NCommon::NVector<ListGroup>& known);
  bool operator()(DPlatePic* board) override;

 private:
  void NextRow();
  void BeginGroup(int i);
  void Emit();

  int32_t start;
  int32_t end;
  uint8_t inGroup;
  int32_t group;
  NCommon::NReport* report;
  NCommon::NVector<ListItem> items;
  NCommon::NVector<ListGroup> groups;
  int32_t sheet;
  int32_t rows;
};

// The rows of kind 1: every placed part below the walked owners, counted by text.
class FullListIterator : public DBaseIterator<DBasePic> {
 public:
  explicit FullListIterator(NCommon::NReport& target);
  bool operator()(DBasePic* object) override;
  void Finish();

 private:
  void Emit();

  NCommon::NVector<ListItem> items;
  int32_t start;
  int32_t end;
  NCommon::NReport* report;
};

// The creators; they change nothing in the projects. The full list walks the
// open projects (the children of openProjects).
void CreateElementList(ListHost& host, DProjectPic& project, int kind);
void CreateFullElementList(ListHost& host, DOwnerPic& openProjects, int kind);

#endif
