// The screen context's portable part: everything but the GDI calls.
#include "dscreencontext.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "denvir.h"
#include "dfontmanager.h"
#include "dlayermanager.h"
#include "dpolywindow.h"
#include "userconfig.h"

namespace {

const char* const errScale = "WContext::WContext: нулевой масштаб";
const char* const errWindow = "WContext::Polygon : неизвестный тип окна полигона";
const double pi = 3.14159265358979323846;

// Saturates at the int32 limits, so sums formed in int64 by the callers stick at the edge and do
// not wrap to the other sign.
int32_t Sat(int64_t v) { return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v); }
// Limits a pixel coordinate to clampLimit either way, each axis on its own: 50000 becomes 32000
// and -50000 becomes -32000.
int32_t Clamp(int64_t v) {
  const int64_t limit = DScreenContext::clampLimit;
  return static_cast<int32_t>(v > limit ? limit : v < -limit ? -limit : v);
}
// The int64 offsets make the additions 64-bit, so a point near the int32 limits is saturated and
// cannot overflow.
DPoint Offset(DPoint p, int64_t dx, int64_t dy) { return DPoint(Sat(p.x + dx), Sat(p.y + dy)); }
// Unset and mixed count as 0 in the styles the context builds itself.
int Real(int v) { return v == -1 || v == -2 ? 0 : v; }
// Falls back to the given angle when the conversion yields one of the two marker values, which the
// device could not use as an angle.
DAngle KeepAngle(DAngle converted, DAngle given) {
  return converted.value == DAngle::notSet || converted.value == DAngle::mixed ? given : converted;
}
// The C++ remainder keeps the sign of the dividend, so a negative one gets a full turn added; the
// result is at least 0 and below DAngle::full.
int NormAngle(int64_t a) {
  a %= DAngle::full;
  return static_cast<int>(a < 0 ? a + DAngle::full : a);
}
// Line types other than 1 and 2, the negative markers included, are drawn solid.
int PenStyle(int lineType) {
  return lineType == 1 ? DScreenDevice::penDash : lineType == 2 ? DScreenDevice::penDot : DScreenDevice::penSolid;
}

// Removes the text converter however the drawing ends.
struct ConverterGuard {
  DContext& c;
  DConverter& k;
  // Holds the converter by reference, so the converter must be declared before the guard, as
  // DrawLineText does; it is then still alive when the destructor removes it.
  ConverterGuard(DContext& c, DConverter& k) : c(c), k(k) { c.SetConverter(&k); }
  ~ConverterGuard() { c.RemoveConverter(&k); }
};
// Declared right after NewFont, so the font is deleted on a normal return and on an exception
// alike.
struct FontGuard {
  DScreenDevice* d;
  ~FontGuard() { d->DeleteFont(); }
};
// Pairs BeginTempPen with EndTempPen by scope. The pen cache knows nothing of these pens, so its
// fields stay true to the cached pen.
struct TempPen {
  DScreenDevice* d;
  TempPen(DScreenDevice* d, int style, int width, int32_t colour) : d(d) { d->BeginTempPen(style, width, colour); }
  ~TempPen() { d->EndTempPen(); }
};

// Cursor marks: the first row whose mask meets the flags decides the shape.
enum Mark {
  markDiamond,
  markBars,
  markTee,
  markCircleBar,
  markCircleDots,
  markCircle,
  markSquare,
  markCross,
  markTriangle
};
struct MarkRow {
  int mask;
  Mark shape;
};
// Row order is priority: flags 0x202 meet both 0x200 and 0x2 and give the bars, because that row
// comes first. A mask with several bits matches when any one of them is set.
const MarkRow markTable[] = {
    {0x4000 | 0x2000 | 0x1000 | 0x400, markDiamond},
    {0x200, markBars},
    {0x100, markTee},
    {0x80, markCircleBar},
    {0x40, markCircleDots},
    {0x20, markCircle},
    {0x11, markSquare},
    {0xC, markCross},
    {0x2, markTriangle},
};

}  // namespace

// Shared by all contexts. While it is null, or when it returns null, StrokeText draws nothing.
DScreenContext::FontSource DScreenContext::vectorFont = nullptr;

