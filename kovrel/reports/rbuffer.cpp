// RBuffer: the cell store, insertion, the cursor and its structural moves.
#include "rbuffer.h"

#include <vector>

using NCommon::NError;

RBuffer::RBuffer(int32_t* scale, int capacity, int step, const RLetterTest* letters)
    : NEditBuffer<RCell>(step), selStart(0), selEnd(0), layoutFrom(0), scale(scale),
      letters(letters ? letters : &RCodePageLetters::instance), fontAttr(-1), fontOn(0) {
  try {
    // If the wanted capacity cannot be had, the buffer falls back to Allocate(0), and Insert tries
    // to grow it later.
    if (capacity > 0) Allocate(capacity);
  } catch (const NError&) {
    Allocate(0);
  }
}

int RBuffer::Find(int pos, uint8_t code) const {
  for (int p = pos < 0 ? 0 : pos; p < length; ++p)
    if (At(p).ch == code) return p;
  return -1;
}

int RBuffer::FindRowEnd(int pos) const {
  for (int p = pos < 0 ? 0 : pos; p < length; ++p) {
    uint8_t ch = At(p).ch;
    if (ch == cRowEnd || ch == cSectionEnd) return p;
  }
  return -1;
}

// The selected bit is kept in the cells themselves, so a change of the range is bracketed: off
// with the old bounds, on with the new. Otherwise cells that left the range would keep the bit.
void RBuffer::MarkSelection(bool on) {
  for (int p = selStart < 0 ? 0 : selStart; p < selEnd && p < length; ++p) {
    RCell& c = Slot(p);
    if (c.IsControl()) continue;
    uint16_t a = c.Attr();
    c.SetAttr(on ? a | aSelected : a & ~aSelected);
  }
}

bool RBuffer::Insert(const RCell* cells, int n, bool keepSelection) {
  if (n == 0) return true;
  if (!cells || n < 0) return false;
  if (n > 0x7fffffff - length) return false;
  if (n >= gap) {
    // Half of the capacity more each time, so that typing into a long text
    // does not copy the whole of it every step.
    long long half = (static_cast<long long>(storage.size) / 2 + step - 1) / step * step;
    // With 1000 cells and a step of 100, half is 500 and want is 1499. Where that would come too
    // near the int limit, just the bare need is asked for. A failure returns before the cells go
    // in or the selection moves.
    long long want = static_cast<long long>(storage.size) + half - 1;
    if (want < static_cast<long long>(length) + n) want = static_cast<long long>(length) + n;
    if (want > 0x7fffffff - static_cast<long long>(step)) want = static_cast<long long>(length) + n;
    try {
      Reserve(static_cast<int>(want));
    } catch (const NError&) {
      return false;
    }
    if (n >= gap) return false;
  }
  MarkSelection(false);
  int at = cursor;
  NEditBuffer<RCell>::Insert(cells, n);
  // Only the selection's own cells carry the selected bit.
  for (int p = at; p < cursor; ++p) {
    RCell& c = Slot(p);
    if (!c.IsControl()) c.SetAttr(c.Attr() & ~aSelected);
  }
  if (at < layoutFrom) layoutFrom = at;
  // With keepSelection the start stays: start 5 and cursor 8 with two new cells give the range 5
  // to 10. The swap below restores the order if the start lies behind the new end.
  selEnd = cursor;
  if (!keepSelection) selStart = cursor;
  if (selEnd < selStart) {
    int t = selStart;
    selStart = selEnd;
    selEnd = t;
  }
  MarkSelection(true);
  return true;
}

// '\r' becomes a line end and other codes below 32 are dropped, so "\r\n" gives one line end. A
// failed insertion returns false and leaves the characters before it in the text.
bool RBuffer::InsertText(const char* text, int size, bool bold, bool italic, bool underline, bool keepSelection) {
  if (!text) return false;
  uint16_t a =
      static_cast<uint16_t>((size & 0xff) | (bold ? aBold : 0) | (italic ? aItalic : 0) | (underline ? aUnderline : 0));
  for (const char* p = text; *p; ++p) {
    uint8_t ch = static_cast<uint8_t>(*p);
    RCell c;
    if (ch >= 32)
      c = RCell::Make(ch, a);
    else if (ch == '\r')
      c = RCell::Make(cLineEnd, a);
    else
      continue;
    if (!Insert(&c, 1, keepSelection)) return false;
  }
  return true;
}

