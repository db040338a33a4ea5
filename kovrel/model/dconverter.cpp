// Converters of the drawing context.
#include "dconverter.h"

#include "dcontext.h"
#include "dlayermanager.h"

void DConverter::ConvertPoint(DPoint&) {}
void DConverter::ConvertCoord(int&) {}
void DConverter::ConvertAngle(DAngle&) {}
void DConverter::ConvertMirror(int&) {}
void DConverter::ConvertLayerId(int&) {}

DConverter::~DConverter() {
  if (!context) return;
  // A destructor cannot throw: a converter that is not the newest is taken out
  // of the middle, so the stack never points at a dead converter.
  if (context->top == this) {
    context->top = next;
  } else {
    // A converter that was named to the context by Link but not pushed is not found here, and the
    // stack stays as it is.
    for (DConverter* c = context->top; c; c = c->next)
      if (c->next == this) {
        c->next = next;
        break;
      }
  }
  context = nullptr;
  next = nullptr;
}

// When UnLink fails because a newer converter covers this one, the new context is not taken.
void DConverter::Link(DContext* newContext) {
  UnLink();
  context = newContext;
}

// Link may have named the context without a push, so the stack is searched first; RemoveConverter
// would fail for a converter that is not on it.
void DConverter::UnLink() {
  if (!context) return;
  DContext* c = context;
  bool onStack = false;
  for (DConverter* k = c->top; k; k = k->next)
    if (k == this) onStack = true;
  if (onStack) c->RemoveConverter(this);  // fails unless this is the newest
  context = nullptr;
}

// Mirroring and the bottom side cancel out: mirror 1 with side 2 leaves mirrored false, either of
// them alone makes it true.
DImplementConverter::DImplementConverter(DContext& c, DPoint position, DPoint place, DAngle angle,
                                         DIntProp<char> mirror, DIntProp<char> side)
    : position(position), place(place), angle(angle), mirror(mirror), side(side),
      mirrored((mirror.value == 1) != (side.value == 2)) {
  c.SetConverter(this);
}

void DImplementConverter::ConvertPoint(DPoint& p) { p = p.ConvertImplement(position, place, angle, mirrored); }

void DImplementConverter::ConvertAngle(DAngle& a) { a = a + angle; }

void DImplementConverter::ConvertLayerId(int& layer) {
  // Pseudo-layers and numbers outside the table must not index it, so they pass unchanged.
  if (side.value != 2 || layer < 0 || layer >= DLayerManager::man.Count()) return;
  int pair = DLayerManager::man.layers[layer].pair;
  if (pair >= 0) layer = pair;
}

// Strokes are scaled and turned about (0, 0) before the move, else the turn would swing the origin
// too. With height 80, angle 90000 and origin (1000, 1000), the point (4, 8) becomes (40, 80),
// then (-80, 40), then (920, 1040).
void DTextConverter::ConvertPoint(DPoint& p) {
  int64_t x = int64_t(p.x) * height / 8, y = int64_t(p.y) * height / 8;
  DPoint q(static_cast<int32_t>(static_cast<uint32_t>(x)), static_cast<int32_t>(static_cast<uint32_t>(y)));
  q.Rotate(DPoint(0, 0), angle);
  q.Move(origin);
  p = q;
}

DLayerConverter::DLayerConverter(DContext& c, int layer) : layer(layer) { c.SetConverter(this); }

void DLayerConverter::ConvertLayerId(int& l) { l = layer; }
