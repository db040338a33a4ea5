/*
 * Edits one line of text in a zero-terminated buffer that it owns, and draws the caret and the
 * selection over the text. KeyCommand turns keys into caret moves, insertions and deletions, and
 * answers whether editing goes on, is accepted or is cancelled. InsertChars and DeleteSelection
 * change the text and keep length, terminator and caret in step. The selection runs from selStart
 * up to but not including selEnd; the caret stands at one end of it, and all three are equal when
 * it is empty.
 */
#include "deditor.h"

#include <cstring>
#include <new>

#include "NDef.h"
#include "dcontext.h"
#include "dmodekey.h"

using NCommon::NError;

// Room divides by step, so a step below 1 becomes 1.
DEditor::DEditor(const DTextProp& prop, int step, int capacity, const char* text)
    : step(step > 0 ? step : 1), capacity(0), caret(0), length(0), selStart(0), selEnd(0), insert(1), shift(0), ctrl(0),
      buffer(nullptr), initial(text ? text : "") {
  // Raw copy: an unset layer must stay unset, the drawing maps it to layer 0.
  std::memcpy(static_cast<void*>(&textProp), &prop, sizeof textProp);
  Resize(capacity > 0 ? capacity : 1);
  buffer[0] = 0;
  // The initial text starts selected, so the first character typed replaces it.
  SetText(initial.Text(), true);
}

DEditor::~DEditor() { delete[] buffer; }

// A character is six eighths of the height wide. Dividing last keeps rounding from adding up:
// height 10 puts position 3 at 180 / 8 = 22, not 3 * 7 = 21.
int64_t DEditor::Advance(int position) const { return int64_t(position) * int64_t(textProp.height.value) * 6 / 8; }

void DEditor::Draw(DContext& context) {
  context.DrawTextBox(textProp, buffer, false);
  DRect r;
  textProp.CalcDimension(buffer, &r, length);
  int layer = textProp.layer.IsReal() ? int(textProp.layer) : 0;
  DPoint anchor = textProp.position;
  DAngle angle = textProp.angle;
  int x = static_cast<int>(r.x1 + Advance(caret));
  DPoint low(x, r.y1), high(x, r.y2);
  low.Rotate(anchor, angle);
  high.Rotate(anchor, angle);
  context.DrawLine(low, high, DLineProp(0, 0, layer));
  if (!HasSelection()) return;
  DPoint a(static_cast<int>(r.x1 + Advance(selStart)), r.y1);
  DPoint b(static_cast<int>(r.x1 + Advance(selEnd)), r.y2);
  a.Rotate(anchor, angle);
  b.Rotate(anchor, angle);
  context.DrawRect(a, b, DLineProp(0, 1, layer));
}

void DEditor::SetProp(const DTextProp& prop) { textProp = prop; }

int DEditor::Click(DPoint) { return edAccept; }

// The first Escape after a change restores the initial text; on unchanged text it cancels.
int DEditor::Revert() {
  if (std::strcmp(buffer, initial.Text()) == 0) return edCancel;
  SetText(initial.Text(), true);
  return edGoOn;
}

int DEditor::KeyCommand(int code) {
  // The shift and ctrl flags last from the key's KeyCommand until its KeyUp, so the caller must
  // pass on both.
  bool extend = shift != 0;
  switch (code) {
    case DK_ESCAPE: return Revert();
    case DK_SHIFT: shift = 1; break;
    case DK_ENTER: return edAccept;
    case DK_CONTROL: ctrl = 1; break;
    case DK_LEFT: MoveCaret(-1, extend); break;
    case DK_RIGHT: MoveCaret(1, extend); break;
    case DK_HOME: MoveCaret(-caret, extend); break;
    case DK_END: MoveCaret(length - caret, extend); break;
    case DK_INSERT:
      if (shift)
        Paste();
      else if (!ctrl)
        insert = !insert;
      else
        Copy();
      break;
    case DK_DELETE:
      // At the end of the text SetSelection refuses the range, so nothing is deleted.
      if (!HasSelection())
        SetSelection(caret, caret + 1);
      else if (shift)
        Copy();
      DeleteSelection();
      break;
    case DK_BACKSPACE:
      if (!HasSelection()) SetSelection(caret - 1, caret);
      DeleteSelection();
      break;
    case DK_COPY: Copy(); break;
    case DK_PASTE: Paste(); break;
    case DK_CUT: Cut(); break;
    case DK_SELECTALL: SelectAll(); break;
    default:
      // A zero or a control character would cut or break the one line.
      if (code >= 32 && code <= 255) {
        char c = static_cast<char>(code);
        InsertChars(&c, 1, false);
      }
      break;
  }
  return edGoOn;
}

