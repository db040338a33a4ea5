// DWiringPic: a graphic object that can carry a net at a point (wires, placed symbols).
#ifndef KOVREL_DWIRINGPIC_H
#define KOVREL_DWIRINGPIC_H

#include "NString.h"
#include "dgraphobjectpic.h"

class KOV_EXPORT DWiringPic : public DGraphObjectPic {
 public:
  explicit DWiringPic(DOwnerPic* owner = nullptr) : DGraphObjectPic(owner) {}
  DWiringPic(const DWiringPic& other) = default;

  // Selects what a move of the selection must drag along.
  virtual void PrepareMove() = 0;
  // Ends a move with the window's grid step: split, join, reconnect.
  virtual void MoveComplete(DPoint grid) = 0;
  // Whether the object names a net at the point, and which.
  virtual bool GetNetOnPoint(DPoint point, NCommon::NConstString<8>& net) = 0;
};

#endif
