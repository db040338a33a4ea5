// DWirePic: a wire segment of a sheet net, with a junction dot flag per end.
#ifndef KOVREL_DWIREPIC_H
#define KOVREL_DWIREPIC_H

#include <cstdint>

#include "dprop.h"
#include "dwiringpic.h"

class DSheetNetPic;

class KOV_EXPORT DWirePic : public DWiringPic {
 public:
  enum { orientNone = 0, orientVertical = 1, orientHorizontal = 2 };
  // Kind value offered to a snap search.
  enum { snapValue = 0x4000 };

  explicit DWirePic(DOwnerPic* owner = nullptr);
  DWirePic(DPoint start, DPoint end, DLineProp& prop);
  DWirePic(const DWirePic& other);
  // The stored fields and the end-drag flag.
  DWirePic& operator=(const DWirePic& other);

  int GetObjType() override;
  unsigned GetClass() const override;
  // Pins on the segment disconnect before the wire leaves its net.
  void Destroy() override;
  // Pins on the segment connect; the dots are recomputed.
  void Attach() override;
  void SaveState() override;
  void Restore(DUndo* undo) override;
  void Read(DStream& stream) override;
  void Write(DStream& stream) override;
  DBasePic* Copy() override;
  void Move(DPoint offset) override;
  void Rotate(DPoint centre, DAngle angle) override;
  void Mirror(DPoint a, DPoint b) override;
  void SetPProp(DProp& prop) override;
  void GetPProp(DProp& prop) override;
  void SelectByPoint(const DPoint point, DSelectorPic& set) override;
  void SelectByRect(const DRect& rect, DSelectorPic& set) override;
  void Select(DSelectorPic& set) override;
  void CorrectLayers() override;
  bool CanDelLayer(int layer) override;
  DRect GetOverRect() const override;
  void Draw(DContext& context) override;
  int BehindCursor(DPoint point) override;
  bool GetInfo(DPoint point, NCommon::NString& text, bool detail) override;
  bool SnapPoint(DSnapInfo& snap) override;
  void PrepareMove() override;
  void MoveComplete(DPoint step) override;
  bool GetNetOnPoint(DPoint point, NCommon::NConstString<8>& net) override;

  DSheetNetPic* GetNet();
  const char* GetWireName();
  void Exchange();
  // The two bends of the orthogonal reroute of a dragged end for a grid step.
  void CalcVertexPoints(DPoint& first, DPoint& second, DPoint step);
  void SetDotPoint();
  bool GetNeedDot(DPoint point);
  // A zero-length wire destroys itself; otherwise the net joins what it can into it.
  void Utilise();
  // Joins this wire into w when they are collinear, touch and no junction is lost.
  void Union(DWirePic* w);
  void AccumLinked(DPoint a, DPoint b, DSelectorPic& set);
  // Splits at p; both halves join the set dragged at p.
  void Fragmentation(DPoint p, DSelectorPic& set);

  DLineProp lineProp;
  DPoint start;
  DPoint end;
  bool dotStart;
  bool dotEnd;
  // Editing state: set at selection; not stored, not copied.
  int32_t orientation;
  // While selected: only the start moves.
  bool endDrag;

 private:
  void SetOrientation();
  // A new wire a-b with this wire's line properties, inserted into the net.
  void InsertPiece(DSheetNetPic* net, DPoint a, DPoint b);
};

#endif
