// DPolygonMode: draws a copper polygon outline point by point; once closed the
// window side chooses its net, the polygon goes into that net with the trace
// properties and the clearance windows are cut into it at once.
#ifndef KOVREL_TOOLS_DPOLYGONMODE_H
#define KOVREL_TOOLS_DPOLYGONMODE_H

#include <cstdint>

#include "NVector.h"
#include "dcommonmode.h"

class DPlateNetPic;
class DPolygonWindowCreator;

class KOV_EXPORT DPolygonMode : public DCommonMode {
 public:
  enum { traseBar = 16 };

  DPolygonMode(DViewer* viewer, DOwnerPic* document);

  void Show(DContext& context) override;
  void EnterPoint(DPoint point, DContext& context) override;
  void CancelPoint(DPoint point, DContext& context) override;
  // Closes the outline as it is.
  void Finish(DContext& context) override;
  const char* GetPrompt() override;
  const char* GetName() override;
  const char* GetGuideName() override;
  int GetCursor() override;
  int GetCommand() override;
  int GetPropKind() override;
  void SetProp(DProp& prop) override;
  void MoveTo(DPoint point) override;

  // The net of the new polygon; null: no polygon.
  virtual DPlateNetPic* ChooseNet() = 0;
  // The cutter of the new polygon's windows, the caller's to delete.
  virtual DPolygonWindowCreator* CreateWindowCreator() = 0;

  NCommon::NVector<DPoint> points;
  DPoint pointer;
  DPoint vertex;
  int32_t angleMode;
  DLineProp lineProp;

 private:
  void CreatePolygon();
};

#endif
