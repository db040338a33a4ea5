// WinCopyIterator: the copy iterator of the graphic windows. The net rule is
// asked once per run through the net union dialog over the owner window,
// unless the profile says not to ask again.
#ifndef KOVREL_VIEWS_WIN_MWSELECTOR_H
#define KOVREL_VIEWS_WIN_MWSELECTOR_H

#include "dnetcopyiterator.h"

class NWindow;

class KOV_EXPORT WinCopyIterator : public DNetCopyIterator {
 public:
  // A null owner throws: the question needs a window.
  WinCopyIterator(DSelectorPic& target, DOwnerPic* destination, NWindow* owner, DPoint offset);

  // OK stores the rule and the switch, Cancel nothing; the copy goes on either way.
  int AskNetRule() override;

  NWindow* owner;
};

#endif
