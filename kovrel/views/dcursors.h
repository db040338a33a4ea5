// Cursor resources of the modes (the window loads them by number).
#ifndef KOVREL_VIEWS_DCURSORS_H
#define KOVREL_VIEWS_DCURSORS_H

enum DModeCursor {
  crText = 74,       // typing a text
  crPinPoint = 87,   // the point of a pin
  crPinNumber = 88,  // the place of a pin number
  crPinName = 89     // the place of a pin name
};

#endif
