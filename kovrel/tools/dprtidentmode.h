// DPrtIdentMode: places the designator of the part drawing being edited, with
// the text "Id", at one click; a frame of a two-digit designator's size
// follows the pointer. The mode ends after the click.
#ifndef KOVREL_TOOLS_DPRTIDENTMODE_H
#define KOVREL_TOOLS_DPRTIDENTMODE_H

#include "dcommonmode.h"

class KOV_EXPORT DPrtIdentMode : public DCommonMode {
 public:
  enum { partIdentBar = 13 };

  DPrtIdentMode(DViewer* viewer, DOwnerPic* document);

  void Show(DContext& context) override;
  // One action, as the symbol's designator mode places its designator.
  void EnterPoint(DPoint point, DContext& context) override;
  void CancelPoint(DPoint point, DContext& context) override;
  const char* GetPrompt() override;
  const char* GetName() override;
  const char* GetGuideName() override;
  int GetCursor() override;
  int GetCommand() override;
  int GetPropKind() override;
  // The part-designator group of the bundle.
  void SetProp(DProp& prop) override;
  void MoveTo(DPoint point) override;

  DLineProp frameProp;
  DTextProp textProp;
};

#endif