// The -1 entries are only placeholders: hasPen and hasBrush start false, so the first UsePen and
// UseBrush create real objects whatever the cache fields hold.
DScreenContext::DScreenContext(DScreenDevice* device, DPoint step, double scale, DPoint centre, int width, int height)
    : DContext(step), zeroWidthPen(0), textStrokeWidth(0), device(device), halfW(width / 2), halfH(height / 2),
      centre(centre), lines(nullptr, 256), scale(scale), penWidth(-1), penLayer(-1), penStyle(-1), brushLayer(-1),
      rubberBand(false), invert(false), penColor(0), brushColor(-1), hasPen(false), hasBrush(false) {
  // Pixel conversion divides by the scale, so zero is refused; the comparison with itself fails
  // only for NaN.
  if (scale == 0 || !(scale == scale)) throw NCommon::NError(0, errScale);
  // The visible rectangle in world units, used for culling. With width 800, scale 2.5 and centre x
  // 1000, halfW is 400 and w is 1000, so the view spans x from 0 to 2000.
  int64_t w = DTrunc(halfW * scale), h = DTrunc(halfH * scale);
  view = DRect(Sat(centre.x - w), Sat(centre.y - h), Sat(centre.x + w), Sat(centre.y + h));
}

DScreenContext::~DScreenContext() {}

// Without a current profile, or for an index outside its table, the colour comes from the layer
// manager, whose pseudo layers are counted downwards from firstPseudo.
int32_t DScreenContext::ProfileColor(int i) {
  if (UserConfig::current && i >= 0 && i < UserShellConfig::colorCount) return UserConfig::current->shell.colors[i];
  return DLayerManager::man.PseudoColor(DLayerManager::firstPseudo - i);
}

// The not-xor mode stores ~(pen xor screen), so this pen cancels the background. In one byte,
// wanted 0x0F over background 0xF0 gives pen 0x00, and ~(0x00 xor 0xF0) is 0x0F again.
int32_t DScreenContext::Compensated(int32_t wanted) {
  return ~(wanted ^ ProfileColor(UserShellConfig::colorBackground));
}

// Differences are taken in double, so distant points cannot overflow, and y is subtracted because
// device y grows downwards. With centre (1000, 1000), scale 2.5 and half sizes 400 and 300, the
// point (1100, 1100) lands on (440, 260).
DDevPoint DScreenContext::ToDevice(DPoint p) const {
  int64_t x = int64_t(DTrunc((double(p.x) - centre.x) / scale)) + halfW;
  int64_t y = int64_t(halfH) - DTrunc((double(p.y) - centre.y) / scale);
  return DDevPoint{Clamp(x), Clamp(y)};
}

int DScreenContext::ToPixels(int64_t length) const { return DTrunc(double(length) / scale); }

// The cache is keyed by world width, colour and line type. The layer is stored but not compared,
// so layers of equal colour share a pen. A hit still calls SelectPen, since a temporary pen may
// have been used in between.
void DScreenContext::UsePen(int width, int layer, int style) {
  int32_t colour = ConvertLayer(layer);
  if (hasPen && width == penWidth && colour == penColor && style == penStyle) {
    device->SelectPen();
    return;
  }
  int pixels = width == 0 ? zeroWidthPen : ToPixels(width);
  device->NewPen(PenStyle(style), pixels < 0 ? 0 : pixels, colour);
  hasPen = true;
  penWidth = width;
  penLayer = layer;
  penStyle = style;
  penColor = colour;
}

// Keyed by colour alone; like UsePen, a hit selects the brush again without creating one.
void DScreenContext::UseBrush(int layer) {
  int32_t colour = ConvertLayer(layer);
  if (hasBrush && colour == brushColor) {
    device->SelectBrush();
    return;
  }
  device->NewBrush(colour);
  hasBrush = true;
  brushLayer = layer;
  brushColor = colour;
}

bool DScreenContext::BoxVisible(DRect box) const {
  box.Norm();
  // A box that holds the whole view crosses none of its edges, yet shows.
  return view.IsAccross(box) || box.IsRectInside(view);
}