// The bound at the cursor moves and the other stays as the anchor; for an empty range a left move
// takes the start, a right move the end. With the range 5 to 8 and the cursor at 8, an extending
// move by -5 sets the end to 3, and the swap gives 3 to 5.
void RBuffer::MoveCursor(int n, bool extend) {
  MarkSelection(false);
  if (n < 0) {
    int d = -n > cursor ? cursor : -n;
    bool startFollows = selStart == cursor;
    MoveGap(-d);
    if (startFollows)
      selStart = cursor;
    else
      selEnd = cursor;
  } else if (n > 0) {
    int d = n > length - cursor ? length - cursor : n;
    bool endFollows = selEnd == cursor;
    MoveGap(d);
    if (endFollows)
      selEnd = cursor;
    else
      selStart = cursor;
  }
  if (selEnd < selStart) {
    int t = selStart;
    selStart = selEnd;
    selEnd = t;
  }
  if (!extend) selStart = selEnd = cursor;
  MarkSelection(true);
}

void RBuffer::CharLeft(bool extend) {
  if (cursor <= 0) return;
  int p = cursor - 1;
  if (IsRowEnd(p) && p > 0) --p;
  MoveTo(p, extend);
}

// Steps over a row end and backs off from the text end. With a field end at 10, a row end at 11
// and the text end at 12, a step from 10 runs to 12 and drops back to 10.
void RBuffer::CharRight(bool extend) {
  int p = cursor < length ? cursor + 1 : cursor;
  if (IsRowEnd(p)) ++p;
  if (p < length && Cell(p).ch == cTextEnd) p -= 2;
  if (p < 0) p = 0;
  MoveTo(p, extend);
}

// Runs back over non-letters, then over the word. That overshoots by one unless the word begins at
// 0, hence the ++p.
void RBuffer::WordLeft(bool extend) {
  if (cursor <= 0) return;
  int p = cursor - 1;
  while (p > 0 && !IsLetterAt(p)) --p;
  while (p > 0 && IsLetterAt(p)) --p;
  if (!IsLetterAt(p)) ++p;
  MoveTo(p, extend);
}

void RBuffer::WordRight(bool extend) {
  int last = length - 3;
  if (cursor >= last) return;
  int p = cursor + 1;
  while (p < last && IsLetterAt(p)) ++p;
  while (p < last && !IsLetterAt(p)) ++p;
  MoveTo(p, extend);
}

// A line starts at a wrap character or behind a control cell, so the walk back stops at either;
// from a control cell the start is one further on.
int RBuffer::LineStartOf(int pos) const {
  if (pos <= 0 || IsWrapChar(pos)) return pos;
  int p = pos;
  do {
    --p;
  } while (p > 0 && IsChar(p) && !IsWrapChar(p));
  if (!IsChar(p)) ++p;
  return p;
}

void RBuffer::LineStart(bool extend) { MoveTo(LineStartOf(cursor), extend); }

// A wrapped line ends on its last character, not behind it, because the next position already
// belongs to the following line.
void RBuffer::LineEnd(bool extend) {
  int p = cursor;
  while (IsChar(p) && !IsWrapChar(p + 1)) ++p;
  MoveTo(p, extend);
}

int RBuffer::ColumnFrom(int pos, int d) const {
  for (int i = 0; i < d; ++i) {
    if (!IsChar(pos) || IsWrapChar(pos + 1)) break;
    ++pos;
  }
  return pos;
}

int RBuffer::RowEndBefore(int pos) const {
  for (int p = (pos > length ? length : pos) - 1; p >= 0; --p)
    if (IsRowEnd(p)) return p;
  return -1;
}

int RBuffer::FieldEndsIn(int from, int to) const {
  int k = 0;
  for (int p = from < 0 ? 0 : from; p < to && p < length; ++p)
    if (At(p).ch == cFieldEnd) ++k;
  return k;
}

