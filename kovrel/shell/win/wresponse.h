// WResponse: the program's answer to the help window's links. Links without a
// dot or "#" name pages of the help folder; links beginning with "G" are guide
// pages, shown in the frame's guide pane instead of the help window.
#ifndef KOVREL_WRESPONSE_H
#define KOVREL_WRESPONSE_H

#include "NHHelpSystem.h"

class WResponse : public NHelpViewerResponse {
 public:
  WResponse() { link[0] = 0; }
  const char* TranslateLink(const char* link) override;
  const char* FollowLink(const char* link) override;

  char link[260];
};

#endif
