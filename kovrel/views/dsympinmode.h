// DSymPinMode: places the pins of a symbol: the pin point, the place of the
// name, the name, then the place of the number.
#ifndef KOVREL_VIEWS_DSYMPINMODE_H
#define KOVREL_VIEWS_DSYMPINMODE_H

#include "dpinplacemode.h"

class KOV_EXPORT DSymPinMode : public DPinPlaceMode {
 public:
  DSymPinMode(DViewer* viewer, DOwnerPic* document);

  const char* GetPrompt() override;
  const char* GetName() override;
  const char* GetGuideName() override;
  int GetCursor() override;
  int GetCommand() override;

  DSymPinProp pinProp;

  // The offsets and the last name of the run.
  static DPinRun run;

 protected:
  int Bar(int state) override;
  DPinRun& Run() override { return run; }
  DTextProp& TypedProp() override { return nameProp; }
  DTextProp& SecondProp() override { return numberProp; }
  DTextProp& TypedGroup(DProp& prop) override { return prop.pinNameProp; }
  DPoint TypedOffset() override { return run.nameOffset; }
  DPoint SecondOffset() override { return run.numberOffset; }
  void SetPinGroup(DProp& prop) override { pinProp = prop.symPinProp; }
  void DrawPin(DContext& context) override;
  DGraphObjectPic* BuildPin() override;
  // A click does not end the typing; a right click only restores the text.
  void TypingClick(DPoint point, DContext& context) override;
  void TypingCancel(DPoint point, DContext& context) override;
  bool ClearsMark() override { return true; }
};

#endif
