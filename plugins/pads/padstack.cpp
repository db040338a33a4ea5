/*
 * Builds a pad stack from up to five sizes: finds or adds the named layers, then inserts circles
 * and filled rectangles around (0, 0). The captions table and BuildPadStack both give values[i] a
 * meaning that depends on shape and kind, so a change to the order of values has to be made in
 * both.
 */
#include "padstack.h"

#include <cstring>

#include "dcirclepic.h"
#include "dfillrectpic.h"
#include "dlayermanager.h"
#include "dprtpic.h"

namespace {

const char topPads[] = "Верхний слой (площадки)";
const char allPads[] = "Площадки";
const char clearance[] = "Зазор";
const char topMask[] = "Верхний слой (маска)";
const char bottomMask[] = "Нижний слой (маска)";
const char holeLayer[] = "Отверстие";

const char diameter[] = "Диаметр КП";
const char routing[] = "Зазор трассировки";
const char mask[] = "Зазор маски";
const char drill[] = "Диаметр отверстия";
const char size[] = "Размер";
const char sizeX[] = "Размер X";
const char sizeY[] = "Размер Y";

// [shape][kind][value]
const char* const captions[3][3][padValueCount] = {
    {{diameter, routing, mask}, {diameter, routing, mask, drill}, {drill, routing, mask}},
    {{size, routing, mask}, {size, routing, mask, drill}, {drill, routing, mask}},
    {{sizeX, sizeY, routing, mask}, {sizeX, sizeY, routing, mask, drill}, {drill, routing, mask}},
};

// Keeps an outside number from indexing past the captions table; 3 and -1 both become 0.
int InRange(int v) { return v >= 0 && v < 3 ? v : 0; }

// A missing layer is added plain and active, uncoloured and unpaired.
int PadLayer(const char* name) {
  DLayerManager& man = DLayerManager::man;
  int i = man.FindLayer(name);
  if (i >= 0) return i;
  DLayer layer;
  // Clearing the raw bytes requires DLayer to remain a plain data type.
  std::memset(&layer, 0, sizeof layer);
  layer.SetName(name);
  layer.state = DLayer::active;
  layer.pair = -1;
  man.AddLayer(layer);
  // Relies on AddLayer appending, which makes the new layer the last index.
  return man.Count() - 1;
}

// Millimetres to part units, truncated toward zero.
int Units(double mm) { return static_cast<int>(mm * 1000); }

class StackBuilder {
 public:
  explicit StackBuilder(DPrtPic& part) : part(part) {}

  void Circle(const char* layer, int radius) {
    DLineProp line(0, 0, PadLayer(layer));
    part.Insert(new DCirclePic(DPoint(0, 0), radius, line));
  }
  // Takes half sizes, so hx 500 gives a rectangle 1000 wide.
  void Rect(const char* layer, int hx, int hy) {
    DLineProp line(0, 0, PadLayer(layer));
    part.Insert(new DFillRectPic(DPoint(-hx, -hy), DPoint(hx, hy), line));
  }

 private:
  DPrtPic& part;
};

}  // namespace

const char* PadCaption(int shape, int kind, int i) {
  if (i < 0 || i >= padValueCount) return nullptr;
  return captions[InRange(shape)][InRange(kind)][i];
}

void BuildPadStack(DPrtPic& part, int kind, int shape, const double values[padValueCount]) {
  // All six are ensured in this order before drawing, even those that the chosen kind leaves
  // empty.
  for (const char* name : {topPads, allPads, clearance, topMask, bottomMask, holeLayer}) PadLayer(name);
  // For a round through pad, 1.5, 0.25, 0.125 and 0.75 mm become 1500, 250, 125 and 750: pad
  // radius 750, clearance 1000, masks 875, hole 375.
  const int a = Units(values[0]), b = Units(values[1]), c = Units(values[2]), d = Units(values[3]),
            e = Units(values[4]);
  kind = InRange(kind);
  shape = InRange(shape);
  StackBuilder s(part);
  const char* pads = kind == padPlanar ? topPads : allPads;
  // Shape is ignored here: a is the drill diameter and no pad is drawn.
  if (kind == padHole) {
    s.Circle(holeLayer, a / 2);
    s.Circle(clearance, a / 2 + b);
    s.Circle(topMask, a / 2 + c);
    s.Circle(bottomMask, a / 2 + c);
  } else if (shape == padRound) {
    s.Circle(pads, a / 2);
    s.Circle(clearance, a / 2 + b);
    s.Circle(topMask, a / 2 + c);
    if (kind == padThrough) {
      s.Circle(bottomMask, a / 2 + c);
      s.Circle(holeLayer, d / 2);
    }
  } else if (shape == padSquare) {
    s.Rect(pads, a / 2, a / 2);
    s.Rect(clearance, a / 2 + b, a / 2 + b);
    s.Rect(topMask, a / 2 + c, a / 2 + c);
    if (kind == padThrough) {
      s.Rect(bottomMask, a / 2 + c, a / 2 + c);
      s.Circle(holeLayer, d / 2);
    }
  } else {
    // A second side takes b, so the gaps and the drill each move one value along: c, d and e.
    s.Rect(pads, a / 2, b / 2);
    s.Rect(clearance, a / 2 + c, b / 2 + c);
    s.Rect(topMask, a / 2 + d, b / 2 + d);
    if (kind == padThrough) {
      s.Rect(bottomMask, a / 2 + d, b / 2 + d);
      s.Circle(holeLayer, e / 2);
    }
  }
  part.origin = DPoint(0, 0);
  part.originSet = 1;
}
