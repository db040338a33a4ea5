// Help for a menu item inside kovrel.exe, as F1 on an open menu asks it:
//   "menuhelp <id>"  WM_HELP for menu item id to the frame; replies "ok" (the
//                    help window is then read by "helpwindow")
#include <windows.h>

#include <cstdlib>
#include <string>

#include "hostframe.h"
#include "proberequests.h"

namespace kovprobe {
namespace {

std::string MenuHelp(const std::string& id) {
  HELPINFO info = {sizeof(HELPINFO), HELPINFO_MENUITEM, std::atoi(id.c_str()), nullptr, 0, {0, 0}};
  SendMessageA(HostFrame().GetHWND(), WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
  return "ok";
}

HostRequestAdder menuHelp("menuhelp", MenuHelp);

}  // namespace
}  // namespace kovprobe
