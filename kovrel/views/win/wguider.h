// The guide pane: a hypertext viewer of the guide pages in "help\guider\" that
// keeps the number of the guide being followed and turns some links into actions.
#ifndef KOVREL_WGUIDER_H
#define KOVREL_WGUIDER_H

#include "NHTextViewer.h"

class WGuider : public NHTextViewer {
 public:
  explicit WGuider(HWND h) : NHTextViewer(h), number(0) {}

  void Go(const char* link) override;
  void OnLink(const char* link) override;
  // Shows a page of "help\" in the frame's help system.
  virtual void ShowHelpPage(const char* page);

  int number;  // of the guide followed, 0 for none
};

#endif
