// The links of the guide pane: which page a link names and what a click on it does.
// A guide page is "G" + guide number + page name in "help\guider\"; links that
// begin with G name a page directly, links without G lead into the help pages.
#ifndef KOVREL_GUIDELINK_H
#define KOVREL_GUIDELINK_H

namespace GuideLink {

// What Go shows for a link: the target to hand to the viewer's navigation in out
// (the link itself for a drive path, a web address or a play file, else
// folder + "help\guider\" + page). False for a null link.
bool Target(const char* folder, int number, const char* link, char* out, int size);

enum Action {
  actGo,       // Go with the link
  actExample,  // hide and show the pane again, then open folder + link as a project (in out)
  actHide,     // hide and show the pane again, then Go with the link
  actHelp      // show the help page folder + "help\" + link (in out, ".htm" added)
};

// The action of a clicked link; number is the guide followed, changed by
// "GuideStart<n>" and "GuidStop". Examples open only when projects can be opened.
Action OnLink(const char* folder, int& number, const char* link, char* out, int size, bool projects = true);

}  // namespace GuideLink

#endif
