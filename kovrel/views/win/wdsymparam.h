// WDSymParam: the part and the parameter text of a placed symbol (dialog 68).
// "Листать" browses the parts; OK replaces the part only by a browsed one.
#ifndef KOVREL_VIEWS_WIN_WDSYMPARAM_H
#define KOVREL_VIEWS_WIN_WDSYMPARAM_H

#include "ExpKovrel.h"
#include "NControl.h"
#include "NDialog.h"
#include "kovdef.h"

class DSymImpPic;

class KOV_EXPORT WDSymParam : public NDialog {
 public:
  enum { resourceId = 68, partId = 414, paramId = 449, libraryId = 454, browseId = 427 };

  explicit WDSymParam(DSymImpPic* symbol);
  // The browsed part and its project go with the dialog when it owns them.
  ~WDSymParam() override;

  bool WmCommand(WPARAM wParam, LPARAM lParam) override;
  void CmOk() override;
  const char* GetHelpTopic() override { return "WDSymParam"; }

  void Browse();

  DSymImpPic* symbol;
  NCommon::NString partName;
  NCommon::NString paramText;
  NEditControl partEdit;
  NEditControl paramEdit;
  // The browse state: the chosen part, when the user browsed one.
  DSelectResultEx browse;
};

#endif
