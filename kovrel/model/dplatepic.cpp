#include "dplatepic.h"

#include <cstring>
#include <new>
#include <unordered_map>

#include "KovObj.h"
#include "dplaingraphic.h"

using NCommon::NError;

DPadTable* DPlatePic::altPadSource = nullptr;
int DPlatePic::netIndexFrom = 32;

// Net names hold 7 characters: the first 7 of a name are its key. An entry is
// the serial of the first net of the name in the board's order; a name nobody
// holds has no entry.
struct DPlatePic::NetIndex {
  std::unordered_map<uint64_t, uint32_t> first;
  int count = 0;       // nets the index knows: any other count means it is stale
  bool twins = false;  // a name was held twice: a removal rebuilds

  static uint64_t Key(const char* name) {
    char bytes[8] = {};
    for (int i = 0; i < 7 && name[i]; ++i) bytes[i] = name[i];
    uint64_t key = 0;
    std::memcpy(&key, bytes, sizeof key);
    return key;
  }
  void Build(DPlatePic& board) {
    first.clear();
    twins = false;
    for (DPlateNetPic* net : board.nets)
      if (!first.emplace(Key(net->name.Text()), net->GetSerial()).second) twins = true;
    count = board.nets.Count();
  }
  // Appended at the end: it comes first only for a name nobody held.
  void Added(DPlateNetPic* net) {
    if (!first.emplace(Key(net->name.Text()), net->GetSerial()).second) twins = true;
    ++count;
  }
  // Put back from the end to an earlier place: it may now come first.
  void Moved(DPlatePic& board, DPlateNetPic* net) {
    auto it = first.find(Key(net->name.Text()));
    if (it == first.end() || it->second == net->GetSerial()) return;
    int held = board.nets.IndexOfObject(DBasePic::FindBySerial(it->second));
    if (held < 0 || board.nets.IndexOfObject(net) < held) it->second = net->GetSerial();
  }
  void Removed(DPlatePic& board, DPlateNetPic* net) {
    auto it = first.find(Key(net->name.Text()));
    if (it == first.end() || it->second != net->GetSerial()) {
      --count;
    } else if (twins) {
      Build(board);
    } else {
      first.erase(it);
      --count;
    }
  }
};

namespace {

// Version-10 files carry no board number: boards are numbered in reading order.
int32_t boardCounter10 = 0;

// Bytes of one stored pad-table entry: version 11 {pin type, reference}, version 10 three int32.
enum { entrySize11 = 9, entrySize10 = 12 };

int RealOrNone(int type) { return type == -1 || type == -2 ? -1 : type; }

class DIAccumPads : public DBaseIterator<DBasePic> {
 public:
  explicit DIAccumPads(DPadTable& table) : table(table) {}
  bool operator()(DBasePic* object) override {
    if (auto* via = DCast<DViaPic>(object)) via->AccumUsedPads(table);
    return true;
  }
  DPadTable& table;
};

// Stops at the first placed part of the designator.
class PMFinderIterator : public DownIterator {
 public:
  explicit PMFinderIterator(const char* ident) : ident(ident), found(nullptr) {}
  bool OnLeaf(DBasePic* object) override {
    auto* part = dynamic_cast<DPrtImpPic*>(object);
    if (!part) return true;
    NCommon::NString text;
    part->GetIdent(text);
    if (text != ident) return true;
    found = part;
    return false;
  }
  const char* ident;
  DPrtImpPic* found;
};

// The drawn objects a board takes: those Insert puts among its graphics.
bool IsBoardGraphic(int type) { return DIsPlainGraphic(type) || type == otLineSize || type == otCircleSize; }

int RoundToGrid(int v) {
  long long r = (static_cast<long long>(v) + DPlatePic::placeGrid - 1) / DPlatePic::placeGrid * DPlatePic::placeGrid;
  return static_cast<int>(r);
}

}  // namespace

int DPadTable::Find(int pinType) const {
  for (int i = 0; i < count; ++i)
    if (data[i].pinType == pinType) return i;
  return -1;
}

void DPadAssotiation::Write(DStream& stream) {
  stream << pinType;
  stream.WritePtr(pad);
}

void DPadAssotiation::Read(DStream& stream) {
  stream >> pinType;
  pad = DCast<DPrtPic>(stream.ReadPtr());
}

DPlatePic::DPlatePic(DOwnerPic* owner)
    : DGraphTopPic(owner), boardNumber(0), padsEnabled(1), graphics(30, 30), parts(10, 10), nets(30, 30),
      padTable(10, 10), spare(0) {}

