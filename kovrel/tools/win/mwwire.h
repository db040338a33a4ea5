// WinWireMode: the wire mode of a sheet window, asking its questions with the
// window as parent: which name a joined net keeps (dialog 69), whether to join
// two nets and whether to rename on the other sheets too (Yes/No boxes).
#ifndef KOVREL_TOOLS_WIN_MWWIRE_H
#define KOVREL_TOOLS_WIN_MWWIRE_H

#include "NDialog.h"
#include "NString.h"
#include "dwiremode.h"

class NProcedWindow;

// The choice of the joined net's name: 1 the first, 2 the second.
class KOV_EXPORT WDUnion : public NDialog {
 public:
  enum { resourceId = 69, firstId = 417, secondId = 437 };
  WDUnion(const char* first, const char* second);

  void InitDialog() override;
  void CmOk() override;
  const char* GetHelpTopic() override { return "WDUnion"; }

  NCommon::NConstString<8> first;
  NCommon::NConstString<8> second;
  int choice;

  static const char* const assign;
};

class KOV_EXPORT WinWireMode : public DWireMode {
 public:
  // owner: the window that parents the questions.
  WinWireMode(DViewer* viewer, DOwnerPic* sheet, NProcedWindow* owner);

  int ChooseNetName(const char* first, const char* second) override;
  bool ConfirmUnion() override;
  bool ConfirmRenameSheets() override;

  NProcedWindow* owner;

  static const char* const unionQuestion;
  static const char* const sheetsQuestion;
};

#endif
