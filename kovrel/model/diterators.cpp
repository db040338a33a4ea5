// Tree walks of the drawing, hit-test, renumbering and search code.
#include "diterators.h"

#include <cstring>

#include "dcontainerpic.h"
#include "dcontext.h"
#include "denvir.h"
#include "dgraphobjectpic.h"
#include "dplatenetpic.h"
#include "dprojectpic.h"
#include "dselectorpic.h"
#include "dundo.h"

namespace {
enum { errNullObject = 99 };
const unsigned componentBits = ocSymImp | ocPrtImp;                               // 0x1080
const unsigned conductorBits = ocWiring | ocWireName | ocVia | ocConductorGroup;  // 0x186000
const unsigned graphicBits = ocGraph | ocText | ocGraphGroup;                     // 0x800003
static_assert(componentBits == 0x1080 && conductorBits == 0x186000 && graphicBits == 0x800003, "mask bits");
}  // namespace

bool IsObjectUnmasked(DBasePic* object) {
  // Tested before the environment, so a null object throws even when there is no environment and
  // all else counts as unmasked.
  if (!object) throw NCommon::NError(errNullObject, "diterators");
  const DEnvir* env = DEnvir::envir;
  if (!env) return true;
  unsigned cls = object->GetClass();
  if (!env->componentsUnmasked && (cls & componentBits)) return false;
  if (!env->netsUnmasked && (cls & conductorBits)) return false;
  return env->graphicsUnmasked || !(cls & graphicBits);
}

bool DrawIterator::operator()(DBasePic* object) {
  // The rat net is drawn here, ahead of the objects below the net that the base call visits.
  if (ratNets && object && object->GetObjType() == otPlateNet) static_cast<DPlateNetPic*>(object)->DrawRatNet(*context);
  return DownIterator::operator()(object);
}

bool DrawIterator::OnLeaf(DBasePic* object) {
  auto* g = AsGraphic(object);
  if (!g) return true;
  // The null test matters: without it, a null excluded would equal the selector of every
  // unselected object and skip them all.
  if (excluded && g->selector == excluded) return true;
  if (!g->selector) {
    g->Draw(*context);
  } else {
    DLayerConverter other(*context, DContext::layerOtherSelection);
    g->Draw(*context);
    // The converter covers this one Draw and comes off before the next object, which may be
    // unselected.
    context->RemoveConverter(&other);
  }
  return true;
}

bool DrawGraphIterator::operator()(DGraphObjectPic* object) {
  if (object) object->Draw(*context);
  return true;
}

bool DrawRatNetIterator::operator()(DPlateNetPic* net) {
  if (net && net->selector == set) net->DrawRatNet(*context);
  return true;
}

bool CheckIterator::OnLeaf(DBasePic* object) {
  auto* g = AsGraphic(object);
  if (!g || !IsObjectUnmasked(g)) return true;
  int hit = g->BehindCursor(point);
  // The walk goes on after a hit: an unselected object (1) and a selected one (2) under the point
  // give 3.
  hits |= hit;
  if (hit) last = g;
  return true;
}

bool CorrectLayersFontsIterator::operator()(DBasePic* object) {
  if (object && object->GetObjType() == otProject) {
    DUndo* undo = static_cast<DProjectPic*>(object)->GetUndo();
    // Journaled states hold the old layer and font numbers, and restoring one later would bring
    // them back, so the journal is emptied before the walk goes down.
    if (undo) undo->Reset();
  }
  return DownIterator::operator()(object);
}

bool CorrectLayersFontsIterator::OnLeaf(DBasePic* object) {
  if (auto* g = AsGraphic(object)) {
    if (layers) g->CorrectLayers();
    if (fonts) g->CorrectFonts();
  }
  return true;
}

bool GetOverRectIterator::OnLeaf(DBasePic* object) {
  if (auto* g = AsGraphic(object)) rect.Grow(g->GetOverRect());
  return true;
}

bool ITestBasePtr::operator()(DBasePic* object) {
  // Tested before going down, so a sought owner is found without visiting what it holds.
  if (object == sought) return false;
  return DownIterator::operator()(object);
}

bool ITestBasePtr::OnLeaf(DBasePic* object) { return object != sought; }

FindIterator::FindIterator(const char* text) : result(nullptr) {
  std::memset(name, 0, sizeof name);
  // The last byte stays zero from the memset and ends the name; a 40-character text is cut to 31
  // and then matches only a document named by exactly those 31.
  if (text) std::strncpy(name, text, sizeof name - 1);
}

bool FindIterator::operator()(DContainerPic* object) {
  if (!object || std::strcmp(object->GetName(), name) != 0) return true;
  result = object;
  return false;
}

bool SelectAllIterator::OnLeaf(DBasePic* object) {
  if (auto* g = AsGraphic(object)) g->Select(*set);
  return true;
}
