// The pad stack wizard's work: the captions of its five values for a kind and
// shape, and the build of a part's pad stack from them. Values are millimetres.
#ifndef KOVREL_PLUGIN_PADSTACK_H
#define KOVREL_PLUGIN_PADSTACK_H

class DPrtPic;

enum PadKind { padPlanar = 0, padThrough = 1, padHole = 2 };
enum PadShape { padRound = 0, padSquare = 1, padRectangular = 2 };

enum { padValueCount = 5 };

// The caption of value i (0..4), null where the kind and shape use no such value.
// Kinds and shapes outside their ranges count as the first.
const char* PadCaption(int shape, int kind, int i);

// The stack's six layers, found or added, then its objects inserted into the part
// (journalled where the part has a project), all centred on the origin, which is
// set to (0, 0).
void BuildPadStack(DPrtPic& part, int kind, int shape, const double values[padValueCount]);

#endif
