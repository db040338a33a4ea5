// DViewer: the mode holder of a graphic window. It owns the current mode
// (unless that is the select mode), the mode the user left for the select
// mode, a temporary mode running over the current one, and the select mode,
// the window's home mode. The window implements the virtual operations that
// the modes call.
#ifndef KOVREL_VIEWS_DVIEWER_H
#define KOVREL_VIEWS_DVIEWER_H

#include "dgeometry.h"
#include "kovdef.h"

class DEditor;
class DMode;
class DOwnerPic;
class DTempMode;
struct DEnvir;
struct DProp;
struct DTextProp;

class KOV_EXPORT DViewer {
 public:
  DViewer() = default;
  DViewer(const DViewer&) = delete;
  DViewer& operator=(const DViewer&) = delete;

  // The slots, in this order.
  virtual void ActivateMode(DMode* mode);
  virtual void ResumeMode(DMode* mode) = 0;
  // Deletes the current mode unless it is the select mode, then the select,
  // the previous and the temporary mode.
  virtual ~DViewer();
  virtual void Redraw();
  virtual void RefreshButtons();
  virtual void SetPrompt(const char* text);
  virtual DProp* GetDefProp() = 0;
  virtual DEnvir* GetViewOptions() = 0;
  virtual void SetModeCursor(int resource);
  virtual DEditor* CreateEditor(const char* text, DTextProp* prop) = 0;
  virtual DPoint GetGrid();
  virtual void SetModified();
  // Takes a new mode (or the select mode) and makes it current.
  virtual void SetMode(DMode* mode);
  // Takes a new temporary mode and runs it over the current mode.
  virtual void CallMode(DTempMode* mode);

  // Takes the window's select mode and makes it current, without Start.
  void SetSelectMode(DMode* mode);
  // Ends the temporary mode, or goes from a tool to the select mode and from
  // the select mode back to the last tool as it was left.
  void CancelMode();

  DMode* GetCurrentMode() const { return currentMode; }
  DMode* GetPreviousMode() const { return previousMode; }
  DMode* GetTempMode() const { return tempMode; }
  DMode* GetSelectMode() const { return selectMode; }
  // The mode that receives the events: the temporary one when set.
  DMode* GetActiveMode() const { return tempMode ? tempMode : currentMode; }

  // Whether the holder keeps the mode in any of its places.
  bool Holds(const DMode* mode) const;

 private:
  DMode* currentMode = nullptr;
  DMode* previousMode = nullptr;  // never the select mode
  DMode* tempMode = nullptr;      // a DTempMode
  DMode* selectMode = nullptr;

 public:
  // The document shown; not owned.
  DOwnerPic* document = nullptr;
};

#endif
