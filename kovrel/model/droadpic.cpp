/*
 * Gives board conductors their shared handling of roadProp: streaming, property exchange, layer
 * checks, and the way up through owner to the net and the plate. Derived types supply the
 * geometry, and HitAnswer turns a hit into a result that also reflects the layer and the
 * selection.
 */
#include "droadpic.h"

#include "KovObj.h"

// Fields that prop leaves unset keep what the 0, 0 construction gave them.
DRoadPic::DRoadPic(DRoadProp& prop) : DGraphObjectPic(nullptr), roadProp(0, 0) { roadProp = prop; }

void DRoadPic::Read(DStream& stream) { stream >> roadProp; }
void DRoadPic::Write(DStream& stream) { stream << roadProp; }

void DRoadPic::SetPProp(DProp& prop) { roadProp = prop.roadProp; }
void DRoadPic::GetPProp(DProp& prop) { prop.roadProp.Append(roadProp); }

void DRoadPic::CorrectLayers() { DLayerManager::man.CorrectLayer(roadProp.layer); }
bool DRoadPic::CanDelLayer(int layer) { return layer != roadProp.layer; }
bool DRoadPic::IsEditable() { return IsLayerActive(roadProp.layer); }

int DRoadPic::HitAnswer(bool hit) {
  if (!hit || !IsEditable()) return 0;
  return selector ? 2 : 1;
}

bool DRoadPic::IsLayerOfSides(DIntProp<char> sides) {
  int layer = roadProp.layer;
  if (layer < 0 || layer >= DLayerManager::man.Count()) return false;
  const DLayer* entry = DLayerManager::man.GetLayer(layer);
  if (entry->GetKind() == 0) return false;
  // The 5-bit mask is a signed field: its top bit spreads to all higher ones.
  int mask = entry->sideMask & 0x1f;
  // Sign extension by hand: 0x1f - 0x20 = -1 has every bit set, so a pad side of 0x20 matches;
  // 0x0f stays 15 and does not match it.
  if (mask & 0x10) mask -= 0x20;
  int side = static_cast<signed char>(sides.value);
  return (mask & side) != 0;
}

bool DRoadPic::GetInfo(DPoint point, NCommon::NString& text, bool) {
  if (!BehindCursor(point)) return false;
  text = "Дорожка: ";
  text.Append(GetNetName());
  return true;
}

DPlateNetPic* DRoadPic::GetNet() { return dynamic_cast<DPlateNetPic*>(owner); }

DPlatePic* DRoadPic::GetPlate() {
  if (!owner) throw NCommon::NError(44, "droadpic");  // a conductor outside a net
  return dynamic_cast<DPlatePic*>(owner->owner);
}

const char* DRoadPic::GetNetName() {
  DPlateNetPic* net = GetNet();
  return net ? net->name.Text() : nullptr;
}
