/*
 * Cuts clearance windows by drawing the board into a context that records shapes instead of
 * showing them. Cut starts DICreateWindows at the board; it hands objects to LContext, whose line,
 * rectangle and circle calls build grown windows and pass them to Add. Add keeps a window only if
 * no kept one holds it, and Index narrows the windows to compare. The polygon's list is filled by
 * LContext::Flush after the walk, so leaving that call out would leave the list empty.
 */
#include "dpolygonwindowcreator.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "KovObj.h"

namespace {

// Held in 64 bits so that adding a radius or a margin to a 32-bit coordinate cannot overflow.
struct Box {
  int64_t x1, y1, x2, y2;
  bool Holds(const Box& o) const { return x1 <= o.x1 && y1 <= o.y1 && o.x2 <= x2 && o.y2 <= y2; }
};

// A circle at (1000, 2000) with radius 300 gives (700, 1700) to (1300, 2300). The default case
// reads data as four x, y pairs and takes their extremes, since a turned quadrilateral has no
// fixed corner order.
Box BoxOf(const DPolyWindow& w) {
  switch (w.kind) {
    case DPolyWindow::wkCircle: {
      int64_t r = std::llabs(static_cast<int64_t>(w.data[2]));
      return {int64_t(w.data[0]) - r, int64_t(w.data[1]) - r, int64_t(w.data[0]) + r, int64_t(w.data[1]) + r};
    }
    case DPolyWindow::wkRect: {
      DRect r = w.GetRect();
      return {r.x1, r.y1, r.x2, r.y2};
    }
    default: {
      Box b{w.data[0], w.data[1], w.data[0], w.data[1]};
      for (int i = 1; i < 4; ++i) {
        b.x1 = std::min<int64_t>(b.x1, w.data[2 * i]);
        b.y1 = std::min<int64_t>(b.y1, w.data[2 * i + 1]);
        b.x2 = std::max<int64_t>(b.x2, w.data[2 * i]);
        b.y2 = std::max<int64_t>(b.y2, w.data[2 * i + 1]);
      }
      return b;
    }
  }
}

DPoint Rounded(double x, double y) {
  return DPoint(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
}

}  // namespace

// ---- the windows kept so far, in their order, with a grid over their boxes

struct LContext::Index {
  struct Entry {
    DPolyWindow window;
    Box box;
    bool alive;
  };
  // A window over more cells than this is looked at by every query.
  enum { maxCells = 64 };

  // The area only sets the cell size: a side of 128000 gives cells of 1000, a side of 10000 gives
  // the minimum of 256. Cells are hashed, so windows beyond the area are indexed too.
  Index(const DRect& area, bool grid) : grid(grid), stamp(0) {
    int64_t side = std::max<int64_t>(int64_t(area.x2) - area.x1, int64_t(area.y2) - area.y1);
    cell = std::max<int64_t>(side / 128, 256);
  }

  // The kept windows that may hold, or lie in, a window of that box, in their order.
  void Candidates(const Box& b, std::vector<int>& out) {
    out.clear();
    if (!grid) {
      for (int i = 0; i < static_cast<int>(entries.size()); ++i)
        if (entries[i].alive) out.push_back(i);
      return;
    }
    // A window can be listed in several cells; the stamp lets each query take it once without
    // clearing seen. It is raised before use, so the 0 set by Append never matches the first
    // query.
    ++stamp;
    auto take = [&](int i) {
      if (!entries[i].alive || seen[i] == stamp) return;
      seen[i] = stamp;
      out.push_back(i);
    };
    for (int i : big) take(i);
    int64_t cx1 = Floor(b.x1), cy1 = Floor(b.y1), cx2 = Floor(b.x2), cy2 = Floor(b.y2);
    if ((cx2 - cx1 + 1) * (cy2 - cy1 + 1) > maxCells) {
      for (int i = 0; i < static_cast<int>(entries.size()); ++i) take(i);
    } else {
      for (int64_t x = cx1; x <= cx2; ++x)
        for (int64_t y = cy1; y <= cy2; ++y) {
          auto it = cells.find(Key(x, y));
          if (it != cells.end())
            for (int i : it->second) take(i);
        }
    }
    // Cells yield indices in grid order; sorting restores the order of insertion, the same as
    // without the grid.
    std::sort(out.begin(), out.end());
  }

