// The rich-text drawing context: the view, field text run by run, form texts
// and lines. Fonts and pens are made again only when what they were made for
// changes; the layout's measurer shares the device and the font slot.
#include "rdc.h"

#include <string>
#include <utility>

using NCommon::NError;

namespace {

const char kSource[] = "rdc";
const int kLineHeight = 8;

}  // namespace

// Without a caller's scale the object uses ownScale. It is 0 until Attach, and Scale then answers
// 9600, which is zoom 100 at 96 dots an inch.
RDC::RDC(int32_t* scale, RCaret* caret, RHit* hit)
    : left(0), top(0), right(0), bottom(0), extentX(0), extentY(0), context(nullptr), penWidth(-1), fontAttr(0),
      fontRotation(0), ownScale(0), scale(scale ? scale : &ownScale), caret(caret), hit(hit), zoom(100), originX(0),
      originY(0) {}

void RDC::Attach(NContext* c) {
  if (!c) throw NError(errAttach, kSource);
  context = c;
  *scale = zoom * GetDeviceCaps(c->GetHDC(), LOGPIXELSX);
  // The measurer works on the same context, so the widths used for alignment match what is drawn.
  // At scale 9600, 10 mm make 96000 / 2540 = 37 pixels.
  measurer.SetContext(c);
}

// Font and pen are taken out of the context before they are destroyed, since GDI does not delete a
// selected object. Each is restored only while it still holds its slot, which the measurer's font
// may have taken.
void RDC::Detach() {
  if (context) {
    if (font && context->GetSelected(NGdiBase::kindFont) == font.get()) context->RestoreObject(*font);
    if (pen && context->GetSelected(NGdiBase::kindPen) == pen.get()) context->RestoreObject(*pen);
  }
  measurer.SetContext(nullptr);
  font.reset();
  pen.reset();
  penWidth = -1;
  context = nullptr;
}

// right and bottom move by the same distance first, while the old left and top are still known, so
// the view keeps its size. Nothing is limited here; ScrollBy does that.
void RDC::ScrollTo(int x, int y) {
  right += x - left;
  bottom += y - top;
  left = x;
  top = y;
}

void RDC::ScrollBy(int dx, int dy) {
  left += dx;
  right += dx;
  top += dy;
  bottom += dy;
  if (top < 0) {
    bottom -= top;
    top = 0;
  }
  // With extentY 300, a view of 150 to 350 is pulled back to 100 to 300.
  if (bottom > extentY) {
    top -= bottom - extentY;
    bottom = extentY;
  }
  int width = right - left;
  // A view wider than the document centres it: width 300 over extentX 210 gives left -45 and right
  // 255.
  if (width > extentX) {
    left = -((width - extentX) / 2);
    right = left + width;
  } else if (left >= 0 && right > extentX) {
    left -= right - extentX;
    right = extentX;
  } else if (left < 0) {
    // left is negative, so subtracting it moves right up: -10 to 190 becomes 0 to 200.
    right -= left;
    left = 0;
  }
}

void RDC::SetViewPixels(int width, int height) {
  right = left + Millimetres(width) - 5;
  bottom = top + Millimetres(height) - 5;
}

void RDC::SetViewSize(int width, int height) {
  right = left + width;
  bottom = top + height;
}

// rotation counts quarter turns; CreateFont takes tenths of a degree, so 1 becomes 900.
void RDC::UseFont(uint16_t attr, int32_t rotation) {
  if (!font || attr != fontAttr || rotation != fontRotation) {
    auto made = std::make_unique<NFont>();
    made->CreateFont(Pixels(attr & RBuffer::aSize), 0, rotation * 900, rotation * 900,
                     attr & RBuffer::aBold ? FW_BOLD : FW_NORMAL, (attr & RBuffer::aItalic) != 0,
                     (attr & RBuffer::aUnderline) != 0, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                     DEFAULT_QUALITY, DEFAULT_PITCH, "Times New Roman");
    // The new font is selected before the assignment below destroys the old one, which must not be
    // in the context by then.
    context->SelectFont(*made);
    font = std::move(made);
    fontAttr = attr;
    fontRotation = rotation;
  } else if (context->GetSelected(NGdiBase::kindFont) != font.get()) {
    // The measurer had the slot.
    context->SelectFont(*font);
  }
}

