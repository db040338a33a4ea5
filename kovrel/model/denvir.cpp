#include "denvir.h"

namespace {
// Read by the model until the shell hands over the profile's block.
DEnvir defaults;
}  // namespace

DEnvir* DEnvir::envir = &defaults;

void DEnvir::SetDefaults() {
  junctionSize = 70;
  junctionWidth = 0;
  symPinCross = 100;
  prtPinCircle = 500;
  smartCircle = 5;
  smartMode = 1;
  smartNets = 1;
  smartKinds = -1;
  noNetUnionQuestion = 1;
  netUnionMode = 1;
  componentsUnmasked = 1;
  netsUnmasked = 1;
  graphicsUnmasked = 1;
  viaCircle = 100;
  showUnrouted = 1;
  showHints = 1;
  showIdents = 1;
  nextComponent = 0;
  minGridPixels = 5;
  undoSize = 100000;
}
