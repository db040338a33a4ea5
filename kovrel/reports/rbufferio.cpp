// RBuffer: the own text format, the RTF and plain-text writers and the
// clipboard fragment paste.
#include <cstring>

#include "rbuffer.h"

using NCommon::NError;
using NCommon::NFile;

namespace {

// Converts table cells to and from byte streams. Reading turns tokens into cells that collect in a
// batch and enter the buffer at its cursor, while the writers walk a range of positions and leave
// the buffer unchanged. In the own format a character attribute is given once and holds until the
// next such token, so reader and writer must start from the same value and change it at the same
// points. Pasting reads the stream into a scratch buffer, checks its rows against the row at the
// cursor and only then inserts.
const char* const kSource = "rbuffer";
// Cells read are inserted in batches of this many.
const int kBatch = 4096;
// RTF measures in twips, 1440 to the inch, so a millimetre is 56.69 of them, rounded up here.
const int kTwipsPerMm = 57;

void Puts(NFile& f, const char* s) { f.Put(s, static_cast<int>(std::strlen(s))); }
void PutByte(NFile& f, uint8_t b) { f.Put(&b, 1); }

// One byte of a token: the end of the stream inside a token is a read error.
uint8_t Next(NFile& f) {
  if (f.Eof()) throw NCommon::ReadFileError(__LINE__, kSource);
  char c = 0;
  f.Get(&c, 1);
  return static_cast<uint8_t>(c);
}

// Consumes the next byte only when it is the wanted letter, so optional flags can be tried in
// turn. The end of the stream is an error, not a mismatch, because a token still needs its closing
// bracket.
bool Take(NFile& f, char letter) {
  if (f.Eof()) throw NCommon::ReadFileError(__LINE__, kSource);
  if (f.Peek() != letter) return false;
  Next(f);
  return true;
}

// A letter other than l, c and r keeps the alignment already in a; bits outside the alignment mask
// pass through unchanged.
uint16_t AlignLetter(uint8_t letter, uint16_t a) {
  uint16_t bits = a & RBuffer::aAlign;
  if (letter == 'l') bits = 0;
  if (letter == 'c') bits = 1 << RBuffer::alignShift;
  if (letter == 'r') bits = 2 << RBuffer::alignShift;
  return static_cast<uint16_t>((a & ~RBuffer::aAlign) | bits);
}

uint16_t VAlignLetter(uint8_t letter, uint16_t a) {
  uint16_t bits = a & RBuffer::aVAlign;
  if (letter == 't') bits = 0;
  if (letter == 'm') bits = 1 << RBuffer::vAlignShift;
  if (letter == 'b') bits = 2 << RBuffer::vAlignShift;
  return static_cast<uint16_t>((a & ~RBuffer::aVAlign) | bits);
}

// The two alignment bits can hold 3, which has no letter of its own; the fourth entry writes it as
// left and keeps the index inside the table.
char AlignOf(uint16_t a) {
  static const char letters[] = "lcrl";
  return letters[(a & RBuffer::aAlign) >> RBuffer::alignShift];
}

char VAlignOf(uint16_t a) {
  static const char letters[] = "tmbt";
  return letters[(a & RBuffer::aVAlign) >> RBuffer::vAlignShift];
}

// The styles of an RTF run; the size is not written.
void OpenRun(NFile& f, uint16_t a) {
  Puts(f, "{\\f50");
  if (a & RBuffer::aBold) Puts(f, "\\b");
  if (a & RBuffer::aItalic) Puts(f, "\\i");
  if (a & RBuffer::aUnderline) Puts(f, "\\ul");
  // The space ends the last control word; without it, text starting with a letter or digit would
  // be read as part of that word.
  Puts(f, " ");
}

// RTF is 7-bit: a byte of 0x80 and above goes as \'hh (a reader that takes
// the raw byte would drop it). Control bytes stay as they are.
void RtfByte(NFile& f, uint8_t ch) {
  if (ch >= 0x80) {
    static const char hex[] = "0123456789abcdef";
    // The high and low half of the byte each pick one digit: 0xC0 becomes \'c0.
    char e[4] = {'\\', '\'', hex[ch >> 4], hex[ch & 15]};
    f.Put(e, 4);
    return;
  }
  // Braces and backslashes are RTF syntax, so as text they need a backslash in front.
  if (ch == '{' || ch == '}' || ch == '\\') PutByte(f, '\\');
  PutByte(f, ch);
}

// Cells waiting for one insertion; what is pending goes in also when the
// reading fails.
class Batch {
 public:
  Batch(RBuffer& b, bool keep) : buffer(b), keepSelection(keep), n(0) {}
  void Add(uint8_t ch, uint16_t a) {
    cells[n++] = RCell::Make(ch, a);
    if (n == kBatch) Flush();
  }
  // The count is cleared before the insertion, so when Insert fails and Read's handler flushes
  // again, the same cells are not tried a second time.
  void Flush() {
    int k = n;
    n = 0;
    if (!buffer.Insert(cells, k, keepSelection)) throw NError(NCommon::NBuffer<RCell>::errAlloc, kSource);
  }

