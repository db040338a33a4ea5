// The value placer plug-in: its master PValueplacer and the library's entry.
#include <windows.h>

#include "ExpKovrel.h"
#include "pluginlibrary.h"
#include "valueplacer.h"
#include "windowviewlink.h"

namespace {

DBMasterItem placerItems[] = {
    {"\\tools\\sheet\\", -1, placeValuesCommand, 0, nullptr},
    {},
};

class PValueplacer : public DBMaster {
 public:
  PValueplacer() : DBMaster("Расстановка значений V1", 1, placerItems, currentProgram) {}

  // Any text runs the one command.
  int ShortEnter(NWindow* parent, const char*, DSelectResultEx* result) override {
    WindowViewLink view(result ? result->window : nullptr);
    return PlaceValuesCommand(parent, result, &view);
  }
};

}  // namespace

KOV_PLUGIN_LIBRARY("Valueplacer.htm")

KOV_PLUGIN_ENTRY { AddMaster<PValueplacer>(module, masters, __LINE__, "valueplacer"); }
