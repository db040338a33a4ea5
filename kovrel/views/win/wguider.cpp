#include "wguider.h"

#include <cstdio>
#include <cstring>

void WGuider::PagePath(const char* page, char* buf) {
  buf[0] = 0;
  if (!page) return;
  char name[260];
  if (page[0] && page[1] == ':') {
    std::snprintf(name, sizeof name, "%s", page);
  } else if (page[0] == 'G') {
    const char* folder = currentProgram ? currentProgram->GetFolder() : "";
    std::snprintf(name, sizeof name, "%shelp\\guider\\%s", folder, page);
  } else {
    std::snprintf(name, sizeof name, "%d%s", number, page);
  }
  if (!std::strstr(name, ".htm")) {
    size_t n = std::strlen(name);
    if (n + 4 < sizeof name) std::strcpy(name + n, ".htm");
  }
  std::strcpy(buf, name);
}

void WGuider::Go(const char* page) {
  if (!page) return;
  // Anchors, play files and outside addresses are the viewer's own business.
  if (page[0] == '#' || std::strstr(page, ".kvpl") || std::strstr(page, "www.") || std::strstr(page, "://")) {
    NHTextViewer::Go(page);
    return;
  }
  char path[260];
  PagePath(page, path);
  NHTextViewer::Go(path);
}
