// The pad wizard plug-in: its master PPadCreator and the library's entry.
#include <windows.h>

#include "ExpKovrel.h"
#include "KovObj.h"
#include "commandresult.h"
#include "padcommands.h"
#include "pluginlibrary.h"
#include "wdmaster.h"
#include "windowviewlink.h"

namespace {

const char wizardDescription[] =
    "<html><body><h2 align=\"center\">Мастер создания контактных площадок V1</h2><p>Выполняет автоматическое "
    "создание контактных площадок по заданным пользователем описаниям.</p><p>Автоматически создаются "
    "площадки</p><ul><li>планарные</li><li>штыревые</li><li>различных форм и "
    "размеров</li><li>учитываются многослойные платы</li></ul></body></html>";

// The position of an entry is the number that ShortEnter tests: 0 edits the open part, 1 makes a
// new one. Reordering the entries would swap the commands. No count is passed on, so the empty
// entry marks the end.
DBMasterItem padItems[] = {
    {"\\tools\\part\\", -1, editPadsCommand, 0, nullptr},
    {"\\master\\part\\", -1, newPadsCommand, 20, wizardDescription},
    {},
};

class PPadCreator : public DBMaster {
 public:
  enum { settingsVersion = 2 };

  PPadCreator() : DBMaster("Мастер контактных площадок V2", settingsVersion, padItems, currentProgram) {}

  int ShortEnter(NWindow* parent, const char* command, DSelectResultEx* result) override {
    const int item = ListingSwitch(command);
    // Turned down before the arguments are checked, so a foreign command never raises the error
    // below.
    if (item != 0 && item != 1) return notMyCommand;
    if (!parent || !result) throw NCommon::NError(__LINE__, "pads");
    WindowViewLink view(result->window);
    // Called with the part to fill; a nonzero result from Execute counts as OK. The lambda uses
    // item and parent by reference, so it must not outlive this call.
    auto dialog = [&](DPrtPic& part) {
      WDMaster box(part, padItems[item].command);
      return box.Execute(parent, currentProgram) != 0;
    };
    if (item == 0)
      EditPads(*result, &view, dialog);
    else
      NewPads(*result, &view, dialog);
    return commandDone;
  }
};

}  // namespace

KOV_PLUGIN_LIBRARY("LandWizard.htm")

KOV_PLUGIN_ENTRY { AddMaster<PPadCreator>(module, masters, __LINE__, "pads"); }
