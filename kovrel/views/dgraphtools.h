// The tools of the graphic windows, one row each: the command, the kinds of
// document it works on and the mode it creates. A new tool is a new row.
#ifndef KOVREL_DGRAPHTOOLS_H
#define KOVREL_DGRAPHTOOLS_H

class DBasePic;
class DGraphTopPic;
class DMode;
class DViewer;

struct DGraphTool {
  // The kinds of document (and so of window) a tool works on; none: every
  // graphic one.
  enum { anyKind = 0, onSheet = 1, onSymbol = 2, onPart = 4, onBoard = 8 };

  int command;
  unsigned kinds;
  // The new mode on the viewer's document (a DTempMode runs over the current
  // one); unitFactor: world units per unit shown.
  DMode* (*create)(DViewer* viewer, DGraphTopPic* document, double unitFactor);

  // Whether the tool is offered on that document (any document when anyKind).
  bool Fits(DBasePic* document) const;
};

// The row of the command; null when it is no tool's.
const DGraphTool* FindGraphTool(int command);

extern const DGraphTool graphTools[];
extern const int graphToolCount;

#endif
