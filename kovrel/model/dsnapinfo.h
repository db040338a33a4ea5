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
    spEnd = 0x1,
    spMiddle = 0x2,
    spCentre = 0x20,
    spQuadrant = 0x40,
    spPinInDirection = 0x1000,
    spPin = 0x2000,
    spOnWire = 0x4000
  };
  // Bits of flags.
  enum { sfNotCursor = 1, sfNotExcluded = 2 };

  DSnapInfo();
  // Takes the point when it is nearer than the best so far (ties keep the best).
  bool TryPoint(DPoint point, int pointKind);
  // A new search from the same record: found and kind are kept.
  void ResetDistance();

  DPoint cursor;
  DPoint found;
  DPoint excluded;
  int32_t direction;
  int32_t mask;
  int32_t kind;
  double distance;
  int8_t flags;
};

// Every graphic object below the document offers its points; nothing for null.
KOV_EXPORT void GetSnap(DSnapInfo& snap, DOwnerPic* document);
// The smart-mode search of the drawing and pin modes: the point of the given
// kinds nearest to the pointer, with no distance limit. The excluded point is
// noted but not skipped (no flag is set). When no object offers a point the
// record keeps the pointer as found point and kind 0.
KOV_EXPORT DSnapInfo SmartSnap(DOwnerPic* document, DPoint pointer, DPoint excluded, int32_t kinds);
// The layer exists and is active: objects on other layers offer no points.
KOV_EXPORT bool IsLayerActive(int layer);

#endif
