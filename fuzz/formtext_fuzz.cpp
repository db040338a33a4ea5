// A form text document's body on arbitrary bytes: int32 form kind, then the
// own format. It is read (a cut-off token is an NError), written in the three
// forms, and the text behind the kind is pasted as a clipboard fragment into a
// stamped form. The form keeps its structure: a refused paste changes nothing.
// The body is laid out page by page on fixed metrics.
// Seeds (fuzz/corpus/formtext_fuzz) come from the tests' form-body builder:
//   KOV_WRITE_SEEDS=$PWD/fuzz/corpus/formtext_fuzz build/native/bin/reports_tests
#include <cstddef>
#include <cstdint>

#include "rbuffer.h"
#include "rform.h"

namespace {

// Fixed metrics: each character as wide as its size byte says.
class Metrics : public RMeasurer {
 public:
  void MakeFont(unsigned short attr, int) override { width = (attr & 0xff) / 2; }
  int TextWidth(const char*, int count) override { return width * count; }
  int width = 0;
};

// Every page of the body: each step advances, and the marks read back.
void Layout(RBuffer& b) {
  Metrics m;
  int first = BodyStart(b, 0);
  for (int pages = 0, p = first; p < b.Count() && b.Cell(p).ch != RBuffer::cTextEnd; ++pages) {
    int next = b.Paginate(m, p, 210);
    if (next <= p || pages > b.Count()) __builtin_trap();
    b.MarkedRowHeight(p);
    p = next;
  }
  for (int p = 0; p < b.Count(); ++p) {
    if (b.NextLine(p) < p || b.LineEndPos(p) < p) __builtin_trap();
    if (!b.Cell(p).IsControl() && (p == 0 || b.Cell(p - 1).IsControl())) b.FitsField(m, p);
  }
}

class Silent : public RMessageOwner {
 public:
  void ShowError(const char*) override { ++shown; }
  int shown = 0;
};

void WriteAll(RBuffer& b) {
  NCommon::NMemoryFile out(16, 4096);
  b.Write(out, false);
  b.WriteRtf(out, false);
  b.WriteText(out, false);
  b.Write(out, true);
  b.WriteRtf(out, true);
  b.WriteText(out, true);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 16) return 0;
  NCommon::NMemoryFile body(16, 4096);
  if (size) body.Write(data, static_cast<int>(size));
  body.Seek(0, 0);
  RBuffer doc(nullptr, 1000, 1000);
  try {
    int32_t kind = 0;
    body >> kind;
    doc.Read(body, false);
  } catch (const NCommon::NError&) {
  }
  // Moves over whatever was read, then a selection from the middle.
  doc.MoveCursor(-doc.Count(), false);
  for (int i = 0; i < 64 && i < doc.Count(); ++i) {
    switch (data[i % size] % 8) {
      case 0: doc.CharRight(i & 1); break;
      case 1: doc.CharLeft(i & 1); break;
      case 2: doc.WordRight(i & 1); break;
      case 3: doc.WordLeft(i & 1); break;
      case 4: doc.LineDown(i & 1); break;
      case 5: doc.LineUp(i & 1); break;
      case 6: doc.LineEnd(i & 1); break;
      default: doc.LineStart(i & 1); break;
    }
  }
  Layout(doc);
  WriteAll(doc);
  doc.DeleteSelection();
  WriteAll(doc);
  // A new row below the cursor's (Ctrl+Enter), on whatever the text is.
  if (doc.InsertRow() && doc.Cell(doc.Cursor() - 1).ch != RBuffer::cRowEnd) __builtin_trap();
  Layout(doc);
  WriteAll(doc);

  RBuffer form(nullptr, 1000, 1000);
  // Two stamp rows and two body rows of four fields.
  static const char text[] =
      "<c115lt><r><a5>A<c70lt><s>1<c20ct>x<c110lt>2<c10ct>y<c45lt><r>3<c20ct>z<c110lt>4<c10ct>w<c45lt><r><p>";
  NCommon::NMemoryFile formFile(16, 4096);
  formFile.Write(text, static_cast<int>(sizeof text - 1));
  formFile.Seek(0, 0);
  form.Read(formFile, false);
  int before = form.Count();
  form.MoveCursor(-4, false);
  Silent owner;
  NCommon::NMemoryFile fragment(16, 4096);
  if (size > 4) fragment.Write(data + 4, static_cast<int>(size - 4));
  fragment.Seek(0, 0);
  try {
    form.PasteFragment(owner, fragment, false);
  } catch (const NCommon::NError&) {
    if (form.Count() != before) __builtin_trap();
    return 0;
  }
  if (owner.shown && form.Count() != before) __builtin_trap();
  int textEnds = 0;
  for (int p = 0; p < form.Count(); ++p)
    if (form.Cell(p).ch == RBuffer::cTextEnd) ++textEnds;
  if (textEnds != 1 || form.Cell(form.Count() - 1).ch != RBuffer::cTextEnd) __builtin_trap();
  WriteAll(form);
  return 0;
}
