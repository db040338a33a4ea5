// Requests on the master window's current page when it is a graphic window:
//   "graphpage" - its active mode, modified flags, journal and view (scale,
//                 centre, client size), one "key=value" per line;
//   "graphstates id ..." - the command states of the ids, space separated;
//   "graphhelp" - WM_HELP sent to the page;
//   "graphfixture" - a sheet "Фикстура" with the rectangle (0,0)-(10000,5000)
//                 added to the first open project and shown in a tab;
//   "graphshow <name>" - the first open project's top document of that name
//                 shown in a tab;
//   "graphclose <name>" - that document's tab closed, as the user closes it;
//   "graphwindow" - the page's window handle, decimal;
//   "graphpixel <x> <y>" - the client pixel "px py" of that world point.
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>

#include "KovObj.h"
#include "dmode.h"
#include "hostframe.h"
#include "proberequests.h"
#include "wframe.h"
#include "wgraphwindow.h"
#include "wmasterwindow.h"
#include "wprojectwindow.h"

namespace {

WGraphWindow* Page() { return kovprobe::HostGraphPage(); }

std::string GraphPage(const std::string&) {
  WGraphWindow* page = Page();
  std::ostringstream out;
  if (DMode* mode = page->GetActiveMode()) {
    const char* prompt = mode->GetPrompt();
    out << "mode=" << mode->GetName() << "\nstate=" << mode->state << "\nprompt=" << (prompt ? prompt : "") << "\n";
  } else {
    out << "mode=\nstate=\nprompt=\n";
  }
  DProjectPic* project = page->document ? page->document->GetProject() : nullptr;
  DUndo* undo = project ? project->GetUndo() : nullptr;
  NCommon::NString last;
  if (undo) undo->GetActionName(last);
  char view[160];
  std::snprintf(view, sizeof view, "scale=%.17g\ncentre=%d,%d\nclient=%d,%d\n", page->view.scale,
                int(page->view.centre.x), int(page->view.centre.y), int(page->view.width), int(page->view.height));
  out << "modified=" << (project && project->modified ? 1 : 0) << "\nwindowmodified=" << (page->modified ? 1 : 0)
      << "\nundoempty=" << (!undo || undo->IsEmpty() ? 1 : 0) << "\nlastaction=" << last.Text() << "\n"
      << view;
  return out.str();
}

std::string GraphStates(const std::string& args) {
  WGraphWindow* page = Page();
  std::istringstream in(args);
  std::string out;
  for (int id = 0; in >> id;) out += (out.empty() ? "" : " ") + std::to_string(page->GetCommandState(id));
  return out;
}

std::string GraphHelp(const std::string&) { return std::to_string(SendMessageA(Page()->GetHWND(), WM_HELP, 0, 0)); }

std::string GraphFixture(const std::string&) {
  WFrame* frame = GetKovrelWindow();
  WProjectWindow* projects = frame ? frame->GetProjectWindow() : nullptr;
  if (!projects || projects->projects.Count() == 0) throw NCommon::NError(0, "no project");
  DSheetPic* sheet = new DSheetPic("Фикстура", "");
  projects->projects[0].project->Insert(sheet);
  DLineProp line(0, 0, 0);
  sheet->Insert(new DRectPic(DPoint(0, 0), DPoint(10000, 5000), line));
  frame->GetMasterWindow()->ViewObject(sheet);
  return "ok";
}

struct ByName : DBaseIterator<DContainerPic> {
  std::string name;
  DContainerPic* found = nullptr;
  bool operator()(DContainerPic* d) override {
    if (name == d->GetName()) found = d;
    return !found;
  }
};

DContainerPic* TopNamed(const std::string& name) {
  WFrame* frame = GetKovrelWindow();
  WProjectWindow* projects = frame ? frame->GetProjectWindow() : nullptr;
  if (!projects || projects->projects.Count() == 0) throw NCommon::NError(0, "no project");
  ByName find;
  find.name = name;
  projects->projects[0].project->ForEachTop(find);
  if (!find.found) throw NCommon::NError(0, "no such document");
  return find.found;
}

std::string GraphShow(const std::string& name) {
  DContainerPic* found = TopNamed(name);
  GetKovrelWindow()->GetMasterWindow()->ViewObject(found);
  return "ok";
}

std::string GraphClose(const std::string& name) {
  DContainerPic* found = TopNamed(name);
  WMasterWindow* master = GetKovrelWindow()->GetMasterWindow();
  int tab = master->FindTab(found);
  if (tab < 0) throw NCommon::NError(0, "no such tab");
  master->CloseTab(tab);
  return "ok";
}

std::string GraphWindow(const std::string&) { return std::to_string(reinterpret_cast<uintptr_t>(Page()->GetHWND())); }

std::string GraphPixel(const std::string& args) {
  long long x = 0, y = 0;
  if (std::sscanf(args.c_str(), "%lld %lld", &x, &y) != 2) throw NCommon::NError(0, "x y");
  DClientPoint p = Page()->view.WorldToClient(x, y);
  return std::to_string(p.x) + " " + std::to_string(p.y);
}

kovprobe::HostRequestAdder addShow("graphshow", GraphShow);
kovprobe::HostRequestAdder addClose("graphclose", GraphClose);
kovprobe::HostRequestAdder addWindow("graphwindow", GraphWindow);
kovprobe::HostRequestAdder addPixel("graphpixel", GraphPixel);
kovprobe::HostRequestAdder addFixture("graphfixture", GraphFixture);
kovprobe::HostRequestAdder addPage("graphpage", GraphPage);
kovprobe::HostRequestAdder addStates("graphstates", GraphStates);
kovprobe::HostRequestAdder addHelp("graphhelp", GraphHelp);

}  // namespace
