// WDBrowser: the object browser dialog (19 "Поиск объектов"). The user walks the
// masters' paths and picks a document object or runs a master's command; the
// answer lands in the caller's result record. Execute: 1 when a master ended the
// walk (the chosen object, if any, is in the result), 0 when cancelled.
#ifndef KOVREL_WDBROWSER_H
#define KOVREL_WDBROWSER_H

#include "ExpKovrel.h"
#include "NTabControl.h"
#include "dbhistory.h"

// The document previews of the dialog: windows of their own, nothing to load.
class WCViewControl : public NControl {
 public:
  WCViewControl(int id, NDialog* dialog) : NControl(id, dialog) {}
  void Load() override {}
  void Store() override {}
};

class KOV_EXPORT WDBrowser : public NDialog {
 public:
  enum {
    resourceId = 19,
    listId = 572,
    homeId = 573,
    backId = 574,
    comboId = 594,
    descriptionId = 595,
    editId = 474,
    previewId = 496,
    preview2Id = 495,
    symbolTabsId = 480,
    partTabsId = 575,
    componentTabsId = 576,
    sheetTabsId = 577,
    boardTabsId = 578
  };

  // Registers "WObjectBrowser" and "NHTextViewer" the first time.
  WDBrowser(DSelectResultEx* result, DBHistory* history);

  void InitDialog() override;
  bool WmCommand(WPARAM wParam, LPARAM lParam) override;
  const char* GetHelpTopic() override { return "WDSelect"; }

  // A listed path: selected in the combo box, added first when it is new.
  void AddPath(const char* path);
  // The selected entry: its object's preview tabs or its description.
  void ShowItem(DBItem* entry);

  NTabControl symbolTabs;
  NTabControl partTabs;
  NTabControl componentTabs;
  NTabControl sheetTabs;
  NTabControl boardTabs;
  NStaticControl edit;
  WCViewControl preview;
  WCViewControl preview2;
  NControl description;
  NComboBoxControl combo;
  NTabControl* shown;  // the tab control now shown, null for none
  DSelectResultEx* result;
  DBHistory* history;
  NCommon::NString descriptionText;  // what the description pane shows

 private:
  LRESULT ToList(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
  NTabControl* TabsOf(int type);
  void HideShown();
  void ShowDescription(const char* text);
};

// Runs the browser modally over owner (may be null) with the program's
// resources, also for plug-ins, whose class library is a copy of their own.
KOV_EXPORT int RunObjectBrowser(NWindow* owner, DSelectResultEx* result, DBHistory* history);

#endif
