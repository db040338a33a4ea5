// Painting of laid-out page elements and the questions the viewer asks of them
// (what lies under the mouse, where an anchor is).
#include <cstdio>
#include <cstring>

#include "NHLayout.h"

using NCommon::NError;

// Calls the painter only when the font differs from the cached one. All three Use methods assume
// that the painter still holds what was last cached, so a different painter, or one altered
// elsewhere, needs BeginPaint first.
void NHLayout::UseFont(NHPainter& painter, int size, int style) {
  if (size == fontSize && style == fontStyle) return;
  fontSize = static_cast<uint8_t>(size);
  fontStyle = static_cast<uint8_t>(style);
  painter.SelectFont(size, style);
}

void NHLayout::UsePen(NHPainter& painter, int width, int32_t colour) {
  if (width == penWidth && colour == penColour) return;
  penWidth = width;
  penColour = colour;
  painter.SelectPen(width, colour);
}

void NHLayout::UseColour(NHPainter& painter, int32_t colour) {
  if (colour == textColour) return;
  textColour = colour;
  painter.SetTextColour(colour);
}

// Font and text colour are really selected here, but the pen is only recorded as width 0, colour
// 0. The painter must therefore arrive with that pen, since a first UsePen(painter, 0, 0) sends
// nothing.
void NHLayout::BeginPaint(NHPainter& painter) {
  textColour = 0;
  backColour = 0xFFFFFF;
  painter.SetTextColour(0);
  fontSize = 16;
  fontStyle = 0;
  painter.SelectFont(16, 0);
  penWidth = 0;
  penColour = 0;
}

// List order is paint order, so later planes cover earlier ones. With scrollY 200, a plane at y
// 500 is drawn at 300.
void NHLayout::PaintAll(NHPainter& painter) {
  BeginPaint(painter);
  for (int i = 0; i < planes.Count(); ++i) PaintPlane(planes[i], painter, -scrollX, -scrollY);
}

void NHLayout::PaintPlane(const NHPlane& e, NHPainter& pc, int dx, int dy) {
  const int x = e.x + dx, y = e.y + dy;
  // hoverLink is -1 while the mouse is over no link, so without the link >= 0 test a plane whose
  // link is -1 would be drawn as hovered.
  auto textStyle = [&](int style) { return e.link >= 0 && e.link == hoverLink ? style | hsHovered : style; };
  switch (e.type) {
    case hpText:
    case hpCheck: {
      UseFont(pc, e.run.size, textStyle(e.run.style));
      UseColour(pc, e.run.color);
      // A check plane uses its text as a state: non-empty draws "-", empty draws "+".
      // CheckItemTarget empties it.
      const char* s = e.type == hpText ? e.run.text : e.run.text[0] ? "-" : "+";
      pc.PutText(x, y, s, static_cast<int>(strnlen(s, hTextSize)));
      break;
    }
    case hpBullet:
      UsePen(pc, 0, 0);
      pc.Arc(x - 3, y + 5, x + 3, y + 11, x + 3, y + 8, x + 3, y + 8);
      break;
    case hpNumber: {
      UseFont(pc, e.num.size, textStyle(e.num.style));
      UseColour(pc, e.num.color);
      char buf[16];
      std::snprintf(buf, sizeof buf, "%d.", static_cast<int>(e.num.number));
      pc.PutText(x, y, buf, static_cast<int>(std::strlen(buf)));
      break;
    }
    case hpLink:
    case hpAnchor:
    case hpCardEvent: break;
    case hpBox: {
      int32_t a = e.box.first, b = e.box.second;
      // Swapping the edge colours inverts the box under the mouse. The position is tested without
      // dx and dy, so MouseAt must be given layout coordinates, not scrolled ones.
      if (e.hover && e.Holds(mouseX, mouseY)) {
        a = e.box.second;
        b = e.box.first;
      }
      const int r = x + e.width, bottom = y + e.height;
      const int upper[] = {x, bottom, x, y, r, y};
      const int lower[] = {r, y, r, bottom, x, bottom};
      UsePen(pc, e.box.pen, a);
      pc.Lines(upper, 3);
      UsePen(pc, e.box.pen, b);
      pc.Lines(lower, 3);
      break;
    }
    case hpFill: pc.Fill(x, y, e.width, e.height, e.box.color); break;
    case hpPicture: {
      int index = e.pic.index;
      if (e.pic.linkIndex >= 0 && e.link == hoverLink)
        index = e.pic.linkIndex;
      else if (e.pic.hoverIndex >= 0 && e.Holds(mouseX, mouseY))
        index = e.pic.hoverIndex;
      // A bad index, null object or empty size skips only the picture; the border below is still
      // drawn.
      if (index >= 0 && index < objects.Count() && objects[index] && e.width > 0 && e.height > 0)
        pc.Picture(objects[index], x, y, e.width, e.height);
      if (e.pic.border > 0) {
        const int r = x + e.width, bottom = y + e.height;
        const int outline[] = {x, y, r, y, r, bottom, x, bottom, x, y};
        UsePen(pc, e.pic.border, 0);
        pc.Lines(outline, 5);
      }
      break;
    }
    case hpRule: {
      const int line[] = {x, y, x + e.width, y};
      UsePen(pc, 3, 0x808080);
      pc.Lines(line, 2);
      break;
    }
    // A new plane type needs a case above even if it draws nothing, as links and anchors do.
    default: throw NError(0, NHErrors::planeType);
  }
}

