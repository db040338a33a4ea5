// DRegionMode: draws closed regions vertex by vertex; a click on the first
// vertex or the space bar closes the region.
#ifndef KOVREL_VIEWS_DREGIONMODE_H
#define KOVREL_VIEWS_DREGIONMODE_H

#include "NVector.h"
#include "dcommonmode.h"

class KOV_EXPORT DRegionMode : public DCommonMode {
 public:
  DRegionMode(DViewer* viewer, DOwnerPic* document);

  void Show(DContext& context) override;
  void EnterPoint(DPoint point, DContext& context) override;
  void CancelPoint(DPoint point, DContext& context) override;
  // Closes the region with the vertices entered so far.
  void Finish(DContext& context) override;
  const char* GetPrompt() override;
  const char* GetName() override;
  const char* GetGuideName() override;
  int GetCursor() override;
  int GetCommand() override;
  int GetPropKind() override;
  // The line group and the angle mode.
  void SetProp(DProp& prop) override;
  void MoveTo(DPoint point) override;

  NCommon::NVector<DPoint> vertices;
  DPoint pointer;
  DPoint constrained;  // the pointer held to the angle mode
  int32_t angleMode;
  DLineProp lineProp;

 private:
  // Inserts the region unless it has fewer than three vertices; state 0.
  void Close();
};

#endif
