// DEnvir: the environment block of the user profile (53 bytes, stored raw).
// The model reads it through DEnvir::envir, which points at model defaults
// until the shell hands over the profile's block.
#ifndef KOVREL_DENVIR_H
#define KOVREL_DENVIR_H

#include <cstdint>

#include "kovdef.h"

#pragma pack(push, 1)
struct KOV_EXPORT DEnvir {
  int32_t junctionSize;
  int32_t junctionWidth;
  int32_t symPinCross;
  int32_t prtPinCircle;
  int32_t smartCircle;
  uint8_t smartMode;
  uint8_t smartNets;
  // The point kinds the smart mode searches (DSnapInfo bits), -1 for all.
  int32_t smartKinds;
  uint8_t noNetUnionQuestion;
  int32_t netUnionMode;
  // Selection masks: 0 masks components, nets, graphics.
  uint8_t componentsUnmasked;
  uint8_t netsUnmasked;
  uint8_t graphicsUnmasked;
  int32_t viaCircle;
  uint8_t showUnrouted;
  uint8_t showHints;
  uint8_t showIdents;
  int32_t nextComponent;
  int32_t minGridPixels;
  int32_t undoSize;

  DEnvir() { SetDefaults(); }
  void SetDefaults();

  static DEnvir* envir;
};
#pragma pack(pop)
static_assert(sizeof(DEnvir) == 53, "stored environment block");

#endif
