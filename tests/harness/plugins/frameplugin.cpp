// The plug-in frame in a test DLL: its entry and help page, a master with a
// version-1 settings block and items under "\tools\sheet\": one that adds a
// line to the open document (the first open project's first sheet when the
// command came without a view), one that fails with an NError, and one that
// opens a dialog with Help. "журнал" answers the settings calls so far and the
// block's count of added lines.
#include <windows.h>

#include <string>

#include "ExpKovrel.h"
#include "KovObj.h"
#include "NDialog.h"
#include "commandaction.h"
#include "commandresult.h"
#include "pluginlibrary.h"
#include "settingsblock.h"
#include "windowviewlink.h"

namespace {

struct FrameSettings {
  int32_t runs;
  char last[32];
};

const FrameSettings initialSettings = {0, ""};

const char addLine[] = "Добавить линию";
const char failing[] = "Сбой рамки";
const char dialog[] = "Параметры рамки";

DBMasterItem frameItems[] = {
    {"\\tools\\sheet\\", -1, addLine, 0, "<p>Линия в листе</p>"},
    {"\\tools\\sheet\\", -1, failing, 0, nullptr},
    {"\\tools\\sheet\\", -1, dialog, 0, nullptr},
    {},
};

std::string calls;

DBasePic* FirstSheet() {
  NCommon::NPointerVector<DProjectPic>& open = DProjectPic::OpenProjects();
  if (open.Count() == 0 || open[0]->sheets.Count() == 0) return nullptr;
  return open[0]->sheets[0];
}

class FrameMaster : public DSettingsMaster<FrameSettings> {
 public:
  FrameMaster() : DSettingsMaster<FrameSettings>("Рамка расширений", frameItems, currentProgram, initialSettings) {}

  int ShortEnter(NWindow* parent, const char* command, DSelectResultEx* result) override {
    std::string text = command ? command : "";
    if (text == "журнал") {
      std::string seen = calls + "runs=" + std::to_string(settings.runs);
      if (result) lstrcpynA(result->name, seen.c_str(), sizeof result->name);
      return commandDone;
    }
    switch (ListingSwitch(command)) {
      case 0: return AddLine(result);
      case 1: throw NCommon::NError(77, "Сбой рамки");
      case 2: {
        NDialog box(300);
        return box.Execute(parent, currentProgram) ? commandDone : commandFailed;
      }
      default: return notMyCommand;
    }
  }
  void LoadConfig(NCommon::NFile& file, int version) override {
    calls += "LoadConfig " + std::to_string(version) + " ";
    DSettingsMaster<FrameSettings>::LoadConfig(file, version);
  }
  void DefaultConfig() override {
    calls += "DefaultConfig ";
    DSettingsMaster<FrameSettings>::DefaultConfig();
  }
  void Validate(FrameSettings& s) override { EndText(s.last); }

 private:
  int AddLine(DSelectResultEx* result) {
    if (!result) throw NCommon::NError(__LINE__, "frameplugin");
    DBasePic* document = result->document ? result->document : FirstSheet();
    DOwnerPic* owner = AsOwner(document);
    if (!owner) return commandFailed;
    CommandAction(document, addLine, [&] {
      DLineProp line(0, 0, 0);
      owner->Insert(new DLinePic(DPoint(0, 0), DPoint(5000, 5000), line));
    });
    ++settings.runs;
    WindowViewLink view(result->window);
    RedrawView(&view);
    lstrcpynA(result->name, result->window ? "view" : "no view", sizeof result->name);
    return commandDone;
  }
};

}  // namespace

KOV_PLUGIN_LIBRARY("framehelp.htm")

KOV_PLUGIN_ENTRY { AddMaster<FrameMaster>(module, masters, __LINE__, "frameplugin"); }