 private:
  RBuffer& buffer;
  bool keepSelection;
  int n;
  RCell cells[kBatch];
};

// Two attributes are carried along: chars for plain characters, control for marks. A row end
// therefore takes over the width and alignments of the field end before it. The stream may end
// between tokens without an error.
void ReadCells(NFile& f, Batch& out) {
  uint16_t control = 0;
  uint16_t chars = 0;
  while (!f.Eof()) {
    uint8_t b = Next(f);
    if (b == '\\') {
      // The escaped byte is taken literally, which is how '<' and the backslash get into the text.
      out.Add(Next(f), chars);
      continue;
    }
    if (b != '<') {
      out.Add(b, chars);
      continue;
    }
    int v = 0;
    uint8_t token = Next(f);
    switch (token) {
      case 'a': {
        NCommon::ReadInt(f, &v);
        uint16_t a = static_cast<uint16_t>(v & RBuffer::aSize);
        // The flags are tried in the order Write puts them out, so "<a12bu>" gives size 12, bold
        // and underline, 0x050c. The selected bit cannot come from a token.
        if (Take(f, 'b')) a |= RBuffer::aBold;
        if (Take(f, 'i')) a |= RBuffer::aItalic;
        if (Take(f, 'u')) a |= RBuffer::aUnderline;
        if (Take(f, 'l')) a |= RBuffer::aWrap;
        Next(f);
        chars = a;
        break;
      }
      case 'c':
        NCommon::ReadInt(f, &v);
        // Only the width is replaced here; the letters that follow set the alignments. "<c40cm>"
        // gives 40 | 0x0200 | 0x0800, which is 0x0a28.
        control = static_cast<uint16_t>((control & ~RBuffer::aWidth) | (v & RBuffer::aWidth));
        control = AlignLetter(Next(f), control);
        control = VAlignLetter(Next(f), control);
        Next(f);
        // A break left in control by an earlier "<rp>" belongs to that row end alone and must not
        // spread to later marks.
        control &= ~RBuffer::aPageBreak;
        out.Add(RBuffer::cFieldEnd, control);
        break;
      case 'e':
        control = AlignLetter(Next(f), control);
        Next(f);
        control &= ~RBuffer::aPageBreak;
        out.Add(RBuffer::cLineEnd, control);
        break;
      case 'r':
      case 's':
        // The byte after the letter is either the break flag or already the closing bracket, so
        // only the flagged form has one more byte to consume.
        if (Next(f) == 'p') {
          control |= RBuffer::aPageBreak;
          Next(f);
        } else {
          control &= ~RBuffer::aPageBreak;
        }
        out.Add(token == 'r' ? RBuffer::cRowEnd : RBuffer::cSectionEnd, control);
        break;
      case 'p':
        Next(f);
        // The text end closes the reading; bytes behind it stay in the stream.
        out.Add(RBuffer::cTextEnd, 0);
        return;
      // The end mark of a selection adds no cell. An unknown token also stops the reading,
      // quietly, and the cells before it are kept.
      case 'f': Next(f); return;
      default: return;
    }
  }
}

}  // namespace

// Clamps the range to the text. When it comes out empty or reversed, the writers' loops do not
// run.
void RBuffer::Range(bool selectionOnly, int* from, int* to) const {
  *from = selectionOnly ? selStart : 0;
  *to = selectionOnly ? selEnd : length;
  if (*from < 0) *from = 0;
  if (*to > length) *to = length;
}

