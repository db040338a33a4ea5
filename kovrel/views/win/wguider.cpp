/*
 * Turns clicks on guide links into actions. OnLink asks GuideLink what a link means; an example or
 * help link ends there, and the rest goes to Go, which resolves it against the help folder and
 * number before the base viewer loads it.
 */
#include "wguider.h"

#include "guidelink.h"
#include "wframeservices.h"

namespace {
const char* Folder() { return currentProgram ? currentProgram->GetFolder() : ""; }
}  // namespace

void WGuider::Go(const char* link) {
  char target[600];
  if (!GuideLink::Target(Folder(), number, link, target, sizeof target)) return;
  NHTextViewer::Go(target);
}

void WGuider::ShowHelpPage(const char* page) { FrameServices::ShowHelpPage(page); }

void WGuider::OnLink(const char* link) {
  char path[600];
  switch (GuideLink::OnLink(Folder(), number, link, path, sizeof path, FrameServices::HasProjectWindow())) {
    case GuideLink::actExample:
      FrameServices::ToggleGuidePane(true);
      FrameServices::ToggleGuidePane(false);
      FrameServices::OpenProject(path);
      return;
    case GuideLink::actHide:
      FrameServices::ToggleGuidePane(true);
      FrameServices::ToggleGuidePane(false);
      break;
    case GuideLink::actHelp: ShowHelpPage(link); return;
    case GuideLink::actGo: break;
  }
  // Both actGo and actHide arrive here, since actHide breaks instead of returning.
  Go(link);
}
