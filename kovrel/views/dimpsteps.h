// DImpSteps: what the placing modes of sheets (DSymImpMode) and boards
// (DPrtImpMode) share: the browse step's choice, and the fragment, a copy of
// another document's objects that follows the pointer and is inserted at each
// click.
#ifndef KOVREL_VIEWS_DIMPSTEPS_H
#define KOVREL_VIEWS_DIMPSTEPS_H

#include <memory>

#include "KovObj.h"
#include "dcontext.h"
#include "dundoaction.h"
#include "dviewer.h"
#include "mselect.h"

namespace DImpSteps {

// chosen is the mode's own pick (the component or the part).
template <class Mode, class T>
void DropChoice(Mode& mode, T*& chosen) {
  chosen = nullptr;
  delete mode.fragment;
  mode.fragment = nullptr;
  // The object may belong to the project: it goes first.
  if (mode.ownsObject) delete mode.object;
  mode.object = nullptr;
  mode.ownsObject = 0;
  if (mode.ownsProject) delete mode.project;
  mode.project = nullptr;
  mode.ownsProject = 0;
}

template <class Mode>
void Choose(Mode& mode) {
  if (!mode.BrowseObject()) {
    mode.viewer->CancelMode();
    return;
  }
  // The prompt and the guide page follow what was chosen.
  mode.SetState(0);
  mode.viewer->Redraw();
}

// The bar, the user's defaults, then the choice.
template <class Mode>
void Activate(Mode& mode) {
  mode.DCommonMode::Activate();
  if (DProp* defaults = mode.viewer->GetDefProp()) mode.SetProp(*defaults);
  mode.Choose();
}

// The fragment drawn by Draw at the pointer, its stored origin there.
template <class Draw, class Mode>
void ShowFragment(Mode& mode, DContext& context) {
  DSelectorPic& fragment = *mode.fragment;
  DImplementConverter converter(context, DPoint(fragment.reserved[0], fragment.reserved[1]), mode.place, DAngle(0), 0,
                                0);
  Draw draw(context);
  ForEachSelected(fragment, draw);
  context.RemoveConverter(&converter);
}

// One action: one undo takes the whole fragment back, nets merged on a sheet
// included. Without a copy iterator it fails with code and text.
template <class Mode>
void InsertFragment(Mode& mode, DPoint point, int code, const char* text) {
  DSelectorPic& fragment = *mode.fragment;
  DSelectorPic copies(false);
  {
    DDestroyGuard guard;
    DUndoAction action(mode.undo, "Вставка фрагмента");
    {
      std::unique_ptr<DCopyIterator> iterator(
          mode.CreateCopyIterator(copies, point.x - fragment.reserved[0], point.y - fragment.reserved[1]));
      if (!iterator) throw NCommon::NError(code, text);
      ForEachSelected(fragment, *iterator);
    }
    action.End();
  }
  copies.RemoveAll();
  mode.viewer->SetModified();
  mode.viewer->Redraw();
}

// A right click: the pick is dropped and asked for again.
template <class Mode>
void Cancel(Mode& mode, DContext& context) {
  context.SetInvertMode();
  mode.Hide(context);
  mode.DropChoice();
  mode.Choose();
}

}  // namespace DImpSteps

#endif
