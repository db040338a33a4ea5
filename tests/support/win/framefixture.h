// The program's frame in the test's own process, as the window tests share it:
// started once a suite (its help pages beside it), closed with its projects
// unmodified, documents shown in tabs, screenshots checked. Its tests name the
// program folder (KOV_PROGRAM_DIR) and link the shell's and the views' windows.
#ifndef KOVREL_TEST_FRAMEFIXTURE_H
#define KOVREL_TEST_FRAMEFIXTURE_H

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "KovObj.h"
#include "kovprobelink.h"
#include "kovwintest.h"
#include "wframe.h"
#include "wgraphwindow.h"
#include "wmasterwindow.h"
#include "wprogram.h"
#include "wprojectwindow.h"

namespace framefixture {

using kovtest::ChildRect;
using kovtest::ReadWhole;
using kovtest::Split;
using kovtest::UserName;

const std::string shippedHelp = KOV_PROGRAM_DIR "/help/";

// Copies the shipped help pages (names below "help\") beside the program.
inline void ShipHelp(const std::string& folder, const std::vector<const char*>& pages) {
  CreateDirectoryA((folder + "help").c_str(), nullptr);
  CreateDirectoryA((folder + "help\\guider").c_str(), nullptr);
  for (const char* page : pages)
    ASSERT_TRUE(CopyFileA((shippedHelp + page).c_str(), (folder + "help\\" + page).c_str(), FALSE)) << page;
}

// A text document's body as its bytes; the body is left at position 0.
inline std::string Body(DTextDocPic* doc) {
  std::string body(static_cast<size_t>(doc->content.Length()), '\0');
  doc->content.Seek(0, 0);
  if (!body.empty()) doc->content.Read(&body[0], static_cast<int>(body.size()));
  doc->content.Seek(0, 0);
  return body;
}

inline void Shot(HWND h, const char* name) { EXPECT_FALSE(kovtest::SaveScreenshot(h, name).empty()) << name; }

// A probe request to this very process: its window is on our thread, so we pump.
inline std::string Ask(kovtest::ProbeLink& link, const std::string& request) {
  int id = link.Send(request);
  if (!id) return "not sent";
  for (int i = 0; i < 250 && !link.HasReply(id); ++i) kovtest::PumpMessages(20);
  std::string reply;
  return link.WaitReply(id, 0, &reply) ? reply : "no reply";
}

// The probe plug-in of the folder loaded into this process, as the program loads
// plug-ins: its masters join the frame's. Null when it does not load.
inline HMODULE LoadProbe(const std::string& folder, WFrame* frame) {
  HMODULE probe = LoadLibraryA((folder + "kovprobe.dll").c_str());
  if (!probe) return nullptr;
  using Entry = void (*)(NModule*, NCommon::NPointerVector<DBMaster>&);
  auto entry = reinterpret_cast<Entry>(reinterpret_cast<void*>(GetProcAddress(probe, "DGetLibraryInfo")));
  if (!entry) {
    FreeLibrary(probe);
    return nullptr;
  }
  entry(nullptr, frame->masters);
  return probe;
}

// The frame of the running suite.
inline WProgram* program = nullptr;
inline WFrame* frame = nullptr;

struct FrameStart {
  int width = 1000;
  int height = 750;
  bool hideGuide = true;          // the document area gets the guide pane's room
  std::vector<const char*> help;  // shipped pages put beside the program before it starts
  bool firstStart = false;        // no user's profile beside the program: the defaults
};

// The frame as it starts the first time: no profile, the guide pane shown, the
// shipped pages put beside it.
inline FrameStart FirstStart(std::vector<const char*> help = {}) {
  FrameStart how;
  how.hideGuide = false;
  how.firstStart = true;
  how.help = std::move(help);
  return how;
}

// A suite on one frame; its SetUpTestSuite calls ASSERT_TRUE(StartFrame(...)).
class FrameSuite : public ::testing::Test {
 protected:
  static bool StartFrame(const FrameStart& how = {}) {
    program = new WProgram(GetModuleHandleA(nullptr), SW_SHOW, "");
    if (!how.help.empty()) {
      ShipHelp(program->GetFolder(), how.help);
      if (HasFatalFailure()) return false;
    }
    if (how.firstStart) DeleteFileA((std::string(program->GetFolder()) + UserName() + ".kcfg").c_str());
    if (!program->InitInstance()) {
      ADD_FAILURE() << "the program does not start";
      return false;
    }
    frame = GetKovrelWindow();
    if (!frame) {
      ADD_FAILURE() << "no frame";
      return false;
    }
    SetWindowPos(frame->GetHWND(), HWND_TOP, 0, 0, how.width, how.height, 0);
    if (how.hideGuide) frame->ToggleGuidePane(true);
    kovtest::PumpMessages(100);
    return true;
  }
  static void TearDownTestSuite() {
    if (frame) {
      for (int i = 0; i < frame->GetProjectWindow()->projects.Count(); ++i)
        frame->GetProjectWindow()->projects[i].project->modified = 0;
      SendMessageA(frame->GetHWND(), WM_CLOSE, 0, 0);
    }
    delete program;
    program = nullptr;
    frame = nullptr;
  }
  static DProjectPic* Project(int i = 0) { return frame->GetProjectWindow()->projects[i].project; }
  // The frame started, a new sheet of the name in its first project, filled by fill
  // (the profile may be set there too), then shown: its window, null when a step fails.
  static WGraphWindow* StartWithSheet(const FrameStart& how, const char* name, DSheetPic*& sheet,
                                      const std::function<void(DProjectPic*, DSheetPic*)>& fill = {}) {
    if (!StartFrame(how)) return nullptr;
    sheet = new DSheetPic(name, "");
    Project()->Insert(sheet);
    if (fill) fill(Project(), sheet);
    if (HasFatalFailure()) return nullptr;
    return Show(sheet);
  }
  static WMasterWindow* Master() { return frame->GetMasterWindow(); }
  // The document in its tab: its window when it is a T.
  template <class T = WGraphWindow>
  static T* Show(DBasePic* document, int ms = 200) {
    Master()->ViewObject(document);
    kovtest::PumpMessages(ms);
    return dynamic_cast<T*>(static_cast<NProcedWindow*>(Master()->GetActiveWindow()));
  }
  // The window centred on a world point, its client width spanning that many units.
  static void Frame(WGraphWindow* graph, DPoint centre, double worldWidth) {
    int width = 0, height = 0;
    graph->GetClientSize(width, height);
    graph->view.centre = centre;
    graph->view.scale = worldWidth / width;
    graph->Redraw();
    UpdateWindow(graph->GetHWND());
  }
};

}  // namespace framefixture

#endif
