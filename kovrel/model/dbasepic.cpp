#include "dbasepic.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "KovObj.h"

using NCommon::NError;

namespace {

// Living objects by serial. Kept on the heap for the whole run, so objects
// freed by static destructors still find it.
std::unordered_map<uint32_t, DBasePic*>& Registry() {
  static auto* registry = new std::unordered_map<uint32_t, DBasePic*>();
  return *registry;
}

uint32_t lastSerial = 0;

uint32_t NextSerial() {
  if (lastSerial == 0xffffffffu) throw NError(0, "DBasePic::DBasePic: исчерпаны номера объектов");
  return ++lastSerial;
}

int guardDepth = 0;

std::vector<DBasePic*>& Parked() {
  static auto* parked = new std::vector<DBasePic*>();
  return *parked;
}

}  // namespace

DViewerManager* DViewerManager::man = nullptr;

DBasePic::DBasePic(DOwnerPic* o) : owner(o), serial(NextSerial()) { Registry()[serial] = this; }

DBasePic::DBasePic(const DBasePic&) : owner(nullptr), serial(NextSerial()) { Registry()[serial] = this; }

DBasePic::~DBasePic() {
  auto& registry = Registry();
  auto it = registry.find(serial);
  if (it != registry.end() && it->second == this) registry.erase(it);
}

bool DBasePic::IsReferable() { return false; }

void DBasePic::Destroy() {
  DDestroyGuard guard;
  // The journal is taken before the object leaves its project.
  DUndo* undo = GetUndo();
  if (owner) owner->Remove(this);
  if (undo)
    undo->DeleteObject(this);
  else
    Dispose(this);
}

void DBasePic::Attach() {}
void DBasePic::SaveState() {}
void DBasePic::Restore(DUndo*) {}
void DBasePic::Read(DStream&) {}
void DBasePic::Write(DStream&) {}
DBasePic* DBasePic::NextCopy() { return Copy(); }

DOwnerPic* DBasePic::GetRoot() const {
  DOwnerPic* root = owner;
  while (root && root->owner) root = root->owner;
  return root;
}

DProjectPic* DBasePic::GetProject() const {
  DBasePic* self = const_cast<DBasePic*>(this);
  if (self->GetObjType() == otProject) return static_cast<DProjectPic*>(self);
  DOwnerPic* root = GetRoot();
  if (root && root->GetObjType() == otProject) return static_cast<DProjectPic*>(root);
  return nullptr;
}

DUndo* DBasePic::GetUndo() {
  DProjectPic* project = GetProject();
  return project ? project->undo : nullptr;
}

DBasePic* DBasePic::FindBySerial(uint32_t serial) {
  auto& registry = Registry();
  auto it = registry.find(serial);
  return it == registry.end() ? nullptr : it->second;
}

void DBasePic::Dispose(DBasePic* object) {
  if (!object) return;
  Registry().erase(object->serial);
  if (guardDepth > 0) {
    auto& parked = Parked();
    if (std::find(parked.begin(), parked.end(), object) == parked.end()) parked.push_back(object);
    return;
  }
  delete object;
}

DBasePic* DBasePic::Build(int type, DOwnerPic* owner) {
  DBasePic* object = nullptr;
  switch (type) {
    case otLine: object = new DLinePic(owner); break;
    case otRect: object = new DRectPic(owner); break;
    case otCircle: object = new DCirclePic(owner); break;
    case otArc: object = new DArcPic(owner); break;
    case otText: object = new DTextPic(owner); break;
    case otSymPin: object = new DSymPinPic(owner); break;
    case otWire: object = new DWirePic(owner); break;
    case otWireName: object = new DWireNamePic(owner); break;
    case otSheetNet: object = new DSheetNetPic(owner); break;
    case otTrase: object = new DTrasePic(owner); break;
    case otPlateNet: object = new DPlateNetPic(owner); break;
    case otSymImp: object = new DSymImpPic(owner); break;
    case otSymbol: object = new DSymbolPic(owner); break;
    case otAlias: object = new DAliasPic(owner); break;
    case otPrtImp: object = new DPrtImpPic(owner); break;
    case otPrtPin: object = new DPrtPinPic(owner); break;
    case otPrt: object = new DPrtPic(owner); break;
    case otSheet: object = new DSheetPic(owner); break;
    case otPlate: object = new DPlatePic(owner); break;
    case otNetList: object = new DNetListPic(owner); break;
    case otFillRect: object = new DFillRectPic(owner); break;
    case otPolygon: object = new DPolygonPic(owner); break;
    case otVia: object = new DViaPic(owner); break;
    case otArea: object = new DAreaPic(owner); break;
    case otLineSize: object = new DLineSizePic(owner); break;
    case otCircleSize: object = new DCircleSizePic(owner); break;
    case otTextDoc: object = new DTextDocPic(owner); break;
    case otSelector:
      object = new DSelectorPic(false);
      object->owner = owner;
      break;
    case otRegion: object = new DRegionPic(owner); break;
    case otDataBase: object = new DDataBasePic(owner); break;
    default:
      throw NError(0, "DBasePic::Build: Тип объекта не поддерживается.");
  }
  return object;
}

DDestroyGuard::DDestroyGuard() { ++guardDepth; }

DDestroyGuard::~DDestroyGuard() {
  if (guardDepth > 1) {
    --guardDepth;
    return;
  }
  // Still inside the guard while freeing, so destructors that dispose more
  // objects park them here and the loop frees them too.
  auto& parked = Parked();
  while (!parked.empty()) {
    DBasePic* object = parked.back();
    parked.pop_back();
    delete object;
  }
  guardDepth = 0;
}

bool DDestroyGuard::IsActive() { return guardDepth > 0; }

int DDestroyGuard::Pending() { return static_cast<int>(Parked().size()); }
