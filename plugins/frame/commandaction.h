// CommandAction: a plug-in command that changes a document does it as one undo
// action named by the command's text (joining an action already open), and
// leaves the project marked modified, also when the command fails part way.
#ifndef KOVREL_PLUGIN_COMMANDACTION_H
#define KOVREL_PLUGIN_COMMANDACTION_H

#include "dprojectpic.h"
#include "dundoaction.h"

template <class Edit>
void CommandAction(DBasePic* document, const char* command, Edit&& edit) {
  // Null for a document of no project (a wizard's new symbol): no journal, no mark.
  DProjectPic* project = document ? document->GetProject() : nullptr;
  struct Mark {
    DProjectPic* project;
    ~Mark() {
      if (project) project->modified = 1;
    }
  } mark{project};
  DUndoAction action(project ? project->GetUndo() : nullptr, command);
  edit();
  action.End();
}

#endif
