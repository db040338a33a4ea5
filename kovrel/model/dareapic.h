// DAreaPic: a board area drawn on a sheet. The placed symbols whose key point
// (left-bottom corner of their over rectangle) lies inside belong to its board.
#ifndef KOVREL_DAREAPIC_H
#define KOVREL_DAREAPIC_H

#include <cstdint>

#include <utility>  // NVector.h uses std::move

#include "NVector.h"
#include "dgraphobjectpic.h"
#include "dprop.h"

class DPlatePic;
class DSheetPic;

class KOV_EXPORT DAreaPic : public DGraphObjectPic {
 public:
  explicit DAreaPic(DOwnerPic* owner = nullptr);
  // The board must not be null; its number is copied.
  DAreaPic(NCommon::NVector<DPoint>& points, DLineProp& prop, DPlatePic* board);
  DAreaPic(const DAreaPic& other);
  DAreaPic& operator=(const DAreaPic&) = delete;

  int GetObjType() override;
  unsigned GetClass() const override;
  // Re-links the symbols it covered after leaving the sheet.
  void Destroy() override;
  // On a sheet, re-assigns the placed symbols to boards.
  void Attach() override;
  void SaveState() override;
  void Restore(DUndo* undo) override;
  void Read(DStream& stream) override;
  void Write(DStream& stream) override;
  DBasePic* Copy() override;
  // Only the selected vertices change.
  void Move(DPoint offset) override;
  void Rotate(DPoint centre, DAngle angle) override;
  void Mirror(DPoint a, DPoint b) override;
  void SetPProp(DProp& prop) override;
  void GetPProp(DProp& prop) override;
  // Marks the vertices of the edges hit; the closing edge is not tested.
  void SelectByPoint(const DPoint point, DSelectorPic& set) override;
  void SelectByRect(const DRect& rect, DSelectorPic& set) override;
  void Select(DSelectorPic& set) override;
  void CorrectLayers() override;
  bool CanDelLayer(int layer) override;
  bool IsEditable() override;
  DRect GetOverRect() const override;
  void Draw(DContext& context) override;
  // On any edge, the closing one included.
  int BehindCursor(DPoint point) override;
  bool SnapPoint(DSnapInfo& snap) override;

  DSheetPic* GetSheet() const;
  bool IsPointInside(DPoint p) const;
  // Bounding box of the vertices, then the symbols of the sheet are re-assigned.
  void CorrectOverRect();
  void AddSelIndex(int index);

  DLineProp lineProp;
  int32_t boardNumber;
  DRect overRect;
  // Closed: the last vertex joins the first, which is not repeated.
  NCommon::NVector<DPoint> vertices;
  // Indices a move drags; not stored.
  NCommon::NVector<int> selected;
  // Not owned; null for an area read from a version-10 file.
  DPlatePic* board;

 private:
  // Re-links every linked placed symbol of the sheet whose board the area decides otherwise.
  void ReassignSymbols();
};

#endif
