/*
 * Routes a sheet's children into four vectors by type and answers which net or board lies at a
 * point. Insert and Remove keep the vectors, the ownership and the optional index in step, while
 * ForEach fixes the walk order that every indexed lookup has to reproduce. Net lookups and wire
 * notifications walk the whole sheet while it has few symbols. From indexFrom symbols on they take
 * candidates from a lazily built index, check that these still belong here and put them back in
 * walk order, so both ways give the same answer.
 */
#include "dsheetpic.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

#include "KovObj.h"
#include "dplaingraphic.h"
#include "dsheetindex.h"
#include "dtexts.h"

using NCommon::NError;

const char* const DSheetPic::defaultBoard = DTexts::defaultBoard;
int DSheetPic::indexFrom = 64;

namespace {

// Asks every wiring leaf, in walk order, for its net at the point.
class GetNetFromPointIterator : public DownIterator {
 public:
  GetNetFromPointIterator(DPoint p, NCommon::NConstString<8>& n) : point(p), net(n), found(false) {}
  bool OnLeaf(DBasePic* object) override {
    auto* wiring = dynamic_cast<DWiringPic*>(object);
    if (wiring && wiring->GetNetOnPoint(point, net)) {
      found = true;
      // Returning false ends the whole walk, so the first wiring object that answers decides the
      // name.
      return false;
    }
    return true;
  }
  DPoint point;
  NCommon::NConstString<8>& net;
  bool found;
};

}  // namespace

DSheetPic::DSheetPic(DOwnerPic* owner)
    : DGraphTopPic(owner), sheetNumber(0), graphics(30, 30), symbols(10, 10), nets(30, 30), areas(5, 5) {}

DSheetPic::DSheetPic(const char* text, const char* parameters) : DSheetPic(static_cast<DOwnerPic*>(nullptr)) {
  StoreName(text);
  param = parameters;
}

// Defined here because the header only forward-declares DSheetIndex, and the unique_ptr needs the
// complete type to delete it.
DSheetPic::~DSheetPic() = default;

int DSheetPic::GetObjType() { return otSheet; }
unsigned DSheetPic::GetClass() const { return ocSheet; }
bool DSheetPic::IsReferable() { return true; }
unsigned DSheetPic::GetChildClasses() { return childClasses; }

bool DSheetPic::IsGraphicsType(int type) { return DIsPlainGraphic(type) || type == otNetList; }

DBasePic* DSheetPic::Copy() { return nullptr; }

// Read takes the fields back in exactly this order, so a change here needs the same change there.
void DSheetPic::Write(DStream& stream) {
  DGraphTopPic::Write(stream);
  graphics.Write(stream);
  symbols.Write(stream);
  nets.Write(stream);
  areas.Write(stream);
  stream << sheetNumber;
}

void DSheetPic::Read(DStream& stream) {
  DGraphTopPic::Read(stream);
  DReadGraphChildren(stream, this, graphics, IsGraphicsType);
  symbols.Read(stream, this);
  nets.Read(stream, this);
  areas.Read(stream, this);
  // Version-10 containers carry their parameters here.
  if (stream.version == 10) param.Read(stream);
  stream >> sheetNumber;
}

void DSheetPic::Insert(DBasePic* object) {
  DDestroyGuard guard;
  if (!object) throw NError(0, "DSheetPic::Insert:нет объекта");
  int type = object->GetObjType();
  switch (type) {
    case otSheetNet: {
      LeaveOldOwner(object);
      DSheetNetPic* net = NCHECKCAST(DSheetNetPic, object);
      // A net may arrive with wires already in it. They are indexed one by one because lookups by
      // point return wires, not nets.
      nets.Add(net);
      if (index)
        for (DGraphObjectPic* child : net->children) index->Put(child);
      break;
    }
    case otSymImp:
      LeaveOldOwner(object);
      symbols.Add(NCHECKCAST(DSymImpPic, object));
      if (index) index->Put(object);
      break;
    case otArea:
      LeaveOldOwner(object);
      areas.Add(NCHECKCAST(DAreaPic, object));
      break;
    default:
      // The type is tested before LeaveOldOwner, so a refused object stays with the owner it had.
      if (!IsGraphicsType(type)) throw NError(0, "DSheetPic::Insert:не тот тип");
      LeaveOldOwner(object);
      graphics.Add(NCHECKCAST(DGraphObjectPic, object));
  }
  DOwnerPic::Insert(object);
}

