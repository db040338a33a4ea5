// The tools of the graphic windows, one row each: the command, the kinds of
// document it works on and the mode it creates. A new tool is a new row.
#ifndef KOVREL_DGRAPHTOOLS_H
#define KOVREL_DGRAPHTOOLS_H

class DBasePic;
class DGraphTopPic;
class DMode;
class DViewer;
class DViewTransform;

// What a tool's mode is made on: the window's mode holder and document, its
// units (world units per unit shown), its view, which the zoom tools change,
// and the window itself (an NWindow, opaque here) for the tools of the window
// side that ask questions or open dialogs.
struct DToolPlace {
  DViewer* viewer;
  DGraphTopPic* document;
  double unitFactor;
  DViewTransform* view;
  void* window;
};

struct DGraphTool {
  // The kinds of document (and so of window) a tool works on; none: every
  // graphic one.
  enum { anyKind = 0, onSheet = 1, onSymbol = 2, onPart = 4, onBoard = 8 };

  int command;
  unsigned kinds;
  // The new mode (a DTempMode runs over the current one); null when the place
  // lacks what the tool needs.
  DMode* (*create)(const DToolPlace& place);

  // Whether the tool is offered on that document (any document when anyKind).
  bool Fits(DBasePic* document) const;
};

// The row of the command; null when it is no tool's. The window side keeps a
// table of its own for the tools whose modes need the window
// (FindWindowTool, kovrel/views/win/wwindowtools.h).
const DGraphTool* FindGraphTool(int command);

extern const DGraphTool graphTools[];
extern const int graphToolCount;

#endif