DPlatePic::DPlatePic(const char* text, const char* parameters) : DPlatePic(static_cast<DOwnerPic*>(nullptr)) {
  StoreName(text);
  param = parameters;
}

DPlatePic::~DPlatePic() = default;

int DPlatePic::GetObjType() { return otPlate; }
unsigned DPlatePic::GetClass() const { return ocPlate; }
bool DPlatePic::IsReferable() { return true; }
unsigned DPlatePic::GetChildClasses() { return childClasses; }

DBasePic* DPlatePic::Copy() { return nullptr; }

void DPlatePic::Destroy() {
  DDestroyGuard guard;
  // An area would otherwise keep pointing at a freed board; undo gives the
  // link back through the area's own record.
  if (DProjectPic* project = GetProject())
    for (DSheetPic* sheet : project->sheets)
      for (DAreaPic* area : sheet->areas)
        if (area->board == this) {
          area->SaveState();
          area->board = nullptr;
        }
  DGraphTopPic::Destroy();
}

void DPlatePic::Write(DStream& stream) {
  DGraphTopPic::Write(stream);
  stream << strip << boardNumber << padsEnabled;
  graphics.Write(stream);
  parts.Write(stream);
  nets.Write(stream);
  int32_t n = padTable.Count();
  stream << n;
  for (DPadAssotiation& entry : padTable) entry.Write(stream);
}

void DPlatePic::Read(DStream& stream) {
  if (stream.version == 10) {
    Read10(stream);
    return;
  }
  DGraphTopPic::Read(stream);
  stream >> strip >> boardNumber >> padsEnabled;
  ReadGraphics(stream);
  parts.Read(stream, this);
  netIndex.reset();
  nets.Read(stream, this);
  int32_t n = 0;
  stream >> n;
  if (n < 0 || static_cast<int64_t>(n) * entrySize11 > stream.BytesLeft()) throw NError(0, "DPlatePic::Read");
  padTable.Flush();
  for (int i = 0; i < n; ++i) {
    DPadAssotiation entry;
    entry.Read(stream);
    padTable.Add(entry);
  }
  ConnectPads(padsEnabled != 0);
}

void DPlatePic::Read10(DStream& stream) {
  DGraphTopPic::Read(stream);
  boardNumber = boardCounter10++;
  padsEnabled = 1;
  strip = DRect();
  ReadGraphics(stream);
  parts.Read(stream, this);
  netIndex.reset();
  nets.Read(stream, this);
  int32_t unused = 0, n = 0, delta = 0;
  stream >> unused >> n >> delta;
  if (n < 0 || static_cast<int64_t>(n) * entrySize10 > stream.BytesLeft()) throw NError(0, "DPlatePic::Read");
  padTable.Flush();
  NCommon::NVector<uint8_t> hasPad(n, 10);
  for (int i = 0; i < n; ++i) {
    int32_t type = 0, notUsed = 0, withPad = 0;
    stream >> type >> notUsed >> withPad;
    DPadAssotiation entry;
    entry.pinType = RealOrNone(type);
    padTable.Add(entry);
    hasPad.Add(withPad != 0);
  }
  param.Read(stream);
  DProjectPic* project = GetProject();
  for (int i = 0; i < n; ++i) {
    if (!hasPad[i]) continue;
    NCommon::NConstString<nameSize> padName;
    padName.ReadRecord(stream.File());
    DPrtPic* pad = project ? dynamic_cast<DPrtPic*>(project->FindObject(padName)) : nullptr;
    padTable[i].pad = pad;
    if (pad) ++pad->useCount;
  }
  ConnectPads(true);
}

void DPlatePic::Insert(DBasePic* object) {
  DDestroyGuard guard;
  if (!object) throw NError(0, "DPlatePic::Insert: нулевой указатель");
  int type = object->GetObjType();
  if (!IsBoardGraphic(type) && type != otPlateNet && type != otPrtImp)
    throw NError(0, "DPlatePic::Insert: объект не того типа");
  LeaveOldOwner(object);
  if (type == otPlateNet) {
    nets.Add(NCHECKCAST(DPlateNetPic, object));
    if (netIndex) netIndex->Added(static_cast<DPlateNetPic*>(object));
  } else if (type == otPrtImp)
    parts.Add(NCHECKCAST(DPrtImpPic, object));
  else
    graphics.Add(NCHECKCAST(DGraphObjectPic, object));
  DOwnerPic::Insert(object);
  // An undo that puts a net here joins it with the first of its name afterwards.
  if (type == otPlateNet)
    if (DUndo* undo = GetUndo()) undo->NoteBoardNet(object);
}

