// DCircleMode: draws circles by the centre and a point on the circle.
#ifndef KOVREL_VIEWS_DCIRCLEMODE_H
#define KOVREL_VIEWS_DCIRCLEMODE_H

#include "dcommonmode.h"

class KOV_EXPORT DCircleMode : public DLinearMode {
 public:
  DCircleMode(DViewer* viewer, DOwnerPic* document);

  void Show(DContext& context) override;
  void EnterPoint(DPoint point, DContext& context) override;
  void CancelPoint(DPoint point, DContext& context) override;
  void Finish(DContext& context) override;
  const char* GetPrompt() override;
  const char* GetName() override;
  const char* GetGuideName() override;
  int GetCursor() override;
  int GetCommand() override;
  void MoveTo(DPoint point) override;

  DPoint centre;
  int32_t radius;
  DPoint markPoint;
  int32_t markKind;

  // The radius of the last circle, for the whole run.
  static int32_t lastRadius;
};

#endif
