/*
 * Lets the four fields edit a private copy and, on OK, brings both counts into range before the
 * caller's values are overwritten.
 */
#include "wdduplicate.h"

namespace {
int Clamped(int v) {
  if (v < DDuplicate::minCount) return DDuplicate::minCount;
  return v > DDuplicate::maxCount ? DDuplicate::maxCount : v;
}
}  // namespace

// The spin shows a value only below its max: one more lets it reach 100.
WDDuplicate::WDDuplicate(DDuplicate& values)
    : NDialog(resourceId), values(&values), edited(values),
      rows(rowsId, this, &edited.rows, DDuplicate::minCount, DDuplicate::maxCount + 1),
      rowsSpin(rowsSpinId, this, &rows),
      columns(columnsId, this, &edited.columns, DDuplicate::minCount, DDuplicate::maxCount + 1),
      columnsSpin(columnsSpinId, this, &columns), x(xId, this, &edited.xDistance), y(yId, this, &edited.yDistance) {}

void WDDuplicate::CmOk() {
  // Must come first, as the clamping needs the entered numbers. The count fields' limit is one
  // above maxCount, so a stored 101 is cut to 100 below.
  StoreControls();
  edited.rows = Clamped(edited.rows);
  edited.columns = Clamped(edited.columns);
  *values = edited;
  NDialog::CmOk();
}
