// DOffsetConverter: shifts every point by an offset (a via draws its pad shape through it).
#ifndef KOVREL_MODEL_DOFFSETCONVERTER_H
#define KOVREL_MODEL_DOFFSETCONVERTER_H

#include "dconverter.h"

class KOV_EXPORT DOffsetConverter : public DConverter {
 public:
  explicit DOffsetConverter(DPoint offset) : offset(offset) {}

  void ConvertPoint(DPoint& p) override;

  DPoint offset;
};

#endif
