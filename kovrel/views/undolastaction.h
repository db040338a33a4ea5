// UndoLastAction: what a graphic window's undo command does, in one place for
// the window and the mode tests. The select mode lets go of a selection the
// undo could take away; the journal's last action is undone and the project
// differs from its file again; the window is redrawn. Any other mode keeps
// running with what it holds.
#ifndef KOVREL_VIEWS_UNDOLASTACTION_H
#define KOVREL_VIEWS_UNDOLASTACTION_H

#include "kovdef.h"

class DViewer;

// Whether the document's project has an action to undo.
KOV_EXPORT bool CanUndo(DViewer* viewer);
KOV_EXPORT void UndoLastAction(DViewer* viewer);

#endif
