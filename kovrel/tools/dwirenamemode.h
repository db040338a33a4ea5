// DWireNameMode: places net labels. A click on a point of a net picks it;
// every further click places a label of that net, one action each.
#ifndef KOVREL_TOOLS_DWIRENAMEMODE_H
#define KOVREL_TOOLS_DWIRENAMEMODE_H

#include "NString.h"
#include "dcommonmode.h"

class DSheetPic;

class KOV_EXPORT DWireNameMode : public DCommonMode {
 public:
  enum { stPick, stPlace };
  enum { labelBar = 6 };

  using DCommonMode::DCommonMode;

  void Show(DContext& context) override;
  void EnterPoint(DPoint point, DContext& context) override;
  void CancelPoint(DPoint point, DContext& context) override;
  void Finish(DContext& context) override;
  const char* GetPrompt() override;
  const char* GetName() override;
  const char* GetGuideName() override;
  int GetCursor() override;
  int GetCommand() override;
  int GetPropKind() override;
  void SetProp(DProp& prop) override;
  void MoveTo(DPoint point) override;

  DTextProp textProp;
  // The picked net, looked up by name at each label: an undo may remove it.
  NCommon::NConstString<8> netName;

 private:
  DSheetPic* Sheet();
};

#endif
