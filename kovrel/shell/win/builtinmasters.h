// The program's own masters at the top of the browser's paths: the root with its
// four entries, the open projects, the library files and a file from disk; and
// the project master, which lists the objects of one project file.
#ifndef KOVREL_BUILTINMASTERS_H
#define KOVREL_BUILTINMASTERS_H

#include "ExpKovrel.h"
#include "NVector.h"

class DBProjectsMaster : public DBMaster {
 public:
  DBProjectsMaster();
};

class DBLibrarysMaster : public DBMaster {
 public:
  DBLibrarysMaster();
};

class DBFileMaster : public DBMaster {
 public:
  DBFileMaster();
};

class DBProjectMaster : public DBMaster {
 public:
  DBProjectMaster();
};

// Appends the root, open-projects, libraries and file masters, in this order
// (the list does not own them; they live until the process ends).
void AddBuiltInMasters(NCommon::NPointerVector<DBMaster>& masters);
DBProjectMaster& TheProjectMaster();

#endif