void DScreenContext::Segment(DDevPoint a, DDevPoint b) {
  DDevPoint p[2] = {a, b};
  device->Polyline(p, 2);
}

void DScreenContext::GetViewRect(DRect* rect) {
  if (rect) *rect = view;
}

// The three mode setters keep the device and the two flags in step, with at most one flag true.
// DrawLineText reads the flags to choose between strokes and TrueType, so the raster mode must be
// changed through these setters.
void DScreenContext::SetCopyMode() {
  device->SetRasterMode(DScreenDevice::ropCopy);
  rubberBand = invert = false;
}

void DScreenContext::SetInvertMode() {
  device->SetRasterMode(DScreenDevice::ropNot);
  invert = true;
  rubberBand = false;
}

void DScreenContext::SetXorMode() {
  device->SetRasterMode(DScreenDevice::ropNotXor);
  rubberBand = true;
  invert = false;
}

bool DScreenContext::IsXorMode() { return rubberBand || invert; }

// The points are converted before the culling test, because the view is compared with converted
// coordinates. The other primitives keep this order too.
void DScreenContext::DrawLine(DPoint a, DPoint b, const DLineProp& prop) {
  if (!IsLayerVisible(prop.layer)) return;
  a = ConvertPoint(a);
  b = ConvertPoint(b);
  if (!view.IsAccross(a, b)) return;
  UsePen(prop.width, prop.layer, prop.style);
  Segment(ToDevice(a), ToDevice(b));
}

// Draws a road with its clearance outline: the centre segment in a solid pen of the road's width,
// then a thin dash-dot contour made of two parallel lines and two half circles.
void DScreenContext::DrawArc(DPoint a, DPoint b, int clearance, const DRoadProp& prop) {
  if (!IsLayerVisible(prop.layer)) return;
  a = ConvertPoint(a);
  b = ConvertPoint(b);
  if (!view.IsAccross(a, b)) return;
  int32_t colour = Compensated(ConvertLayer(prop.layer));
  int width = prop.width;
  int pixels = width == 0 ? zeroWidthPen : ToPixels(width);
  {
    // The inner block ends this pen before the dash-dot one begins, so the two temporary pens
    // never overlap.
    TempPen pen(device, DScreenDevice::penSolid, pixels < 0 ? 0 : pixels, colour);
    Segment(ToDevice(a), ToDevice(b));
  }
  TempPen pen(device, DScreenDevice::penDashDot, 0, colour);
  // The contour lies at the clearance beyond the road's edge: width 250 and clearance 200 give 325
  // from the centre line.
  int64_t d = int64_t(clearance) + width / 2;
  int r = ToPixels(d);
  // Equal ends have no direction and would make the division by len below a division by zero, so
  // the contour is a single circle.
  if (a == b) {
    DDevPoint c = ToDevice(a);
    device->Circle(c.x, c.y, r);
    return;
  }
  double dx = double(b.x) - a.x, dy = double(b.y) - a.y, len = std::sqrt(dx * dx + dy * dy);
  // The normal to the segment, scaled to length d. From (0, 0) to (300, 400) len is 500, and d =
  // 100 gives (-80, 60); the negated pair serves the other side.
  double nx = -dy / len * double(d), ny = dx / len * double(d);
  auto at = [](DPoint p, double ox, double oy) { return DPoint(DTrunc(p.x + ox), DTrunc(p.y + oy)); };
  Segment(ToDevice(at(a, nx, ny)), ToDevice(at(b, nx, ny)));
  Segment(ToDevice(at(a, -nx, -ny)), ToDevice(at(b, -nx, -ny)));
  // The direction in thousandths of a degree. Each cap is the half circle facing away from the
  // other end: for a road pointing right, u is 0 and the cap at b runs from -90000 to 90000 before
  // normalising, the one at a from 90000 to 270000.
  int64_t u = static_cast<int64_t>(std::atan2(dy, dx) * 180000.0 / pi);
  DDevPoint da = ToDevice(a), db = ToDevice(b);
  device->Arc(db.x, db.y, r, NormAngle(u - 90000), NormAngle(u + 90000));
  device->Arc(da.x, da.y, r, NormAngle(u + 90000), NormAngle(u + 270000));
}