  void Append(const DPolyWindow& w, const Box& b) {
    int i = static_cast<int>(entries.size());
    entries.push_back({w, b, true});
    seen.push_back(0);
    if (!grid) return;
    int64_t cx1 = Floor(b.x1), cy1 = Floor(b.y1), cx2 = Floor(b.x2), cy2 = Floor(b.y2);
    // A box over 8 by 8 cells is still entered in the grid; 9 by 8 makes 72 and goes to big, which
    // spares filling many cells for one window.
    if ((cx2 - cx1 + 1) * (cy2 - cy1 + 1) > maxCells) {
      big.push_back(i);
      return;
    }
    for (int64_t x = cx1; x <= cx2; ++x)
      for (int64_t y = cy1; y <= cy2; ++y) cells[Key(x, y)].push_back(i);
  }

  // Rounds towards minus infinity: with a cell of 1000, -1 and -1000 fall in cell -1 and -1001 in
  // cell -2. Plain division would merge the cells on both sides of zero.
  int64_t Floor(int64_t v) const { return v >= 0 ? v / cell : -((-v + cell - 1) / cell); }
  // The mask keeps the sign bits of a negative y out of the upper half, which belongs to x.
  static int64_t Key(int64_t x, int64_t y) { return (x << 32) ^ (y & 0xffffffffLL); }

