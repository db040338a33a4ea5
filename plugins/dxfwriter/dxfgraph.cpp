// Entities, blocks and inserts.
#include "dxfgraph.h"

#include <cmath>
#include <string>

#include "KovObj.h"
#include "dxfoutput.h"

namespace {

// A kind that does not match the object's class throws, so the callers use the pointer without a
// test.
template <class T>
T* Cast(DGraphObjectPic* object) {
  T* t = DCast<T>(object);
  if (!t) throw NCommon::NError(dxfErrCast, "KovObj");
  return t;
}

// Writes a definition once, to be referred to by Insert. The definition's origin goes out as the
// base point, the point an INSERT puts at its own position, and the graphics keep their own
// coordinates.
void Block(DGraphTopPic* definition, DVector<DGraphObjectPic>& graphics) {
  DxfString(0, "BLOCK");
  DxfSubclass("AcDbEntity");
  DxfSubclass("AcDbBlockBegin");
  DxfGroup(2);
  DxfBlockName(definition);
  DxfInt(70, 0);
  DPoint origin = definition->GetOrigin();
  DxfGroup(10);
  DxfCoord(origin.x);
  DxfGroup(20);
  DxfCoord(origin.y);
  DxfInt(30, 0);
  // Group 3 carries the definition's name as it is, while group 2 above carries the name made by
  // BlockName.
  DxfString(3, definition->GetName());
  DxfGraph entities;
  graphics.ForEach(entities);
  DxfString(0, "ENDBLK");
  DxfSubclass("AcDbEntity");
  DxfSubclass("AcDbBlockEnd");
}

// Takes the block name from the same DxfBlockName as Block, which is what ties the two together.
void Insert(DContainerPic* definition, DPoint position, DAngle angle, bool flipped) {
  DxfString(0, "INSERT");
  DxfSubclass("AcDbEntity");
  DxfSubclass("AcDbBlockReference");
  DxfGroup(2);
  DxfBlockName(definition);
  DxfGroup(8);
  DxfLayerName(0);
  DxfPoint(10, position.x, position.y);
  // A scale of -1 in x mirrors the block; when the group is left out, readers take 1.
  if (flipped) DxfInt(41, -1);
  // The angle is held in thousandths of a degree and written in whole degrees: 90000 gives 90, and
  // 45500 gives 45.
  DxfInt(50, angle.value / 1000);
}

void Solid(DRectPic& r) {
  DxfString(0, "SOLID");
  DxfSubclass("AcDbEntity");
  DxfGroup(8);
  DxfLayerName(r.lineProp.layer);
  DxfSubclass("AcDbSolid");
  // A filled rectangle in readers: the third and fourth corners cross.
  DxfPoint(10, r.p1.x, r.p1.y);
  DxfPoint(11, r.p2.x, r.p1.y);
  DxfPoint(12, r.p1.x, r.p2.y);
  DxfPoint(13, r.p2.x, r.p2.y);
}

// The outline becomes separate LINE entities: four vertices give three lines and a closing one.
// Two vertices give a single line, as closing would draw it again backwards, and fewer give
// nothing.
void Region(DRegionPic& region) {
  int n = region.vertices.Count();
  for (int i = 0; i + 1 < n; ++i) DxfLine(region.vertices[i], region.vertices[i + 1], region.lineProp);
  // The model draws a region closed.
  if (n >= 3) DxfLine(region.vertices[n - 1], region.vertices[0], region.lineProp);
}

}  // namespace

void DxfEntityHeader(const DLineProp& prop) {
  DxfSubclass("AcDbEntity");
  DxfGroup(8);
  DxfLayerName(prop.layer);
  // The style number doubles as the line type's name, so it has to be one of the names "0", "1"
  // and "2" that the LTYPE table declares.
  DxfInt(6, prop.style);
  DxfGroup(39);
  DxfCoord(prop.width);
}

void DxfLine(DPoint a, DPoint b, const DLineProp& prop) {
  DxfString(0, "LINE");
  DxfEntityHeader(prop);
  DxfSubclass("AcDbLine");
  DxfPoint(10, a.x, a.y);
  DxfPoint(11, b.x, b.y);
}

void DxfText(const DTextProp& prop, const char* text) {
  DxfString(0, "TEXT");
  DxfSubclass("AcDbEntity");
  DxfGroup(8);
  DxfLayerName(prop.layer);
  DxfSubclass("AcDbText");
  DxfPoint(10, prop.position.x, prop.position.y);
  DxfReal(40, prop.height * 0.019);
  DxfString(1, text);
  DxfInt(50, prop.angle.value / 1000);
  // The anchor is repeated as the second point because readers place a text by group 11 once
  // groups 72 or 73 ask for an alignment.
  DxfPoint(11, prop.position.x, prop.position.y);
  // Bit 2 of group 71 is DXF's backward text, mirrored in x.
  if (prop.mirror != 0) DxfInt(71, 2);
  DxfInt(72, prop.hAlign);
  // A TEXT entity carries this marker twice, the second time ahead of group 73.
  DxfSubclass("AcDbText");
  // The model hangs a text of alignment 0 below its anchor and stands one of 2
  // on it: the anchor is the top edge (3) or the bottom edge (1).
  DxfInt(73, 3 - prop.vAlign);
}

