// PackageCreator: adds a package's outline and pads to a part with the
// wizard's fixed properties; the templates build through it.
#ifndef KOVREL_PLUGIN_PACKAGECREATOR_H
#define KOVREL_PLUGIN_PACKAGECREATOR_H

#include "dprop.h"

class DBasePic;
class DPrtPic;

struct PackageCreator {
  // Where the package body lies as seen from a pad.
  enum { bodyRight = 0, bodyUp = 1, bodyLeft = 2, bodyDown = 3 };

  PackageCreator();

  // Takes the part and its layers, adding those that are missing.
  void Attach(DPrtPic* part);
  // Into the part, journalled; the part owns it from then on.
  void Insert(DBasePic* object);
  void AddLine(int x1, int y1, int x2, int y2);
  void AddRect(int x1, int y1, int x2, int y2);
  void AddCircle(int x, int y, int radius);
  // A pad of pin row row; another direction keeps the texts' places of the pad before.
  void AddPin(int x, int y, int row, int direction);

  DPrtPic* target;
  DPrtPinProp padProp;
  DLineProp lineProp;
  DTextProp textProp;
  DTextProp nameProp;
  DTextProp numberProp;
};

extern PackageCreator packageCreator;

#endif
