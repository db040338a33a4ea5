// The browse step of the insertion modes: the object browser over the mode's
// browse fields with the program's history. What the run owns (an object or a
// project read from a file) moves into the fields and lives as long as the
// mode's choice.
#ifndef KOVREL_TOOLS_WIN_MWBROWSESTEP_H
#define KOVREL_TOOLS_WIN_MWBROWSESTEP_H

#include <windows.h>

#include <cstdint>

#include "KovObj.h"

class NWindow;

// The refusals of the step, over the window.
void BrowseRefusal(NWindow* window, const char* text, const char* caption = "Ошибка!");

// One run offering the two types; the chosen object, null when cancelled or
// nothing was chosen. The fields' earlier owned objects are freed first.
DContainerPic* BrowseOnce(NWindow* window, DBasePic* document, int kind, int kind2, char* path, size_t pathSize,
                          DContainerPic*& object, uint8_t& ownsObject, DProjectPic*& project, uint8_t& ownsProject);

// The same over a mode's fields.
template <class M>
DContainerPic* BrowseOnce(M& mode, NWindow* window, int kind, int kind2) {
  return BrowseOnce(window, mode.document, kind, kind2, mode.path, sizeof mode.path, mode.object, mode.ownsObject,
                    mode.project, mode.ownsProject);
}

// A new run drops the mode's fragment and its pick (the component or the part).
template <class M, class T>
void DropPick(M& mode, T*& pick) {
  delete mode.fragment;
  mode.fragment = nullptr;
  pick = nullptr;
}

// When the chosen object is a Doc: a fragment of everything on it.
template <class Doc, class M>
bool TakeWhole(M& mode, DContainerPic* chosen) {
  auto* doc = dynamic_cast<Doc*>(chosen);
  if (!doc) return false;
  auto* all = new DSelectorPic(false);
  SelectAllIterator select(*all);
  select(doc);
  mode.fragment = all;
  return true;
}

#endif