// Corners are ordered after conversion, since the conversion may exchange them. The fifth point
// repeats the first to close the outline.
void DScreenContext::DrawRect(DPoint a, DPoint b, const DLineProp& prop) {
  if (!IsLayerVisible(prop.layer)) return;
  DRect r(ConvertPoint(a), ConvertPoint(b));
  r.Norm();
  if (!BoxVisible(r)) return;
  UsePen(prop.width, prop.layer, prop.style);
  DDevPoint p[5] = {ToDevice(r.LeftBottom()), ToDevice(r.LeftTop()), ToDevice(r.RightTop()), ToDevice(r.RightBottom()),
                    ToDevice(r.LeftBottom())};
  device->Polyline(p, 5);
}

// The device wants normalised pixel corners; as device y grows downwards, those are the world left
// top and right bottom. Pen and brush both take the colour of the same layer.
void DScreenContext::DrawFillRect(DPoint a, DPoint b, const DLineProp& prop) {
  if (!IsLayerVisible(prop.layer)) return;
  DRect r(ConvertPoint(a), ConvertPoint(b));
  r.Norm();
  if (!BoxVisible(r)) return;
  UsePen(prop.width, prop.layer, prop.style);
  UseBrush(prop.layer);
  DDevPoint lt = ToDevice(r.LeftTop()), rb = ToDevice(r.RightBottom());
  device->FillRect(lt.x, lt.y, rb.x, rb.y);
}

// Culling uses the box of the full circle, so an arc can pass the test although its drawn part
// lies outside the view. The radius is widened before negation to keep that box free of overflow.
void DScreenContext::DrawAngleArc(DPoint c, int radius, DAngle start, DAngle end, const DLineProp& prop) {
  if (!IsLayerVisible(prop.layer)) return;
  c = ConvertPoint(c);
  int r = ConvertCoord(radius);
  start = KeepAngle(ConvertAngle(start), start);
  end = KeepAngle(ConvertAngle(end), end);
  if (!BoxVisible(DRect(Offset(c, -int64_t(r), -int64_t(r)), Offset(c, r, r)))) return;
  UsePen(prop.width, prop.layer, prop.style);
  DDevPoint d = ToDevice(c);
  device->Arc(d.x, d.y, ToPixels(r), start.value, end.value);
}

void DScreenContext::DrawCircle(int radius, DPoint c, const DLineProp& prop) {
  if (!IsLayerVisible(prop.layer)) return;
  c = ConvertPoint(c);
  int r = ConvertCoord(radius);
  if (!BoxVisible(DRect(Offset(c, -int64_t(r), -int64_t(r)), Offset(c, r, r)))) return;
  UsePen(prop.width, prop.layer, prop.style);
  DDevPoint d = ToDevice(c);
  device->Circle(d.x, d.y, ToPixels(r));
}

// Passes both the converted properties and the given ones to DrawLineText, which needs the first
// for culling, the overbar and TrueType, and the second for placing strokes.
void DScreenContext::DrawText(const DTextProp& prop, const char* text, bool raw) {
  if (!text || !IsLayerVisible(prop.layer)) return;
  DTextProp conv(prop);
  conv.position = ConvertPoint(prop.position);
  conv.angle = KeepAngle(ConvertAngle(prop.angle), prop.angle);
  conv.mirror = static_cast<int8_t>(ConvertMirror(prop.mirror));
  // Every piece at the same anchor: callers that stack lines move the anchor themselves.
  lines.Reset(text);
  while (lines.Next('\n')) {
    const char* piece = lines.Token();
    DrawLineText(conv, prop, piece, static_cast<int>(std::strlen(piece)), raw, false);
  }
}

// Unlike DrawText, the string is not split at line breaks, apostrophes are ordinary characters,
// and the stroke font is used in every mode.
void DScreenContext::DrawTextBox(const DTextProp& prop, const char* text, bool) {
  if (!text || !IsLayerVisible(prop.layer)) return;
  DTextProp conv(prop);
  conv.position = ConvertPoint(prop.position);
  conv.angle = KeepAngle(ConvertAngle(prop.angle), prop.angle);
  conv.mirror = static_cast<int8_t>(ConvertMirror(prop.mirror));
  DrawLineText(conv, prop, text, static_cast<int>(std::strlen(text)), true, true);
}

