/*
 * Runs the object browser once for an insertion mode and moves what was picked into the caller's
 * fields. The run's result starts out holding the object and the project; BrowseOnce hands each
 * over together with its ownership flag, so one side alone has to delete it. A flag of zero means
 * the pointer is only borrowed.
 */
#include "mwbrowsestep.h"

#include <cstdio>

#include "NWindow.h"
#include "dbhistory.h"
#include "wdbrowser.h"

void BrowseRefusal(NWindow* window, const char* text, const char* caption) {
  MessageBoxA(window ? window->GetHWND() : nullptr, text, caption, MB_OK);
}

DContainerPic* BrowseOnce(NWindow* window, DBasePic* document, int kind, int kind2, char* path, size_t pathSize,
                          DContainerPic*& object, uint8_t& ownsObject, DProjectPic*& project, uint8_t& ownsProject) {
  // The object may belong to the project: it goes first.
  if (ownsObject) delete object;
  // Cleared before the browser opens, so a cancelled run leaves null pointers and no stale
  // ownership.
  object = nullptr;
  ownsObject = 0;
  if (ownsProject) delete project;
  project = nullptr;
  ownsProject = 0;
  DSelectResultEx result;
  result.kind = kind;
  result.kind2 = kind2;
  std::snprintf(result.name, sizeof result.name, "%s", path);
  result.window = window;
  result.document = document;
  if (RunObjectBrowser(window, &result, &browserHistory) != IDOK) return nullptr;
  std::snprintf(path, pathSize, "%s", result.name);
  auto* chosen = dynamic_cast<DContainerPic*>(result.object);
  auto* from = dynamic_cast<DProjectPic*>(result.project);
  // Anything but a document or a project is not the fields' to keep.
  if (chosen) {
    object = chosen;
    ownsObject = result.ownsObject;
    result.ownsObject = 0;
    result.object = nullptr;
  }
  if (from) {
    project = from;
    ownsProject = result.ownsProject;
    result.ownsProject = 0;
    result.project = nullptr;
  }
  // Null also after OK when the object is not a DContainerPic, though path and project may have
  // changed by then.
  return chosen;
}
