/*
 * Adds .htm to bare help links in the object's own buffer, and hands "G" links to the frame,
 * returning null for them even without a frame.
 */
#include "wresponse.h"

#include <cstdio>
#include <cstring>

#include "wframe.h"

const char* WResponse::TranslateLink(const char* l) {
  if (!l || std::strchr(l, '#') || std::strchr(l, '.')) return l;
  std::snprintf(link, sizeof link, "%s.htm", l);
  return link;
}

const char* WResponse::FollowLink(const char* l) {
  if (!l || l[0] != 'G') return l;
  if (WFrame* frame = GetKovrelWindow()) {
    frame->MinimizeHelp();
    frame->ToggleGuidePane(false);
    frame->ShowGuidePage(l);
  }
  return nullptr;
}
