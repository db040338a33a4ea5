#include "dareapic.h"

#include <new>

#include "KovObj.h"
#include "dprimio.h"
#include "dvertexdrag.h"

using NCommon::NError;

namespace {

// The point of a placed symbol that decides its board.
DPoint KeyPoint(DSymImpPic* symbol) { return symbol->GetOverRect().LeftBottom(); }

// Serials of the linked placed symbols of a sheet that lie in the area and sit on its board.
NCommon::NVector<uint32_t> CoveredSymbols(DSheetPic* sheet, const DAreaPic& area) {
  NCommon::NVector<uint32_t> covered(0, 10);
  for (DSymImpPic* symbol : sheet->symbols)
    if (symbol->placedPart && symbol->placedPart->GetPlate() == area.board && area.IsPointInside(KeyPoint(symbol)))
      covered.Add(symbol->GetSerial());
  return covered;
}

}  // namespace

DAreaPic::DAreaPic(DOwnerPic* owner)
    : DGraphObjectPic(owner), lineProp(0, 0, 0), boardNumber(0), vertices(0, 5), selected(0, 5), board(nullptr) {}

DAreaPic::DAreaPic(NCommon::NVector<DPoint>& points, DLineProp& prop, DPlatePic* plate) : DAreaPic() {
  if (!plate) throw NError(0, "DAreaPic::DAreaPic");
  lineProp = prop;
  board = plate;
  boardNumber = plate->boardNumber;
  vertices.Add(points);
  CorrectOverRect();
}

// The selected vertices belong to the editing of the original.
DAreaPic::DAreaPic(const DAreaPic& other)
    : DGraphObjectPic(other), lineProp(other.lineProp), boardNumber(other.boardNumber), overRect(other.overRect),
      vertices(other.vertices), selected(0, 5), board(other.board) {}

int DAreaPic::GetObjType() { return otArea; }
unsigned DAreaPic::GetClass() const { return ocGraph; }

// A version-10 area has no board: its copy has none either.
DBasePic* DAreaPic::Copy() {
  DAreaPic* copy = new (std::nothrow) DAreaPic(*this);
  if (!copy) throw NError(0, "DAreaPic::Copy");
  return copy;
}

DSheetPic* DAreaPic::GetSheet() const { return dynamic_cast<DSheetPic*>(owner); }

bool DAreaPic::IsPointInside(DPoint p) const {
  return overRect.IsPointInside(p) && IsPointInPolygon(vertices, overRect, p);
}

void DAreaPic::CorrectOverRect() {
  overRect = DRect::UnionStart();
  for (const DPoint& p : vertices) overRect.Grow(p);
  ReassignSymbols();
}

void DAreaPic::ReassignSymbols() {
  DSheetPic* sheet = GetSheet();
  // An area without a board decides nothing (the sheet passes it over too).
  if (!sheet || !board) return;
  DDestroyGuard guard;
  for (int i = 0; i < sheet->symbols.Count(); ++i) {
    DSymImpPic* symbol = sheet->symbols[i];
    if (!symbol->placedPart) continue;
    // A placed part whose insertion an undo took back is on no board: its
    // symbols go where the outline now says.
    DPlatePic* plate = symbol->placedPart->GetPlate();
    if (!plate || IsPointInside(KeyPoint(symbol)) != (plate == board)) symbol->ConnectToComp(nullptr);
  }
}

void DAreaPic::Attach() { ReassignSymbols(); }

// The area leaves the sheet first, so the symbols it covered go to the board
// they now belong to.
void DAreaPic::Destroy() {
  DDestroyGuard guard;
  DSheetPic* sheet = GetSheet();
  NCommon::NVector<uint32_t> covered(0, 10);
  if (sheet && board) covered = CoveredSymbols(sheet, *this);
  DGraphObjectPic::Destroy();
  if (!sheet) return;
  for (uint32_t serial : covered) {
    auto* symbol = dynamic_cast<DSymImpPic*>(FindBySerial(serial));
    if (symbol && symbol->owner == sheet) symbol->ConnectToComp(nullptr);
  }
}

