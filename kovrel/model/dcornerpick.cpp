/*
 * Turns a hit on an outline into the list of corner numbers that a move drags. The picks by point
 * and by rectangle walk the sides, and at a hit they first bring the object into the selection
 * set, then add the corners of that side. The object's selector pointer tells whether it is
 * already selected, so a further pick on a selected object extends its list.
 */
#include "dcornerpick.h"

#include "dgraphobjectpic.h"
#include "dselectorpic.h"

namespace {

void JoinOnce(DGraphObjectPic& object, NCommon::NVector<int>& selected, DSelectorPic& set) {
  // Called at each hit; once the selector is set it returns at once, so corners listed by an
  // earlier side survive.
  if (object.selector) return;
  selected.Flush();
  object.DoSelect(set);
}

}  // namespace

void DAddCorner(NCommon::NVector<int>& selected, int index) {
  if (selected.IndexOf(index) < 0) selected.Add(index);
}

void DPickCornersByPoint(DGraphObjectPic& object, const NCommon::NVector<DPoint>& corners,
                         NCommon::NVector<int>& selected, DPoint p, DSelectorPic& set) {
  for (int i = 0; i + 1 < corners.Count(); ++i) {
    DPoint a = corners[i], b = corners[i + 1];
    if (!p.IsOnSection(a, b)) continue;
    JoinOnce(object, selected, set);
    if (p == a) {
      // A corner shared by two sides is found twice, as the end of one and the start of the next;
      // DAddCorner drops the second.
      DAddCorner(selected, i);
    } else if (p == b) {
      DAddCorner(selected, i + 1);
    } else {
      DAddCorner(selected, i);
      DAddCorner(selected, i + 1);
    }
  }
}

void DPickCornersByRect(DGraphObjectPic& object, const NCommon::NVector<DPoint>& corners,
                        NCommon::NVector<int>& selected, const DRect& r, DSelectorPic& set) {
  for (int i = 0; i + 1 < corners.Count(); ++i) {
    if (!r.IsAccross(corners[i], corners[i + 1])) continue;
    JoinOnce(object, selected, set);
    DAddCorner(selected, i);
    DAddCorner(selected, i + 1);
  }
}

void DPickAllCorners(DGraphObjectPic& object, const NCommon::NVector<DPoint>& corners,
                     NCommon::NVector<int>& selected, DSelectorPic& set) {
  selected.Flush();
  for (int i = 0; i < corners.Count(); ++i) selected.Add(i);
  object.DoSelect(set);
}
