// DSymIdentMode: places and types the designator of a symbol (or of a part,
// when the document is one). One accepted designator ends the mode.
#ifndef KOVREL_VIEWS_DSYMIDENTMODE_H
#define KOVREL_VIEWS_DSYMIDENTMODE_H

#include "dtextualmode.h"

class KOV_EXPORT DSymIdentMode : public DTextualMode {
 public:
  enum { stPlace = 0, stType = 1 };
  // The bar of the designator's text properties.
  enum { identBar = 12 };

  using DTextualMode::DTextualMode;

  void EnterPoint(DPoint point, DContext& context) override;
  void CancelPoint(DPoint point, DContext& context) override;
  const char* GetPrompt() override;
  const char* GetName() override;
  const char* GetGuideName() override;
  int GetCursor() override;
  int GetCommand() override;
  // An accepted text becomes the designator, as one undo action.
  void EndEdit(int result) override;
  int GetPropKind() override;
  void SetProp(DProp& prop) override;

 private:
  // The designator group of a bundle for this document.
  DTextProp& Group(DProp& prop);
};

#endif
