// DPrtPinMode: places the pads of a part package: the pad point, the place of
// the number, the number, then the place of the name.
#ifndef KOVREL_VIEWS_DPRTPINMODE_H
#define KOVREL_VIEWS_DPRTPINMODE_H

#include "dpinplacemode.h"

class KOV_EXPORT DPrtPinMode : public DPinPlaceMode {
 public:
  DPrtPinMode(DViewer* viewer, DOwnerPic* document);

  const char* GetPrompt() override;
  const char* GetName() override;
  const char* GetGuideName() override;
  int GetCursor() override;
  int GetCommand() override;

  DPrtPinProp padProp;

  // The offsets and the last number of the run.
  static DPinRun run;

 protected:
  int Bar(int state) override;
  DPinRun& Run() override { return run; }
  DTextProp& TypedProp() override { return numberProp; }
  DTextProp& SecondProp() override { return nameProp; }
  DTextProp& TypedGroup(DProp& prop) override { return prop.pinNumberProp; }
  DPoint TypedOffset() override { return run.numberOffset; }
  DPoint SecondOffset() override { return run.nameOffset; }
  void SetPinGroup(DProp& prop) override { padProp = prop.prtPinProp; }
  void DrawPin(DContext& context) override;
  DGraphObjectPic* BuildPin() override;
  // A click accepts the number; a right click restores it or cancels.
  void TypingClick(DPoint point, DContext& context) override;
  void TypingCancel(DPoint point, DContext& context) override;
  bool ClearsMark() override { return false; }
};

#endif