void RBuffer::Read(NFile& f, bool keepSelection) {
  Batch out(*this, keepSelection);
  try {
    ReadCells(f, out);
  } catch (const NError&) {
    // Cells read before the failure still go in. If the failure came from a flush, the batch is
    // already empty and this adds nothing.
    out.Flush();
    throw;
  }
  out.Flush();
}

void RBuffer::Write(NFile& f, bool selectionOnly) const {
  int from, to;
  Range(selectionOnly, &from, &to);
  // Zero matches the attribute ReadCells starts with, so leading characters of attribute 0 need no
  // token. Marks leave the run alone on both sides.
  uint16_t run = 0;
  for (int p = from; p < to; ++p) {
    RCell c = At(p);
    uint16_t a = c.Attr();
    switch (c.ch) {
      case cLineEnd:
        Puts(f, "<e");
        PutByte(f, AlignOf(a));
        Puts(f, ">");
        break;
      case cFieldEnd:
        Puts(f, "<c");
        NCommon::WriteInt(f, a & aWidth, 10);
        PutByte(f, AlignOf(a));
        PutByte(f, VAlignOf(a));
        Puts(f, ">");
        break;
      case cRowEnd: Puts(f, a & aPageBreak ? "<rp>" : "<r>"); break;
      case cTextEnd: Puts(f, "<p>"); break;
      case cSectionEnd: Puts(f, a & aPageBreak ? "<sp>" : "<s>"); break;
      default:
        // The selected bit starts a run too, but is never written.
        if ((a ^ run) & aRun) {
          Puts(f, "<a");
          NCommon::WriteInt(f, a & aSize, 10);
          if (a & aBold) Puts(f, "b");
          if (a & aItalic) Puts(f, "i");
          if (a & aUnderline) Puts(f, "u");
          if (a & aWrap) Puts(f, "l");
          Puts(f, ">");
          run = a;
        }
        // A '>' needs no escape, since the reader gives it no meaning outside a token.
        if (c.ch == '<' || c.ch == '\\') PutByte(f, '\\');
        PutByte(f, c.ch);
        break;
    }
  }
  if (selectionOnly) Puts(f, "<f>");
}

// Fields become tab-separated columns and rows become lines; the text end becomes a zero byte.
void RBuffer::WriteText(NFile& f, bool selectionOnly) const {
  int from, to;
  Range(selectionOnly, &from, &to);
  for (int p = from; p < to; ++p) {
    uint8_t ch = At(p).ch;
    if (ch == cLineEnd || ch == cRowEnd || ch == cSectionEnd)
      Puts(f, "\r\n");
    else if (ch == cFieldEnd)
      PutByte(f, 9);
    else if (ch == cTextEnd)
      PutByte(f, 0);
    else
      PutByte(f, ch);
  }
}

