// DUndoAction: one named undo action over a scope. It opens an action unless the
// project has no journal or an action is open already (then the changes join
// that one), and closes it under its name when the scope ends, on an exception
// too, so that the journal never stays open for the next action. It may
// instead continue the action closed last.
#ifndef KOVREL_DUNDOACTION_H
#define KOVREL_DUNDOACTION_H

#include "dundo.h"

class DUndoAction {
 public:
  DUndoAction(DUndo* undo, const char* name) : undo(undo), name(name), open(false) {
    if (!undo || undo->IsActionOpen()) return;
    undo->BeginAction();
    open = true;
  }
  // Reopens the last action, so that what follows completes it under its own
  // name (a null name keeps it); joins an open action like the other.
  enum AppendTag { append };
  DUndoAction(DUndo* undo, AppendTag, const char* name = nullptr) : undo(undo), name(name), open(false) {
    if (!undo || undo->IsActionOpen()) return;
    undo->AppendAction();
    open = true;
  }
  DUndoAction(const DUndoAction&) = delete;
  DUndoAction& operator=(const DUndoAction&) = delete;
  // Closes quietly: a destructor must not throw while an exception unwinds.
  ~DUndoAction() {
    if (!open) return;
    try {
      undo->EndAction(name);
    } catch (...) {
    }
  }
  // Closes now and lets the journal's errors through.
  void End() {
    if (!open) return;
    open = false;
    undo->EndAction(name);
  }
  // A later name, for actions named by what they turned out to do.
  void Rename(const char* later) { name = later; }
  // Whether this guard opened the action (false when it joins an open one).
  bool Owns() const { return open; }

 private:
  DUndo* undo;
  const char* name;
  bool open;
};

#endif
