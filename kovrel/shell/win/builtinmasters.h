// The program's own masters at the top of the browser's paths: the root with its
// four entries, the open projects, the library files and a file from disk; and
// the project master, which lists the objects of one project file.
#ifndef KOVREL_BUILTINMASTERS_H
#define KOVREL_BUILTINMASTERS_H

#include "ExpKovrel.h"
#include "NVector.h"

#include "dbasepic.h"

class DContainerPic;

// "\Открытые проекты\": the projects of the project window by path.
class DBProjectsMaster : public DBMaster {
 public:
  DBProjectsMaster();
  int Listing(NWindow* window, NCommon::NString* path, DBItemTable* table, DSelectResultEx* result) override;
};

// "\Библиотеки\": the project files of the profile's library folder.
class DBLibrarysMaster : public DBMaster {
 public:
  DBLibrarysMaster();
  int Listing(NWindow* window, NCommon::NString* path, DBItemTable* table, DSelectResultEx* result) override;
};

// "\Файл\": a project file the user picks on disk.
class DBFileMaster : public DBMaster {
 public:
  DBFileMaster();
  int Listing(NWindow* window, NCommon::NString* path, DBItemTable* table, DSelectResultEx* result) override;
};

class DBProjectMaster : public DBMaster {
 public:
  DBProjectMaster();
  // A click on an object entry: the object of the result's project; 2 when found.
  int ShortEnter(NWindow* window, const char* name, DSelectResultEx* result) override;
  // Lists the objects of the wanted types of one project file into the table; the
  // project (read from the file unless open or already in the result) stays in the result.
  int NavigateProject(NWindow* window, const char* file, DBItemTable* table, DSelectResultEx* result);
};

// Appends a copy of the template, named after the object, for each object of the wanted type.
class WBrowserFitter : public DBaseIterator<DContainerPic> {
 public:
  WBrowserFitter(DBItemTable* table, DBItem* entry, int type) : table(table), entry(entry), type(type) {}
  bool operator()(DContainerPic* object) override;

  DBItemTable* table;
  DBItem* entry;
  int32_t type;
};

// Appends the root, open-projects, libraries and file masters, in this order
// (the list does not own them; they live until the process ends).
void AddBuiltInMasters(NCommon::NPointerVector<DBMaster>& masters);
DBProjectMaster& TheProjectMaster();

#endif
