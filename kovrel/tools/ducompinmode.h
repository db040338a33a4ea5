// DUcomPinMode: a click on a pin point disconnects every symbol pin there from
// its net (and the linked pad from its board net), leaving the wires. The
// change is not journalled: the journal keeps no pin flags.
#ifndef KOVREL_TOOLS_DUCOMPINMODE_H
#define KOVREL_TOOLS_DUCOMPINMODE_H

#include "dbasepic.h"
#include "dmode.h"

class DSymImpPic;

class KOV_EXPORT DUcomPinMode : public DMode {
 public:
  using DMode::DMode;

  void EnterPoint(DPoint point, DContext& context) override;
  void CancelPoint(DPoint point, DContext& context) override;
  const char* GetPrompt() override;
  const char* GetName() override;
  const char* GetGuideName() override;
  int GetCursor() override;
  int GetCommand() override;
};

// Disconnects the pins of each visited symbol lying at the point.
class KOV_EXPORT DIUcomPin : public DBaseIterator<DSymImpPic> {
 public:
  explicit DIUcomPin(DPoint point) : point(point) {}
  bool operator()(DSymImpPic* symbol) override;

  DPoint point;
};

#endif