// Draws one visual line from cell p in runs of equal attributes, stopping at a control cell or
// before a wrapped character. The same pass settles a waiting click and finds the caret, because
// the pixel position of each run is known only here.
void RDC::DrawCellLine(int x, int y, int p, RBuffer& b, uint16_t fieldAttr) {
  if (!context) throw NError(errCellLine, kSource);
  int width = fieldAttr & RBuffer::aWidth;
  if (!Inside(x, y) && !Inside(x + width, y + kLineHeight)) return;
  x -= left;
  y -= top;
  int py = Pixels(y);
  int px;
  int align = (fieldAttr & RBuffer::aAlign) >> RBuffer::alignShift;
  if (align == 0) {
    px = Pixels(x) + 2;
  } else {
    int w = b.MeasureLine(measurer, p);
    // In a field 100 wide, a line of 40 starts at 30 when centred and at 60 when set to the right.
    px = align == 1 ? Pixels(x + (width - w) / 2) : Pixels(x + width - w);
  }
  int32_t rotation = (fieldAttr >> RForm::rotationShift) & 3;
  HDC dc = context->GetHDC();
  std::string run;
  auto isChar = [&](int q) { return !b.Cell(q).IsControl(); };
  while (isChar(p)) {
    int start = p;
    uint16_t attr = b.Cell(p).Attr() & ~RBuffer::aWrap & RBuffer::aRun;
    run.assign(1, static_cast<char>(b.Cell(p).ch));
    for (++p; isChar(p) && (b.Cell(p).Attr() & RBuffer::aRun) == attr; ++p) run += static_cast<char>(b.Cell(p).ch);
    int n = static_cast<int>(run.size());
    UseFont(attr, rotation);
    SIZE extent = context->GetTextExtent(run.data(), n);
    if (hit && hit->pending && hit->x >= px && hit->x < px + extent.cx && hit->y > py && hit->y < py + extent.cy) {
      // The cursor goes after the character under the mouse.
      int k = 1;
      while (k < n && context->GetTextExtent(run.data(), k).cx <= hit->x - px) ++k;
      // With characters 7 pixels wide and a click 10 pixels into the run, k stops at 2, as 7 <= 10
      // < 14.
      hit->position = start + k;
      if (caret) caret->position = hit->position;
      // Cleared at once, so that no later run or line answers the same click.
      hit->pending = 0;
      if (hit->dragging) {
        b.MoveCursor(hit->position - b.Cursor(), true);
      } else if (hit->pressed) {
        // The first hit sets the cursor without selecting and turns dragging on, so the hits that
        // follow extend a selection from there. MoveCursor takes a distance, hence the
        // subtraction.
        b.MoveCursor(hit->position - b.Cursor(), false);
        hit->dragging = 1;
        hit->pressed = 0;
      }
    }
    if (caret && caret->position >= start && caret->position < p) {
      caret->found = 1;
      caret->x = px + (caret->position > start ? context->GetTextExtent(run.data(), caret->position - start).cx : 0);
      caret->y = py;
    }
    bool selected = (attr & RBuffer::aSelected) != 0;
    if (selected) SetBkColor(dc, selectedColour);
    TextOutA(dc, px, py, run.data(), n);
    if (selected) SetBkColor(dc, white);
    px += extent.cx;
    if (b.Cell(p).Attr() & RBuffer::aWrap && isChar(p)) break;
  }
  uint8_t ch = b.Cell(p).ch;
  // The loop places the caret only on characters. This covers a caret on the closing control cell,
  // as in an empty line; after a wrap the caret belongs to the next line.
  if (caret && caret->position == p && (ch == RBuffer::cFieldEnd || ch == RBuffer::cLineEnd)) {
    caret->found = 1;
    caret->x = px;
    caret->y = py;
  }
}

void RDC::DrawText(int x, int y, const char* text, int height, uint16_t attr) {
  if (!context) throw NError(errText, kSource);
  if (!text) return;
  // Only the size is taken from height and only the rotation from attr, so form texts have no
  // bold, italic or underline.
  UseFont(static_cast<uint16_t>(height & RBuffer::aSize), (attr >> RForm::rotationShift) & 3);
  TextOutA(context->GetHDC(), Pixels(x + originX - left) + 1, Pixels(y + originY - top), text,
           static_cast<int>(std::char_traits<char>::length(text)));
}

void RDC::DrawLine(int x1, int y1, int x2, int y2, int width) {
  if (!context) throw NError(errLine, kSource);
  if (width != penWidth || !pen) {
    auto made = std::make_unique<NPen>(PS_SOLID, width, RGB(0, 0, 0));
    context->SelectPen(*made);
    pen = std::move(made);
    penWidth = width;
  } else if (context->GetSelected(NGdiBase::kindPen) != pen.get()) {
    context->SelectPen(*pen);
  }
  HDC dc = context->GetHDC();
  MoveToEx(dc, Pixels(x1 + originX - left), Pixels(y1 + originY - top), nullptr);
  LineTo(dc, Pixels(x2 + originX - left), Pixels(y2 + originY - top));
}

void RDC::FillRect(int x1, int y1, int x2, int y2, COLORREF colour) {
  if (!context) return;
  // The corners may come in any order; the overlap test needs them sorted.
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  bool overlaps = x1 <= right && x2 >= left && y1 <= bottom && y2 >= top;
  if (!overlaps) return;
  context->FillRectangle(Pixels(x1 - left), Pixels(y1 - top), Pixels(x2 - left), Pixels(y2 - top), colour);
}
