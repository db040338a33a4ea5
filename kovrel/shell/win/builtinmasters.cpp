/*
 * Turns browser paths into entries: projects, library files, and at last the objects inside one
 * project. The projects, libraries and file masters each recognise their own path prefix and hand
 * whatever follows it to the one shared project master. That master finds or loads the project,
 * keeps it in the DSelectResultEx and fills the table with objects of the wanted types. The result
 * thus carries the project from one call to the next, and ShortEnter needs it there to turn a
 * clicked name into an object. Its ownsProject flag tells a project loaded here from one that
 * belongs to the project window.
 */
#include "builtinmasters.h"

#include <cstdio>
#include <cstring>

#include "KovObj.h"
#include "NFileOpenSave.h"
#include "NWFile.h"
#include "NWindow.h"
#include "userconfig.h"
#include "wframe.h"
#include "wfunctions.h"
#include "wprojectwindow.h"

namespace {
// The first three names return in the path constants below and must be changed together with them.
// The row of nulls ends the table, which is passed on without a count.
DBMasterItem rootItems[] = {
    {"\\", -1, "Открытые проекты", 2022,
     "<html><h3 align=\"center\">Открытые проекты</h3><p>Выдает список открытых проектов</p></body>"},
    {"\\", -1, "Библиотеки", 2022,
     "<html><h3 align=\"center\">Библиотеки</h3><p>Выдает список библиотек, находящихся в специальном каталоге "
     "библиотек.</p></body>"},
    {"\\", -1, "Файл", 2022,
     "<html><h3 align=\"center\">Файл на диске</h3><p>Позволяет выбрать для просмотра произвольный файл на "
     "диске.</p></body>"},
    {"\\", -1, "По категориям", 2022, "<html><h3 align=\"center\">Компоненты по категориям</h3></body>"},
    {nullptr, 0, nullptr, 0, nullptr},
};

// Built on the first call and alive until the process ends, so the master list can hold its
// address.
DBMaster& RootMaster() {
  static DBMaster master("Корневой мастер", 0, rootItems, currentProgram);
  return master;
}
}  // namespace

// These masters have no fixed item table; their entries are made in Listing.
DBProjectsMaster::DBProjectsMaster() : DBMaster("Мастер открытых проектов", 0, nullptr, currentProgram) {}
DBLibrarysMaster::DBLibrarysMaster() : DBMaster("Мастер библиотек", 0, nullptr, currentProgram) {}
DBFileMaster::DBFileMaster() : DBMaster("Мастер из файла", 0, nullptr, currentProgram) {}
DBProjectMaster::DBProjectMaster() : DBMaster("Мастер проекта", 0, nullptr, currentProgram) {}

namespace {
// The closing backslash belongs to the prefix: a path equal to it means the master's own list, and
// a longer one names a project file behind it.
const char* projectsPath = "\\Открытые проекты\\";
const char* librariesPath = "\\Библиотеки\\";
const char* filePath = "\\Файл\\";
const char* errorCaption = "Ошибка!";

// The copy takes sizeof e.name bytes out of a 260-byte text, so that field must not grow beyond
// 260.
DBItem Entry(const char* name, int bitmap, DBMaster* master, const char* description) {
  DBItem e;
  NCommon::NConstString<260> cut(name);
  std::memcpy(e.name, cut.Text(), sizeof e.name);
  e.bitmap = bitmap;
  e.module = currentProgram;
  e.master = master;
  e.description = description;
  e.object = nullptr;
  return e;
}

// The returned pointer leads into the caller's tail, which must outlive its use.
const char* Tail(const char* path, const char* prefix, NCommon::NConstString<260>& tail) {
  DBMaster::GetSubString(path, static_cast<int>(std::strlen(prefix)), tail);
  return tail.Text();
}

UserConfig* Profile() { return GetUserConfig(); }
}  // namespace

