// DLineMode: draws polylines, one line object per segment, each segment held
// to the angle mode of the bar.
#ifndef KOVREL_VIEWS_DLINEMODE_H
#define KOVREL_VIEWS_DLINEMODE_H

#include "dcommonmode.h"

class KOV_EXPORT DLineMode : public DLinearMode {
 public:
  DLineMode(DViewer* viewer, DOwnerPic* document);

  void Show(DContext& context) override;
  void EnterPoint(DPoint point, DContext& context) override;
  // Ends the polyline; the segments entered stay.
  void CancelPoint(DPoint point, DContext& context) override;
  // Enters the mark and ends the polyline there.
  void Finish(DContext& context) override;
  const char* GetPrompt() override;
  const char* GetName() override;
  const char* GetGuideName() override;
  int GetCursor() override;
  int GetCommand() override;
  // The line group and the angle mode.
  void SetProp(DProp& prop) override;
  void MoveTo(DPoint point) override;

  DPoint start;  // the last vertex
  DPoint end;    // the pointer held to the angle mode
  DPoint pointer;
  int32_t angleMode;
  DPoint markPoint;
  int32_t markKind;

  // End minus start of the last segment entered, for the whole run.
  static DPoint lastOffset;
};

#endif
