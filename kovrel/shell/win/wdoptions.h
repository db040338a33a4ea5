// The environment options: six property pages bound to the user profile, and the
// custom colours the colour dialogs offer for the rest of the run.
#ifndef KOVREL_WDOPTIONS_H
#define KOVREL_WDOPTIONS_H

#include "NPageDialog.h"
#include "NPathControl.h"
#include "kovdef.h"

// A forward declaration is enough: the pages take and keep the profile by reference, so users of
// this header do not depend on its layout.
class UserConfig;

// Has no handlers of its own: the controls carry the values between dialog and profile, and the
// base page does the rest.
class WDOPCommon : public NPageDialog {
 public:
  enum { resourceId = 85 };
  WDOPCommon(UserConfig& config, NPageDialog* next);
  const char* GetHelpTopic() override { return "WDOPCommon"; }

  NCheckControl autoHide;
  NNumberControl hideSeconds;
  NCheckControl backup;
  NNumberControl undoSize;
};

class WDOPPath : public NPageDialog {
 public:
  enum { resourceId = 44 };
  WDOPPath(UserConfig& config, NPageDialog* next);
  bool WmCommand(WPARAM wParam, LPARAM lParam) override;
  const char* GetHelpTopic() override { return "WDOPPath"; }

  NEditControl work;
  NEditControl library;
  // Takes the picker's numbers in its constructor, unlike the two plain edits above, whose buttons
  // WmCommand serves.
  NPathControl templates;
};

class WDOPSmart : public NPageDialog {
 public:
  enum { resourceId = 83 };
  WDOPSmart(UserConfig& config, NPageDialog* next);
  const char* GetHelpTopic() override { return "WDOPSmart"; }

  NCheckControl smart;
  // Control 584 here and 584 for junction in WDOPEditor do not clash: a control number has to be
  // unique within its own page.
  NCheckControl smartNets;
  NNumberControl circle;
};

class WDOPEditor : public NPageDialog {
 public:
  enum { resourceId = 64 };
  WDOPEditor(UserConfig& config, NPageDialog* next);
  const char* GetHelpTopic() override { return "WDOPEditor"; }

  NCheckControl unrouted, hints, idents;
  NNumberControl symCross, prtCircle, junction, junctionWidth, via;
  NFloatControl lineStep, textStep;
  NNumberControl minGrid;
};

// Adds two things to the bound controls: choosing the board from the project named in the file
// field, and reloading the pad library on Apply.
class WDOPPads : public NPageDialog {
 public:
  enum { resourceId = 84 };
  WDOPPads(UserConfig& config, NPageDialog* next);
  bool WmCommand(WPARAM wParam, LPARAM lParam) override;
  bool Apply() override;
  const char* GetHelpTopic() override { return "WDOPPads"; }

  UserConfig& config;
  NCheckControl autoPads;
  NEditControl file;
  NEditControl board;

 private:
  void Browse();
  void ChooseBoard();
};

// The one page whose values are not bound by address: InitDialog copies the colours into the list
// and Apply copies them back.
class WDOPColors : public NPageDialog {
 public:
  enum { resourceId = 45, listId = 402, changeId = 424 };
  WDOPColors(UserConfig& config, NPageDialog* next);
  void InitDialog() override;
  bool WmCommand(WPARAM wParam, LPARAM lParam) override;
  bool Apply() override;
  const char* GetHelpTopic() override { return "WDOPColors"; }

  UserConfig& config;
  // Item data holds the COLORREF being edited.
  NControl list;

  static const char* const names[17];
};

// The 16 custom colours of ChooseColorA, kept for the run.
KOV_EXPORT COLORREF* GetCustomColors();
// Runs the sheet "Настройка параметров среды" over the profile.
KOV_EXPORT void RunEnvironmentDialog(NWindow* parent, UserConfig& config);

#endif
