// The base operations of a master that plug-ins inherit.
#include <cstring>

#include "ExpKovrel.h"
#include "NString.h"

int DBMaster::Listing(NWindow* parent, NCommon::NString* path, DBItemTable* table, DSelectResultEx* result) {
  // A path that lists nothing is tried as the full path of a command.
  return Enter(parent, path, result);
}

int DBMaster::Enter(NWindow* parent, NCommon::NString* path, DSelectResultEx* result) {
  if (!parent || !path || !result || !items) return 0;
  for (DBMasterItem* item = items; item->path; ++item) {
    NCommon::NString full(item->path);
    full.Append(item->command);
    full.Append("\\");
    if (full == *path) return ShortEnter(parent, item->command, result);
  }
  return 0;
}
