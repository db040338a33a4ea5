// The dialogs over the global layer table: the list "Слои" with its painted
// layer list, the name dialog, the deletion dialog and the pair grid.
#ifndef KOVREL_WDLAYERS_H
#define KOVREL_WDLAYERS_H

#include "NDialog.h"
#include "NGridWindow.h"
#include "NString.h"
#include "kovdef.h"

// Whether any graphic object of any open project uses the layer, or the font.
KOV_EXPORT bool LayerInUse(int layer);
KOV_EXPORT bool FontInUse(int font);

// The painted list of control 488: name, state and colour of every layer.
class WLayerList : public NProcedWindow {
 public:
  explicit WLayerList(HWND h);

  bool WmPaint(WPARAM wParam, LPARAM lParam) override;
  bool WmLButtonDown(WPARAM wParam, LPARAM lParam) override;
  bool WmVScroll(WPARAM wParam, LPARAM lParam) override;
  bool WmSize(WPARAM wParam, LPARAM lParam) override;
  // Back to the first row after the table changed.
  bool WmUser0(WPARAM wParam, LPARAM lParam) override;

  int firstRow;
  int shownRow;  // the first row the scroll bar shows; -1 forces an update
  int visibleRows;
  int rowHeight;
  int nameWidth;
  int stateWidth;

 private:
  void Measure();
  void SetFirst(int row);
};

// The pair grid of control 525: each layer and its pair.
class PairLayerTable : public NGridWindow {
 public:
  explicit PairLayerTable(HWND h);

  const char* GetCellText(int col, int row) override;
  int GetRowHeight(int) override { return 20; }
  int GetColumnWidth(int) override { return 170; }
  int GetCellFlags(int, int) override { return 0; }
  int GetCellFormat(int col, int row) override;
  bool WmRButtonDown(WPARAM wParam, LPARAM lParam) override;
  bool WmUser0(WPARAM wParam, LPARAM lParam) override;
};

class KOV_EXPORT WDEditLayer : public NDialog {
 public:
  enum { resourceId = 72 };
  explicit WDEditLayer(NCommon::NString* name);
  const char* GetHelpTopic() override { return "WDEditLayer"; }
  NEditControl name;
};

class KOV_EXPORT WDSelectLayer : public NDialog {
 public:
  enum { resourceId = 27, listId = 525 };
  explicit WDSelectLayer(int* index);
  void InitDialog() override;
  const char* GetHelpTopic() override { return "WDSelectLayer"; }
  NListBoxControl list;
};

class KOV_EXPORT WDDeleteLayer : public NDialog {
 public:
  enum { resourceId = 66, listId = 507, unusedId = 508 };
  WDDeleteLayer();
  void InitDialog() override;
  void CmOk() override;
  bool WmCommand(WPARAM wParam, LPARAM lParam) override;
  const char* GetHelpTopic() override { return "WDDeleteLayer"; }
  NControl list;

 private:
  void DeleteUnused();
};

class KOV_EXPORT WDPairLayer : public NDialog {
 public:
  enum { resourceId = 26, gridId = 525 };
  WDPairLayer();
  const char* GetHelpTopic() override { return "WDPairLayer"; }
};

class KOV_EXPORT WDLayers : public NDialog {
 public:
  enum { resourceId = 65, listId = 488 };
  WDLayers();
  bool WmCommand(WPARAM wParam, LPARAM lParam) override;
  const char* GetHelpTopic() override { return "WDLayers"; }
  NControl list;

 private:
  void Add();
  void Refresh();
};

// The layer list and the font list, modal over owner (which may be null).
KOV_EXPORT int RunLayersDialog(NWindow* owner);
KOV_EXPORT int RunFontsDialog(NWindow* owner);

// Registers the window classes of the table dialogs, once.
void RegisterTableClasses();

#endif
