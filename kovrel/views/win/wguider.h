// The guide pane: a hypertext viewer of the guide pages in "help\guider\".
#ifndef KOVREL_WGUIDER_H
#define KOVREL_WGUIDER_H

#include "NHTextViewer.h"

class WGuider : public NHTextViewer {
 public:
  explicit WGuider(HWND h) : NHTextViewer(h), number(0) {}

  // A full path ("x:..."), a guide page of the program ("G..."), or a page of the
  // current guide (prefixed with its number); ".htm" is added when missing.
  void Go(const char* page) override;
  // The path Go shows for a page (buf of at least 260 characters).
  void PagePath(const char* page, char* buf);

  int number;  // of the current guide
};

#endif
