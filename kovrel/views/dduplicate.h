// DDuplicate: the array copy of the selection (rows by columns, each copy
// made from the one before), and the hand numbering of a placed symbol. The
// window's dialogs fill the values; what is done with them is here.
#ifndef KOVREL_VIEWS_DDUPLICATE_H
#define KOVREL_VIEWS_DDUPLICATE_H

#include "mselect.h"

class KOV_EXPORT DDuplicate {
 public:
  enum { minCount = 1, maxCount = 100 };

  // Kept for the whole run by the window.
  int rows = 1;
  int columns = 2;
  // Distances in display units (millimetres).
  double xDistance = 0;
  double yDistance = 0;

  // rows x columns - 1 copies through the mode's copy iterator, together one
  // undo action "Дублирование"; unit is the window's world units per display unit. Nothing
  // for an empty selection; the last copy ends selected.
  void Run(DSelectMode& mode, double unit);
};

// The designator parts of the placed symbol that a selection begins with.
struct KOV_EXPORT DIdentValues {
  enum { maxNumber = 100000 };

  NCommon::NConstString<3> prefix;
  int number = 0;
  int section = 0;

  // The selection's first object when it is a placed symbol; else null.
  static DSymImpPic* FirstSymbol(DSelectMode& mode);
  // False when the selection does not begin with a placed symbol.
  bool Read(DSelectMode& mode);
  // Writes the values back as one undo action "Нумерация".
  void Apply(DSelectMode& mode);
};

#endif
