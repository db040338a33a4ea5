// DIsPlainGraphic: the drawn objects every document's drawing takes; sheets
// and boards take some more.
#ifndef KOVREL_DPLAINGRAPHIC_H
#define KOVREL_DPLAINGRAPHIC_H

#include "dbasepic.h"

inline bool DIsPlainGraphic(int type) {
  switch (type) {
    case otLine:
    case otRect:
    case otCircle:
    case otArc:
    case otText:
    case otFillRect:
    case otRegion: return true;
    default: return false;
  }
}

#endif
