#include "dbasepic.h"

#include <algorithm>
#include <vector>

#include "KovObj.h"
#include "dlistbatch.h"
#include "dobjectpool.h"

using NCommon::NError;

namespace {

// Living objects by serial. Serials are handed out in order, so they are kept
// in pages of consecutive serials (no node per object); a page goes when its
// last object does.
class SerialRegistry {
 public:
  void Put(uint32_t serial, DBasePic* object) {
    size_t p = serial >> pageBits;
    Page* page = p < pages.size() ? pages[p] : nullptr;
    if (!page) page = MakePage(p);
    DBasePic*& slot = page->slot[serial & pageMask];
    if (!slot) ++page->live;
    slot = object;
  }
  DBasePic* Get(uint32_t serial) const {
    size_t p = serial >> pageBits;
    return p < pages.size() && pages[p] ? pages[p]->slot[serial & pageMask] : nullptr;
  }
  // Forgets serial; only while it names object when one is given.
  void Erase(uint32_t serial, const DBasePic* object = nullptr) {
    size_t p = serial >> pageBits;
    if (p >= pages.size() || !pages[p]) return;
    DBasePic*& slot = pages[p]->slot[serial & pageMask];
    if (!slot || (object && slot != object)) return;
    slot = nullptr;
    if (--pages[p]->live == 0) {
      delete pages[p];
      pages[p] = nullptr;
    }
  }

 private:
  enum : uint32_t { pageBits = 8, pageMask = (1u << pageBits) - 1 };
  struct Page {
    DBasePic* slot[1u << pageBits] = {};
    int live = 0;
  };
  // Apart from Put, which every new object calls.
  __attribute__((noinline)) Page* MakePage(size_t p) {
    if (p >= pages.size()) pages.resize(p + 1, nullptr);
    if (!pages[p]) pages[p] = new Page();
    return pages[p];
  }

  std::vector<Page*> pages;
};

// Kept on the heap for the whole run, so objects freed by static destructors still
// find it. A plain pointer (zero before any constructor runs): every new object asks.
SerialRegistry* registry = nullptr;
SerialRegistry& Registry() {
  if (!registry) registry = new SerialRegistry();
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

DBasePic::DBasePic(DOwnerPic* o) : owner(o), serial(NextSerial()) { Registry().Put(serial, this); }

DBasePic::DBasePic(const DBasePic&) : owner(nullptr), serial(NextSerial()) { Registry().Put(serial, this); }

DBasePic::~DBasePic() { Registry().Erase(serial, this); }

#if defined(__SANITIZE_ADDRESS__)
#define KOV_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KOV_ASAN 1
#endif
#endif
#ifdef KOV_ASAN
void* DBasePic::operator new(size_t size) { return ::operator new(size); }
void DBasePic::operator delete(void* block, size_t) noexcept { ::operator delete(block); }
#else
void* DBasePic::operator new(size_t size) { return DObjectPool::Take(size); }
void DBasePic::operator delete(void* block, size_t size) noexcept { DObjectPool::Give(block, size); }
#endif

void* DBasePic::operator new(size_t size, const std::nothrow_t&) noexcept {
  try {
    return operator new(size);
  } catch (...) {
    return nullptr;
  }
}

void DBasePic::operator delete(void* block, size_t size, const std::nothrow_t&) noexcept {
  operator delete(block, size);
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

DBasePic* DBasePic::FindBySerial(uint32_t serial) { return Registry().Get(serial); }

void DBasePic::Dispose(DBasePic* object) {
  if (!object) return;
  // Registered until its first Dispose: a second one parks it no second time.
  bool first = Registry().Get(object->serial) == object;
  Registry().Erase(object->serial);
  if (guardDepth > 0) {
    if (first) Parked().push_back(object);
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
    default: throw NError(0, "DBasePic::Build: Тип объекта не поддерживается.");
  }
  return object;
}

DDestroyGuard::DDestroyGuard() { ++guardDepth; }

DDestroyGuard::~DDestroyGuard() {
  if (guardDepth > 1) {
    --guardDepth;
    return;
  }
  // Lists turned round for a mass edit get their order back before anything
  // else may look at them.
  DListBatch::Settle();
  // Still inside the guard while freeing, so destructors that dispose more
  // objects park them here and the loop frees them too.
  auto& parked = Parked();
  while (!parked.empty()) {
    DBasePic* object = parked.back();
    parked.pop_back();
    delete object;
  }
  // A destructor may have turned one too.
  DListBatch::Settle();
  guardDepth = 0;
}

bool DDestroyGuard::IsActive() { return guardDepth > 0; }

int DDestroyGuard::Pending() { return static_cast<int>(Parked().size()); }
