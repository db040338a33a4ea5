// Requests on the board, sheet, part and symbol windows:
//   "kindpage" - the current page: "<kind>\t<bar>\t<menu>\t<updates>\t<modified>",
//                bar and menu as addresses (equal addresses: the same object),
//                updates: the instance updates a part or symbol window ran;
//   "kindtab <index>" - the client point of the master window's tab control at
//                the middle of that tab: "<x> <y>";
//   "kindinstance <document> <index>" - that placed symbol of the current
//                project's sheet, its pins as "<symbol pin name><part pin index>";
//                or that placed part of a board, its pin numbers; sorted, comma separated.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "KovObj.h"
#include "hostframe.h"
#include "proberequests.h"
#include "wframe.h"
#include "wmasterwindow.h"
#include "wpartwindow.h"
#include "wplatewindow.h"
#include "wprojectwindow.h"
#include "wsheetwindow.h"
#include "wsymbolwindow.h"

namespace {

std::string Address(const void* p) {
  char text[20];
  std::snprintf(text, sizeof text, "%p", p);
  return text;
}

std::string KindPage(const std::string&) {
  WGraphWindow* page = kovprobe::HostGraphPage();
  const char* kind = dynamic_cast<WPlateWindow*>(page)    ? "plate"
                     : dynamic_cast<WSheetWindow*>(page)  ? "sheet"
                     : dynamic_cast<WPartWindow*>(page)   ? "part"
                     : dynamic_cast<WSymbolWindow*>(page) ? "symbol"
                                                          : "graph";
  auto* definition = dynamic_cast<WDefinitionWindow*>(page);
  return std::string(kind) + "\t" + Address(page->GetControlBar()) + "\t" + Address(page->GetMenu()) + "\t" +
         std::to_string(definition ? definition->updates : 0) + "\t" + (page->modified ? "1" : "0");
}

std::string KindTab(const std::string& index) {
  WFrame* frame = GetKovrelWindow();
  WMasterWindow* master = frame ? frame->GetMasterWindow() : nullptr;
  RECT r = {};
  if (!master ||
      !SendMessageA(master->GetTabControl(), TCM_GETITEMRECT, std::atoi(index.c_str()), reinterpret_cast<LPARAM>(&r)))
    throw NCommon::NError(0, "no such tab");
  return std::to_string((r.left + r.right) / 2) + " " + std::to_string((r.top + r.bottom) / 2);
}

std::string Joined(std::vector<std::string> items) {
  std::sort(items.begin(), items.end());
  std::string out;
  for (const std::string& item : items) out += (out.empty() ? "" : ",") + item;
  return out;
}

std::string KindInstance(const std::string& args) {
  char name[64] = "";
  int index = 0;
  if (std::sscanf(args.c_str(), "%63s %d", name, &index) < 2) throw NCommon::NError(0, "kindinstance");
  WFrame* frame = GetKovrelWindow();
  WProjectWindow* projects = frame ? frame->GetProjectWindow() : nullptr;
  WProject* now = projects ? projects->Current() : nullptr;
  DContainerPic* document = now ? now->project->FindObject(name) : nullptr;
  std::vector<std::string> pins;
  if (auto* board = dynamic_cast<DPlatePic*>(document)) {
    if (index < 0 || index >= board->parts.Count()) throw NCommon::NError(0, "no such placed part");
    DPrtImpPic* placed = board->parts[index];
    for (int i = 0; i < placed->pins.Count(); ++i) pins.push_back(placed->pins[i].number);
    return Joined(pins);
  }
  auto* sheet = dynamic_cast<DSheetPic*>(document);
  if (!sheet || index < 0 || index >= sheet->symbols.Count()) throw NCommon::NError(0, "no such placed symbol");
  DSymImpPic* placed = sheet->symbols[index];
  for (int i = 0; i < placed->pins.Count(); ++i) {
    bool named = placed->symbol && i < placed->symbol->pins.Count();
    pins.push_back(std::string(named ? placed->symbol->pins[i]->name.Text() : "?") +
                   std::to_string(placed->pins[i].partPin));
  }
  return Joined(pins);
}

kovprobe::HostRequestAdder addPage("kindpage", KindPage);
kovprobe::HostRequestAdder addTab("kindtab", KindTab);
kovprobe::HostRequestAdder addInstance("kindinstance", KindInstance);

}  // namespace