int DBProjectsMaster::Listing(NWindow* window, NCommon::NString* path, DBItemTable* table, DSelectResultEx* result) {
  if (!path) return 0;
  if (table && *path == projectsPath) {
    WFrame* frame = GetKovrelWindow();
    WProjectWindow* projects = frame ? frame->GetProjectWindow() : nullptr;
    // Without a frame or project window the loop does not run, and the list is empty but still
    // counts as handled.
    for (int i = 0; projects && i < projects->projects.Count(); ++i) {
      WProject& p = projects->projects[i];
      // The entry's name is the full path, so that the tail of a deeper path can be compared with
      // the open projects. A row whose project is null is listed too, without a remark.
      table->Add(Entry(p.path, 2024, this, p.project ? p.project->remark.Text() : nullptr));
    }
    return 1;
  }
  // 0 tells the caller that the path is not this master's.
  if (!CompareSubString(path->Text(), projectsPath)) return 0;
  NCommon::NConstString<260> tail;
  return TheProjectMaster().NavigateProject(window, Tail(path->Text(), projectsPath, tail), table, result);
}

int DBLibrarysMaster::Listing(NWindow* window, NCommon::NString* path, DBItemTable* table, DSelectResultEx* result) {
  if (!path) return 0;
  const char* folder = Profile() ? Profile()->shell.libraryFolder.Text() : "";
  if (table && *path == librariesPath) {
    char pattern[600];
    std::snprintf(pattern, sizeof pattern, "%s\\*.kvp", folder);
    // Entries carry the bare file name; the folder is put in front again below, when such an entry
    // is opened.
    for (NFileFinder found(pattern); found.Found(); found.Next())
      if (!found.IsFolder()) table->Add(Entry(found.Name(), 2024, this, nullptr));
    return 1;
  }
  if (!CompareSubString(path->Text(), librariesPath)) return 0;
  NCommon::NConstString<260> tail;
  NCommon::NConstString<260> file(folder);
  file.Append("\\");
  file.Append(Tail(path->Text(), librariesPath, tail));
  return TheProjectMaster().NavigateProject(window, file.Text(), table, result);
}

int DBFileMaster::Listing(NWindow* window, NCommon::NString* path, DBItemTable* table, DSelectResultEx* result) {
  if (!path) return 0;
  // Only the bare path brings up the dialog; a path that already names a file goes straight to the
  // project master.
  if (window && table && *path == filePath) {
    const char* folder = Profile() ? Profile()->shell.workFolder.Text() : "";
    NFileOpenSave dialog(5002, 5003, folder, OFN_FILEMUSTEXIST | OFN_SHOWHELP, window, currentProgram);
    // A cancelled dialog leaves the table and the result as they were.
    if (!dialog.ExecuteOpen()) return 0;
    char chosen[260];
    std::snprintf(chosen, sizeof chosen, "%s", dialog.FileName());
    // The chosen name is not written back to path; after a successful load it stands in
    // result->name.
    return TheProjectMaster().NavigateProject(window, chosen, table, result);
  }
  if (!CompareSubString(path->Text(), filePath)) return 0;
  NCommon::NConstString<260> tail;
  return TheProjectMaster().NavigateProject(window, Tail(path->Text(), filePath, tail), table, result);
}

bool WBrowserFitter::operator()(DContainerPic* object) {
  if (object && object->GetObjType() == type) {
    NCommon::NConstString<260> name(object->GetName());
    std::memcpy(entry->name, name.Text(), sizeof entry->name);
    // The entry points into the project and is good only as long as that project lives.
    entry->object = object;
    table->Add(*entry);
  }
  return true;
}

