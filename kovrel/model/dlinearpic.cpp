/*
 * Gives line-based primitives one lineProp for storage, property exchange and layer checks.
 * Derived classes do the geometry and pass its outcome through HitAnswer and CanSelect, which add
 * the layer and selection conditions.
 */
#include "dlinearpic.h"

#include "dlayermanager.h"
#include "dsnapinfo.h"
#include "dstream.h"

DLinearPic::DLinearPic(DLineProp& prop) : DGraphObjectPic(nullptr), lineProp(0, 0, 0) { lineProp = prop; }

unsigned DLinearPic::GetClass() const { return ocGraph; }

void DLinearPic::Read(DStream& stream) { stream >> lineProp; }
void DLinearPic::Write(DStream& stream) { stream << lineProp; }

void DLinearPic::SetPProp(DProp& prop) { lineProp = prop.lineProp; }
void DLinearPic::GetPProp(DProp& prop) { prop.lineProp.Append(lineProp); }

void DLinearPic::CorrectLayers() { DLayerManager::man.CorrectLayer(lineProp.layer); }
bool DLinearPic::CanDelLayer(int layer) { return layer != lineProp.layer; }
bool DLinearPic::IsEditable() { return IsLayerActive(lineProp.layer); }

int DLinearPic::HitAnswer(bool hit) {
  if (!hit || !IsEditable()) return 0;
  return selector ? 2 : 1;
}

// False for an object already selected, so a caller that tests this first leaves its drag flags
// alone.
bool DLinearPic::CanSelect() { return !selector && IsEditable(); }