void DPlatePic::Remove(DBasePic* object) {
  DDestroyGuard guard;
  if (!object) throw NError(0, "DPlatePic::Remove: нулевой указатель");
  if (!AnyHolds(object, parts, nets, graphics)) return;
  CheckOwnChild(object);
  int at = TakeOutOfFirst(object, parts, nets, Batched(graphics));
  if (netIndex && object->GetObjType() == otPlateNet) netIndex->Removed(*this, static_cast<DPlateNetPic*>(object));
  RemoveFrom(object, at);
  // A placed part off the board leaves its nets and gives up its use of the part;
  // its removal is journalled first, so undo brings emptied nets back before it.
  if (object->GetObjType() == otPrtImp) {
    auto* part = static_cast<DPrtImpPic*>(object);
    part->LeaveNets(this);
    part->Detach();
  }
}

// The strip where new parts go, as it was before a part was put on it.
void DPlatePic::JournalStrip() {
  DUndo* undo = GetUndo();
  if (!undo || !undo->Recording()) return;
  undo->OpenObject();
  *undo << static_cast<int32_t>(undoStrip) << 0u << strip;
  undo->CloseObject(this);
}

void DPlatePic::Restore(DUndo* undo) {
  int32_t operation = -1;
  uint32_t serial = 0;
  *undo >> operation >> serial;
  if (operation == undoPadTable) {
    RestorePadTable(*undo);
    return;
  }
  DBasePic* back = nullptr;
  if (operation == undoStrip) {
    *undo >> strip;
    return;
  }
  int32_t at = RestoreRecord(undo, operation, serial, back);
  PutBackAt(back, at, parts, nets, Batched(graphics));
  if (netIndex && back && at >= 0 && back->GetObjType() == otPlateNet)
    netIndex->Moved(*this, static_cast<DPlateNetPic*>(back));
}

void DPlatePic::SavePadTable() {
  DUndo* undo = GetUndo();
  if (!undo) return;
  undo->OpenObject();
  int32_t operation = undoPadTable, count = padTable.Count();
  uint32_t none = 0;
  *undo << operation << none << count;
  for (const DPadAssotiation& entry : padTable) {
    int32_t type = entry.pinType;
    uint32_t serial = entry.pad ? entry.pad->GetSerial() : 0;
    *undo << type << serial;
  }
  undo->CloseObject(this);
}

void DPlatePic::RestorePadTable(DUndo& undo) {
  int32_t count = 0;
  undo >> count;
  DPadTable table(count > 0 ? count : 1, 10);
  for (int i = 0; i < count; ++i) {
    int32_t type = -1;
    uint32_t serial = 0;
    undo >> type >> serial;
    DPadAssotiation entry;
    entry.pinType = type;
    entry.pad = serial ? dynamic_cast<DPrtPic*>(FindBySerial(serial)) : nullptr;
    table.Add(entry);
  }
  // The table holds one use of each pad stack it names.
  for (DPadAssotiation& entry : padTable)
    if (entry.pad) --entry.pad->useCount;
  padTable.Flush();
  for (DPadAssotiation& entry : table) {
    if (entry.pad) ++entry.pad->useCount;
    padTable.Add(entry);
  }
  ConnectPads(padsEnabled != 0);
}

void DPlatePic::JoinNets() {
  NCommon::NVector<uint32_t> serials(nets.Count(), 10);
  for (DPlateNetPic* net : nets) serials.Add(net->GetSerial());
  JoinNets(serials);
}

void DPlatePic::JoinNets(const NCommon::NVector<uint32_t>& serials) {
  DDestroyGuard guard;
  for (uint32_t serial : serials) {
    auto* net = dynamic_cast<DPlateNetPic*>(FindBySerial(serial));
    if (!net || net->owner != this) continue;
    DPlateNetPic* first = GetNet(net->name.Text());
    if (first && first != net) {
      for (const DNetPinPoint& pp : net->pinPoints) first->InsertPinPoint(pp.part, pp.pin);
      net->pinPoints.Flush();
      // The last road to leave takes the emptied net along.
      while (FindBySerial(serial) == net && net->roads.Count() > 0) first->Insert(net->roads[net->roads.Count() - 1]);
    }
    if (FindBySerial(serial) == net && net->owner == this && net->roads.Count() == 0 && net->pinPoints.Count() == 0)
      net->Destroy();
  }
}

bool DPlatePic::ForEach(DBaseIterator<DBasePic>& iterator) {
  return graphics.ForEachBase(iterator) && parts.ForEachBase(iterator) && nets.ForEachBase(iterator);
}

