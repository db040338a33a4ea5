// The page forms: reading their descriptions and drawing them.
#include "rform.h"

#include <cstdio>
#include <memory>

namespace {

// Parses form descriptions into lists of elements and stamp fields, and draws them on a page. The
// parsers share one cursor that remembers running out of text, so element readers go on without
// checks and the form tests for a cut between elements and at its end. When drawing, elements use
// their own stored values, while a field looks up its row in the text buffer each time.
const int kStampLine = 5;

uint16_t BoxAttr(int32_t box, int32_t rotation) {
  // The box width takes bits 0-8 and the rotation bits 13-14: box 50 with rotation 1 gives 0x2032.
  return static_cast<uint16_t>((box & RBuffer::aWidth) | (rotation & 3) << RForm::rotationShift);
}

}  // namespace

// Comparing the remaining length avoids forming a pointer past the end. Landing exactly on the end
// is not yet a cut.
void RDescCursor::Skip(int n) {
  if (end - p < n) {
    p = end;
    cut = true;
    return;
  }
  p += n;
}

int32_t RDescCursor::Number() {
  if (p >= end) cut = true;
  int32_t v = 0;
  // Further digits are consumed but dropped once v has nine, so it cannot overflow: "1234567890"
  // gives 123456789.
  for (; p < end && *p >= '0' && *p <= '9'; ++p)
    if (v < 100000000) v = v * 10 + (*p - '0');
  return v;
}

void RDescCursor::TextTo(NCommon::NString& s) {
  const char* from = p;
  while (p < end && *p != '>') ++p;
  if (p >= end) cut = true;
  s.AssignPart(from, static_cast<int>(p - from));
}

void RLine::Read(RDescCursor& c) {
  // The cursor stands on the element letter; this passes it and the separator.
  c.Skip(2);
  width = c.Number();
  int32_t* rest[] = {&x1, &y1, &x2, &y2};
  for (int32_t* v : rest) {
    c.Skip(1);
    *v = c.Number();
  }
  c.Skip(1);
}

void RLine::Draw(RFormCanvas& dc, int, int) const { dc.DrawLine(x1, y1, x2, y2, width); }

void RRect::Draw(RFormCanvas& dc, int, int) const {
  // The edges run corner to corner, each starting where the last one ended.
  dc.DrawLine(x1, y1, x1, y2, width);
  dc.DrawLine(x1, y2, x2, y2, width);
  dc.DrawLine(x2, y2, x2, y1, width);
  dc.DrawLine(x2, y1, x1, y1, width);
}

void RPageNum::Read(RDescCursor& c) {
  c.Skip(2);
  x = c.Number();
  int32_t box, rotation;
  int32_t* rest[] = {&y, &box, &height, &rotation};
  for (int32_t* v : rest) {
    c.Skip(1);
    *v = c.Number();
  }
  attr = BoxAttr(box, rotation);
  c.Skip(1);
}

void RPageNum::Draw(RFormCanvas& dc, int page, int) const {
  char s[16];
  std::snprintf(s, sizeof s, "%d", page);
  dc.DrawText(x, y, s, height, attr);
}

// The arguments are swapped so that the inherited drawing prints the page count.
void RMaxPage::Draw(RFormCanvas& dc, int page, int pageCount) const { RPageNum::Draw(dc, pageCount, page); }

void RText::Read(RDescCursor& c) {
  c.Skip(2);
  x = c.Number();
  int32_t box, rotation;
  int32_t* rest[] = {&y, &box, &height, &rotation};
  for (int32_t* v : rest) {
    c.Skip(1);
    *v = c.Number();
  }
  attr = BoxAttr(box, rotation);
  c.Skip(1);
  c.TextTo(text);
  // Passes two brackets, the text's own and the element's.
  c.Skip(2);
}

void RText::Draw(RFormCanvas& dc, int, int) const { dc.DrawText(x, y, text.Text(), height, attr); }

