/*
 * Sorts links by substrings and first letters alone, then writes the resulting path or page name
 * into the caller's buffer. Target names the page to show, while OnLink picks the action and keeps
 * the guide number.
 */
#include "guidelink.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace GuideLink {

namespace {
void Put(char* out, int size, const char* a, const char* b, const char* c) {
  // With no usable buffer nothing is written, yet the callers still return their verdict. Longer
  // text is cut to fit and terminated.
  if (!out || size <= 0) return;
  std::snprintf(out, static_cast<size_t>(size), "%s%s%s", a, b, c);
}

const char* HtmFor(const char* link) { return std::strstr(link, ".htm") ? "" : ".htm"; }
}  // namespace

bool Target(const char* folder, int number, const char* link, char* out, int size) {
  if (!link) return false;
  if (!folder) folder = "";
  if (link[0] == '#' || (link[0] && link[1] == ':')) {  // an anchor of the shown page, a full path
    Put(out, size, link, "", "");
    return true;
  }
  if (std::strstr(link, "www.") || std::strstr(link, ".kvpl")) {
    Put(out, size, link, "", "");
    return true;
  }
  char page[300];
  // With number 3, "Intro" becomes "G3Intro.htm", while "G2Intro" only gains ".htm".
  if (link[0] == 'G')
    std::snprintf(page, sizeof page, "%s%s", link, HtmFor(link));
  else
    std::snprintf(page, sizeof page, "G%d%s%s", number, link, HtmFor(link));
  Put(out, size, folder, "help\\guider\\", page);
  return true;
}

Action OnLink(const char* folder, int& number, const char* link, char* out, int size, bool projects) {
  if (out && size > 0) out[0] = 0;
  if (!link) return actGo;
  if (!folder) folder = "";
  // The 10 skips "GuideStart" itself: "GuideStart12" sets 12, and without digits atoi gives 0.
  if (const char* start = std::strstr(link, "GuideStart")) number = std::atoi(start + 10);
  if (std::strstr(link, "GuidStop")) number = 0;
  if (projects && std::strstr(link, "exam")) {
    Put(out, size, folder, link, "");
    return actExample;
  }
  if (std::strncmp(link, "GuidHide", 8) == 0) return actHide;
  if (!std::strstr(link, "www.") && link[0] != 'G') {
    Put(out, size, folder, "help\\", link);
    if (!std::strstr(link, ".htm") && out && size > 0) {
      size_t n = std::strlen(out);
      // Five is ".htm" plus the terminator; without that room the name stays as it is.
      if (n + 5 <= static_cast<size_t>(size)) std::strcpy(out + n, ".htm");
    }
    return actHelp;
  }
  return actGo;
}

}  // namespace GuideLink
