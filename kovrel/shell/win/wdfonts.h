// The dialogs over the global font table: the font grid "Шрифты" and the face
// chooser.
#ifndef KOVREL_WDFONTS_H
#define KOVREL_WDFONTS_H

#include "NDialog.h"
#include "NGridWindow.h"
#include "NString.h"
#include "kovdef.h"

// The font grid of control 581: name (edited in place) and face of every font.
class WFontTable : public NGridWindow {
 public:
  explicit WFontTable(HWND h);

  const char* GetCellText(int col, int row) override;
  void SetCellText(int col, int row, const char* text) override;
  int GetRowHeight(int) override { return 20; }
  int GetColumnWidth(int) override { return 170; }
  int GetCellFlags(int col, int row) override { return col == 0 && row > 0 ? 3 : 0; }
  int GetCellFormat(int col, int row) override;
  bool WmRButtonDown(WPARAM wParam, LPARAM lParam) override;
  // Resize to the table; delete the current font; choose its face.
  bool WmUser0(WPARAM wParam, LPARAM lParam) override;
  bool WmUser1(WPARAM wParam, LPARAM lParam) override;
  bool WmUser2(WPARAM wParam, LPARAM lParam) override;

 private:
  void ChooseFace(int row);
};

class KOV_EXPORT WDFaceSelect : public NDialog {
 public:
  enum { resourceId = 79, listId = 581, vectorId = 582 };
  explicit WDFaceSelect(NCommon::NString* face);
  void InitDialog() override;
  void CmOk() override;
  bool WmCommand(WPARAM wParam, LPARAM lParam) override;
  const char* GetHelpTopic() override { return "WDFaceSelect"; }

  NCommon::NString* face;
  NControl list;
};

class KOV_EXPORT WDFonts : public NDialog {
 public:
  enum { resourceId = 78, gridId = 581 };
  WDFonts();
  bool WmCommand(WPARAM wParam, LPARAM lParam) override;
  const char* GetHelpTopic() override { return "WDFonts"; }
  NControl grid;
};

#endif
