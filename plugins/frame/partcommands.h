// The two commands of a package-building wizard over a selection result, with
// its dialogs passed in: rebuild the open part, or build a new part.
#ifndef KOVREL_PLUGIN_PARTCOMMANDS_H
#define KOVREL_PLUGIN_PARTCOMMANDS_H

#include <functional>

class DPrtPic;
class ViewLink;
struct DSelectResultEx;

// Runs the wizard's dialogs over the part; true when they were confirmed.
using PartDialog = std::function<bool(DPrtPic& part)>;

// The open part is emptied through its window (undoable), then the dialog runs;
// the window is fitted when it was confirmed. Nothing to do without a current
// object; one that is not a part fails with the plug-in's name (source).
void EditPartCommand(DSelectResultEx& result, ViewLink* view, const PartDialog& dialog, const char* source);
// A new part, left unowned as the result's object when the dialog is confirmed;
// otherwise (also when it fails) it is deleted and no object is left. A result
// that already has an object is left alone.
void NewPartCommand(DSelectResultEx& result, ViewLink* view, const PartDialog& dialog, const char* source);

#endif
