// DSnapInfo: the state of a search for the characteristic point nearest to the cursor.
#ifndef KOVREL_DSNAPINFO_H
#define KOVREL_DSNAPINFO_H

#include <cstdint>

#include "dgeometry.h"
#include "kovdef.h"

class DOwnerPic;

struct KOV_EXPORT DSnapInfo {
  // Kinds of point (bits of mask, and the kind of the found point).
  enum {
    spEnd = 0x1, spMiddle = 0x2, spCentre = 0x20, spQuadrant = 0x40,
    spPinInDirection = 0x1000, spPin = 0x2000, spOnWire = 0x4000
  };
  // Bits of flags.
  enum { sfNotCursor = 1, sfNotExcluded = 2 };

  DSnapInfo();
  // Takes the point when it is nearer than the best so far.
  void TryPoint(DPoint point, int pointKind);

  DPoint cursor;
  DPoint found;
  DPoint excluded;
  int32_t direction;
  int32_t mask;
  int32_t kind;
  double distance;
  int8_t flags;
};

// Every graphic object below the owner on an editable layer offers its points.
KOV_EXPORT bool GetSnap(DSnapInfo& snap, DOwnerPic* owner);

#endif
