// The writer's records of drawn objects, pins and nets.
#include <string>

#include "KovObj.h"
#include "dexportiterators.h"
#include "duseroperator.h"
#include "wintodos.h"

const char* DUserOperator::PinKindText(int kind) {
  static const char* const kinds[16] = {"\"INPUT\"", "\"OUTPUT\"", "\"I/O\"", "\"OC\"", "\"OE\"", "\"TRI\"",
                                        "\"AN\"",    "\"7\"",      "\"8\"",   "\"9\"",  "\"10\"", "\"11\"",
                                        "\"12\"",    "\"13\"",     "\"14\"",  "\"15\""};
  // Kinds below 0 have no text of their own: written as inputs.
  return kind < 0 ? kinds[0] : kinds[kind % 16];
}

// The line, rectangle, circle and arc methods call this before opening their brace, so that
// changed settings land in front of the record and not inside it.
bool DUserOperator::OperLinearPic(DLinearPic* object) {
  SetLayer(object->lineProp.layer);
  SetLineStyle(object->lineProp.width, object->lineProp.style);
  return true;
}

bool DUserOperator::OperLinePic(DLinePic* object) {
  OperLinearPic(object);
  Put("{L ");
  // Local subtracts origin, so the same drawing code serves a definition whose points are written
  // relative to its own origin.
  Local(object->a);
  Put(" ");
  Local(object->b);
  CloseRecord();
  return true;
}

bool DUserOperator::OperRectPic(DRectPic* object) {
  OperLinearPic(object);
  Put("{R ");
  Local(object->p1);
  Put(" ");
  Local(object->p2);
  CloseRecord();
  return true;
}

bool DUserOperator::OperFillRectPic(DFillRectPic* object) {
  OperLinearPic(object);
  Put("{Fr ");
  Local(object->p1);
  Put(" ");
  Local(object->p2);
  CloseRecord();
  return true;
}

bool DUserOperator::OperCirclePic(DCirclePic* object) {
  OperLinearPic(object);
  Put("{C ");
  Local(object->centre);
  Put(" ");
  // The radius is a length, not a position, so it is scaled but not shifted by origin.
  Coord(object->radius);
  CloseRecord();
  return true;
}

bool DUserOperator::OperArcPic(DArcPic* object) {
  OperLinearPic(object);
  Put("{Arc ");
  Local(object->centre);
  Put(" ");
  Local(object->start);
  Put(" ");
  Local(object->end);
  CloseRecord();
  return true;
}

bool DUserOperator::OperTextPic(DTextPic* object) {
  SetText(object->textProp);
  // P-CAD reads DOS text; it takes the DOS capitals А, Б and В for graphics.
  std::string text(object->text.Text());
  WinToDos(&text[0]);
  // The codes tested here are those of the DOS page, so this replacement has to run after
  // WinToDos.
  for (char& c : text) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u == 0x80)
      c = 'A';
    else if (u == 0x81)
      c = '6';
    else if (u == 0x82)
      c = 'B';
  }
  Put("{T ");
  Quoted(text.c_str());
  Put(" ");
  Local(object->textProp.position);
  CloseRecord();
  return true;
}

bool DUserOperator::OperIdentPic(DIdentPic* object) {
  SetText(object->textProp);
  Put("{Rdl ");
  // Only the place of the identifier is written, without its text.
  Local(object->textProp.position);
  CloseRecord();
  return true;
}

bool DUserOperator::OperSymPinPic(DSymPinPic* object) {
  SetText(object->nameProp);
  Put("{T ");
  Quoted(object->name.Text());
  Put(" ");
  Local(object->nameProp.position);
  CloseRecord();
  return true;
}

