// DGraphTopPic: a graphic document (symbol, part, sheet, board) with its origin.
#ifndef KOVREL_DGRAPHTOPPIC_H
#define KOVREL_DGRAPHTOPPIC_H

#include <cstdint>

#include "dcontainerpic.h"
#include "dgeometry.h"

class KOV_EXPORT DGraphTopPic : public DContainerPic {
 public:
  explicit DGraphTopPic(DOwnerPic* owner = nullptr) : DContainerPic(owner), originSet(0) {}
  DGraphTopPic(const DGraphTopPic& other) = default;

  // Destroys every graphic object below first (journaled), then itself.
  void Destroy() override;
  void Attach() override;
  void Read(DStream& stream) override;
  void Write(DStream& stream) override;

  // Union of the rectangles of the graphic objects below; the inverted start
  // rectangle when there is none.
  DRect GetOverRect();
  // The origin the user set, else the left-bottom corner of GetOverRect.
  DPoint GetOrigin();

  DPoint origin;
  uint8_t originSet;
};

#endif
