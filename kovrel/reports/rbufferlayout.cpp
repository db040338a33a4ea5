// RBuffer's layout: measuring visual lines, word wrap, row heights, pages.
// Every walk stops at any control cell it does not expect, so damaged text
// (a row end inside a field, a missing field end) ends a line instead of
// running off the text.
#include <string>

#include "rbuffer.h"

namespace {

const int kLineHeight = 8;
// Zoom 100 on a 96 dpi screen, for a buffer made without a scale.
const int32_t kDefaultScale = 9600;

}  // namespace

int RBuffer::Pixels(int mm) const {
  int32_t s = scale && *scale > 0 ? *scale : kDefaultScale;
  return static_cast<int>(static_cast<long long>(mm) * s / 2540);
}

int RBuffer::Millimetres(int pixels) const {
  int32_t s = scale && *scale > 0 ? *scale : kDefaultScale;
  return static_cast<int>(static_cast<long long>(pixels) * 2540 / s);
}

void RBuffer::SetWrap(int pos, bool on) {
  if (!IsChar(pos)) return;
  RCell& c = Slot(pos);
  c.SetAttr(on ? c.Attr() | aWrap : c.Attr() & ~aWrap);
}

void RBuffer::SetPageBreak(int pos, bool on) {
  if (pos < 0 || pos >= length || !Cell(pos).IsControl()) return;
  RCell& c = Slot(pos);
  c.SetAttr(on ? c.Attr() | aPageBreak : c.Attr() & ~aPageBreak);
}

void RBuffer::SelectFont(RMeasurer& m, uint16_t attr) {
  int32_t a = attr & aRun;
  if (fontOn == m.Id() && fontAttr == a) return;
  m.MakeFont(static_cast<uint16_t>(a), Pixels(a & aSize));
  fontOn = m.Id();
  fontAttr = a;
}

int RBuffer::MeasureLine(RMeasurer& m, int a) {
  long long total = 0;
  std::string run;
  while (IsChar(a)) {
    uint16_t attr = Cell(a).Attr() & ~aWrap;
    run.assign(1, static_cast<char>(Cell(a).ch));
    for (++a; IsChar(a) && (Cell(a).Attr() & aRun) == (attr & aRun); ++a) run += static_cast<char>(Cell(a).ch);
    SelectFont(m, attr);
    total += m.TextWidth(run.data(), static_cast<int>(run.size()));
    if (IsWrapChar(a)) break;
  }
  if (total > 0x7fffffff) total = 0x7fffffff;
  return Millimetres(static_cast<int>(total)) + 1;
}

bool RBuffer::FitsField(RMeasurer& m, int p) {
  int start = p < length ? p : length;
  while (start > 0 && IsChar(start - 1)) --start;
  int end = Find(start, cFieldEnd);
  int width = end < 0 ? 0 : Cell(end).Attr() & aWidth;
  return MeasureLine(m, start) < width;
}

int RBuffer::WrapLine(RMeasurer& m, int a, int width) {
  int r = a;
  while (IsChar(r)) {
    int i = r;
    if (Cell(i).ch == ' ') {
      // Spaces that start a line stay on it and never break.
      for (; Cell(i).ch == ' '; ++i)
        if (i != a) SetWrap(i, false);
      r = i;
      continue;
    }
    for (; IsChar(i) && Cell(i).ch != ' '; ++i)
      if (i != a) SetWrap(i, false);
    // A tentative break: the line would be [a, i).
    SetWrap(i, true);
    if (MeasureLine(m, a) > width) {
      SetWrap(i, false);
      if (r == a) {
        // The first word does not fit: break inside it, keeping one character.
        int b = i;
        SetWrap(b, true);
        while (b > a + 1 && MeasureLine(m, a) > width) {
          SetWrap(b, false);
          --b;
          SetWrap(b, true);
        }
        r = b;
      } else {
        SetWrap(r, true);
      }
      break;
    }
    for (; Cell(i).ch == ' '; ++i)
      if (i != a) SetWrap(i, false);
    r = i;
  }
  return r;
}

int RBuffer::FieldHeight(RMeasurer& m, int a) {
  int end = Find(a, cFieldEnd);
  int width = end < 0 ? 0 : Cell(end).Attr() & aWidth;
  int lines = 0;
  bool first = true;
  do {
    // A field's first line and a line after a line end carry no mark.
    if (first) SetWrap(a, false);
    a = WrapLine(m, a, width);
    first = Cell(a).ch == cLineEnd;
    if (first) ++a;
    ++lines;
  } while (IsChar(a) || Cell(a).ch == cLineEnd);
  return lines * kLineHeight;
}

int RBuffer::RowHeight(RMeasurer& m, int a) {
  int most = 0;
  while (a >= 0 && a < length && !IsRowEnd(a) && Cell(a).ch != cTextEnd) {
    int h = FieldHeight(m, a);
    if (h > most) most = h;
    int end = Find(a, cFieldEnd);
    int row = FindRowEnd(a);
    if (end < 0 || (row >= 0 && row < end)) break;
    a = end + 1;
  }
  return most;
}

int RBuffer::MarkedFieldHeight(int a) const {
  int lines = 1;
  for (int p = a < 0 ? 0 : a; IsChar(p) || Cell(p).ch == cLineEnd; ++p)
    if (Cell(p).ch == cLineEnd || IsWrapChar(p)) ++lines;
  return lines * kLineHeight;
}

int RBuffer::MarkedRowHeight(int a) const {
  int most = 0;
  while (a >= 0 && a < length && !IsRowEnd(a) && Cell(a).ch != cTextEnd) {
    int h = MarkedFieldHeight(a);
    if (h > most) most = h;
    int end = Find(a, cFieldEnd);
    int row = FindRowEnd(a);
    if (end < 0 || (row >= 0 && row < end)) break;
    a = end + 1;
  }
  return most;
}

int RBuffer::NextLine(int a) const {
  uint8_t ch = Cell(a).ch;
  if (ch == cLineEnd) return a + 1;
  if (!IsChar(a)) return a;
  int p = a + 1;
  while (IsChar(p) && !IsWrapChar(p)) ++p;
  return Cell(p).ch == cLineEnd ? p + 1 : p;
}

int RBuffer::LineEndPos(int a) const {
  if (!IsChar(a) && Cell(a).ch != cLineEnd) return a;
  int p = a + 1;
  while (IsChar(p) && !IsWrapChar(p)) ++p;
  return p;
}

int RBuffer::Paginate(RMeasurer& m, int start, int height) {
  int i = start < 0 ? 0 : start;
  while (i < length && Cell(i).ch != cTextEnd) {
    int h = RowHeight(m, i);
    // The first row of a page stays on it even when it is taller.
    if (height < h && i != start) {
      SetPageBreak(i - 1, true);
      break;
    }
    if (i != start) SetPageBreak(i - 1, false);
    int row = FindRowEnd(i);
    i = row < 0 ? length : row + 1;
    height -= h;
  }
  // The last page ends with the text, not with a break.
  if (i > start && Cell(i).ch == cTextEnd) SetPageBreak(i - 1, false);
  return i;
}
