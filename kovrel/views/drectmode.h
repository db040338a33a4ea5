// DRectMode draws rectangles by two corners; DFillRectMode filled ones. Each
// class keeps the size of its last rectangle for the whole run.
#ifndef KOVREL_VIEWS_DRECTMODE_H
#define KOVREL_VIEWS_DRECTMODE_H

#include "dcommonmode.h"

class KOV_EXPORT DRectMode : public DLinearMode {
 public:
  DRectMode(DViewer* viewer, DOwnerPic* document);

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

  DPoint first;
  DPoint second;
  DPoint markPoint;
  int32_t markKind;

  // Second corner minus first of the last rectangle, for the whole run.
  static DPoint lastSize;

 protected:
  virtual DPoint& LastSize();
  virtual DGraphObjectPic* Build();
  virtual void DrawBody(DContext& context);
};

class KOV_EXPORT DFillRectMode : public DRectMode {
 public:
  using DRectMode::DRectMode;

  const char* GetName() override;
  const char* GetGuideName() override;
  int GetCommand() override;

  // Kept apart from the plain rectangles' size.
  static DPoint lastSize;

 protected:
  DPoint& LastSize() override;
  DGraphObjectPic* Build() override;
  void DrawBody(DContext& context) override;
};

#endif
