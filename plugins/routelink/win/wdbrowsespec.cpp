/*
 * Answers a click on the browse button by putting the chosen program's path into the edit field; a
 * cancelled choice leaves the field alone.
 */
#include "wdbrowsespec.h"

#include "NFileOpenSave.h"
#include "NPath.h"
#include "NProgram.h"

void WDBrowseSpec::ControlCommand(NControl* control, int code, long) {
  if (control != &browse || code != BN_CLICKED) return;
  NFileOpenSave open("Введите путь к файлу Specctra.exe", "Исполняемые файлы *.exe|*.exe|", nullptr, 0, this,
                     currentProgram);
  if (!open.ExecuteOpen()) return;
  // The spare bytes leave room for an added ".exe".
  char path[sizeof open.fileName + 8];
  lstrcpynA(path, open.FileName(), sizeof open.fileName);
  ReplaceExtension(path, ".exe");
  SetDlgItemTextA(GetHWND(), pathId, path);
}
