// The package wizard plug-in: its master PPartCreator and the library's entry.
#include <windows.h>

#include "ExpKovrel.h"
#include "KovObj.h"
#include "commandresult.h"
#include "packagecommands.h"
#include "pintable.h"
#include "pluginlibrary.h"
#include "templatedialogs.h"
#include "wdselect.h"
#include "windowviewlink.h"

namespace {

const char wizardDescription[] =
    "<html><body><h1 align=\"center\">Мастер создания корпуса V1</h1><p>Выполняет автоматическое создание корпуса по "
    "заданным пользователем описаниям.</p></body></html>";

// The positions matter: ShortEnter takes item 0 as editing and item 1 as creating, and reads the
// undo name from the same row. The empty entry closes the table, which is handed on without a
// count.
DBMasterItem partItems[] = {
    {"\\tools\\part\\", -1, editPackageCommand, 0, nullptr},
    {"\\master\\part\\", -1, newPackageCommand, 10, wizardDescription},
    {},
};

class PPartCreator : public DBMaster {
 public:
  enum { settingsVersion = 1 };

  PPartCreator() : DBMaster("Мастер создания корпусов", settingsVersion, partItems, currentProgram) {}

  // The command is matched before the pointers are checked, so a command of another master gets
  // notMyCommand even when parent or result is null; a null throws only for the two commands
  // handled here.
  int ShortEnter(NWindow* parent, const char* command, DSelectResultEx* result) override {
    const int item = ListingSwitch(command);
    if (item != 0 && item != 1) return notMyCommand;
    if (!parent || !result) throw NCommon::NError(__LINE__, "compwizard");
    RegisterPinTable();
    WindowViewLink view(result->window);
    const char* name = partItems[item].command;
    // Both lambdas capture by reference and use parent and name of this call, so dialogs must not
    // be kept after ShortEnter returns.
    PackageDialogs dialogs{[&] {
                             WDSelect chooser;
                             return chooser.Execute(parent, currentProgram) == IDOK;
                           },
                           [&](int index) { return RunTemplateDialog(parent->GetHWND(), index, name); }};
    if (item == 0)
      CmEditPart(*result, view, dialogs);
    else
      CmNewPart(*result, view, dialogs);
    // Also returned when the user cancels a dialog; a failure leaves as an exception instead.
    return commandDone;
  }

  void CmEditPart(DSelectResultEx& result, ViewLink& view, const PackageDialogs& dialogs) {
    EditPackage(result, &view, dialogs);
  }
  void CmNewPart(DSelectResultEx& result, ViewLink& view, const PackageDialogs& dialogs) {
    NewPackage(result, &view, dialogs);
  }
};

}  // namespace

KOV_PLUGIN_LIBRARY("CompWizard.htm")

KOV_PLUGIN_ENTRY { AddMaster<PPartCreator>(module, masters, __LINE__, "compwizard"); }
