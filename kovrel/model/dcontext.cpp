// The abstract drawing context: converter stack, conversions, layer colours.
#include "dcontext.h"

#include "dlayermanager.h"

namespace {
const char* const errSet = "DContext::SetCoverter";
const char* const errRemove = "DContext::RemoveCoverter";
const char* const errOrder = "DContext::RemoveCoverter: нарушение порядка";

// A null context has no stack, so a converter that was never linked counts as not being on one.
bool OnStack(DContext* c, DConverter* k) {
  if (!c) return false;
  for (DConverter* x = c->top; x; x = x->next)
    if (x == k) return true;
  return false;
}
}  // namespace

DContext::DContext(DPoint step) : top(nullptr), step(step), userData(0) {}

DContext::~DContext() {
  // Converters that outlive the context must not reach back into it.
  DConverter* c = top;
  while (c) {
    // The next link is read before it is cleared, because the walk goes on from it.
    DConverter* n = c->next;
    c->context = nullptr;
    c->next = nullptr;
    c = n;
  }
  top = nullptr;
}

// A converter that merely names another context through Link can be pushed here; one that is on
// that context's stack is refused.
void DContext::SetConverter(DConverter* converter) {
  if (!converter) throw NCommon::NError(0, errSet);
  if (converter == top) return;
  // Pushing one that is already on a stack would close a loop in the stack.
  if (OnStack(this, converter) || (converter->context != this && OnStack(converter->context, converter)))
    throw NCommon::NError(0, errSet);
  converter->next = top;
  converter->context = this;
  top = converter;
}

void DContext::RemoveConverter(DConverter* converter) {
  if (!converter) throw NCommon::NError(0, errRemove);
  // Converters come off in the reverse order of pushing; a wrong order fails before anything is
  // changed.
  if (converter != top) throw NCommon::NError(0, errOrder);
  top = converter->next;
  converter->next = nullptr;
  converter->context = nullptr;
}

// Each converter works on the result of the newer one: a text converter pushed over a placed
// element first moves the stroke to the text's place, and the element's converter then moves that.
DPoint DContext::ConvertPoint(DPoint p) {
  for (DConverter* c = top; c; c = c->next) c->ConvertPoint(p);
  return p;
}

int DContext::ConvertCoord(int length) {
  for (DConverter* c = top; c; c = c->next) c->ConvertCoord(length);
  return length;
}

DAngle DContext::ConvertAngle(DAngle angle) {
  for (DConverter* c = top; c; c = c->next) c->ConvertAngle(angle);
  return angle;
}

int DContext::ConvertMirror(int mirror) {
  for (DConverter* c = top; c; c = c->next) c->ConvertMirror(mirror);
  return mirror;
}

int DContext::ConvertBaseLayer(int layer) {
  for (DConverter* c = top; c; c = c->next) c->ConvertLayerId(layer);
  return layer;
}

int32_t DContext::ConvertLayer(int layer) {
  int l = ConvertBaseLayer(layer);
  if (l >= 0) return DLayerManager::man.GetLayer(l)->color;
  return DLayerManager::man.PseudoColor(l);
}

bool DContext::IsLayerVisible(int layer) {
  for (DConverter* c = top; c; c = c->next) {
    c->ConvertLayerId(layer);
    // A pseudo-layer ends the walk, so an older converter cannot make it a real layer again: with
    // -11 from the newest converter and 5 from an older one the answer is false, although
    // ConvertBaseLayer would give 5.
    if (layer < 0) break;
  }
  if (layer < 0) return layer != layerInvisible;
  return DLayerManager::man.GetLayer(layer)->IsVisible();
}
