// What plug-ins compile against beside the document model: the masters through
// which they extend the program, and the items a master lists.
#ifndef KOVREL_EXPKOVREL_H
#define KOVREL_EXPKOVREL_H

#include <cstdint>

#include "NString.h"
#include "NVector.h"
#include "kovdef.h"

namespace NCommon {
class NFile;
}  // namespace NCommon
class NWindow;
class NProgram;
class DBMaster;
class DBasePic;
class DContainerPic;
class DSelectorPic;

// One entry of a listing, copied by value.
struct DBItem {
  char name[260];
  int32_t bitmap;
  NProgram* module;  // holds the bitmap; null for none
  DBMaster* master;  // answers a click on the entry
  const char* description;
  DContainerPic* object;  // the document the entry stands for, or null
};

class DBItemTable : public NCommon::NVector<DBItem> {
 public:
  DBItemTable(int size = 50, int delta = 50) : NCommon::NVector<DBItem>(size, delta) {}
};

// What a browser run or a master's command is about.
struct KOV_EXPORT DSelectResult {
  char name[260];
  DBasePic* project;
  uint8_t ownsProject;
  DBasePic* object;
  uint8_t ownsObject;
  char* text;       // cleared by the reset
  int32_t kind;     // first wanted object type, 0 for none
  int32_t kind2;    // second wanted object type, 0 for none
  NWindow* window;  // the view window that asked, may be null
  int32_t reserved;
  DBasePic* document;  // the view window's document
  DSelectorPic* selection;

  DSelectResult();
  ~DSelectResult();
  DSelectResult(const DSelectResult&) = delete;
  DSelectResult& operator=(const DSelectResult&) = delete;
  // Deletes the object and the project where owned, then clears both with their flags.
  void Reset();
};

struct KOV_EXPORT DSelectResultEx : DSelectResult {};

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

  // Appends the items listed under path for the result's wanted types; 1 when any.
  int ListingAppend(NCommon::NString* path, DBItemTable* table, DSelectResultEx* result);
  // The index of the item whose command is command; -1 for none.
  int ListingSwitch(const char* command);
  static bool CompareSubString(const char* text, const char* prefix);
  // out = text from start without its last character (a path's final backslash).
  static void GetSubString(const char* text, int start, NCommon::NConstString<260>& out);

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
  NProgram* module;  // holds the items' bitmaps
};

class NModule;

// The entry point of a plug-in library, looked up by this name right after the
// library is loaded: it appends the library's masters to the list.
#define KOV_PLUGIN_ENTRY \
  extern "C" __declspec(dllexport) void DGetLibraryInfo(NModule* module, NCommon::NPointerVector<DBMaster>& masters)
constexpr const char* pluginEntryName = "DGetLibraryInfo";

#endif