void DSheetPic::Remove(DBasePic* object) {
  DDestroyGuard guard;
  if (!object) throw NError(0, "DSheetPic::Remove");
  // An object found in none of the four vectors is ignored without an error.
  if (!AnyHolds(object, symbols, nets, areas, graphics)) return;
  CheckOwnChild(object);
  if (index) {
    index->Drop(object);
    if (object->GetObjType() == otSheetNet)
      for (DGraphObjectPic* child : static_cast<DSheetNetPic*>(object)->children) index->Drop(child);
  }
  RemoveFrom(object, TakeOutOfFirst(object, symbols, nets, areas, Batched(graphics)));
  // A placed symbol off the sheet gives up its part and library uses.
  if (object->GetObjType() == otSymImp) static_cast<DSymImpPic*>(object)->Detach();
}

void DSheetPic::Restore(DUndo* undo) {
  DBasePic* back = nullptr;
  int32_t at = RestoreRecord(undo, back);
  PutBackAt(back, at, symbols, nets, areas, Batched(graphics));
}

// The && chain stops at the first vector whose walk returns false. GetNetFromPoint ranks its hits
// by this order, symbols before nets, so the two must change together.
bool DSheetPic::ForEach(DBaseIterator<DBasePic>& iterator) {
  return graphics.ForEachBase(iterator) && symbols.ForEachBase(iterator) && nets.ForEachBase(iterator) &&
         areas.ForEachBase(iterator);
}

namespace {
// Packs up to seven characters into one integer, and the unused bytes stay zero: "AB" becomes the
// bytes 41 42 00 00 00 00 00 00. Different cut names therefore give different keys. The numeric
// value depends on byte order, so it serves only for equality.
uint64_t NameKey(const NCommon::NConstString<8>& name) {
  char bytes[8] = {};
  const char* text = name.Text();
  for (int i = 0; i < 7 && text[i]; ++i) bytes[i] = text[i];
  uint64_t key = 0;
  std::memcpy(&key, bytes, sizeof key);
  return key;
}

// The rank of a wiring object in the walk of the sheet: symbols, then nets in order.
struct WalkRank {
  int list, first, second;
  bool operator<(const WalkRank& o) const {
    if (list != o.list) return list < o.list;
    if (first != o.first) return first < o.first;
    return second < o.second;
  }
};
}  // namespace

DSheetNetPic* DSheetPic::GetNet(const char* name) {
  if (!name) return nullptr;
  NCommon::NConstString<8> cut(name);
  uint64_t key = 0;
  // The index is used here if it exists but is not built for a name lookup. Its answer is only a
  // hint: the serial must still lead to a net of this sheet that bears the name, since a net may
  // have gone or changed its name since. Otherwise the scan below decides and refreshes the entry.
  if (index) {
    key = NameKey(cut);
    if (uint32_t serial = index->NetByName(key)) {
      DBasePic* known = FindBySerial(serial);
      if (known && known->GetObjType() == otSheetNet && known->owner == this &&
          static_cast<DSheetNetPic*>(known)->name == cut.Text())
        return static_cast<DSheetNetPic*>(known);
    }
  }
  for (DSheetNetPic* net : nets)
    if (net->name == cut.Text()) {
      if (index) index->RememberNet(key, net->GetSerial());
      return net;
    }
  return nullptr;
}

void DSheetPic::Reindex(DBasePic* object) {
  if (index) index->Put(object);
}

void DSheetPic::Unindex(DBasePic* object) {
  if (index) index->Drop(object);
}