void DAreaPic::SaveState() {
  DUndo* undo = GetUndo();
  if (!undo) return;
  undo->OpenObject();
  *undo << lineProp << boardNumber << overRect;
  vertices.Write(*undo);
  *undo << (board ? board->GetSerial() : uint32_t(0));
  undo->CloseObject(this);
}

void DAreaPic::Restore(DUndo* undo) {
  *undo >> lineProp >> boardNumber >> overRect;
  DReadJournalPoints(*undo, vertices);
  uint32_t serial = 0;
  *undo >> serial;
  board = serial ? dynamic_cast<DPlatePic*>(FindBySerial(serial)) : nullptr;
  selected.Flush();
  // The symbols' links come back from their own records; those the undone
  // placed parts leave dangling off the board are linked again.
  ReassignSymbols();
}

void DAreaPic::Read(DStream& stream) {
  selected.Flush();
  if (stream.version == 10) {
    DReadLineProp10(stream, lineProp);
    boardNumber = DReadInt32(stream);
    overRect.x1 = DReadScaled10(stream);
    overRect.y1 = DReadScaled10(stream);
    overRect.x2 = DReadScaled10(stream);
    overRect.y2 = DReadScaled10(stream);
    DReadInt32(stream);
    int32_t n = DReadInt32(stream);
    DReadInt32(stream);
    if (n < 0 || static_cast<int64_t>(n) * 8 > stream.BytesLeft())
      throw NCommon::ReadFileError(NCommon::NVector<DPoint>::errStoredCount, "DAreaPic::Read");
    vertices.Flush();
    vertices.SetDelta(5);
    for (int i = 0; i < n; ++i) {
      int32_t x = DReadScaled10(stream);
      int32_t y = DReadScaled10(stream);
      vertices.Add(DPoint(x, y));
    }
    board = nullptr;
    return;
  }
  stream >> lineProp >> boardNumber >> overRect;
  vertices.Read(stream.File());
  // Anything but a board (or a damaged reference) is no board.
  board = DCast<DPlatePic>(stream.ReadPtr());
}

void DAreaPic::Write(DStream& stream) {
  stream << lineProp << boardNumber << overRect;
  vertices.Write(stream.File());
  stream.WritePtr(board);
}

void DAreaPic::Move(DPoint d) {
  DVertexDrag(*this, vertices, selected).Move(d);
  CorrectOverRect();
}

void DAreaPic::Rotate(DPoint c, DAngle angle) {
  DVertexDrag(*this, vertices, selected).Rotate(c, angle);
  CorrectOverRect();
}

void DAreaPic::Mirror(DPoint a, DPoint b) {
  DVertexDrag(*this, vertices, selected).Mirror(a, b);
  CorrectOverRect();
}

void DAreaPic::SetPProp(DProp& prop) { lineProp = prop.lineProp; }
void DAreaPic::GetPProp(DProp& prop) { prop.lineProp.Append(lineProp); }

void DAreaPic::SelectByPoint(const DPoint p, DSelectorPic& set) {
  if (IsEditable()) DVertexDrag(*this, vertices, selected).SelectByPoint(p, set);
}

void DAreaPic::SelectByRect(const DRect& r, DSelectorPic& set) {
  if (IsEditable()) DVertexDrag(*this, vertices, selected).SelectByRect(r, set);
}

void DAreaPic::Select(DSelectorPic& set) { DVertexDrag(*this, vertices, selected).SelectAll(set); }

void DAreaPic::AddSelIndex(int index) { DVertexDrag(*this, vertices, selected).AddIndex(index); }

void DAreaPic::CorrectLayers() { DLayerManager::man.CorrectLayer(lineProp.layer); }
bool DAreaPic::CanDelLayer(int layer) { return layer != lineProp.layer; }
bool DAreaPic::IsEditable() { return IsLayerActive(lineProp.layer); }

DRect DAreaPic::GetOverRect() const { return overRect; }

void DAreaPic::Draw(DContext& context) { context.DrawPolyline(vertices, lineProp, true); }

int DAreaPic::BehindCursor(DPoint p) {
  if (!IsEditable() || !DVertexDrag(*this, vertices, selected).IsOnOutline(p)) return 0;
  return selector ? 2 : 1;
}

bool DAreaPic::SnapPoint(DSnapInfo&) { return false; }
