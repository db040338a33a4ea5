// DRulerMode: measures the distance between two points over the current
// mode; the prompt line shows it in the window's display units.
#ifndef KOVREL_VIEWS_DRULERMODE_H
#define KOVREL_VIEWS_DRULERMODE_H

#include "dmode.h"
#include "dprop.h"

class KOV_EXPORT DRulerMode : public DTempMode {
 public:
  // unitFactor: world units per displayed unit.
  DRulerMode(DViewer* viewer, DOwnerPic* document, double unitFactor);

  void Show(DContext& context) override;
  // Every click starts a new measurement.
  void EnterPoint(DPoint point, DContext& context) override;
  // Ends the ruler, which resumes the interrupted mode.
  void CancelPoint(DPoint point, DContext& context) override;
  void MovePoint(DPoint point, DContext& context) override;
  const char* GetPrompt() override;
  const char* GetName() override;
  const char* GetGuideName() override;
  int GetCursor() override;
  int GetCommand() override;

  DLineProp lineProp;
  DPoint start;
  DPoint end;
  double unitFactor;
};

#endif