DSheetNetPic* DSheetPic::CreateNet(const char* name) {
  DDestroyGuard guard;
  if (DSheetNetPic* net = GetNet(name)) return net;
  DSheetNetPic* net = new DSheetNetPic(name);
  try {
    Insert(net);
  } catch (...) {
    // A failed Insert may or may not have given the net an owner; it is freed here only when
    // nobody owns it.
    if (!net->owner) DBasePic::Dispose(net);
    throw;
  }
  return net;
}

bool DSheetPic::GetNetFromPoint(DPoint point, NCommon::NConstString<8>& net) {
  // With indexFrom at 64, a sheet of 63 symbols is walked and one of 64 uses the index.
  if (symbols.Count() < indexFrom) return GetNetFromPointByWalk(point, net);
  if (!index) index.reset(new DSheetIndex(*this));
  std::vector<DBasePic*> near;
  index->Near(point, near);
  // The objects still on this sheet that name a net here; the walk's first one wins.
  DWiringPic* first = nullptr;
  NCommon::NConstString<8> found;
  bool differ = false;
  std::vector<std::pair<DWiringPic*, NCommon::NConstString<8>>> hits;
  for (DBasePic* object : near) {
    int type = object->GetObjType();
    // A symbol belongs to the sheet directly, a wire through its net, so the wire's check goes up
    // two owners.
    bool here = type == otSymImp ? object->owner == this
                                 : type == otWire && object->owner && object->owner->GetObjType() == otSheetNet &&
                                       object->owner->owner == this;
    if (!here) continue;
    auto* wiring = static_cast<DWiringPic*>(object);
    // Each candidate works on its own copy of the caller's name, so nothing it writes reaches the
    // caller unless it wins.
    NCommon::NConstString<8> name(net.Text());
    if (!wiring->GetNetOnPoint(point, name)) continue;
    if (!first) {
      first = wiring;
      found = name.Text();
    } else if (!(found == name.Text())) {
      differ = true;
    }
    hits.emplace_back(wiring, name);
  }
  if (!first) return false;
  if (differ) {
    // Rare: objects of several nets meet here. Their order in the walk decides.
    WalkRank best{3, 0, 0};
    // The starting rank has list 3, after symbols (0) and nets (1), so the first hit replaces it.
    // A wire that is child 5 of net 2 ranks {1,2,5}: it loses to a symbol at {0,7,0} but beats a
    // wire at {1,3,0}.
    for (auto& [wiring, name] : hits) {
      WalkRank rank{2, 0, 0};
      if (wiring->GetObjType() == otSymImp) {
        rank = WalkRank{0, symbols.IndexOfObject(wiring), 0};
      } else {
        auto* owner = static_cast<DSheetNetPic*>(wiring->owner);
        rank = WalkRank{1, nets.IndexOfObject(owner), owner->children.IndexOfObject(wiring)};
      }
      if (rank < best) {
        best = rank;
        found = name.Text();
      }
    }
  }
  net = found.Text();
  return true;
}

bool DSheetPic::GetNetFromPointByWalk(DPoint point, NCommon::NConstString<8>& net) {
  NCommon::NConstString<8> name(net.Text());
  GetNetFromPointIterator it(point, name);
  ForEach(it);
  if (it.found) net = name.Text();
  return it.found;
}

// Serials are handed out instead of pointers, because the caller's steps may free a symbol still
// waiting in the list. False means the caller must visit every symbol; true with nothing added
// means that none is concerned.
bool DSheetPic::SymbolsNear(DPoint a, DPoint b, std::vector<uint32_t>& out) {
  if (symbols.Count() < indexFrom) return false;
  if (!index) index.reset(new DSheetIndex(*this));
  std::vector<DBasePic*> near;
  if (!index->PinsNear(a, b, near)) return false;
  int here = 0;
  // Compacts the list in place; the write position never passes the read position. With {A, X, B}
  // and X off this sheet, it becomes {A, B} and here ends at 2.
  for (DBasePic*& object : near)
    if (object->GetObjType() == otSymImp && object->owner == this) near[here++] = object;
  near.resize(here);
  if (near.size() > 1) {
    // In the order of the sheet, as the walk over every symbol meets them.
    std::vector<DBasePic*> ordered;
    for (DSymImpPic* s : symbols)
      if (std::find(near.begin(), near.end(), s) != near.end()) ordered.push_back(s);
    near.swap(ordered);
  }
  for (DBasePic* object : near) out.push_back(object->GetSerial());
  return true;
}