  bool grid;
  int64_t cell;
  unsigned stamp;
  std::vector<Entry> entries;
  std::vector<unsigned> seen;
  std::vector<int> big;
  std::unordered_map<int64_t, std::vector<int>> cells;
  std::vector<int> found;
};

// ---- DPolygonWindowCreator

DPolygonWindowCreator::~DPolygonWindowCreator() {}

DPlateNetPic* DPolygonWindowCreator::NetOf(DPolygonPic* polygon) {
  if (!polygon) throw NCommon::NError(270, "wpolygonwincreator");
  auto* net = dynamic_cast<DPlateNetPic*>(polygon->owner);
  if (!net || !dynamic_cast<DPlatePic*>(net->owner)) throw NCommon::NError(280, "wpolygonwincreator");
  return net;
}

// NetOf runs first, so a polygon that it refuses keeps its windows. Coordinates are thousandths of
// a millimetre: a clearance of 0.25 becomes 250. The cap of 1.0e9 is applied before the cast to
// keep the value within int, and a NaN fails the comparison and counts as 0.
void DPolygonWindowCreator::Cut(DPolygonPic* polygon, const std::vector<uint8_t>& selection, double clearance) {
  DPlateNetPic* net = NetOf(polygon);
  polygon->windows.Flush();
  // A negative clearance would give negative radii and turned-over quadrilaterals.
  int c = clearance > 0 ? static_cast<int>(std::min(clearance * 1000.0, 1.0e9)) : 0;
  LContext context(*polygon, polygon->windows, selection, c);
  DICreateWindows walk(context, net);
  net->owner->ForEach(walk);
  context.Flush();
}

// ---- LContext

LContext::LContext(DPolygonPic& polygon, NCommon::NVector<DPolyWindow>& windows, const std::vector<uint8_t>& selection,
                   int clearance, bool indexed)
    : DContext(DPoint(0, 0)), clearance(clearance < 0 ? 0 : clearance), polygon(polygon), windows(windows),
      selection(selection), index(new Index(polygon.overRect, indexed)) {}

LContext::~LContext() {}

void LContext::GetViewRect(DRect* rect) {
  if (rect) *rect = DRect(0, 0, 0, 0);
}

// The range check comes before the indexing: a layer that converts to a negative number or lies
// past the end of the selection counts as not chosen.
bool LContext::Selected(int layer) {
  int l = ConvertBaseLayer(layer);
  return l >= 0 && l < static_cast<int>(selection.size()) && selection[l] == 1;
}

bool LContext::Inside(DPoint p) { return IsPointInPolygon(polygon.outline, polygon.overRect, p); }

void LContext::DrawLine(DPoint a, DPoint b, const DLineProp& prop) {
  if (!Selected(prop.layer)) return;
  Line(ConvertPoint(a), ConvertPoint(b), ConvertCoord(prop.width));
}

void LContext::Line(DPoint p1, DPoint p2, int width) {
  if (!Inside(p1) && !Inside(p2)) return;
  // Half the width plus the clearance: width 200 and clearance 250 give 350.
  int d = width / 2 + clearance;
  double dx = double(p2.x) - p1.x, dy = double(p2.y) - p1.y;
  double len = std::sqrt(dx * dx + dy * dy);
  // A line of zero length has no direction, so the horizontal is taken to avoid dividing by zero;
  // the circles then give the window its shape.
  double cs = len > 0 ? dx / len : 1, sn = len > 0 ? dy / len : 0;
  // The segment laid along the horizontal through p1, widened by d, turned back.
  auto corner = [&](double along, double across) {
    return Rounded(p1.x + along * cs - across * sn, p1.y + along * sn + across * cs);
  };
  // From (0, 0) to (0, 1000) with d = 350, cs is 0 and sn is 1, so the corners are (350, 0),
  // (-350, 0), (-350, 1000) and (350, 1000). The quadrilateral stops at the line's ends; the two
  // circles carry the clearance round them.
  Add(DPolyWindow::Quad(corner(0, -d), corner(0, d), corner(len, d), corner(len, -d)));
  Add(DPolyWindow::Circle(p1, d));
  Add(DPolyWindow::Circle(p2, d));
}

void LContext::DrawRect(DPoint a, DPoint b, const DLineProp& prop) {
  if (!Selected(prop.layer)) return;
  DRect r(ConvertPoint(a), ConvertPoint(b));
  // Conversion may swap the corners, so they are put in order afterwards. Only the four edges
  // become windows, each tested on its own.
  r.Norm();
  int w = ConvertCoord(prop.width);
  DPoint lb(r.x1, r.y1), lt(r.x1, r.y2), rt(r.x2, r.y2), rb(r.x2, r.y1);
  Line(lb, lt, w);
  Line(lt, rt, w);
  Line(rt, rb, w);
  Line(rb, lb, w);
}

void LContext::DrawFillRect(DPoint a, DPoint b, const DLineProp& prop) {
  if (!Selected(prop.layer)) return;
  DPoint p1 = ConvertPoint(a), p2 = ConvertPoint(b);
  if (!Inside(p1) && !Inside(p2)) return;
  DRect r(p1, p2);
  r.Norm();
  // Growing outwards relies on Norm: corners (500, 100) and (100, 300) with clearance 250 become
  // (-150, -150) and (750, 550).
  Add(DPolyWindow::Rect(DPoint(r.x1 - clearance, r.y1 - clearance), DPoint(r.x2 + clearance, r.y2 + clearance)));
}

void LContext::DrawCircle(int radius, DPoint centre, const DLineProp& prop) {
  if (!Selected(prop.layer)) return;
  DPoint c = ConvertPoint(centre);
  if (!Inside(c)) return;
  Add(DPolyWindow::Circle(c, ConvertCoord(radius) + clearance));
}

void LContext::Add(const DPolyWindow& w) {
  Box b = BoxOf(w);
  // Containment needs overlapping boxes; one unit more for the rounding of the tests.
  Box query{b.x1 - 1, b.y1 - 1, b.x2 + 1, b.y2 + 1};
  std::vector<int>& found = index->found;
  index->Candidates(query, found);
  // The new window is dropped before any kept one is touched, so of two windows that hold each
  // other the earlier stays.
  for (int i : found)
    if (index->entries[i].window.IsInside(w)) return;
  // Covered windows are marked, not erased, because the grid and big refer to entries by position.
  for (int i : found)
    if (w.IsInside(index->entries[i].window)) index->entries[i].alive = false;
  index->Append(w, b);
}

void LContext::Flush() {
  windows.Flush();
  for (const Index::Entry& e : index->entries)
    if (e.alive) windows.Add(e.window);
}

// ---- DICreateWindows

bool DICreateWindows::operator()(DBasePic* object) {
  // Stops at the polygon's own net without descending, so its objects cut no windows in their own
  // copper.
  if (object && object == own) return true;
  // A part is not walked by its children: it needs the net passed along to decide what to draw.
  if (object && object->GetObjType() == otPrtImp) {
    static_cast<DPrtImpPic*>(object)->DrawOffNet(context, own);
    return true;
  }
  return DownIterator::operator()(object);
}

bool DICreateWindows::OnLeaf(DBasePic* object) {
  DGraphObjectPic* g = AsGraphic(object);
  // Only graphic objects lie on a board.
  if (!g) throw NCommon::NError(260, "wpolygonwincreator");
  // Draw calls back into LContext, where the layer test and the cutting happen.
  g->Draw(context);
  return true;
}
