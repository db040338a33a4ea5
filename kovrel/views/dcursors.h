// Cursor resources of the modes (the window loads them by number).
#ifndef KOVREL_VIEWS_DCURSORS_H
#define KOVREL_VIEWS_DCURSORS_H

enum DModeCursor {
  crRegion = 55,      // the vertices of a region
  crRuler = 57,       // measuring
  crCircleSize = 58,  // the points of a diameter dimension
  crLineSize = 61,    // the points of a linear dimension
  crArea = 67,        // the vertices of a board area
  crNetList = 69,     // the place of a net-list block
  crLine = 70,        // the points of a polyline
  crRect = 71,        // the corners of a rectangle
  crCircle = 72,      // a circle
  crArc = 73,         // an arc
  crText = 74,        // typing a text
  crZoomIn = 75,      // zooming in about a click
  crZoomOut = 76,     // zooming out about a click
  crPinPoint = 87,    // the point of a pin
  crPinNumber = 88,   // the place of a pin number
  crPinName = 89,     // the place of a pin name
  crSymIdent = 91,    // the place of a designator
  crOrigin = 92,      // the origin of a document
  crBus = 98,         // the pattern and copies of a bus
  crZoomWindow = 99   // the corners of a zoom window
};

#endif