bool RForm::Read(RDescCursor& c) {
  int32_t* header[] = {&pageWidth, &pageHeight, &textLeft, &textTop, &textWidth, &textHeight};
  for (int32_t* v : header) {
    c.Skip(1);
    *v = c.Number();
  }
  // A cut ends the loop, and the final test then refuses the form.
  while (!c.Cut() && c.Peek() == '<') {
    c.Skip(1);
    char letter = c.Peek();
    if (letter == 'f') {
      auto f = std::make_unique<RField>();
      c.Skip(2);
      f->number = c.Number();
      c.Skip(1);
      f->x = c.Number();
      c.Skip(1);
      f->y = c.Number();
      c.Skip(1);
      fields.Add(f.release());
      continue;
    }
    std::unique_ptr<RBase> e;
    switch (letter) {
      case 'l': e = std::make_unique<RLine>(); break;
      case 'r': e = std::make_unique<RRect>(); break;
      case 't': e = std::make_unique<RText>(); break;
      case 'p': e = std::make_unique<RPageNum>(); break;
      case 'm': e = std::make_unique<RMaxPage>(); break;
      // An unknown element has no known length, so the rest of the form cannot be read.
      default: return false;
    }
    e->Read(c);
    elements.Add(e.release());
  }
  return !c.Cut() && c.Peek() == '>';
}

void RForm::DrawField(const RField& f, RFormCanvas& dc, RBuffer& b) const {
  int s = b.Find(0, RBuffer::cSectionEnd);
  int p = 0;
  // Rows count from 0: number 2 passes two row ends. Running out of rows leaves p at -1.
  for (int k = 0; k < f.number && p >= 0; ++k) {
    int r = b.FindRowEnd(p);
    p = r < 0 ? -1 : r + 1;
  }
  // A row at or behind the section end is body text and is not drawn as a stamp.
  if (p < 0 || s < 0 || p >= s) return;
  int end = b.Find(p, RBuffer::cFieldEnd);
  if (end < 0) return;
  uint16_t attr = b.Cell(end).Attr();
  int x = f.x + dc.OriginX();
  int y = f.y + dc.OriginY();
  for (;;) {
    dc.DrawCellLine(x, y, p, b, attr);
    y += kStampLine;
    int next = b.NextLine(p);
    // NextLine returns its argument on a mark that is not a line end, as in an empty field;
    // without this test the loop would never finish.
    if (next == p) break;
    p = next;
    RCell c = b.Cell(p);
    if (c.ch == RBuffer::cFieldEnd) {
      // A line end just before the field end leaves an empty last line.
      if (b.Cell(p - 1).ch == RBuffer::cLineEnd) dc.DrawCellLine(x, y, p, b, attr);
      break;
    }
    if (c.IsControl() && c.ch != RBuffer::cLineEnd) break;
  }
}

void RForm::Draw(RFormCanvas& dc, RBuffer& b, int page, int pageCount) const {
  for (int i = 0; i < fields.Count(); ++i) DrawField(*fields[i], dc, b);
  for (int i = 0; i < elements.Count(); ++i) elements[i]->Draw(dc, page, pageCount);
}

void ReadForms(const char* text, int size, NCommon::NPointerVector<RForm>& forms) {
  if (!text) return;
  RDescCursor c(text, size);
  if (c.Peek() != '<') return;
  c.Skip(1);
  while (c.Peek() == '<') {
    auto form = std::make_unique<RForm>();
    // An incomplete form is freed on return, and the forms before it stay in the list.
    if (!form->Read(c)) return;
    forms.Add(form.release());
    c.Skip(1);
  }
}

void LoadForms(RFormSource& source, int kind, NCommon::NPointerVector<RForm>& forms) {
  const char* text = nullptr;
  int size = 0;
  if (source.Description(kind, &text, &size)) ReadForms(text, size, forms);
}

int BodyStart(const RBuffer& b, int first) {
  // The text's first page starts with the stamp rows, which are drawn as fields, so its body
  // begins behind them.
  if (first != 0) return first;
  int s = b.Find(0, RBuffer::cSectionEnd);
  return s < 0 ? 0 : s + 1;
}
