// SymbolCreator adds the wizard's lines, circles and pins to a symbol with fixed
// properties; BuildSymbol lays the two row lists out as the symbol's body of
// three columns with pin leads, marks, separators, group signs and pins.
#ifndef KOVREL_PLUGIN_SYMBOLCREATOR_H
#define KOVREL_PLUGIN_SYMBOLCREATOR_H

#include "dprop.h"

class DBasePic;
class DSymbolPic;
class ViewLink;

enum PinSide { pinLeft = 0, pinRight = 1 };

struct SymbolCreator {
  DSymbolPic* target = nullptr;
  DSymPinProp pinProp;
  DLineProp lineProp;
  DTextProp textProp;
  DTextProp nameProp;
  DTextProp numberProp;

  // Takes the symbol and the wizard's layers (made when missing); a null symbol fails.
  void Attach(DSymbolPic* symbol);
  // Into the target, journalled where it has a project; the creator fails without one.
  void Insert(DBasePic* object);
  void AddLine(int x1, int y1, int x2, int y2);
  void AddRect(int x1, int y1, int x2, int y2);
  void AddCircle(int x, int y, int radius);
  // A pin pointing left (pinLeft) or right (pinRight); another side keeps the
  // texts where the last pin had them; a kind of -1 or -2 keeps the last kind.
  void AddPin(int x, int y, const char* name, int kind, int side);
  // The diamond of a group kind (0..2) with its bar; other types draw nothing.
  void AddGroupSign(int x, int y, int type);
};

// What the wizard works on: set by the commands. The view window is null when
// the wizard must not touch a window; command names the undo action.
extern DSymbolPic* wizardSymbol;
extern ViewLink* wizardView;
extern const char* wizardCommand;

// The view window's symbol emptied through its commands (undoable), the rows
// laid out as one undo action, then the window fitted (sent, so done on return).
// Without a current symbol it fails.
void BuildSymbol();

#endif
