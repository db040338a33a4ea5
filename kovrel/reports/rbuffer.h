// RBuffer: the text of a form text document, a row-and-field table of 3-byte
// cells in a gap buffer whose gap stays at the cursor. Its own text format is
// the stored body and the private clipboard's; RTF and plain text go to the
// clipboard. The layout half (lines, heights, pages) is in rbufferlayout.cpp.
#ifndef KOVREL_REPORTS_RBUFFER_H
#define KOVREL_REPORTS_RBUFFER_H

#include <cstdint>

#include "NReport.h"
#include "NStream.h"
#include "rplatform.h"

// A character (32 and above) or a structural mark, and its attribute, stored
// little-endian in the two bytes behind it.
struct RCell {
  uint8_t ch;
  uint8_t attr[2];

  uint16_t Attr() const { return static_cast<uint16_t>(attr[0] | attr[1] << 8); }
  void SetAttr(uint16_t a) {
    attr[0] = static_cast<uint8_t>(a);
    attr[1] = static_cast<uint8_t>(a >> 8);
  }
  bool IsControl() const { return ch < 32; }
  static RCell Make(uint8_t ch, uint16_t a) {
    RCell c;
    c.ch = ch;
    c.SetAttr(a);
    return c;
  }
};
static_assert(sizeof(RCell) == 3, "a stored cell is 3 bytes");

class RBuffer : public NCommon::NEditBuffer<RCell> {
 public:
  // Control cells.
  enum { cLineEnd = 1, cFieldEnd = 2, cRowEnd = 3, cTextEnd = 4, cSectionEnd = 6 };
  // Character attribute: size in bits 0-7, then these.
  enum : uint16_t {
    aSize = 0x00ff,
    aBold = 0x0100,
    aItalic = 0x0200,
    aUnderline = 0x0400,
    aWrap = 0x0800,
    aSelected = 0x1000,
    aRun = 0x1fff  // what starts a new run of characters
  };
  // Control attribute: width in millimetres, alignments, rotation, page break.
  enum : uint16_t { aWidth = 0x01ff, aAlign = 0x0600, aVAlign = 0x1800, aPageBreak = 0x8000 };
  enum { alignShift = 9, vAlignShift = 11 };

  // The window makes its buffer with capacity and step 1000. A capacity that
  // cannot be had becomes 0; letters null means the code page 1251 table.
  RBuffer(int32_t* scale, int capacity, int step, const RLetterTest* letters = nullptr);

  int Count() const { return length; }
  int SelStart() const { return selStart; }
  int SelEnd() const { return selEnd; }
  int LayoutFrom() const { return layoutFrom; }
  // Where the page layout resumes; edits move it back.
  void SetLayoutFrom(int pos) { layoutFrom = pos; }
  int32_t* Scale() const { return scale; }

  // The cell at pos; zeros outside the text.
  RCell Cell(int pos) const { return pos >= 0 && pos < length ? At(pos) : RCell::Make(0, 0); }
  // The first position at or after pos holding code, or -1.
  int Find(int pos, uint8_t code) const;
  // The first position at or after pos holding a row end or the section end, or -1.
  int FindRowEnd(int pos) const;

  // Inserts n cells at the cursor, which moves behind them. Fails, changing
  // nothing, only when no room can be had (or with no source).
  bool Insert(const RCell* cells, int n, bool keepSelection);
  // A zero-terminated text in one attribute: CR is a line end, other bytes
  // below 32 are dropped.
  bool InsertText(const char* text, int size, bool bold, bool italic, bool underline, bool keepSelection);

  void MoveCursor(int n, bool extend);
  void CharLeft(bool extend);
  void CharRight(bool extend);
  void WordLeft(bool extend);
  void WordRight(bool extend);
  void LineStart(bool extend);
  void LineEnd(bool extend);
  void LineUp(bool extend);
  void LineDown(bool extend);
  // Removes the selected characters and line ends; structural marks stay.
  void DeleteSelection();
  // Below the body row holding the cursor, a row of the same fields, all
  // empty; the cursor goes to its start. False (nothing changed) outside the
  // body rows or without room.
  bool InsertRow();

  // The own format from the stream's position, inserted at the cursor. A token
  // cut off by the end throws the file read error; what was read stays.
  void Read(NCommon::NFile& f, bool keepSelection);
  void Write(NCommon::NFile& f, bool selectionOnly) const;
  void WriteRtf(NCommon::NFile& f, bool selectionOnly) const;
  void WriteText(NCommon::NFile& f, bool selectionOnly) const;
  // Checks a clipboard fragment against the table and inserts it; a refusal is
  // one message to owner and inserts nothing.
  void PasteFragment(RMessageOwner& owner, NCommon::NFile& f, bool keepSelection);

  // The layout: lengths in whole millimetres, visual lines 8 high. Wrapping
  // leaves the wrap mark on the first character of every continuation line,
  // pagination the page break on the row end that closes a page.
  // The font of an attribute, made again only when bits 0-12 change (or the
  // measurer does).
  void SelectFont(RMeasurer& m, uint16_t attr);
  // The width of the visual line starting at pos, plus 1.
  int MeasureLine(RMeasurer& m, int pos);
  // Whether the stamp field line holding pos fits its field.
  bool FitsField(RMeasurer& m, int pos);
  // Wraps the line starting at pos to width; the start of the next line (a
  // wrap-marked character) or the line end or field end that ended it.
  int WrapLine(RMeasurer& m, int pos, int width);
  int FieldHeight(RMeasurer& m, int pos);
  int RowHeight(RMeasurer& m, int pos);
  // Heights from the marks already present.
  int MarkedFieldHeight(int pos) const;
  int MarkedRowHeight(int pos) const;
  int NextLine(int pos) const;
  int LineEndPos(int pos) const;
  // Lays out the rows from first into a page of height; the first row of the
  // next page. A row taller than the page goes alone on it, so this always
  // advances while text is left.
  int Paginate(RMeasurer& m, int first, int height);

  int Pixels(int mm) const;
  int Millimetres(int pixels) const;

 private:
  bool IsChar(int pos) const { return !Cell(pos).IsControl(); }
  bool IsWrapChar(int pos) const {
    RCell c = Cell(pos);
    return !c.IsControl() && (c.Attr() & aWrap);
  }
  bool IsRowEnd(int pos) const {
    uint8_t ch = Cell(pos).ch;
    return pos >= 0 && pos < length && (ch == cRowEnd || ch == cSectionEnd);
  }
  bool IsLetterAt(int pos) const { return IsChar(pos) && letters->IsLetter(Cell(pos).ch); }
  // Storage of a position inside the text.
  RCell& Slot(int pos) { return storage.data[pos < cursor ? pos : pos + gap]; }
  void MarkSelection(bool on);
  void MoveTo(int pos, bool extend) { MoveCursor(pos - cursor, extend); }
  // The start of pos's visual line, as LineStart finds it.
  int LineStartOf(int pos) const;
  // From a line start, at most d cells right within the visual line.
  int ColumnFrom(int pos, int d) const;
  // The last row end (or section end) before pos, or -1.
  int RowEndBefore(int pos) const;
  int FieldEndsIn(int from, int to) const;
  void Range(bool selectionOnly, int* from, int* to) const;

  int selStart;
  int selEnd;
  int layoutFrom;
  void SetWrap(int pos, bool on);
  void SetPageBreak(int pos, bool on);

  int32_t* scale;
  const RLetterTest* letters;
  // The measuring font cache: the attribute and the device it was made on.
  int32_t fontAttr;
  unsigned fontOn;
};

#endif
