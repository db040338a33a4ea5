// The zoom modes: temporary modes over the current one that change only the
// window's view (its scale in world units per pixel and its centre, reached
// through pointers the window hands them), never the document.
// DZoomerMode zooms in or out by 2 about each click until the right button;
// DZoomWindowMode frames the rectangle of two clicks.
#ifndef KOVREL_TOOLS_DZOOMMODE_H
#define KOVREL_TOOLS_DZOOMMODE_H

#include "dmode.h"
#include "dprop.h"

class KOV_EXPORT DZoomerMode : public DTempMode {
 public:
  // Throws without a scale.
  DZoomerMode(DViewer* viewer, DOwnerPic* document, bool zoomIn, double* scale, DPoint* centre);

  // Halves or doubles the scale within the view's limits, centred on the point.
  void EnterPoint(DPoint point, DContext& context) override;
  // Ends the zoom, which resumes the interrupted mode.
  void CancelPoint(DPoint point, DContext& context) override;
  const char* GetPrompt() override;
  const char* GetName() override;
  const char* GetGuideName() override;
  int GetCursor() override;
  int GetCommand() override;

  bool zoomIn;
  double* scale;
  DPoint* centre;
};

class KOV_EXPORT DZoomWindowMode : public DTempMode {
 public:
  enum { stFirst, stSecond };
  // The client size in pixels as it is when the mode starts.
  DZoomWindowMode(DViewer* viewer, DOwnerPic* document, double* scale, int clientWidth, int clientHeight,
                  DPoint* centre);

  // In the second state, the rectangle between the corners.
  void Show(DContext& context) override;
  // The first corner, or the second: the view takes the rectangle and the mode ends.
  void EnterPoint(DPoint point, DContext& context) override;
  // Back to the first corner; from there the mode ends.
  void CancelPoint(DPoint point, DContext& context) override;
  void MovePoint(DPoint point, DContext& context) override;
  const char* GetPrompt() override;
  const char* GetName() override;
  const char* GetGuideName() override;
  int GetCursor() override;
  int GetCommand() override;

  DLineProp lineProp;
  DPoint first;
  DPoint current;
  double* scale;
  int32_t clientWidth;
  int32_t clientHeight;
  DPoint* centre;
};

#endif