void RBuffer::LineUp(bool extend) {
  int p = cursor;
  int s = LineStartOf(p);
  int target;
  // Behind a line end or at a wrap, the line above is in the same field; otherwise the search goes
  // to the row above.
  if (Cell(s - 1).ch == cLineEnd || IsWrapChar(s)) {
    target = LineStartOf(s - 1);
  } else {
    int rowEnd = FindRowEnd(s);
    // k is the column counted from the right, own field included: in the second of three fields it
    // is 2.
    int k = FieldEndsIn(s, rowEnd < 0 ? length : rowEnd);
    int q = RowEndBefore(s);
    // A row end right before the section end closes the same row.
    if (q > 0 && Cell(q).ch == cSectionEnd && Cell(q - 1).ch == cRowEnd) --q;
    // The field end of the same column, counted from the right; a shorter
    // row gives its first field.
    int reached = -1;
    for (int x = q - 1, seen = 0; q > 0 && x >= 0 && seen < k && !IsRowEnd(x); --x) {
      if (Cell(x).ch == cFieldEnd) {
        reached = x;
        ++seen;
      }
    }
    if (reached < 0) {
      MoveTo(s, extend);
      return;
    }
    target = LineStartOf(reached);
  }
  MoveTo(ColumnFrom(target, p - s), extend);
}

void RBuffer::LineDown(bool extend) {
  int p = cursor;
  int s = LineStartOf(p);
  int e = s;
  while (IsChar(e) && !IsWrapChar(e + 1)) ++e;
  int target;
  RCell c = Cell(e);
  if (c.ch == cLineEnd) {
    target = e + 1;
  } else if (c.IsControl()) {
    int rowEnd = FindRowEnd(e);
    if (rowEnd >= 0 && Cell(rowEnd).ch == cRowEnd && Cell(rowEnd + 1).ch == cSectionEnd) ++rowEnd;
    if (rowEnd < 0 || Cell(rowEnd + 1).ch == cTextEnd || rowEnd + 1 >= length) {
      MoveTo(e, extend);
      return;
    }
    int k = FieldEndsIn(e, rowEnd);
    int next = FindRowEnd(rowEnd + 1);
    if (next < 0) next = length;
    int reached = -1;
    for (int x = next - 1, seen = 0; x > rowEnd && seen < k && !IsRowEnd(x); --x) {
      if (Cell(x).ch == cFieldEnd) {
        reached = x;
        ++seen;
      }
    }
    if (reached < 0) {
      MoveTo(e, extend);
      return;
    }
    // LineUp enters a field at its last line, LineDown at its first, so the target walks back from
    // the field end over characters and line ends.
    target = reached;
    while (target - 1 > rowEnd && (IsChar(target - 1) || Cell(target - 1).ch == cLineEnd)) --target;
  } else {
    target = e + 1;
  }
  MoveTo(ColumnFrom(target, p - s), extend);
}

void RBuffer::DeleteSelection() {
  if (selStart >= selEnd) return;
  int from = selStart;
  int n = (selEnd > length ? length : selEnd) - from;
  MarkSelection(false);
  NEditBuffer<RCell>::MoveTo(from);
  // Characters and line ends go; field ends, row ends and other control cells are stepped over, so
  // the table keeps its structure. A turn uses up one of the n cells either way, since after
  // Delete the next one stands at the cursor.
  for (int i = 0; i < n; ++i) {
    uint8_t ch = At(cursor).ch;
    if (ch >= 32 || ch == cLineEnd)
      Delete(1);
    else
      MoveGap(1);
  }
  NEditBuffer<RCell>::MoveTo(from);
  selStart = selEnd = cursor;
  if (layoutFrom > cursor) layoutFrom = cursor;
}

// Works on rows behind the first section end that close with a plain row end. The new row goes
// below the current one, with copies of its field ends and a row end without the page break bit:
// three fields give four cells. On success the cursor stands at the new row's first cell.
bool RBuffer::InsertRow() {
  int section = Find(0, cSectionEnd);
  int row = FindRowEnd(cursor);
  if (section < 0 || cursor <= section || row < 0 || Cell(row).ch != cRowEnd) return false;
  int start = RowEndBefore(cursor) + 1;
  std::vector<RCell> cells;
  for (int p = start; p < row; ++p)
    if (Cell(p).ch == cFieldEnd) cells.push_back(Cell(p));
  cells.push_back(RCell::Make(cRowEnd, Cell(row).Attr() & ~aPageBreak));
  int n = static_cast<int>(cells.size());
  int back = cursor;
  MoveTo(row + 1, false);
  if (!Insert(cells.data(), n, false)) {
    MoveTo(back, false);
    return false;
  }
  MoveCursor(-n, false);
  return true;
}