// Draws one piece of text. Unless raw, the first apostrophe ends the drawn part and puts a bar
// over it: "AB'C" draws AB with a bar. An apostrophe in first place has no such effect.
void DScreenContext::DrawLineText(const DTextProp& conv, const DTextProp& given, const char* text, int length, bool raw,
                                  bool strokeOnly) {
  if (!text || !IsLayerVisible(given.layer)) return;
  DRect over;
  conv.CalcOverRect(text, &over, !raw);
  if (!BoxVisible(over)) return;
  const char* q = static_cast<const char*>(std::memchr(text, '\'', length));
  DRect dim;
  given.CalcDimension(text, &dim, q && !raw ? length - 1 : length);
  // The left bottom corner of the unturned text box, turned about the anchor, is the origin for
  // the strokes. The given values are used here because StrokeText sends its points through
  // ConvertPoint while this converter is installed.
  DPoint origin = dim.LeftBottom();
  origin.Rotate(given.position, given.angle);
  DTextConverter converter(origin, given.angle, static_cast<uint8_t>(given.mirror), given.height);
  ConverterGuard guard(*this, converter);
  int drawn = length;
  bool bar = false;
  if (!raw && q && q != text) {
    drawn = static_cast<int>(q - text);
    bar = true;
  }
  int penLayerOfText = Real(given.layer);
  int strokeWidth = Real(textStrokeWidth);
  const DFont* font = DFontManager::man.GetFont(given.font);
  // Strokes obey the raster mode through the pen, so both inverting modes use them, as does a text
  // whose font is missing. The null test must precede IsVectorFont.
  bool stroke = strokeOnly || rubberBand || invert || !font || font->IsVectorFont();
  if (bar) {
    DRect top;
    conv.CalcDimension(text, &top, drawn);
    UsePen(strokeWidth, penLayerOfText, 0);
    Segment(ToDevice(top.LeftTop()), ToDevice(top.RightTop()));
  }
  if (stroke) {
    UsePen(strokeWidth, penLayerOfText, 0);
    StrokeText(text, drawn);
  } else {
    // The face name may fill all nameSize bytes without a terminator, so it is copied and
    // terminated here.
    char face[DFont::nameSize + 1];
    std::memcpy(face, font->face, DFont::nameSize);
    face[DFont::nameSize] = 0;
    TrueTypeText(conv, face, text, drawn);
  }
}

// Turns glyph points into polylines. Character i starts at i times the cell width in font units;
// ConvertPoint then takes it to the world through the installed converter.
void DScreenContext::StrokeText(const char* text, int length) {
  const VectorFont::Font* font = vectorFont ? vectorFont() : nullptr;
  if (!font) return;
  enum { room = 64 };
  DDevPoint run[room];
  int n = 0;
  auto flush = [&]() {
    // A lone point makes no line and is dropped.
    if (n > 1) device->Polyline(run, n);
    n = 0;
  };
  for (int i = 0; i < length; ++i) {
    // The cast keeps bytes above 127 from becoming negative character codes.
    VectorFont::Walk w(*font, static_cast<unsigned char>(text[i]));
    while (w.Next()) {
      DDevPoint d = ToDevice(ConvertPoint(DPoint(i * VectorFont::cellWidth + w.x, w.y)));
      if (!w.draw) {
        flush();
      } else if (n == room) {
        // A full buffer is drawn and its last point carried over, so the stroke stays joined: 100
        // connected points go out as 64, then 37.
        DDevPoint last = run[n - 1];
        flush();
        run[n++] = last;
      }
      run[n++] = d;
    }
    // Ends the run with the character, so strokes never link neighbouring glyphs.
    flush();
  }
}

