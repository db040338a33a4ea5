#include "builtinmasters.h"

#include "NWindow.h"

namespace {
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

DBMaster& RootMaster() {
  static DBMaster master("Корневой мастер", 0, rootItems, currentProgram);
  return master;
}
}  // namespace

DBProjectsMaster::DBProjectsMaster() : DBMaster("Мастер открытых проектов", 0, nullptr, currentProgram) {}
DBLibrarysMaster::DBLibrarysMaster() : DBMaster("Мастер библиотек", 0, nullptr, currentProgram) {}
DBFileMaster::DBFileMaster() : DBMaster("Мастер из файла", 0, nullptr, currentProgram) {}
DBProjectMaster::DBProjectMaster() : DBMaster("Мастер проекта", 0, nullptr, currentProgram) {}

DBProjectMaster& TheProjectMaster() {
  static DBProjectMaster master;
  return master;
}

void AddBuiltInMasters(NCommon::NPointerVector<DBMaster>& masters) {
  static DBProjectsMaster projects;
  static DBLibrarysMaster libraries;
  static DBFileMaster file;
  TheProjectMaster();
  masters.Add(&RootMaster());
  masters.Add(&projects);
  masters.Add(&libraries);
  masters.Add(&file);
}
