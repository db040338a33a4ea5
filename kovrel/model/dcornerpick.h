// Corner picking of outlines (regions, board areas, copper polygons): the
// sides are the pairs of consecutive corners; the closing side from the last
// corner to the first is not offered. A pick lists the corners a move drags.
#ifndef KOVREL_MODEL_DCORNERPICK_H
#define KOVREL_MODEL_DCORNERPICK_H

#include <utility>  // NVector.h uses std::move

#include "NVector.h"
#include "dgeometry.h"
#include "kovdef.h"

class DGraphObjectPic;
class DSelectorPic;

// Appends the index unless it is listed.
KOV_EXPORT void DAddCorner(NCommon::NVector<int>& selected, int index);
// For every side under the point: a corner hit marks that corner, a side both
// its corners; an object not yet selected empties its list and joins the set first.
KOV_EXPORT void DPickCornersByPoint(DGraphObjectPic& object, const NCommon::NVector<DPoint>& corners,
                                    NCommon::NVector<int>& selected, DPoint p, DSelectorPic& set);
// For every side the rectangle meets: both its corners.
KOV_EXPORT void DPickCornersByRect(DGraphObjectPic& object, const NCommon::NVector<DPoint>& corners,
                                   NCommon::NVector<int>& selected, const DRect& r, DSelectorPic& set);
// Every corner, and the object joins the set.
KOV_EXPORT void DPickAllCorners(DGraphObjectPic& object, const NCommon::NVector<DPoint>& corners,
                                NCommon::NVector<int>& selected, DSelectorPic& set);

// Calls f on each listed corner; indices outside the outline (left from
// before an undo) are passed over.
template <class F>
void DForSelectedCorners(const NCommon::NVector<int>& selected, NCommon::NVector<DPoint>& corners, F f) {
  for (int i : selected)
    if (i >= 0 && i < corners.Count()) f(corners[i]);
}

#endif
