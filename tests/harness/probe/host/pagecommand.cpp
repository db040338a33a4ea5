// Probe request of a master's command on the current graphic page, as the
// page's export and tool lists hand it over:
//   "pageask <title>\t<command>"  ShortEnter of that master from the page with
//        the page's document; replies "<code>\t<result name>"
#include <string>

#include "ExpKovrel.h"
#include "hostframe.h"
#include "proberequests.h"

namespace {

std::string PageAsk(const std::string& args) {
  size_t tab = args.find('\t');
  if (tab == std::string::npos) return kovprobe::errorPrefix + std::string("pageask <title>\\t<command>");
  std::string title = args.substr(0, tab), command = args.substr(tab + 1);
  WGraphWindow* page = kovprobe::HostGraphPage();
  WMasterWindow* master = kovprobe::HostFrame().GetMasterWindow();
  DBasePic* document = master->GetActiveObject();
  for (DBMaster* m : kovprobe::HostFrame().masters)
    if (m && m->title && title == m->title) {
      DSelectResultEx result;
      result.project = document->GetProject();
      result.object = document;
      result.window = page;
      result.document = document;
      int code = m->ShortEnter(page, command.c_str(), &result);
      return std::to_string(code) + "\t" + result.name;
    }
  return kovprobe::errorPrefix + std::string("no master ") + title;
}

kovprobe::HostRequestAdder addPageAsk("pageask", PageAsk);

}  // namespace
