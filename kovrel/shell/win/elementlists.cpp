// The element-list reports of the text-document kinds, on the profile's folders
// and the project window's open projects.
#include "elementlists.h"

#include "dflisting.h"
#include "userconfig.h"
#include "wframe.h"
#include "wlisthost.h"
#include "wprojectwindow.h"

namespace {

// Without a profile both folders are empty texts.
WListHost HostOf(NWindow* parent) {
  UserConfig* profile = GetUserConfig();
  return WListHost(parent, profile ? profile->shell.templatesFolder.Text() : "",
                   profile ? profile->programFolder.Text() : "");
}

}  // namespace

// An exception must not travel through the system's window code, so it ends here and the report is
// dropped silently.
void ElementListReport(NWindow* parent, DProjectPic* project, int kind) {
  if (!project) return;
  try {  // called from dialog procedures
    WListHost host = HostOf(parent);
    CreateElementList(host, *project, kind);
  } catch (...) {
  }
}

// Covers the projects of the project window, so the project argument is unused; it is there to
// match the signature that ElementListOf returns.
void FullElementListReport(NWindow* parent, DProjectPic*, int kind) {
  WFrame* frame = GetKovrelWindow();
  WProjectWindow* projects = frame ? frame->GetProjectWindow() : nullptr;
  if (!projects) return;
  try {
    WListHost host = HostOf(parent);
    CreateFullElementList(host, projects->projects, kind);
  } catch (...) {
  }
}

// 0 reports one project, 1 the open ones; other kinds give null, which the caller must test before
// calling.
ElementListFunction ElementListOf(int kind) {
  switch (kind) {
    case 0: return ElementListReport;
    case 1: return FullElementListReport;
    default: return nullptr;
  }
}