DPlateNetPic* DPlatePic::GetNet(const char* name) {
  if (!name) return nullptr;
  if (nets.Count() < netIndexFrom && !netIndex) return GetNetByWalk(name);
  if (!netIndex) netIndex.reset(new NetIndex);
  if (netIndex->count != nets.Count()) netIndex->Build(*this);
  auto it = netIndex->first.find(NetIndex::Key(name));
  if (it == netIndex->first.end()) return nullptr;
  DBasePic* known = FindBySerial(it->second);
  if (known && known->owner == this && known->GetObjType() == otPlateNet &&
      static_cast<DPlateNetPic*>(known)->name == name)
    return static_cast<DPlateNetPic*>(known);
  // A name longer than the stored ones, or an index gone stale.
  return GetNetByWalk(name);
}

DPlateNetPic* DPlatePic::GetNetByWalk(const char* name) {
  for (DPlateNetPic* net : nets)
    if (net->name == name) return net;
  return nullptr;
}

void DPlatePic::ConnectPads(bool enable) {
  padsEnabled = enable ? 1 : 0;
  for (DPrtImpPic* part : parts) part->ConnectPads(enable, padTable);
  // Every road of the board is met after each load: told by its type, not by a cast.
  for (DPlateNetPic* net : nets)
    for (DRoadPic* road : net->roads)
      if (road->GetObjType() == otVia) static_cast<DViaPic*>(road)->ConnectPads(enable, padTable);
}

void DPlatePic::AccumUsedPads() {
  DDestroyGuard guard;
  ConnectPads(false);
  // The table lets go of its pads before their uses drop: a pad may go with its last use.
  DPadTable old(padTable);
  padTable.Flush();
  for (DPadAssotiation& entry : old)
    if (entry.pad) entry.pad->UnLock();
  AccumUsedPads(padTable);
}

void DPlatePic::AccumUsedPads(DPadTable& table) {
  for (DPrtImpPic* part : parts) part->AccumUsedPads(table);
  DIAccumPads vias(table);
  for (DPlateNetPic* net : nets) net->ForEach(vias);
}

DPrtImpPic* DPlatePic::FindCompById(const char* ident) {
  if (!ident) return nullptr;
  PMFinderIterator finder(ident);
  ForEach(finder);
  return finder.found;
}

DPrtPic* DPlatePic::GetPad(DIntProp<int> type) {
  int i = padTable.Find(type);
  if (i >= 0) return padTable[i].pad;
  if (!altPadSource) return nullptr;
  int j = altPadSource->Find(type);
  if (j < 0) return nullptr;
  // The library's part is brought into this project; the board never points elsewhere.
  DPrtPic* libraryPad = (*altPadSource)[j].pad;
  DProjectPic* project = GetProject();
  DPrtPic* pad = nullptr;
  if (libraryPad && project) pad = dynamic_cast<DPrtPic*>(project->CheckPresent(libraryPad));
  if (pad) ++pad->useCount;
  DPadAssotiation entry;
  entry.pinType = RealOrNone(type);
  entry.pad = pad;
  padTable.Add(entry);
  return pad;
}

DPrtImpPic* DPlatePic::GetCompPart(DPrtPic* part, const char* component, int sections) {
  DDestroyGuard guard;
  for (DPrtImpPic* placed : parts)
    if (placed->CanInsert(part, component, sections)) return placed;
  DPrtImpProp prop;
  prop.angle = DAngle(0);
  prop.mirror = 0;
  prop.side = 1;
  DPrtImpPic* placed = new DPrtImpPic(DPoint(0, 0), prop, part, 0);
  try {
    JournalStrip();
    if (strip.Width() == 0 || strip.Width() > stripWidth) {
      DRect extent;
      DPoint corner = GetAllOverRect(extent) ? extent.LeftTop() : DPoint(0, 0);
      strip = DRect(corner, corner);
    }
    DPoint d = strip.RightBottom() - placed->GetOverRect().LeftBottom();
    placed->Move(DPoint(RoundToGrid(d.x), RoundToGrid(d.y)));
    strip.Grow(placed->GetOverRect());
    Insert(placed);
  } catch (...) {
    if (placed->owner != this) DVectorIO::Discard(placed);
    throw;
  }
  return placed;
}

// A file may hold any drawn object here; the board keeps only its own kinds.
void DPlatePic::ReadGraphics(DStream& stream) {
  int first = graphics.Count();
  graphics.Read(stream, this);
  for (int i = first; i < graphics.Count(); ++i) {
    DGraphObjectPic* object = graphics[i];
    if (IsBoardGraphic(object->GetObjType())) continue;
    graphics.TakeOut(object);
    DVectorIO::Reject(stream, object);
  }
}
