#include "wguider.h"

#include "guidelink.h"
#include "wframe.h"
#include "wprojectwindow.h"

namespace {
const char* Folder() { return currentProgram ? currentProgram->GetFolder() : ""; }
}  // namespace

void WGuider::Go(const char* link) {
  char target[600];
  if (!GuideLink::Target(Folder(), number, link, target, sizeof target)) return;
  NHTextViewer::Go(target);
}

void WGuider::ShowHelpPage(const char* page) {
  if (WFrame* frame = GetKovrelWindow()) frame->ShowHelpPage(page);
}

void WGuider::OnLink(const char* link) {
  WFrame* frame = GetKovrelWindow();
  WProjectWindow* projects = frame ? frame->GetProjectWindow() : nullptr;
  char path[600];
  switch (GuideLink::OnLink(Folder(), number, link, path, sizeof path, projects != nullptr)) {
    case GuideLink::actExample:
      frame->ToggleGuidePane(true);
      frame->ToggleGuidePane(false);
      projects->OpenProject(path);
      return;
    case GuideLink::actHide:
      if (frame) {
        frame->ToggleGuidePane(true);
        frame->ToggleGuidePane(false);
      }
      break;
    case GuideLink::actHelp: ShowHelpPage(link); return;
    case GuideLink::actGo: break;
  }
  Go(link);
}