int NHLayout::LinkAt(int px, int py) const {
  // Only linked elements count: a coloured table or cell lies under its links.
  for (const NHPlane& p : planes)
    if (p.link >= 0 && p.Holds(px, py)) return p.link;
  return -1;
}

// Returns an index into planes, not a link number as LinkAt does; -1 means none.
int NHLayout::HoverAt(int px, int py) const {
  for (int i = 0; i < planes.Count(); ++i)
    if (planes.data[i].hover && planes.data[i].Holds(px, py)) return i;
  return -1;
}

const char* NHLayout::LinkTarget(int link) const {
  for (const NHPlane& p : planes)
    if (p.type == hpLink && p.link == link) return p.target;
  return nullptr;
}

// Gives the bottom edge of the plane two places before the anchor, or 0 if the anchor is one of
// the first two planes. If that plane has y 120 and height 20, the offset is 140. Without a match,
// offset is left untouched.
bool NHLayout::AnchorOffset(const char* name, int* offset) const {
  for (int i = 0; i < planes.Count(); ++i) {
    const NHPlane& p = planes.data[i];
    if (p.type == hpAnchor && std::strcmp(p.target, name) == 0) {
      *offset = i < 2 ? 0 : planes.data[i - 2].y + planes.data[i - 2].height;
      return true;
    }
  }
  return false;
}

// Returns 1 after clearing a matching check plane, 2 with target set for a card event, and 0
// otherwise. A card event without a usable link does not end the search.
int NHLayout::CheckItemTarget(const char* name, const char** target) {
  for (int i = 0; i < planes.Count(); ++i) {
    NHPlane& p = planes.data[i];
    if ((p.type != hpCheck && p.type != hpCardEvent) || std::strcmp(p.run.text, name) != 0) continue;
    if (p.type == hpCheck) {
      p.run.text[0] = 0;
      return 1;
    }
    if (p.link >= 0) {
      if (const char* t = LinkTarget(p.link)) {
        *target = t;
        return 2;
      }
    }
  }
  return 0;
}

// Returns 1 for a changed link, 2 for a changed hover plane, 0 for neither. The position is stored
// first because PaintPlane reads it.
int NHLayout::MouseAt(int px, int py) {
  mouseX = px;
  mouseY = py;
  int link = LinkAt(px, py);
  if (link != hoverLink) {
    hoverLink = link;
    return 1;
  }
  int index = HoverAt(px, py);
  if (index != hoverIndex) {
    hoverIndex = index;
    return 2;
  }
  return 0;
}
