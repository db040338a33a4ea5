#include "droadpic.h"

#include "KovObj.h"

DRoadPic::DRoadPic(DRoadProp& prop) : DGraphObjectPic(nullptr), roadProp(0, 0) { roadProp = prop; }

DPlateNetPic* DRoadPic::GetNet() { return dynamic_cast<DPlateNetPic*>(owner); }

DPlatePic* DRoadPic::GetPlate() {
  if (!owner) throw NCommon::NError(__LINE__, NCommon::NSourceName(__FILE__));
  return dynamic_cast<DPlatePic*>(owner->owner);
}

const char* DRoadPic::GetNetName() {
  DPlateNetPic* net = GetNet();
  return net ? net->name.Text() : nullptr;
}
