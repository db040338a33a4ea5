// The project pane: a combo box of the open projects, a close button and one tree
// per project with its documents under six class folders. It owns the open
// projects, opens the start project and keeps the frame's title.
#ifndef KOVREL_WPROJECTWINDOW_H
#define KOVREL_WPROJECTWINDOW_H

#include "KovObj.h"
#include <windows.h>

#include <commctrl.h>

#include "NControl.h"
#include "NMenu.h"
#include "NTreeControl.h"
#include "NWindow.h"

class WMasterWindow;

struct WProject {
  char path[260];
  NTreeControl* tree;
  DProjectPic* project;  // owned

  void AddObject(DBasePic* object);
};

class WProjectList : public DOwnerPic {
 public:
  WProjectList() : entries(10, 10) {}
  int GetObjType() override { return 35; }
  unsigned GetClass() const override { return 0x40000000u; }
  DBasePic* Copy() override { return nullptr; }
  bool ForEach(DBaseIterator<DBasePic>& iterator) override;
  DBasePic* FindObject(const char* name);

  int Count() const { return entries.Count(); }
  WProject& operator[](int i) { return entries[i]; }

  NCommon::NVector<WProject> entries;
};

class WProjectWindow : public NProcedWindow, public DViewerManager {
 public:
  explicit WProjectWindow(HWND h);
  ~WProjectWindow() override;

  int GetCommandState(int id) override;
  bool WmCommand(WPARAM wParam, LPARAM lParam) override;
  bool WmSize(WPARAM wParam, LPARAM lParam) override;
  bool WmTimer(WPARAM wParam, LPARAM lParam) override;
  bool WmNotify(WPARAM wParam, LPARAM lParam) override;
  bool WmHelp(WPARAM wParam, LPARAM lParam) override { return false; }

  void ObjectRenamed(DProjectPic* project, DBasePic* object, const char* name) override;
  void ObjectInserted(DOwnerPic* owner, DBasePic* object) override;
  void ObjectRemoved(DOwnerPic* owner, DBasePic* object) override;
  void ObjectChanged(int flag, DBasePic* object) override;

  bool OpenProject(const char* path);
  bool CanClose();
  void SetCurrentProject(DProjectPic* project);
  void CmCreateProject(WProject& entry);
  void NewProject();
  void SwitchProject();
  bool Save(int index);
  bool SaveAs(int index);
  void CmOpen();
  void CmCloseProject();
  // Dialog 51 on the current project; the new element is shown (wdcreateelement.cpp).
  void CmNewElement();
  void SetMasterWindow(WMasterWindow* w) { masterWindow = w; }
  // Whether the keyboard focus is on the current project's tree.
  bool TreeHasFocus();
  WProject* Current() { return current >= 0 && current < projects.Count() ? &projects[current] : nullptr; }

  // The document commands on the current project's selected tree item.
  void CmCopy();
  void CmCut();
  void CmPaste();
  void CmDelete();
  void CmDuplicate();
  void CmSort();
  void CmDoctor();
  void CmReplace();
  void CmSheetNumbers();
  void CmRemark();
  // The selected item's document; null for a folder. No item throws
  // {nullCode, "wprojectwindow"}, or gives null when nullCode is negative.
  DContainerPic* SelectedDocument(int nullCode);

  // The object browser's choice for Replace: a library document of the type
  // (14 symbol, 18 part) or null when cancelled; what the browser owns for it
  // (the document, its project) comes back in owned and is deleted after.
  struct PatternChoice {
    DContainerPic* chosen;
    DBasePic* ownedDocument;
    DProjectPic* ownedProject;
  };
  static bool (*choosePattern)(WProjectWindow* window, int type, PatternChoice& choice);

  int current;
  WProjectList projects;
  NControl* comboBox;
  NControl* closeButton;
  WMasterWindow* masterWindow;
  int idleCounter;

 private:
  void OpenStartProject();
  void AppendEntry(WProject& entry);
  void DestroyEntry(WProject& entry);
  void UpdateTitle();
  void BuildToolBar();
  bool ClipboardHasDocument();
  bool EndLabelEdit(NMTVDISPINFOA* info);
  void TrackContextMenu();
  // The entry of the project open from that file (full paths compared without
  // case), -1 when none.
  int FindOpen(const char* path);
  NOwnedMenu* contextMenu;  // menu 6, loaded on first use
  HTREEITEM editItem;       // the item whose label is being edited
  // The last project, whose save question "X" asked before it closed the frame.
  DProjectPic* closeAsked;
};

// The name shown for a project: the part of its path after the last "\".
const char* ProjectFileName(const char* path);

#endif
