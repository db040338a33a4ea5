// WinBusMode: the bus mode of a sheet window, which asks for its list of nets
// in dialog 74 and refuses a point in a message box.
#ifndef KOVREL_TOOLS_WIN_MWBUS_H
#define KOVREL_TOOLS_WIN_MWBUS_H

#include "NDialog.h"
#include "NString.h"
#include "dbusmode.h"
#include "dbusparse.h"

class NWindow;

// The list of a bus's nets, typed or taken from the entries of the run.
class KOV_EXPORT WDBus : public NDialog, public DBusList {
 public:
  enum { resourceId = 74, listId = 409, maxText = 259 };

  explicit WDBus(Names* names);

  void InitDialog() override;
  void CmOk() override;
  const char* GetHelpTopic() override { return "WDBus"; }

  Names* names;
  NComboBoxControl list;

  // The lists confirmed in this run, oldest first, and the one chosen last
  // (its place in the list box, newest first).
  static NCommon::NVector<NCommon::NConstString<260>>& History();
  static int chosen;
  static const char* const syntaxError;
};

class KOV_EXPORT WinBusMode : public DBusMode {
 public:
  // window: the parent of the dialog and the message box.
  WinBusMode(DViewer* viewer, DOwnerPic* sheet, NWindow* window);

  bool AskNets() override;
  void ReportBadPoint() override;

  NWindow* window;

  static const char* const badPoint;
};

#endif