namespace {
// Two passes put the objects of kind before those of kind2; 0 means no type wanted. Both passes
// reuse entry, changing just its name and object.
void ListObjects(DProjectPic* project, DBItemTable* table, DBItem& entry, DSelectResultEx* result) {
  if (!project) return;
  if (result->kind) {
    WBrowserFitter fitter(table, &entry, result->kind);
    project->ForEachTop(fitter);
  }
  if (result->kind2) {
    WBrowserFitter fitter(table, &entry, result->kind2);
    project->ForEachTop(fitter);
  }
}

// The comparison is exact, letter case included. A row with a null project gives null as well, so
// the caller then reads the file.
DProjectPic* OpenProjectOf(const char* file) {
  WFrame* frame = GetKovrelWindow();
  WProjectWindow* projects = frame ? frame->GetProjectWindow() : nullptr;
  for (int i = 0; projects && i < projects->projects.Count(); ++i)
    if (std::strcmp(projects->projects[i].path, file) == 0) return projects->projects[i].project;
  return nullptr;
}

void SetPath(DSelectResultEx* result, const char* file) {
  NCommon::NConstString<260> cut(file);
  std::memcpy(result->name, cut.Text(), sizeof result->name);
}
}  // namespace

// Tries the result's own project, then the open ones, then the file. Null window, table or result
// throws; a file that fails to load is reported in a message box and still returns 1, with the
// result reset.
int DBProjectMaster::NavigateProject(NWindow* window, const char* file, DBItemTable* table, DSelectResultEx* result) {
  if (!window || !table || !result) throw NCommon::NError(0, "DBProjectMaster::NavigateProject: Ошибка в параметрах");
  if (!file) file = "";
  DBItem entry = Entry("", 2023, this, nullptr);
  // A repeated listing of the same file, for instance with other kinds, needs no second read.
  if (result->project && std::strcmp(result->name, file) == 0) {
    ListObjects(static_cast<DProjectPic*>(result->project), table, entry, result);
    return 1;
  }
  result->Reset();
  if (DProjectPic* open = OpenProjectOf(file)) {
    result->project = open;
    // The project window keeps its project; the result merely borrows it.
    result->ownsProject = 0;
    SetPath(result, file);
    ListObjects(open, table, entry, result);
    return 1;
  }
  const char* message = nullptr;
  try {
    NWFileRead source(file);
    DStream stream(source);
    WFrame* frame = GetKovrelWindow();
    DProjectPic* project = new DProjectPic(frame ? frame->UserName() : "", false);
    // The result takes the new project before loading starts, so the Reset after a failure also
    // covers a half-read one.
    result->project = project;
    result->ownsProject = 1;
    SetPath(result, file);
    if (LoadProjectFile(window, project, stream, file)) {
      ListObjects(project, table, entry, result);
    } else {
      // A load refused without an exception ends here with no message from this method and no
      // entries.
      stream.FreeBlanks();
      result->Reset();
    }
  } catch (const NCommon::OpenFileError&) {
    message = "Не могу открыть файл!";
  } catch (const NCommon::FileError&) {
    message = "Не могу прочитать файл!";
  } catch (const NCommon::NError& e) {
    message = e.text ? e.text : "";
  } catch (...) {
    message = "Не известная ошибка!";
  }
  // The box comes after the try block, so the file is already closed while the user reads it.
  if (message) {
    MessageBoxA(window->GetHWND(), message, errorCaption, MB_OK);
    result->Reset();
  }
  return 1;
}

// Works on the project that an earlier NavigateProject left in the result. A name not found sets
// result->object to null.
int DBProjectMaster::ShortEnter(NWindow*, const char* name, DSelectResultEx* result) {
  if (!name || !result || !result->project) return 0;
  result->object = static_cast<DProjectPic*>(result->project)->FindObject(name);
  return result->object ? 2 : 0;
}

DBProjectMaster& TheProjectMaster() {
  static DBProjectMaster master;
  return master;
}

void AddBuiltInMasters(NCommon::NPointerVector<DBMaster>& masters) {
  static DBProjectsMaster projects;
  static DBLibrarysMaster libraries;
  static DBFileMaster file;
  // Creates the project master along with the others but does not add it: it is reached through
  // the other masters and the object entries.
  TheProjectMaster();
  masters.Add(&RootMaster());
  masters.Add(&projects);
  masters.Add(&libraries);
  masters.Add(&file);
}
