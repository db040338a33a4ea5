#include "winfowindow.h"

#include <cctype>
#include <cstring>
#include <strings.h>

#include "KovObj.h"

namespace {
// A remark that opens with a text tag ("<b>") is one paragraph: the page layout
// takes only block tags at its top.
bool OpensWithTextTag(const char* text) {
  if (text[0] != '<') return false;
  static const char* const blocks[] = {"p",    "address", "h1",   "h2",     "h3",       "h4",         "h5",
                                       "h6",   "h7",      "ul",   "ol",     "table",    "blockquote", "hr",
                                       "html", "body",    "head", "script", "noscript", "a",          "card"};
  size_t n = 0;
  while (text[1 + n] && (std::isalnum(static_cast<unsigned char>(text[1 + n])))) ++n;
  for (const char* b : blocks)
    if (std::strlen(b) == n && strncasecmp(text + 1, b, n) == 0) return false;
  return true;
}
}  // namespace

void WInfoWindow::Go(const char* link) {
  if (!link) return;
  if (link[0] == '#') {
    NHTextViewer::Go(link);  // an anchor of the page itself
    return;
  }
  if (std::strstr(link, ".kvpl")) return;  // a play file runs in the help library
  OpenOutside(link);
}

bool WInfoWindow::WmCommand(WPARAM wParam, LPARAM lParam) {
  DBasePic* argument = reinterpret_cast<DBasePic*>(lParam);
  switch (LOWORD(wParam)) {
    case CM_SETOBJECT:
      project = reinterpret_cast<DProjectPic*>(lParam);
      if (project) {
        const char* text = project->remark.Text();
        if (OpensWithTextTag(text)) {
          remark.Assign("<p>");
          remark.Append(text);
        } else {
          remark.Assign(text);
        }
        SetText(remark.Text());
      }
      SetResult(1);
      return true;
    case CM_ISOBJECT:
    case CM_ISPROJECT: SetResult(argument && argument == reinterpret_cast<DBasePic*>(project) ? 1 : 0); return true;
    default:
      if (!ViewCommand(LOWORD(wParam), lParam, this)) return false;
      SetResult(1);
      return true;
  }
}
