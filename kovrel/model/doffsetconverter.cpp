/*
 * Converts a point in place by adding the stored offset.
 */
#include "doffsetconverter.h"

void DOffsetConverter::ConvertPoint(DPoint& p) { p = p + offset; }
