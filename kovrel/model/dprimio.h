// Stored-form helpers shared by the drawn primitives: the fields of version-10
// records and the variable-length parts of their journal states.
#ifndef KOVREL_MODEL_DPRIMIO_H
#define KOVREL_MODEL_DPRIMIO_H

#include <cstdint>
#include <utility>  // NVector.h uses std::move

#include "NString.h"
#include "NVector.h"
#include "dgeometry.h"
#include "dprop.h"
#include "kovdef.h"

class DStream;
class DUndo;

// Version 10 counted in units 25 times larger.
enum { dVersion10Scale = 25 };

KOV_EXPORT int32_t DReadInt32(DStream& stream);
// A length or coordinate of version 10, scaled (saturating at the int32 range).
KOV_EXPORT int32_t DScaleVersion10(int64_t value);
KOV_EXPORT int32_t DReadScaled10(DStream& stream);
// A point of version 10: x, then y, each scaled.
inline DPoint DReadPoint10(DStream& stream) {
  int32_t x = DReadScaled10(stream);
  int32_t y = DReadScaled10(stream);
  return DPoint(x, y);
}
// An old field of -1 or -2 (as stored, before scaling) keeps the constructed value.
inline bool DIsUnsetVersion10(int32_t stored) { return stored == -1 || stored == -2; }
// Width (scaled), style and layer: three int32 of a version-10 record.
KOV_EXPORT void DReadLineProp10(DStream& stream, DLineProp& prop);
// x, y, height, layer, quarter turns, horizontal and vertical alignment, mirror.
KOV_EXPORT void DReadTextProp10(DStream& stream, DTextProp& prop);

// The stream forms of a text and of a point vector read back from a journal
// record; the record's own bounds limit what they may claim.
KOV_EXPORT void DReadJournalText(DUndo& undo, NCommon::NString& text);
KOV_EXPORT void DReadJournalPoints(DUndo& undo, NCommon::NVector<DPoint>& points);
// The same for a vector of other fixed-size items (DPoint, DPolyWindow).
template <class T>
void DReadJournalVector(DUndo& undo, NCommon::NVector<T>& items);

#endif
