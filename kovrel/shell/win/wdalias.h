// WDAlias: dialog 75, the editor of a component page (its symbol, its part and
// its parameter text); a modeless page of the master window answering the
// object-view commands.
#ifndef KOVREL_WDALIAS_H
#define KOVREL_WDALIAS_H

#include "KovObj.h"
#include "NDialog.h"
#include "dbhistory.h"
#include "kovcmd.h"
#include "wobjectwindow.h"

class KOV_EXPORT WDAlias : public NDialog, public WObjectView {
 public:
  enum { resourceId = 75, symbolId = 465, partId = 414, paramId = 449, symbolBrowseId = 475, partBrowseId = 436 };

  WDAlias();

  bool WmCommand(WPARAM wParam, LPARAM lParam) override;
  bool WmSize(WPARAM wParam, LPARAM lParam) override;
  const char* GetHelpTopic() override { return "WDAlias"; }

  virtual void ActivateView();
  virtual void DeactivateView();
  virtual DBHistory* GetExportList() { return &exportHistory; }
  virtual DBHistory* GetImportList() { return &importHistory; }
  void Activate(NProcedWindow*) override { ActivateView(); }
  void Deactivate() override { DeactivateView(); }

  // A new editor page in parent (a modeless dialog, deleted with its window);
  // null when the window could not be made.
  static WDAlias* Open(NWindow* parent, DAliasPic* alias);

  // Links what the edits name, takes the parameter text, shows the result.
  void Apply();
  // The edits from the alias.
  void Fill();

  static DBHistory exportHistory;
  static DBHistory importHistory;

  DAliasPic* alias;
  NControl symbolEdit;
  NControl partEdit;
  NControl paramEdit;
  NButtonControl symbolBrowse;
  NButtonControl partBrowse;
  NButtonControl okButton;
  NButtonControl helpButton;

 private:
  void Browse(int type);
};

// A new editor page in parent with the program's resources, also for plug-ins;
// alias may be null (set later by CM_SETOBJECT). The page's window, null when
// it could not be made.
KOV_EXPORT HWND OpenAliasEditor(HWND parent, DAliasPic* alias);

#endif
