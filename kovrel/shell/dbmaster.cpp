// The base operations of a master that plug-ins inherit, and the result record.
#include <cstring>

#include "ExpKovrel.h"
#include "dbasepic.h"

DSelectResult::DSelectResult()
    : project(nullptr), ownsProject(0), object(nullptr), ownsObject(0), text(nullptr), kind(0), kind2(0),
      window(nullptr), reserved(0), document(nullptr), selection(nullptr) {
  name[0] = 0;
}

DSelectResult::~DSelectResult() { Reset(); }

void DSelectResult::Reset() {
  // The object first: an owned object may belong to the owned project.
  if (ownsObject) delete object;
  if (ownsProject) delete project;
  object = nullptr;
  project = nullptr;
  ownsObject = ownsProject = 0;
  // Only the pointer is dropped: text is not owned here. The name and both kinds keep their
  // values.
  text = nullptr;
}

int DBMaster::ListingAppend(NCommon::NString* path, DBItemTable* table, DSelectResultEx* result) {
  if (!items || !path || !table) return 0;
  int appended = 0;
  // The item array has no count; an entry with a null path ends it.
  for (DBMasterItem* item = items; item->path; ++item) {
    if (!(*path == item->path)) continue;
    // A negative kind is listed for every request. Otherwise a result is required and one of its
    // two kinds must match: an item of kind 3 is listed for kinds 1 and 3, but not when result is
    // null.
    if (item->kind >= 0 && !(result && (result->kind == item->kind || result->kind2 == item->kind))) continue;
    DBItem entry;
    NCommon::NConstString<260> name(item->command);
    std::memcpy(entry.name, name.Text(), sizeof entry.name);
    entry.bitmap = item->bitmap;
    entry.module = module;
    entry.master = this;
    entry.description = item->description;
    entry.object = nullptr;
    table->Add(entry);
    // A flag, not a count: three matching items still answer 1, which Listing compares against.
    appended = 1;
  }
  return appended;
}

int DBMaster::ListingSwitch(const char* command) {
  if (!command || !items) return -1;
  // The answer is the item's index in the array, so reordering items changes the numbers.
  for (int i = 0; items[i].path; ++i)
    if (items[i].command && std::strcmp(items[i].command, command) == 0) return i;
  return -1;
}

bool DBMaster::CompareSubString(const char* text, const char* prefix) {
  if (!text || !prefix) return false;
  size_t n = std::strlen(prefix);
  return std::strlen(text) >= n && std::memcmp(text, prefix, n) == 0;
}

void DBMaster::GetSubString(const char* text, int start, NCommon::NConstString<260>& out) {
  out.Assign("");
  if (!text || start < 0 || start >= static_cast<int>(std::strlen(text))) return;
  out.Assign(text + start);
  int len = out.Length();
  // The last character is dropped as the closing separator: "abc\" from start 1 gives "bc". The
  // text is not checked for a backslash there.
  if (len > 0) out.Truncate(len - 1);
}

int DBMaster::Listing(NWindow* parent, NCommon::NString* path, DBItemTable* table, DSelectResultEx* result) {
  // A path that lists nothing is tried as the full path of a command.
  if (ListingAppend(path, table, result) == 1) return 1;
  return Enter(parent, path, result);
}

int DBMaster::Enter(NWindow* parent, NCommon::NString* path, DSelectResultEx* result) {
  if (!parent || !path || !result || !items) return 0;
  for (DBMasterItem* item = items; item->path; ++item) {
    NCommon::NString full(item->path);
    full.Append(item->command);
    full.Append("\\");
    // An item with path "\A\" and command "B" is entered by the path "\A\B\"; without the final
    // backslash nothing matches and the answer is 0.
    if (full == *path) return ShortEnter(parent, item->command, result);
  }
  return 0;
}
