// What plug-ins compile against beside the document model: the masters through
// which they extend the program, and the items a master lists.
#ifndef KOVREL_EXPKOVREL_H
#define KOVREL_EXPKOVREL_H

#include <cstdint>

#include "kovdef.h"

namespace NCommon {
class NFile;
class NString;
}  // namespace NCommon
class NWindow;
class NProgram;
class DBItemTable;
struct DSelectResultEx;

// One command of a master; a table of them ends with a null menu path.
struct KOV_EXPORT DBMasterItem {
  const char* path;         // "\master\symbol\": begins and ends with a backslash
  int32_t kind;             // the document type it is for; negative: any
  const char* command;      // the entry's text, handed to ShortEnter
  int32_t bitmap;           // resource id in the master's module, 0 for none
  const char* description;  // HTML text for the browser, or null
};

// A named extension of the program. Masters are static objects of their module;
// the frame's list only refers to them.
class KOV_EXPORT DBMaster {
 public:
  DBMaster(const char* title, int version, DBMasterItem* items, NProgram* module)
      : title(title), version(version), items(items), module(module) {}

  virtual int Listing(NWindow* parent, NCommon::NString* path, DBItemTable* table, DSelectResultEx* result);
  virtual int Enter(NWindow* parent, NCommon::NString* path, DSelectResultEx* result);
  virtual int ShortEnter(NWindow* parent, const char* command, DSelectResultEx* result) { return 0; }
  virtual void Run(NWindow* parent) {}
  // The master's block in the user profile: it reads exactly what it wrote;
  // the version it wrote comes back with it.
  virtual void SaveConfig(NCommon::NFile& file) {}
  virtual void LoadConfig(NCommon::NFile& file, int version) {}
  // No stored block: a first start, or a master new since the profile was written.
  virtual void DefaultConfig() {}
  // After the listed slots: lists of masters may own them.
  virtual ~DBMaster() {}

  const char* title;  // also the key of the settings block in the profile
  int32_t version;    // settings version
  DBMasterItem* items;
  NProgram* module;   // holds the items' bitmaps
};

#endif
