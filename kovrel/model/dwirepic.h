// DWirePic: a wire segment of a sheet net.
#ifndef KOVREL_DWIREPIC_H
#define KOVREL_DWIREPIC_H

#include <cstdint>

#include "dprop.h"
#include "dwiringpic.h"

class DSheetNetPic;

class KOV_EXPORT DWirePic : public DWiringPic {
 public:
  explicit DWirePic(DOwnerPic* owner = nullptr);
  DWirePic(DPoint start, DPoint end, DLineProp& prop);
  DWirePic(const DWirePic& other);

  int GetObjType() override;
  unsigned GetClass() const override;
  DBasePic* Copy() override;
  DRect GetOverRect() const override;
  void PrepareMove() override;
  void MoveComplete(DPoint grid) override;
  bool GetNetOnPoint(DPoint point, NCommon::NConstString<8>& net) override;

  DSheetNetPic* GetNet();

  DLineProp lineProp;
  DPoint start;
  DPoint end;
  bool dotStart;
  bool dotEnd;
  // Editing state: 1 vertical, 2 horizontal, 0 otherwise; not stored.
  int32_t orientation;
  // While selected: only the start moves.
  bool endDrag;
};

#endif