void DScreenContext::TrueTypeText(const DTextProp& conv, const char* face, const char* text, int length) {
  // Multiplied in int64 and before the division, to avoid overflow and lost precision: height 60
  // gives 80, which is 32 pixels at scale 2.5.
  int64_t h = int64_t(conv.height) * 96 / 72;
  int pixels = DTrunc(double(Sat(h)) / scale);
  int weight = conv.bold ? 700 : 400;
  // The angle goes from thousandths to tenths of a degree, so 90000 becomes 900. The font must
  // exist before TextExtent measures with it.
  device->NewFont(face, pixels, weight, conv.italic != 0, conv.angle.value / 100);
  FontGuard guard{device};
  DDevSize size = device->TextExtent(text, length);
  DDevPoint anchor = ToDevice(conv.position);
  // Alignment offsets are in pixels of the unturned text; left and top alignment need none.
  int64_t dx = conv.hAlign == DTextProp::alignCenter  ? -(size.cx / 2)
               : conv.hAlign == DTextProp::alignRight ? -size.cx
                                                      : 0;
  int64_t dy = conv.vAlign == DTextProp::alignMiddle   ? -(size.cy / 2)
               : conv.vAlign == DTextProp::alignBottom ? -size.cy
                                                       : 0;
  // Turned with the text, counterclockwise on the screen (y down).
  double a = conv.angle.value * pi / 180000.0, c = std::cos(a), s = std::sin(a);
  // For centred text 100 pixels wide at 90 degrees, dx = -50 becomes a shift of 50 downwards, so
  // the text, running upwards, is centred on the anchor.
  int x = Sat(anchor.x + int64_t(DTrunc(dx * c + dy * s)));
  int y = Sat(anchor.y + int64_t(DTrunc(-dx * s + dy * c)));
  device->WriteText(x, y, text, length, ConvertLayer(conv.layer));
}

// No culling here: the whole line goes to the device with clamped points. The early return on an
// empty list also protects p[0] below.
void DScreenContext::DrawPolyline(const NCommon::NVector<DPoint>& vertices, const DLineProp& prop, bool closed) {
  int n = vertices.Count();
  if (n == 0 || !IsLayerVisible(prop.layer)) return;
  UsePen(prop.width, prop.layer, prop.style);
  std::vector<DDevPoint> p;
  p.reserve(n + 1);
  for (int i = 0; i < n; ++i) p.push_back(ToDevice(ConvertPoint(vertices[i])));
  if (closed) p.push_back(p[0]);
  device->Polyline(p.data(), static_cast<int>(p.size()));
}

// Outlines the polygon and its windows with zero-width solid lines, without filling. The qualified
// calls bypass overrides in derived classes.
void DScreenContext::DrawPolygon(const NCommon::NVector<DPoint>& vertices, const NCommon::NVector<DPolyWindow>& windows,
                                 const DRoadProp& prop) {
  if (vertices.Count() == 0) return;
  DLineProp style(0, 0, Real(prop.layer));
  DScreenContext::DrawPolyline(vertices, style, true);
  for (int i = 0; i < windows.Count(); ++i) {
    const DPolyWindow& w = windows[i];
    switch (w.kind) {
      // A circular window keeps its centre in corner 0 and its radius in data[2].
      case DPolyWindow::wkCircle: DScreenContext::DrawCircle(w.data[2], w.Corner(0), style); break;
      case DPolyWindow::wkRect: DScreenContext::DrawRect(w.Corner(0), w.Corner(1), style); break;
      case DPolyWindow::wkQuad:
        for (int k = 0; k < 4; ++k) DScreenContext::DrawLine(w.Corner(k), w.Corner((k + 1) % 4), style);
        break;
      // An unknown kind throws after the outline and the earlier windows have already been drawn.
      default: throw NCommon::NError(0, errWindow);
    }
  }
}

// With nonzero flags the context is left in xor mode even if the point is outside the view.
// Drawing the same mark again at the same place restores the pixels.
void DScreenContext::DrawCursor(DPoint p, int flags) {
  if (flags == 0) return;
  SetXorMode();
  p = ConvertPoint(p);
  if (!view.IsPointInside(p)) return;
  TempPen pen(device, DScreenDevice::penSolid, 0, Compensated(ProfileColor(UserShellConfig::colorSmart)));
  // A damaged profile's size must not carry the mark's corners past int32.
  MarkShape(ToDevice(p), Clamp(DEnvir::envir->smartCircle), flags);
}

