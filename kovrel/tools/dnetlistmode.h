// DNetListMode: a click inside a net-list block opens it; a click elsewhere
// places a new block (one action "Вставка") and opens that. The window side
// edits the block (EditNetList).
#ifndef KOVREL_TOOLS_DNETLISTMODE_H
#define KOVREL_TOOLS_DNETLISTMODE_H

#include "dcommonmode.h"
#include "diterators.h"

class DNetListPic;

class KOV_EXPORT DNetListMode : public DCommonMode {
 public:
  enum { textBar = 4 };

  using DCommonMode::DCommonMode;

  void EnterPoint(DPoint point, DContext& context) override;
  void CancelPoint(DPoint point, DContext& context) override;
  const char* GetPrompt() override;
  const char* GetName() override;
  const char* GetGuideName() override;
  int GetCursor() override;
  int GetCommand() override;
  int GetPropKind() override;
  void SetProp(DProp& prop) override;

  // True when the edit was confirmed.
  virtual bool EditNetList(DNetListPic* block) = 0;
};

// The first net-list block whose over rectangle holds the point.
class DNetListPic;

class KOV_EXPORT DINetListFinder : public DBaseIterator<DGraphObjectPic> {
 public:
  explicit DINetListFinder(DPoint point) : point(point), found(nullptr) {}
  bool operator()(DGraphObjectPic* object) override;

  DPoint point;
  DNetListPic* found;
};

#endif
