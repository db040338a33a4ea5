// The pin tools of the kind windows, rows of graphTools: command 145 on a
// symbol, 169 on a part.
#ifndef KOVREL_VIEWS_WIN_WPINTOOLS_H
#define KOVREL_VIEWS_WIN_WPINTOOLS_H

#include "kovdef.h"

class DViewer;

// Starts the pin mode of the viewer's document; false for other commands.
// A document of the wrong kind throws with the kind window's name.
KOV_EXPORT bool StartPinTool(DViewer* viewer, int id);
// Enabled on its own kind of document, checked while its mode runs; false
// for other commands and other kinds.
KOV_EXPORT bool PinToolState(DViewer* viewer, int id, int& state);

#endif
