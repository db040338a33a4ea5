/*
 * Takes back the last journaled action of the viewer's project, after the select mode has let go
 * of its objects, and repaints.
 */
#include "undolastaction.h"

#include "KovObj.h"
#include "dviewer.h"
#include "mselect.h"

namespace {

DUndo* JournalOf(DViewer* viewer) {
  // A missing viewer, document or project gives null, which CanUndo reports as nothing to undo.
  DProjectPic* project = viewer && viewer->document ? viewer->document->GetProject() : nullptr;
  return project ? project->GetUndo() : nullptr;
}

}  // namespace

bool CanUndo(DViewer* viewer) {
  DUndo* undo = JournalOf(viewer);
  return undo && !undo->IsEmpty();
}

void UndoLastAction(DViewer* viewer) {
  if (!viewer) return;
  // Objects the undo takes away must not stay selected.
  if (auto* select = dynamic_cast<DSelectMode*>(viewer->GetSelectMode())) select->ReleaseForUndo();
  if (CanUndo(viewer)) {
    DProjectPic* project = viewer->document->GetProject();
    project->GetUndo()->Undo();
    project->modified = 1;
  }
  viewer->Redraw();
}