// atan covers only -90 to 90, so points left of the centre get 180 added: for dx -10 and dy 10 it
// gives about -45, and the result is about 135. The differences are taken in double, where
// far-apart coordinates cannot overflow. A point on the centre itself gives -90.
double DxfArcAngle(DPoint centre, DPoint point) {
  double dx = static_cast<double>(point.x) - centre.x, dy = static_cast<double>(point.y) - centre.y;
  double a = dx != 0 ? std::atan(dy / dx) : (dy > 0 ? 1.57 : -1.57);
  // 3.14 for pi: a vertical direction gives 90 or -90 exactly.
  double degrees = a * (180 * 0.3184713375796178);
  return dx < 0 ? degrees + 180 : degrees;
}

// Kinds without a case are passed over without an error.
bool DxfGraph::operator()(DGraphObjectPic* object) {
  switch (object->GetObjType()) {
    case otLine: {
      auto* l = Cast<DLinePic>(object);
      DxfLine(l->a, l->b, l->lineProp);
      break;
    }
    case otRect: {
      auto* r = Cast<DRectPic>(object);
      DPoint p1 = r->p1, p2 = r->p2;
      // Two sides start from each of the opposite corners p1 and p2, which closes the rectangle
      // whichever way the corners lie.
      DxfLine(p1, DPoint(p1.x, p2.y), r->lineProp);
      DxfLine(p1, DPoint(p2.x, p1.y), r->lineProp);
      DxfLine(p2, DPoint(p1.x, p2.y), r->lineProp);
      DxfLine(p2, DPoint(p2.x, p1.y), r->lineProp);
      break;
    }
    case otCircle: {
      auto* c = Cast<DCirclePic>(object);
      DxfString(0, "CIRCLE");
      DxfEntityHeader(c->lineProp);
      DxfSubclass("AcDbCircle");
      DxfPoint(10, c->centre.x, c->centre.y);
      DxfGroup(40);
      DxfCoord(c->radius);
      break;
    }
    case otArc: {
      auto* a = Cast<DArcPic>(object);
      DxfString(0, "ARC");
      DxfEntityHeader(a->lineProp);
      DxfSubclass("AcDbCircle");
      DxfPoint(10, a->centre.x, a->centre.y);
      DxfGroup(40);
      DxfCoord(a->radius);
      // DXF splits an arc in two: centre and radius belong to the circle part, the angles to the
      // arc part.
      DxfSubclass("AcDbArc");
      DxfReal(50, DxfArcAngle(a->centre, a->start));
      DxfReal(51, DxfArcAngle(a->centre, a->end));
      break;
    }
    case otText: {
      auto* t = Cast<DTextPic>(object);
      DxfText(t->textProp, t->text.Text());
      break;
    }
    case otFillRect: Solid(*Cast<DFillRectPic>(object)); break;
    case otRegion: Region(*Cast<DRegionPic>(object)); break;
    default: break;
  }
  return true;
}

bool DxfPart::operator()(DPrtPic* part) {
  Block(part, part->graphics);
  return true;
}

bool DxfSymbol::operator()(DSymbolPic* symbol) {
  Block(symbol, symbol->graphics);
  return true;
}

bool DxfPrtImp::operator()(DPrtImpPic* placed) {
  if (!placed->part) return true;
  const DPrtImpProp& p = placed->placement;
  // Being on side 2 mirrors a part once and the mirror flag once more, so the two cancel: mirror 1
  // on side 2 is written unflipped, mirror 0 on side 2 flipped.
  bool flipped = (p.mirror == 1 && p.side == 1) || (p.mirror == 0 && p.side == 2);
  Insert(placed->part, placed->position, p.angle, flipped);
  // The identifier differs for each placed part, so it is written beside the insert and not in the
  // shared block: prefix "R" and number 12 give "R12".
  std::string ident = placed->prefix.Text();
  ident += std::to_string(placed->identNumber);
  DxfText(placed->identProp, ident.c_str());
  return true;
}

bool DxfSymImp::operator()(DSymImpPic* placed) {
  if (!placed->symbol) return true;
  Insert(placed->symbol, placed->position, placed->placement.angle, placed->placement.mirror == 1);
  std::string ident = placed->prefix.Text();
  ident += std::to_string(placed->identNumber);
  // A sub-number of 0 means none: prefix "DD", number 3 and sub-number 2 give "DD3.2", with 0 just
  // "DD3".
  if (placed->subNumber != 0) ident += "." + std::to_string(placed->subNumber);
  DxfText(placed->identProp, ident.c_str());
  return true;
}