int DEditor::KeyUp(int code) {
  if (code == DK_SHIFT) {
    shift = 0;
    return 0;
  }
  if (code == DK_CONTROL) {
    ctrl = 0;
    return 0;
  }
  return 1;
}

void DEditor::BeginDrag(DPoint) {}
void DEditor::Drag(DPoint) {}
void DEditor::EndDrag(DPoint) {}
void DEditor::Copy() {}

void DEditor::Cut() {
  Copy();
  DeleteSelection();
}

void DEditor::Paste() {}

void DEditor::SelectAll() {
  selStart = 0;
  selEnd = caret = length;
}

const char* DEditor::GetText() { return buffer; }

void DEditor::Resize(int n) {
  if (capacity >= n) return;
  // Allocated before the old buffer goes, so a failure leaves the text intact.
  char* grown = new (std::nothrow) char[n];
  if (!grown) throw NError(0, "DEditor::Resize: нет памяти");
  if (buffer)
    std::memcpy(grown, buffer, length + 1);
  else
    grown[0] = 0;
  delete[] buffer;
  buffer = grown;
  capacity = n;
}

void DEditor::Room(int n) {
  int64_t need = int64_t(n) + (insert ? length : caret);
  if (need + 1 <= capacity) return;
  // Rounds to a multiple of step above need, which leaves room for the terminator: need 16 with
  // step 16 gives 32.
  int64_t grown = (need / step + 1) * step;
  if (grown > INT32_MAX) throw NError(0, "DEditor::Resize: нет памяти");
  Resize(static_cast<int>(grown));
}

void DEditor::InsertChars(const char* s, int n, bool keepSelected) {
  // Done even when n is 0: inserting nothing still removes the selection.
  if (HasSelection()) DeleteSelection();
  if (n <= 0) return;
  Room(n);
  int from = caret;
  if (insert) {
    std::memmove(buffer + caret + n, buffer + caret, length - caret + 1);
    std::memcpy(buffer + caret, s, n);
    length += n;
  } else {
    std::memcpy(buffer + caret, s, n);
    // Overwriting "ABCD" with "xy" from caret 3 gives "ABCxy": length grows to 5 and needs a new
    // terminator.
    if (caret + n > length) {
      length = caret + n;
      buffer[length] = 0;
    }
  }
  caret += n;
  selEnd = caret;
  selStart = keepSelected ? from : caret;
}

void DEditor::Insert(const char* s, bool keepSelected) {
  InsertChars(s, s ? static_cast<int>(std::strlen(s)) : 0, keepSelected);
}

// s must not point into buffer, which is emptied before s is read.
void DEditor::SetText(const char* s, bool keepSelected) {
  selStart = 0;
  selEnd = length;
  DeleteSelection();
  Insert(s, keepSelected);
}

void DEditor::DeleteSelection() {
  if (selStart < selEnd) {
    std::memmove(buffer + selStart, buffer + selEnd, length - selEnd + 1);
    length -= selEnd - selStart;
  }
  caret = selEnd = selStart;
}

void DEditor::SetSelection(int a, int b) {
  // A refused range leaves selection and caret as they were; Backspace at position 0 relies on it.
  if (a < 0 || a >= length || b < a || b > length) return;
  selStart = a;
  selEnd = caret = b;
}

// When extending, the end opposite the caret stays put, and crossing it swaps the ends: selection
// 2 to 5 with the caret at 5, moved by -4, becomes 1 to 2.
void DEditor::MoveCaret(int delta, bool extend) {
  int old = caret;
  int64_t moved = int64_t(caret) + delta;
  int now = moved < 0 ? 0 : moved > length ? length : static_cast<int>(moved);
  caret = now;
  if (!extend) {
    selStart = selEnd = now;
  } else if (selStart != selEnd && old == selStart) {
    if (now > selEnd) {
      selStart = selEnd;
      selEnd = now;
    } else {
      selStart = now;
    }
  } else if (selStart != selEnd && old == selEnd) {
    if (now < selStart) {
      selEnd = selStart;
      selStart = now;
    } else {
      selEnd = now;
    }
  } else {
    selStart = old < now ? old : now;
    selEnd = old < now ? now : old;
  }
}

NCommon::NString DEditor::SelectedText() const {
  NCommon::NString text;
  text.AssignPart(buffer + selStart, selEnd - selStart);
  return text;
}

void DEditor::PasteText(const char* block, size_t size) {
  if (HasSelection()) DeleteSelection();
  if (!block) return;
  // Counts up to the first line feed, zero or the block's end; "ab\r\ncd" inserts "ab".
  size_t n = 0;
  while (n < size && block[n] && block[n] != '\n') ++n;
  if (n < size && block[n] == '\n' && n > 0 && block[n - 1] == '\r') --n;
  if (n > INT32_MAX / 2) n = INT32_MAX / 2;
  InsertChars(block, static_cast<int>(n), false);
}
