#include "dsheetpic.h"

#include <new>

#include "KovObj.h"

using NCommon::NError;

const char* const DSheetPic::defaultBoard = "Конструктив";

namespace {

// Asks every wiring leaf, in walk order, for its net at the point.
class GetNetFromPointIterator : public DownIterator {
 public:
  GetNetFromPointIterator(DPoint p, NCommon::NConstString<8>& n) : point(p), net(n), found(false) {}
  bool OnLeaf(DBasePic* object) override {
    auto* wiring = dynamic_cast<DWiringPic*>(object);
    if (wiring && wiring->GetNetOnPoint(point, net)) {
      found = true;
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

DSheetPic::~DSheetPic() = default;

int DSheetPic::GetObjType() { return otSheet; }
unsigned DSheetPic::GetClass() const { return ocSheet; }
bool DSheetPic::IsReferable() { return true; }
unsigned DSheetPic::GetChildClasses() { return childClasses; }

bool DSheetPic::IsGraphicsType(int type) {
  switch (type) {
    case otLine: case otRect: case otCircle: case otArc: case otText: case otNetList: case otFillRect:
    case otRegion:
      return true;
    default:
      return false;
  }
}

DBasePic* DSheetPic::Copy() { return nullptr; }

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
    case otSheetNet:
      LeaveOldOwner(object);
      nets.Add(NCHECKCAST(DSheetNetPic, object));
      break;
    case otSymImp:
      LeaveOldOwner(object);
      symbols.Add(NCHECKCAST(DSymImpPic, object));
      break;
    case otArea:
      LeaveOldOwner(object);
      areas.Add(NCHECKCAST(DAreaPic, object));
      break;
    default:
      if (!IsGraphicsType(type)) throw NError(0, "DSheetPic::Insert:не тот тип");
      LeaveOldOwner(object);
      graphics.Add(NCHECKCAST(DGraphObjectPic, object));
  }
  DOwnerPic::Insert(object);
}

void DSheetPic::Remove(DBasePic* object) {
  DDestroyGuard guard;
  if (!object) throw NError(0, "DSheetPic::Remove");
  if (!AnyHolds(object, graphics, areas, nets, symbols)) return;
  CheckOwnChild(object);
  TakeOutOfFirst(object, graphics, areas, nets, symbols);
  DOwnerPic::Remove(object);
  // A placed symbol off the sheet gives up its part and library uses.
  if (object->GetObjType() == otSymImp) static_cast<DSymImpPic*>(object)->Detach();
}

bool DSheetPic::ForEach(DBaseIterator<DBasePic>& iterator) {
  return graphics.ForEachBase(iterator) && symbols.ForEachBase(iterator) && nets.ForEachBase(iterator) &&
         areas.ForEachBase(iterator);
}

DSheetNetPic* DSheetPic::GetNet(const char* name) {
  if (!name) return nullptr;
  NCommon::NConstString<8> cut(name);
  for (DSheetNetPic* net : nets)
    if (net->name == cut.Text()) return net;
  return nullptr;
}

DSheetNetPic* DSheetPic::CreateNet(const char* name) {
  DDestroyGuard guard;
  if (DSheetNetPic* net = GetNet(name)) return net;
  DSheetNetPic* net = new DSheetNetPic(name);
  try {
    Insert(net);
  } catch (...) {
    if (!net->owner) DBasePic::Dispose(net);
    throw;
  }
  return net;
}

bool DSheetPic::GetNetFromPoint(DPoint point, NCommon::NConstString<8>& net) {
  NCommon::NConstString<8> name(net.Text());
  GetNetFromPointIterator it(point, name);
  ForEach(it);
  if (it.found) net = name.Text();
  return it.found;
}

void DSheetPic::NetWirePlace(DPoint a, DPoint b, const char* net) {
  for (int i = 0; i < symbols.Count(); ++i) symbols[i]->NetWirePlace(a, b, net);
}

void DSheetPic::NetWireDelete(DPoint a, DPoint b, const char* net) {
  for (int i = 0; i < symbols.Count(); ++i) symbols[i]->NetWireDelete(a, b, net);
}

void DSheetPic::AccumLinked(DPoint a, DPoint b, DSelectorPic& set) {
  for (int i = 0; i < symbols.Count(); ++i) symbols[i]->AccumLinked(a, b, set);
}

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
