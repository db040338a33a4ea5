/*
 * Supplies the area mode with a board by asking for its name, looking it up, and creating it only
 * after a yes. A null result means that the user backed out or the lookup gave no board.
 */
#include "mwarea.h"

#include "KovObj.h"
#include "NWindow.h"
#include "wdselectobject.h"

const char* const WinAreaMode::createQuestion = "Плата с указанным именем не найдена. Создать ?";

WinAreaMode::WinAreaMode(DViewer* viewer, DOwnerPic* sheet, NWindow* window)
    : DAreaMode(viewer, sheet), window(window) {}

DPlatePic* WinAreaMode::GetPlate() {
  DProjectPic* project = document ? document->GetProject() : nullptr;
  if (!project) throw NCommon::NError(15, "mwarea");
  NCommon::NString name;
  WDSelectObject dialog(project, otPlate, &name, "Имя платы");
  if (dialog.Execute(window, currentProgram) != IDOK) return nullptr;
  bool missing = false;
  DPlatePic* board = FindPlate(name.Text(), missing);
  // Only a missing name leads to the question; otherwise the lookup's result is returned, even if
  // null.
  if (!missing) return board;
  HWND parent = window ? window->GetHWND() : nullptr;
  if (MessageBoxA(parent, createQuestion, "Внимание!", MB_YESNO) != IDYES) return nullptr;
  return CreatePlate(name.Text());
}