bool DUserOperator::OperPrtPinPic(DPrtPinPic* object) {
  SetLayer(object->padProp.layer);
  Put("{P ");
  Put(object->number.Text());
  Put(" {Pt ");
  // The remainder keeps a nonnegative pad value within 0 to 255: 300 is written as 44.
  Int(object->padProp.pad.value % 256);
  Put(" }{Lq 0}{Ploc ");
  Local(object->position);
  Put("}}");
  LineEnd();
  return true;
}

// Writes the pin itself, with its kind and connection point. Its visible name is a separate {T}
// record from OperSymPinPic, and the place of its number comes from WritePinNumberPlace.
void DUserOperator::WritePinDef(DSymPinPic* pin) {
  SetLayer(pin->pinProp.layer);
  Put("{P ");
  Put(pin->name.Text());
  Put(" {Pt ");
  Put(PinKindText(pin->pinProp.type.value));
  Put(" }{Lq 0}{Ploc ");
  Local(pin->point);
  Put("}}");
  LineEnd();
}

void DUserOperator::WritePinNumberPlace(DSymPinPic* pin) {
  SetText(pin->numberProp);
  Put("{Pnl ");
  Local(pin->numberProp.position);
  CloseRecord();
}

void DUserOperator::WriteSectionNumber(DSymPinPic* pin, int section) {
  // A section the pin has no number for adds nothing, not even the separating space, so the list
  // being written stays well formed.
  if (section < 0 || section >= pin->numberCount) return;
  Put(" ");
  Put(pin->GetNumber(section));
}

void DUserOperator::WriteInstancePinNumber(DSymPinPic* pin, int section) {
  // No number for the section: no record, as in the definition's list.
  if (section < 0 || section >= pin->numberCount) return;
  SetText(pin->numberProp);
  Put("{Pn ");
  Quoted(pin->GetNumber(section));
  Put(" ");
  Local(pin->numberProp.position);
  CloseRecord();
}

// Segment leaves its record without a closing brace so that it can grow. Whatever else is written
// among segments must call this first; with no record open it does nothing.
void DUserOperator::ClosePolyline() {
  if (polyCount != 0) CloseRecord();
  polyCount = 0;
}

// Joins segments that arrive in order. (0,0)-(50,0) followed by (50,0)-(50,75) on one layer and
// width gives "{W 0 0 2 0 2 3 ". Only the end of the previous segment is compared, so a segment
// drawn the other way round starts a new record. The style is not compared: a continued record
// keeps the one it began with.
void DUserOperator::Segment(DPoint a, DPoint b, int layer, int width, int style) {
  if (polyCount != 0 && a == lastPoint && layer == polyLayer && width == polyWidth) {
    Point(b);
    // The count starts at 1 with the first segment, so the fifth added point, the seventh of the
    // record, is the first to be followed by a line break; after that, every fifth is.
    Put(polyCount % 5 ? " " : "\r\n");
    lastPoint = b;
    ++polyCount;
    return;
  }
  // The old record has to be closed before the settings are written, or [Ly] and [Wd] would fall
  // inside its braces.
  ClosePolyline();
  SetLayer(layer);
  SetLineStyle(width, style);
  Put("{W ");
  Point(a);
  Put(" ");
  Point(b);
  Put(" ");
  polyLayer = layer;
  polyWidth = width;
  lastPoint = b;
  polyCount = 1;
}

bool DUserOperator::OperWirePic(DWirePic* object) {
  Segment(object->start, object->end, object->lineProp.layer, object->lineProp.width, object->lineProp.style);
  return true;
}

bool DUserOperator::OperTrasePic(DTrasePic* object) {
  // A trace has no style of its own and is written as style 0, solid.
  Segment(object->start, object->end, object->roadProp.layer, object->roadProp.width, 0);
  return true;
}

void DUserOperator::WriteWireDots(DWirePic* wire) {
  // The dots are records of their own, so an open polyline ends here, and a wire that follows
  // starts a new one.
  ClosePolyline();
  const DPoint ends[2] = {wire->start, wire->end};
  const bool dots[2] = {wire->dotStart, wire->dotEnd};
  for (int i = 0; i < 2; ++i) {
    if (!dots[i]) continue;
    Put("{V ");
    Point(ends[i]);
    Put(" 0}");
    LineEnd();
  }
}

