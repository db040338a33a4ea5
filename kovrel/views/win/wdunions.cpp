#include "wdunions.h"

#include <cmath>

const char* const WDUnions::refusal = "Число единиц должно быть положительным!";

WDUnions::WDUnions(double* unitFactor) : NDialog(resourceId), factor(factorId, this, unitFactor) {}

// Every coordinate and grid is divided by the factor.
void WDUnions::CmOk() {
  double v = factor.GetFloat();
  if (!(v > 0) || !std::isfinite(v)) {
    MessageBoxA(GetHWND(), refusal, "Ошибка!", MB_OK);
    return;
  }
  NDialog::CmOk();
}