namespace {
// The symbol of a serial while it still stands on the sheet (a step may free one).
DSymImpPic* SymbolOn(DSheetPic* sheet, uint32_t serial) {
  // The cast relies on the serials coming from SymbolsNear, which lets only placed symbols
  // through.
  DBasePic* object = DBasePic::FindBySerial(serial);
  return object && object->owner == sheet ? static_cast<DSymImpPic*>(object) : nullptr;
}
}  // namespace

void DSheetPic::NetWirePlace(DPoint a, DPoint b, const char* net) {
  std::vector<uint32_t> near;
  if (SymbolsNear(a, b, near)) {
    for (uint32_t serial : near)
      if (DSymImpPic* s = SymbolOn(this, serial)) s->NetWirePlace(a, b, net);
    return;
  }
  // The count is read again on each round, so the loop stays in bounds if a call shortens the
  // list.
  for (int i = 0; i < symbols.Count(); ++i) symbols[i]->NetWirePlace(a, b, net);
}

void DSheetPic::NetWireDelete(DPoint a, DPoint b, const char* net) {
  std::vector<uint32_t> near;
  if (SymbolsNear(a, b, near)) {
    for (uint32_t serial : near)
      if (DSymImpPic* s = SymbolOn(this, serial)) s->NetWireDelete(a, b, net);
    // Also taken when the list is empty: the index has then ruled out every symbol, and a walk
    // would find nothing more.
    return;
  }
  for (int i = 0; i < symbols.Count(); ++i) symbols[i]->NetWireDelete(a, b, net);
}

void DSheetPic::NetWireRetest(DPoint a, DPoint b) {
  std::vector<uint32_t> near;
  if (SymbolsNear(a, b, near)) {
    for (uint32_t serial : near)
      if (DSymImpPic* s = SymbolOn(this, serial)) s->NetWireRetest(a, b);
    return;
  }
  for (int i = 0; i < symbols.Count(); ++i) symbols[i]->NetWireRetest(a, b);
}

void DSheetPic::AccumLinked(DPoint a, DPoint b, DSelectorPic& set) {
  std::vector<uint32_t> near;
  if (SymbolsNear(a, b, near)) {
    for (uint32_t serial : near)
      if (DSymImpPic* s = SymbolOn(this, serial)) s->AccumLinked(a, b, set);
    return;
  }
  for (int i = 0; i < symbols.Count(); ++i) symbols[i]->AccumLinked(a, b, set);
}

// The default board is found or created before the areas are looked at, so a sheet without a
// project throws even where an area holds the point. Where areas overlap, the earliest in the
// vector that has a board wins. The result is never null.
DPlatePic* DSheetPic::GetPlate(DPoint point) {
  DDestroyGuard guard;
  DProjectPic* project = GetProject();
  if (!project) throw NError(0, "DSheetPic::GetPlate: нет проекта");
  DContainerPic* found = project->FindObject(defaultBoard);
  if (!found) {
    DPlatePic* board = new DPlatePic(defaultBoard, "");
    try {
      project->Insert(board);
    } catch (...) {
      if (!board->owner) DBasePic::Dispose(board);
      throw;
    }
    // Looked up again by name, so the type check below covers a found board and a new one alike.
    found = project->FindObject(defaultBoard);
  }
  // Another kind of document of that name is no board either.
  auto* standard = dynamic_cast<DPlatePic*>(found);
  if (!standard) throw NError(0, "DSheetPic::GetPlate: ошибка создания платы");
  for (DAreaPic* area : areas)
    if (area->board && area->IsPointInside(point)) return area->board;
  return standard;
}

int DSheetPic::GetPlateIndex(DPoint point) { return GetPlate(point)->boardNumber; }
