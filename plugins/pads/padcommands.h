// The pad wizard's two commands over a selection result, with the dialog passed
// in: rebuild the open part as a pad stack, or build a new part as one.
#ifndef KOVREL_PLUGIN_PADCOMMANDS_H
#define KOVREL_PLUGIN_PADCOMMANDS_H

#include "partcommands.h"

class DPrtPic;

extern const char editPadsCommand[];
extern const char newPadsCommand[];

// Runs the wizard's dialog over the part; true when it was closed with "OK"
// (it has then built the stack).
using PadDialog = PartDialog;

// The open part is emptied through its window (undoable), then the dialog runs.
// Nothing to do without a current object; one that is not a part fails.
void EditPads(DSelectResultEx& result, ViewLink* view, const PadDialog& dialog);
// A new part, left unowned as the result's object when the dialog says "OK";
// a cancelled one is deleted and no object is left. A result that already has
// an object is left alone.
void NewPads(DSelectResultEx& result, ViewLink* view, const PadDialog& dialog);

// The build of the dialog's OK over the part as one undo action named by command.
void BuildPadStackAction(DPrtPic& part, const char* command, int kind, int shape, const double* values);

#endif