bool DUserOperator::OperViaPic(DViaPic* object) {
  ClosePolyline();
  Put("{V ");
  Point(object->point);
  Put(" ");
  Int(object->viaType);
  CloseRecord();
  return true;
}

bool DUserOperator::OperWireNamePic(DWireNamePic* object) {
  ClosePolyline();
  SetText(object->textProp);
  Put("{Nn ");
  Point(object->textProp.position);
  CloseRecord();
  return true;
}

bool DUserOperator::OperPolygonPic(DPolygonPic* object) {
  ClosePolyline();
  SetLayer(object->roadProp.layer);
  Put("{Poly {Polyap 0}\r\n{Ol 1 \r\n");
  for (int i = 0; i < object->outline.Count(); ++i) {
    Point(object->outline[i]);
    LineEnd();
  }
  // Closes the {Ol outline. Each window closes its own record in the loop, and the last
  // CloseRecord closes {Poly.
  CloseRecord();
  for (int i = 0; i < object->windows.Count(); ++i) {
    const DPolyWindow& w = object->windows[i];
    switch (w.kind) {
      case DPolyWindow::wkCircle:
        Put("{Cv ");
        Point(w.Corner(0));
        Put(" ");
        Coord(w.data[2]);
        break;
      case DPolyWindow::wkRect: {
        DRect r(w.Corner(0), w.Corner(1));
        // After Norm the corners are taken in order round the edge, so consecutive points are
        // neighbours and the outline does not cross itself.
        r.Norm();
        Put("{Pv ");
        Point(r.LeftBottom());
        Put(" ");
        Point(r.LeftTop());
        Put(" ");
        Point(r.RightTop());
        Put(" ");
        Point(r.RightBottom());
        break;
      }
      case DPolyWindow::wkQuad:
        Put("{Pv ");
        for (int k = 0; k < 4; ++k) {
          Point(w.Corner(k));
          if (k < 3) Put(" ");
        }
        break;
      // By now part of the polygon is in the buffer or the file, so the output cannot be completed
      // and the caller has to abandon it.
      default: throw NCommon::NError(0, errWindowKind);
    }
    CloseRecord();
  }
  CloseRecord();
  return true;
}

bool DUserOperator::OperSheetNetPic(DSheetNetPic* object) {
  Put("{N ");
  Put(object->name.Text());
  LineEnd();
  bool wires = false;
  // The search stops at the first wire. A net without one is written as its name alone, and its
  // other children are left out.
  for (int i = 0; i < object->children.Count() && !wires; ++i) wires = DCast<DWirePic>(object->children[i]) != nullptr;
  if (wires) {
    Put("{DG\r\n");
    polyCount = 0;
    DIExport all(*this);
    object->children.ForEachBase(all);
    // The dots get a second pass over the children: WriteWireDots closes the polyline, so dots
    // written between wires would break up the joined records.
    DIWireDot dots(*this);
    object->children.ForEachBase(dots);
    // The last polyline may still be open, and its brace has to come before the one that closes
    // {DG.
    ClosePolyline();
    CloseRecord();
    Put("{ATR {IN {Un \"Y\"}}}\r\n");
  }
  CloseRecord();
  return true;
}

bool DUserOperator::OperPlateNetPic(DPlateNetPic* object) {
  Put("{N ");
  Put(object->name.Text());
  LineEnd();
  if (object->roads.Count() > 0) {
    Put("{DG\r\n");
    polyCount = 0;
    DIExport roads(*this);
    object->roads.ForEachBase(roads);
    // Vias and polygons close the polyline themselves, but traces at the end of the list leave it
    // open until here.
    ClosePolyline();
    CloseRecord();
  }
  CloseRecord();
  return true;
}
