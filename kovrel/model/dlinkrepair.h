// DLinkRepair: mends the run-time links a damaged file leaves that the
// consistency walk reports, the way the project check mends pin points: a
// section takes the index its part lists it under, or leaves a part that does
// not list it; a section pin beyond its part's pins is unlinked; a connected pin
// gets its pin point and a part pin a connected section pin drives is connected;
// a part lets go of sections that name another; a board net left empty goes.
// A load runs it, so that a loaded project is sound.
#ifndef KOVREL_DLINKREPAIR_H
#define KOVREL_DLINKREPAIR_H

#include "kovdef.h"

class DProjectPic;

class KOV_EXPORT DLinkRepair {
 public:
  // The count of links mended; the project is marked modified when any was.
  // Outside the journal. Fails with "DProjectPic::Load: связи объектов нарушены"
  // when the walk still finds a fault.
  static int Repair(DProjectPic& project);
};

#endif
