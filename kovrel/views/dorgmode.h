// DOrgMode: moves the origin of a graphic document, the point by which it is
// hung on the pointer when placed. Each click moves it again.
#ifndef KOVREL_VIEWS_DORGMODE_H
#define KOVREL_VIEWS_DORGMODE_H

#include <cstdint>

#include "dmode.h"
#include "dprop.h"

class KOV_EXPORT DOrgMode : public DMode {
 public:
  DOrgMode(DViewer* viewer, DOwnerPic* document);

  // A circle and a cross at the origin.
  void Show(DContext& context) override;
  // Not journaled: no action of a window takes the origin back by mistake.
  void EnterPoint(DPoint point, DContext& context) override;
  void CancelPoint(DPoint point, DContext& context) override;
  const char* GetPrompt() override;
  const char* GetName() override;
  const char* GetGuideName() override;
  int GetCursor() override;
  int GetCommand() override;

  DPoint origin;
  DLineProp markProp;
  int32_t markSize;
};

#endif
