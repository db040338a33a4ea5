// DArcMode: draws arcs by the centre, the start point and the direction of the end.
#ifndef KOVREL_VIEWS_DARCMODE_H
#define KOVREL_VIEWS_DARCMODE_H

#include "dcommonmode.h"

class KOV_EXPORT DArcMode : public DLinearMode {
 public:
  DArcMode(DViewer* viewer, DOwnerPic* document);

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
  DPoint start;
  DPoint end;
  DPoint markPoint;
  int32_t markKind;

  // Of the last arc, for the whole run: start minus centre, start minus end.
  static DPoint startOffset;
  static DPoint endOffset;
};

#endif
