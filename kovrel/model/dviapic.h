// DViaPic: a via of a board net.
#ifndef KOVREL_DVIAPIC_H
#define KOVREL_DVIAPIC_H

#include <cstdint>

#include "droadpic.h"

class DPrtPic;
class DPadTable;

class KOV_EXPORT DViaPic : public DRoadPic {
 public:
  enum { v10RecordSize = 28 };

  explicit DViaPic(DOwnerPic* owner = nullptr);
  // Width and layer 0: what the via tool and the via import build.
  DViaPic(DPoint point, DIntProp<int> type);
  DViaPic(const DViaPic& other);

  int GetObjType() override;
  unsigned GetClass() const override;
  DBasePic* Copy() override;
  // Takes its pad shape from the board when the board's pads are enabled.
  void Attach() override;
  void SaveState() override;
  void Restore(DUndo* undo) override;
  void Read(DStream& stream) override;
  void Write(DStream& stream) override;
  void Move(DPoint offset) override;
  void Rotate(DPoint centre, DAngle angle) override;
  void Mirror(DPoint a, DPoint b) override;
  void SetPProp(DProp& prop) override;
  void GetPProp(DProp& prop) override;
  // Vias are picked whatever their layer.
  void SelectByPoint(const DPoint point, DSelectorPic& set) override;
  void SelectByRect(const DRect& rect, DSelectorPic& set) override;
  DRect GetOverRect() const override;
  void Draw(DContext& context) override;
  int BehindCursor(DPoint point) override;
  bool GetInfo(DPoint point, NCommon::NString& text, bool detail) override;
  bool IsPointOnRoad(DPoint point, DIntProp<short> layer) override;
  bool IsPinOnRoad(DPoint point, DIntProp<char> sides) override;
  void AccumLinked(DPoint a, DPoint b, DIntProp<short> layer, DSelectorPic& set) override;

  void ConnectPads(bool enable, DPadTable& table);
  void AccumUsedPads(DPadTable& table);

  DPoint point;
  // Pin type under which the board's pad table gives the via's pad.
  int32_t viaType;
  // The resolved pad shape; not owned, no use held.
  DPrtPic* pad;
};

#endif