// Flags that meet no row keep the circle. The size r is in pixels, so marks do not change with the
// scale.
void DScreenContext::MarkShape(DDevPoint c, int r, int flags) {
  Mark shape = markCircle;
  for (const MarkRow& row : markTable)
    if (flags & row.mask) {
      shape = row.shape;
      break;
    }
  int x = c.x, y = c.y;
  auto line = [&](int x1, int y1, int x2, int y2) { Segment(DDevPoint{x1, y1}, DDevPoint{x2, y2}); };
  switch (shape) {
    case markDiamond: {
      DDevPoint p[5] = {{x - r, y}, {x, y - r}, {x + r, y}, {x, y + r}, {x - r, y}};
      device->Polyline(p, 5);
      break;
    }
    case markBars: {
      // The added 1 keeps the two bars apart even at r = 0; r = 4 puts them 3 pixels either side
      // of the centre.
      int h = r / 2 + 1;
      line(x - h, y - r, x - h, y + r);
      line(x + h, y - r, x + h, y + r);
      break;
    }
    case markTee:
      line(x - r, y - r, x + r, y - r);
      line(x, y - r, x, y + r);
      break;
    case markCircleBar:
      device->Circle(x, y, r);
      line(x - r, y - r, x + r, y - r);
      break;
    case markCircleDots:
      device->Circle(x, y, r);
      device->Circle(x + r, y, 1);
      device->Circle(x - r, y, 1);
      device->Circle(x, y + r, 1);
      device->Circle(x, y - r, 1);
      break;
    case markCircle: device->Circle(x, y, r); break;
    case markSquare: {
      DDevPoint p[5] = {{x - r, y - r}, {x + r, y - r}, {x + r, y + r}, {x - r, y + r}, {x - r, y - r}};
      device->Polyline(p, 5);
      break;
    }
    case markCross:
      line(x - r, y - r, x + r, y + r);
      line(x - r, y + r, x + r, y - r);
      break;
    case markTriangle: {
      // Device y grows downwards, so the flat side is on top and the tip points down.
      DDevPoint p[4] = {{x - r, y - r}, {x + r, y - r}, {x, y + r}, {x - r, y - r}};
      device->Polyline(p, 4);
      break;
    }
  }
}

// The junction size serves as the radius, in world units, so the dot scales with the view, unlike
// the cursor marks.
void DScreenContext::DrawDot(DPoint p, const DLineProp& prop) {
  const DEnvir& e = *DEnvir::envir;
  DScreenContext::DrawCircle(e.junctionSize, p, DLineProp(e.junctionWidth, 0, Real(prop.layer)));
}

// The half size is held in int64, so it can be negated and added near the int32 limits without
// overflow.
void DScreenContext::DrawCross(DPoint p, int layer) {
  int64_t h = DEnvir::envir->symPinCross;
  DLineProp style(0, 0, Real(layer));
  DScreenContext::DrawLine(Offset(p, -h, -h), Offset(p, h, h), style);
  DScreenContext::DrawLine(Offset(p, -h, h), Offset(p, h, -h), style);
}

void DScreenContext::DrawPadPoint(DPoint p, int layer) {
  DScreenContext::DrawCircle(DEnvir::envir->prtPinCircle, p, DLineProp(0, 0, Real(layer)));
}

// The barbs are laid out for angle 0, 120 units behind the tip and 20 to each side, then turned
// about it. A tip at (1000, 500) starts from (880, 520) and (880, 480).
void DScreenContext::DrawArrow(DPoint tip, DAngle angle, const DLineProp& prop) {
  DPoint a = Offset(tip, -120, 20), b = Offset(tip, -120, -20);
  a.Rotate(tip, angle);
  b.Rotate(tip, angle);
  DScreenContext::DrawLine(a, tip, prop);
  DScreenContext::DrawLine(b, tip, prop);
}

// Only the layer is taken from the road properties; the circle has a zero-width line and a world
// radius from the environment.
void DScreenContext::DrawViaMark(DPoint p, const DRoadProp& prop) {
  DScreenContext::DrawCircle(DEnvir::envir->viaCircle, p, DLineProp(0, 0, Real(prop.layer)));
}