void RBuffer::WriteRtf(NFile& f, bool selectionOnly) const {
  int from, to;
  Range(selectionOnly, &from, &to);
  Puts(f,
       "{\\rtf1\\ansi\\ansicpg1251\\uc1 \\deff0\\deflang1033\\deflangfe1049 "
       "{\\fonttbl{\\f0\\froman\\fcharset0\\fprq2 Tymes New Roman;}\r\n"
       "{\\f50\\froman\\fcharset204\\fprq2 Tymes New Roman Cyr;}}\r\n");
  int i = from;
  while (i < to) {
    // A row end followed by the section end closes one row.
    if (Cell(i).ch == cSectionEnd && Cell(i - 1).ch == cRowEnd && i > from) {
      ++i;
      continue;
    }
    // A field end inside the range means a table row starts here; otherwise everything left goes
    // out as one plain paragraph.
    int j = Find(i, cFieldEnd);
    if (j >= 0 && j < to) {
      Puts(f, "\\trowd ");
      int rowEnd = FindRowEnd(j);
      // The columns are described up to the row's real end, even if the selection stops earlier.
      int stop = rowEnd < 0 ? length : rowEnd;
      int sum = 0;
      for (int p = j; p < stop; ++p) {
        RCell c = At(p);
        if (c.ch != cFieldEnd) continue;
        // \cellx takes the right edge of a cell, not its width, so widths add up: fields of 20 and
        // 30 mm give 1140 and 2850.
        sum += (c.Attr() & aWidth) * kTwipsPerMm;
        Puts(f, "\\cellx");
        NCommon::WriteInt(f, sum, 10);
      }
      while (i < to && !IsRowEnd(i)) {
        int fieldEnd = Find(i, cFieldEnd);
        if (fieldEnd < 0) fieldEnd = length;
        static const char* const kAlign[] = {"\\pard \\ql\\intbl ", "\\pard \\qc\\intbl ", "\\pard \\qr\\intbl ",
                                             "\\pard \\ql\\intbl "};
        // The alignment sits on the field end, which may lie behind the selection. With no field
        // end, Cell returns zeros and the field is left-aligned.
        Puts(f, kAlign[(Cell(fieldEnd).Attr() & aAlign) >> alignShift]);
        int last = fieldEnd < to ? fieldEnd : to;
        // An empty field has no run to open and writes only its \cell.
        if (i < last) {
          uint16_t run = At(i).Attr();
          OpenRun(f, run);
          for (int p = i; p < last; ++p) {
            RCell c = At(p);
            if ((c.Attr() ^ run) & aRun) {
              run = c.Attr();
              Puts(f, "} ");
              OpenRun(f, run);
            }
            RtfByte(f, c.ch);
          }
          Puts(f, "}");
        }
        Puts(f, "\\cell ");
        i = fieldEnd + 1;
      }
      Puts(f, " \\pard \\intbl \\row\r\n");
      ++i;
    } else {
      Puts(f, "\\pard ");
      uint16_t run = At(i).Attr();
      OpenRun(f, run);
      for (int p = i; p < to; ++p) {
        RCell c = At(p);
        if ((c.Attr() ^ run) & aRun) {
          run = c.Attr();
          Puts(f, "} ");
          OpenRun(f, run);
        }
        RtfByte(f, c.ch);
      }
      Puts(f, "}\\par\r\n");
      i = to;
    }
  }
  Puts(f, "\\pard \\par}");
}

void RBuffer::PasteFragment(RMessageOwner& owner, NFile& f, bool keepSelection) {
  int start = f.Pos();
  RBuffer fragment(scale, 1000, 1000, letters);
  // The scratch buffer takes the whole fragment, so a refusal leaves the document untouched.
  fragment.Read(f, false);
  int fields = 0, firstRow = -1, rows = 0;
  int n = fragment.Count();
  for (int p = 0; p < fragment.Count(); ++p) {
    uint8_t ch = fragment.At(p).ch;
    if (ch >= 32 || ch == cLineEnd) continue;
    if (ch == cFieldEnd) {
      ++fields;
    } else if (ch == cRowEnd) {
      // The first row sets the field count that each later row must repeat: rows of 3, 3 and 2
      // fields are refused at the third row end.
      if (firstRow < 0) {
        firstRow = fields;
      } else if (fields != firstRow) {
        owner.ShowError("Неверная конфигурация фрагмента");
        return;
      }
      fields = 0;
      ++rows;
    } else if (ch == cTextEnd) {
      // The document keeps its own text end: a second one would cut off
      // everything behind it when the document is read again.
      n = p;
      break;
    } else {
      owner.ShowError("Недопустимый символ во фрагменте");
      return;
    }
  }
  f.Seek(start, 0);
  if (firstRow >= 0 || rows > 0) {
    // Fields counted after the last row end belong to a row that was cut off.
    if (fields > 0) {
      owner.ShowError("Вставляйте только полные строки");
      return;
    }
    int section = Find(0, cSectionEnd);
    // Rows up to the section end belong to the form's stamp, whose fields find their rows by
    // number, so new rows may only go behind it.
    if (cursor <= section) {
      owner.ShowError("Нельзя вставлять строки в форму");
      return;
    }
    int rowEnd = FindRowEnd(cursor);
    // The row at the cursor is counted from behind the previous row end, so it must have as many
    // fields as the fragment's rows.
    if (rowEnd < 0 || FieldEndsIn(RowEndBefore(cursor) + 1, rowEnd) != firstRow) {
      owner.ShowError("Различные конфигурации текущего документа и вставляемого фрагмента");
      return;
    }
    // Whole rows go in behind the current row; at the cursor they would split one of its fields.
    MoveTo(rowEnd + 1, false);
  }
  if (n == 0) return;
  // The fragment's cells as read, the same as reading the stream once more;
  // its gap is behind them.
  if (!Insert(fragment.storage.data, n, keepSelection)) throw NError(NCommon::NBuffer<RCell>::errAlloc, kSource);
}
