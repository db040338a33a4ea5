// The tools whose modes need the window (questions, dialogs, the browser, the
// printer): rows like those of graphTools, on the window side. A DToolPlace's
// window is then the graphic window.
#ifndef KOVREL_WWINDOWTOOLS_H
#define KOVREL_WWINDOWTOOLS_H

#include "dgraphtools.h"

// The row of the command; null when it is no window tool's.
const DGraphTool* FindWindowTool(int command);
// A row of either table.
const DGraphTool* FindAnyTool(int command);

extern const DGraphTool windowTools[];
extern const int windowToolCount;

#endif
