// RForm: the fixed drawing of a form text document's page (frame, title
// block, table header) and its stamp fields, read from a text description.
// Description: "<" forms ">"; a form "<" six numbers, elements, ">"; the
// elements "<l w x1 y1 x2 y2>", "<r ...>" alike, "<t x y box height rot<text>>",
// "<p x y box height rot>", "<m ...>" alike, "<f number x y>". Millimetres from
// the page's top-left corner, y down.
#ifndef KOVREL_REPORTS_RFORM_H
#define KOVREL_REPORTS_RFORM_H

#include <cstdint>

#include "NString.h"
#include "NVector.h"
#include "rbuffer.h"

// Where forms are drawn: the rich-text drawing context on Windows.
class RFormCanvas {
 public:
  virtual ~RFormCanvas() = default;
  // The origin of the page being drawn, added to form coordinates.
  virtual int OriginX() const = 0;
  virtual int OriginY() const = 0;
  virtual void DrawCellLine(int x, int y, int pos, RBuffer& buffer, uint16_t fieldAttr) = 0;
  virtual void DrawText(int x, int y, const char* text, int height, uint16_t attr) = 0;
  virtual void DrawLine(int x1, int y1, int x2, int y2, int width) = 0;
};

// A description being read: never reads at or past end; a step past it marks
// the description cut.
class RDescCursor {
 public:
  RDescCursor(const char* text, int size) : p(text), end(text + (size > 0 ? size : 0)), cut(false) {}
  char Peek() const { return p < end ? *p : 0; }
  void Skip(int n);
  int32_t Number();
  // The characters up to the first ">" (not stepped over).
  void TextTo(NCommon::NString& s);
  bool Cut() const { return cut; }
  bool AtEnd() const { return p >= end; }

 private:
  const char* p;
  const char* end;
  bool cut;
};

class RBase {
 public:
  virtual ~RBase() = default;
  virtual void Draw(RFormCanvas& dc, int page, int pageCount) const = 0;
  virtual void Read(RDescCursor& c) = 0;
};

class RLine : public RBase {
 public:
  void Draw(RFormCanvas& dc, int page, int pageCount) const override;
  void Read(RDescCursor& c) override;
  int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0, width = 0;
};

class RRect : public RLine {
 public:
  void Draw(RFormCanvas& dc, int page, int pageCount) const override;
};

class RPageNum : public RBase {
 public:
  void Draw(RFormCanvas& dc, int page, int pageCount) const override;
  void Read(RDescCursor& c) override;
  int32_t x = 0, y = 0;
  uint16_t attr = 0;  // box width in bits 0-8, rotation in 13-14
  int32_t height = 0;
};

class RMaxPage : public RPageNum {
 public:
  void Draw(RFormCanvas& dc, int page, int pageCount) const override;
};

class RText : public RBase {
 public:
  void Draw(RFormCanvas& dc, int page, int pageCount) const override;
  void Read(RDescCursor& c) override;
  int32_t x = 0, y = 0, unused1 = 0, unused2 = 0;
  uint16_t attr = 0;
  int32_t height = 0;
  NCommon::NString text;
};

struct RField {
  int32_t x = 0, y = 0;
  int32_t number = 0;  // the stamp row drawn here
};

class RForm {
 public:
  enum { rotationShift = 13 };
  RForm() : elements(0, 30, true), fields(0, 10, true) {}
  // From the form's "<" to its closing ">", where the cursor is left. False
  // when the form is not whole (cut, or an element letter of no element).
  bool Read(RDescCursor& c);
  // The stamp row field.number at the field, lines 5 apart.
  void DrawField(const RField& f, RFormCanvas& dc, RBuffer& b) const;
  // Every stamp field, then every element.
  void Draw(RFormCanvas& dc, RBuffer& b, int page, int pageCount) const;

  NCommon::NPointerVector<RBase> elements;
  NCommon::NPointerVector<RField> fields;
  int32_t pageWidth = 0, pageHeight = 0, textLeft = 0, textTop = 0, textWidth = 0, textHeight = 0;
};

// The description texts of the form kinds: resources 4300 + kind on Windows.
class RFormSource {
 public:
  virtual ~RFormSource() = default;
  // False when kind has none; the text carries no terminating zero.
  virtual bool Description(int kind, const char** text, int* size) = 0;
};

// Appends the whole forms of a description; a cut one and what follows stay out.
void ReadForms(const char* text, int size, NCommon::NPointerVector<RForm>& forms);
void LoadForms(RFormSource& source, int kind, NCommon::NPointerVector<RForm>& forms);
// The first body position of a page: first, or after the section end for 0.
int BodyStart(const RBuffer& b, int first);

#endif
