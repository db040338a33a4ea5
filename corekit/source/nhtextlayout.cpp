// The page layout: a recursive-descent pass over the page text that places text
// runs, list marks, table boxes and pictures. Coordinates are page pixels.
#include <cstring>

#include "NHLayout.h"

using NCommon::NError;
using NCommon::NString;

namespace NHErrors {
const char* const para = "NHTextViewer::PPara undefined param";
const char* const calcLine = "NHTextViewer::PCalcLine";
const char* const image = "NHTextViewer::PImage";
const char* const check = "NHTextViewer::PCheck";
const char* const uList = "NHTextViewer::PUList illegal item";
const char* const oList = "NHTextViewer::POList illegal item";
const char* const tableParam = "NHTextViewer::PTable illegal param";
const char* const tableItem = "NHTextViewer::PTable illegal item";
const char* const cellParam = "NHTextViewer::PCell illegal param";
const char* const planeType = "NHTextViewer::PaintPlane illegal plane type";
const char* const tooDeep = "NHTextViewer::PTag nesting too deep";
}  // namespace NHErrors

namespace {

const int32_t linkColour = 0xFF0000;  // blue as COLORREF

// Counts nesting of the recursive steps: a hostile page cannot exhaust the stack.
struct DepthGuard {
  int& depth;
  explicit DepthGuard(int& d) : depth(d) {
    // A constructor that throws gets no destructor call, so the count is taken back here first.
    if (++depth > NHLayout::maxDepth) {
      --depth;
      throw NError(0, NHErrors::tooDeep);
    }
  }
  ~DepthGuard() { --depth; }
};

// dst must hold hTextSize bytes. Longer text is cut to leave room for the terminator, and a null
// src gives an empty string.
void CopyText(char* dst, const char* src) {
  size_t n = src ? strnlen(src, hTextSize - 1) : 0;
  if (n) std::memcpy(dst, src, n);
  dst[n] = 0;
}

char Entity(const NString& name) {
  static const struct {
    const char* name;
    char c;
  } table[] = {{"quot", '"'}, {"amp", '&'},   {"lt", '<'},   {"gt", '>'},
               {"nbsp", ' '}, {"iexcl", 'i'}, {"copy", 'C'}, {"reg", 'R'}};
  for (const auto& e : table)
    if (name == e.name) return e.c;
  return ' ';
}

// A plain number is returned as it is and whole is ignored. With a "%" the number is a share of
// whole: "50%" of 600 gives 300.
int Percent(const char* value, int whole) {
  int v = HNumber(value);
  if (!std::strchr(value, '%')) return v;
  long long r = static_cast<long long>(v) * whole / 100;
  if (r > 100000) r = 100000;
  if (r < -100000) r = -100000;
  return static_cast<int>(r);
}

// An unknown word gives -1, which PlaceLine later rejects with an error.
int AlignOf(const NString& value) {
  if (value == "left") return 0;
  if (value == "center") return 1;
  if (value == "right") return 2;
  return -1;
}

}  // namespace

// Packs the red digits into the lowest byte: "#FF8000" gives 255 + 128 * 256 = 33023. A value
// without "#" gives 0.
int32_t HColour(const char* value) {
  if (!value || value[0] != '#') return 0;
  int32_t rgb[3] = {0, 0, 0};
  const char* p = value + 1;
  for (int i = 0; i < 6 && *p; ++i, ++p) {
    int d = *p <= '9' ? *p - '0' : *p - 'A' + 10;
    // The mask lets lower-case digits through as well: 'a' comes out as 42, and 42 & 15 is 10.
    rgb[i / 2] = rgb[i / 2] * 16 + (d & 0x0F);
  }
  return rgb[0] + rgb[1] * 256 + rgb[2] * 65536;
}

// Reads leading digits and ignores what follows, so "12px" gives 12 and text without digits gives
// 0. The result stays within 100000 either way, which keeps later layout sums small.
int HNumber(const char* value) {
  if (!value) return 0;
  const char* p = value;
  while (*p == ' ' || *p == '\t') ++p;
  bool negative = false;
  if (*p == '-' || *p == '+') negative = *p++ == '-';
  long long v = 0;
  for (; *p >= '0' && *p <= '9'; ++p)
    if (v < 100000) v = v * 10 + (*p - '0');
  if (v > 100000) v = 100000;
  return static_cast<int>(negative ? -v : v);
}

NHPlane::NHPlane() : type(hpNone), hover(0), link(-1), x(0), y(0), width(0), height(0) {
  std::memset(raw, 0, sizeof raw);
}

// The table's settings as its rows and cells receive them. A cell starts from the two edge colours
// and may replace them with its own.
struct NHLayout::TableStyle {
  int border, padding, spacing;
  int32_t light, dark;
};

NHLayout::NHLayout()
    : text(nullptr), planes(20, 50), objects(10, 10), scrollX(0), scrollY(0), mouseX(0), mouseY(0), hoverLink(-1),
      hoverIndex(-1), fontSize(16), fontStyle(0), styleSize(16), styleFlags(0), textColour(0), backColour(0xFFFFFF),
      penWidth(0), penColour(0), goOn(0), linkCounter(0), pictureCounter(0), pageHeight(0), parser(nullptr), depth(0) {}

NHLayout::~NHLayout() { ReleasePageObjects(); }

void NHLayout::ReleasePageObjects() {
  for (int i = 0; i < objects.Count(); ++i) {
    NHObject* o = objects[i];
    // The slot is emptied before the release, so the list does not hold a pointer to an object
    // that may be gone.
    objects.data[i] = nullptr;
    ReleaseHObject(o);
  }
  objects.Flush();
}

// ---------------------------------------------------------------- reading

char NHLayout::Peek() { return parser->TextStream().Peek(); }
char NHLayout::Get() { return parser->TextStream().Get(); }
void NHLayout::SkipSpaces() { parser->SkipSpaces(); }
bool NHLayout::SkipTo(char c) { return parser->SkipTo(c); }

void NHLayout::ConsumeClose() {
  if (Peek() == '>') Get();
}

// Leaves the tag's name in tagName, with a slash at the end for a closing tag: "</td>" becomes
// "td/". Attributes and the ">" are left for the caller to read. On false tagName is empty.
bool NHLayout::ReadTag() {
  tagName = "";
  SkipSpaces();
  if (Peek() != '<') return false;
  Get();
  while (Peek() == '!') {  // a comment, then the tag proper
    SkipTo('>');
    SkipSpaces();
    if (Peek() != '<') return false;
    Get();
  }
  bool closing = false;
  if (Peek() == '/') {
    Get();
    closing = true;
  }
  if (!parser->ReadWord(tagName)) {
    tagName = "";
    return false;
  }
  if (closing) tagName.Append("/");
  return true;
}

// Gives the attribute's index in names, or -1 for an unknown name or a malformed pair. For an
// unknown name the value has still been read.
int NHLayout::ReadAttribute(const char* const* names, int count, NString& value) {
  NString name;
  if (!parser->ReadWord(name)) return -1;
  int index = -1;
  for (int i = 0; i < count; ++i)
    if (name == names[i]) index = i;
  SkipSpaces();
  if (Peek() != '=') return -1;
  Get();
  value = "";
  if (!parser->ReadString(value)) return -1;
  SkipSpaces();
  return index;
}

// Skips through the closing tag of an element whose content is not shown.
void NHLayout::SkipElement(const char* name) {
  NString word;
  while (SkipTo('<')) {
    // Any other "<" inside the element, such as a comparison in a script, is passed over and the
    // search goes on.
    if (Peek() != '/') continue;
    Get();
    if (parser->ReadWord(word) && word == name) {
      SkipTo('>');
      return;
    }
  }
}

// A word of at most 62 characters and one space when spaces follow it. With markup,
// the word stops before "<" and entities become characters.
int NHLayout::ReadWordText(char* buf, bool markup) {
  int n = 0;
  while (n < hMaxWord) {
    char c = Peek();
    if (c == 0) break;
    // Plain text breaks at spaces and line ends only, so a tab or a "<" stays part of the word.
    if (markup ? HasCharClass(c, NCommon::ccSpace) || c == '<' : c == ' ' || c == '\r' || c == '\n') break;
    Get();
    if (markup && c == '&') {
      NString name;
      if (parser->ReadWord(name)) {
        Get();  // the ";"
        c = Entity(name);
      } else {
        c = ' ';
      }
    }
    buf[n++] = c;
  }
  if (markup) {
    if (HasCharClass(Peek(), NCommon::ccSpace)) {
      // The whole run of spaces is taken here and becomes one. In plain text the further spaces
      // stay in the stream, and PlainText skips them.
      buf[n++] = ' ';
      SkipSpaces();
    }
  } else if (Peek() == ' ') {
    buf[n++] = ' ';
  }
  buf[n] = 0;
  return n;
}

// ---------------------------------------------------------------- placing

void NHLayout::Place(NHPlane& plane, int y) {
  plane.y = y;
  planes.Add(plane);
}

void NHLayout::PlaceLine(int first, int align, int lineHeight, int lineWidth, int width) {
  int x;
  switch (align) {
    case 0: x = 0; break;
    case 1: x = (width - lineWidth) / 2; break;
    case 2: x = width - lineWidth; break;
    default: throw NError(0, NHErrors::calcLine);
  }
  for (int i = first; i < planes.Count(); ++i) {
    NHPlane& p = planes[i];
    p.x = x;
    x += p.width;
    p.y += lineHeight - p.height;
  }
}

void NHLayout::Move(int first, int dx, int dy) {
  for (int i = first; i < planes.Count(); ++i) {
    planes[i].x += dx;
    planes[i].y += dy;
  }
}

// Pictures are known by their order on the page. LayoutPage resets the counter but keeps the
// objects, so a second layout of the same page reuses them and does not fetch again.
int NHLayout::LoadPicture(const char* src) {
  if (pictureCounter >= objects.Count()) objects.Add(FetchPicture(src));
  return pictureCounter++;
}

// ---------------------------------------------------------------- layout

int NHLayout::LayoutPage(int clientWidth) {
  planes.Flush();
  linkCounter = 0;
  pictureCounter = 0;
  hoverLink = -1;
  hoverIndex = -1;
  styleSize = 16;
  styleFlags = 0;
  textColour = 0;
  backColour = 0xFFFFFF;
  depth = 0;
  NCommon::NStringParser p(text);
  parser = &p;
  // The parser is local to this call, so the member pointer is cleared on return and on a throw
  // alike.
  struct Reset {
    NCommon::NStringParser*& p;
    ~Reset() { p = nullptr; }
  } reset{parser};
  SkipSpaces();
  goOn = 1;
  int y = pageMargin;
  if (Peek() != '<') {
    y = PlainText(pageMargin, pageMargin, clientWidth);
  } else {
    while (goOn) {
      if (Peek() != '<' || !ReadTag()) break;
      // PTag reads further tags into tagName, so the name is copied before the call.
      NString name = tagName;
      y += PTag(name.Text(), pageMargin, y, clientWidth - 2 * pageMargin);
      SkipSpaces();
    }
  }
  pageHeight = y;
  return y;
}

// Places one block element whose name has been read and returns the height it took, which callers
// add to their y. Tags that place nothing return 0.
int NHLayout::PTag(const char* name, int x, int y, int width) {
  DepthGuard guard(depth);
  NString tag = name;
  if (tag == "p") return Paragraph(x, y, width);
  if (tag.Length() == 2 && tag.Text()[0] == 'h' && tag.Text()[1] >= '1' && tag.Text()[1] <= '7') {
    // h1 gives n = 6 and size 44, h7 gives n = 0 and size 20.
    int n = '7' - tag.Text()[1];
    uint8_t size = styleSize, flags = styleFlags;
    styleSize = static_cast<uint8_t>(4 * n + 20);
    styleFlags |= hsBold;
    // The destructor puts the old style back even when the heading's content throws.
    struct Restore {
      NHLayout& l;
      uint8_t size, flags;
      ~Restore() {
        l.styleSize = size;
        l.styleFlags = flags;
      }
    } restore{*this, size, flags};
    return Paragraph(x, y, width);
  }
  if (tag == "address") {
    struct Restore {
      NHLayout& l;
      uint8_t flags;
      ~Restore() { l.styleFlags = flags; }
    } restore{*this, styleFlags};
    // The guard above must save the flags before italic is added.
    styleFlags |= hsItalic;
    return Paragraph(x, y, width);
  }
  if (tag == "ul" || tag == "ol") return List(x, y, width, tag == "ol");
  if (tag == "table") return Table(x, y, width);
  if (tag == "blockquote") return Blockquote(x, y, width);
  if (tag == "hr") {
    SkipTo('>');
    NHPlane rule;
    rule.type = hpRule;
    rule.x = x + 4;
    rule.width = width - 8;
    rule.height = 3;
    Place(rule, y + 4);
    return 8;
  }
  if (tag == "html" || tag == "body" || tag == "body/") {
    SkipTo('>');
    return 0;
  }
  // Clearing goOn ends the loops in LayoutPage and Blockquote.
  if (tag == "html/") {
    goOn = 0;
    return 0;
  }
  if (tag == "head" || tag == "script" || tag == "noscript") {
    SkipElement(tag.Text());
    return 0;
  }
  if (tag == "a") {
    // Outside a paragraph the link's target is recorded, but its text up to the next tag, and that
    // tag, are skipped.
    LinkTag(x, y);
    SkipTo('<');
    SkipTo('>');
    return 0;
  }
  if (tag == "card") {
    Card(x, y);
    return 0;
  }
  SkipTo('<');
  return 0;
}

// Reads up to and including the ">". Without the attribute the text is left aligned, and any other
// attribute is an error.
int NHLayout::ReadAlign() {
  static const char* const names[] = {"align"};
  int align = 0;
  NString value;
  while (MoreAttributes()) {
    if (ReadAttribute(names, 1, value) != 0) throw NError(0, NHErrors::para);
    align = AlignOf(value);
  }
  return align;
}

int NHLayout::Paragraph(int x, int y, int width) {
  int align = ReadAlign();
  return Inline(x, y, width, align);
}

// The paragraph being filled: its height so far H, the open line (first element,
// width W, height L) and the open text run R.
struct NHLayout::Lines {
  NHLayout& l;
  int align, width;
  int H = 0, W = 0, L = 0;
  int lineFirst;
  NHPlane R;

  Lines(NHLayout& layout, int align, int width) : l(layout), align(align), width(width) {
    lineFirst = l.planes.Count();
    R.type = hpText;
    R.run.size = l.styleSize;
    R.run.style = l.styleFlags;
    R.run.color = l.textColour;
  }
  int Length() const { return static_cast<int>(strnlen(R.run.text, hTextSize)); }
  bool Empty() const { return R.run.text[0] == 0; }
  // Link, colour and style stay, so the rest of a run carried to the next line keeps its look and
  // its link.
  void Clear() {
    R.run.text[0] = 0;
    R.width = 0;
    R.height = 0;
  }
  void PlaceRun() {
    if (!Empty()) l.Place(R, H);
    Clear();
  }
  // The open run must be placed first, or it would miss this line's alignment. Ending an empty
  // line adds no height, since L is 0.
  void EndLine() {
    l.PlaceLine(lineFirst, align, L, W, width);
    H += L;
    lineFirst = l.planes.Count();
    W = L = 0;
  }
  // A measured word joins the run, starts a new run on the line, or starts a new line.
  void AddWord(const char* word, int n) {
    int w = 0, h = 0;
    l.MeasureText(word, n, R.run.size, R.run.style, &w, &h);
    h += 2;
    // A word wider than the whole width ends up alone on its line and sticks out: on an empty line
    // the other branch adds no height and then takes the word.
    if (W + w < width) {
      // The run's text is full while the line still has room, so the run is placed and a new one
      // opens on the same line.
      if (Length() + n > hMaxRunText) {
        if (!Empty()) l.Place(R, H);
        CopyText(R.run.text, word);
        R.width = w;
      } else {
        std::strncat(R.run.text, word, hTextSize - 1 - Length());
        // The run is drawn as one text: its width is that of the whole text, not
        // the sum of its words (rounding and kerning add up to a wider gap after it).
        int whole = 0, wholeHeight = 0;
        l.MeasureText(R.run.text, Length(), R.run.size, R.run.style, &whole, &wholeHeight);
        // Only the growth is added to W. A run 40 wide that measures 71 with the new word adds 31,
        // even if the word alone measured 32.
        w = whole - R.width;
        R.width = whole;
      }
      R.height = h;
      W += w;
      if (h > L) L = h;
    } else {
      PlaceRun();
      EndLine();
      CopyText(R.run.text, word);
      R.width = w;
      R.height = h;
      W = w;
      L = h;
    }
  }
  // An element of its own size on the line, or on a new line when it does not fit.
  void AddBox(NHPlane& plane) {
    // Callers place the open run before this, so EndLine aligns it with the rest of the line.
    if (W + plane.width >= width) EndLine();
    l.Place(plane, H);
    W += plane.width;
    if (plane.height > L) L = plane.height;
  }
};

// Drives the attribute loops: it takes the ">" and gives false there, and also at the end of the
// page, so an unclosed tag cannot loop forever.
bool NHLayout::MoreAttributes() {
  SkipSpaces();
  char c = Peek();
  if (c == '>') Get();
  return c != '>' && c != 0;
}

// Fills lines with words, pictures and marks until a tag ends the paragraph, and returns the
// height of everything placed. Planes are laid out from (0, 0) and moved to (x0, y0) at the end.
// tagName still holds the last tag read, which Cell relies on to see a "td/".
int NHLayout::Inline(int x0, int y0, int width, int align) {
  DepthGuard guard(depth);
  int total = 0;
  for (;;) {  // one pass per paragraph; a "p" inside goes on with the next one
    const int first = planes.Count();
    const int32_t startColour = textColour;
    Lines p(*this, align, width);
    NHPlane& R = p.R;
    int extra = 0;
    bool handOver = false, nextParagraph = false;
    // The text placed last ends with a word space (or nothing stands before it yet).
    bool spaced = true;
    SkipSpaces();
    for (;;) {
      char c = Peek();
      if (c == 0) {  // the page ended inside the paragraph: keep what it holds
        p.PlaceRun();
        p.EndLine();
        break;
      }
      if (c != '<') {
        char word[hTextSize + 1];
        int n = ReadWordText(word, true);
        // Spaces kept after a closing tag make one word space, never a second one.
        if (n == 1 && word[0] == ' ' && spaced) continue;
        p.AddWord(word, n);
        spaced = n > 0 && word[n - 1] == ' ';
        continue;
      }
      bool read = ReadTag();
      const NString& t = tagName;
      bool skip = true;
      if (!read) {
        handOver = true;
      } else if (t == "br") {
        ConsumeClose();
        p.PlaceRun();
        p.EndLine();
        spaced = true;
      } else if (t == "img") {
        p.PlaceRun();
        NHPlane pic;
        pic.type = hpPicture;
        // A picture or check mark inside a link carries the link's number, as the text around it
        // does.
        pic.link = R.link;
        Image(pic);
        p.AddBox(pic);
        spaced = false;
      } else if (t == "a") {
        p.PlaceRun();
        R.run.color = linkColour;
        R.link = LinkTag(0, p.H);
      } else if (t == "a/") {
        ConsumeClose();
        p.PlaceRun();
        R.link = -1;
        R.run.color = startColour;
        skip = false;
      } else if (t == "font") {
        p.PlaceRun();
        static const char* const names[] = {"size"};
        NString value;
        SkipSpaces();
        if (parser->IsLetter() && ReadAttribute(names, 1, value) == 0) {
          const char* v = value.Text();
          // Sizes "1" to "7" map to 8 to 44: "3" gives 6 * 3 + 2 = 20.
          R.run.size = (v[0] >= '1' && v[0] <= '7' && v[1] == 0) ? static_cast<uint8_t>(6 * (v[0] - '0') + 2) : 2;
        }
        SkipTo('>');
      } else if (t == "small") {
        p.PlaceRun();
        R.run.size = 14;
        SkipTo('>');
      } else if (t == "b" || t == "i" || t == "u") {
        p.PlaceRun();
        R.run.style |= t == "b" ? hsBold : t == "i" ? hsItalic : hsUnderline;
        SkipTo('>');
      } else if (t == "font/" || t == "small/" || t == "b/" || t == "i/" || t == "u/") {
        ConsumeClose();
        p.PlaceRun();
        // Any of these closing tags returns to the style the paragraph began with, so nested tags
        // are not undone one by one.
        R.run.size = styleSize;
        R.run.style = styleFlags;
        // A space after the closing tag separates words, as the words keep theirs.
        skip = false;
      } else if (t == "check") {
        p.PlaceRun();
        NHPlane mark;
        mark.type = hpCheck;
        mark.link = R.link;
        mark.run.size = R.run.size;
        mark.run.style = R.run.style;
        mark.run.color = R.run.color;
        Check(mark);
        p.AddBox(mark);
        spaced = false;
      } else if (t == "p") {
        p.PlaceRun();
        p.EndLine();
        nextParagraph = true;
        break;
      } else if (t == "table") {
        p.PlaceRun();
        p.EndLine();
        // What is placed so far moves to page coordinates before the table is laid out, because
        // Table already works in them. The table ends this paragraph, and the caller reads on
        // after it.
        Move(first, x0, y0);
        return total + p.H + Table(x0, y0 + p.H, width);
      } else if (t == "ul" || t == "ol") {
        p.PlaceRun();
        p.EndLine();
        // The list is placed in the paragraph's own coordinates, since the final Move shifts it
        // along with the text.
        p.H += List(0, p.H, width, t == "ol");
        // Without this step the next EndLine would take the list's planes for part of its line and
        // set their x and y anew.
        p.lineFirst = planes.Count();
      } else if (t == "p/" || t == "li/" || t == "td/" || t == "address/" ||
                 (t.Length() == 3 && t.Text()[0] == 'h' && t.Text()[1] >= '1' && t.Text()[1] <= '7' &&
                  t.Text()[2] == '/')) {
        ConsumeClose();
        p.PlaceRun();
        p.EndLine();
        p.H += 5;
        break;
      } else {
        handOver = true;
      }
      if (handOver) {
        p.PlaceRun();
        p.EndLine();
        p.H += 5;
        break;
      }
      if (skip) SkipSpaces();
    }
    // This comes before the PTag call below, whose planes are in page coordinates and must not be
    // shifted again.
    Move(first, x0, y0);
    int H = p.H;
    if (nextParagraph) {
      total += H;
      y0 += H;
      align = ReadAlign();
      continue;
    }
    // An empty paragraph at the end of the page still takes one line's height. The other endings
    // have added their 5 pixels by now.
    if (H == 0) {
      int w = 0, h = 0;
      MeasureText("H", 1, styleSize, styleFlags, &w, &h);
      H = h;
    }
    if (handOver) {
      NString name = tagName;
      extra = PTag(name.Text(), x0, y0 + H, width);
    }
    return total + H + extra;
  }
}

int NHLayout::PlainText(int x0, int y0, int width) {
  const int first = planes.Count();
  Lines p(*this, 0, width);
  // Words carry one trailing space themselves, so the spaces between them are dropped here. A
  // newline ends the line, and text also wraps at the width.
  for (;;) {
    while (Peek() == ' ' || Peek() == '\r') Get();
    char c = Peek();
    if (c == 0) break;
    if (c == '\n') {
      Get();
      p.PlaceRun();
      p.EndLine();
      continue;
    }
    char word[hTextSize + 1];
    int n = ReadWordText(word, false);
    p.AddWord(word, n);
  }
  p.PlaceRun();
  p.EndLine();
  Move(first, x0, y0);
  return p.H;
}

// Only the first attribute counts. An href adds a plane without size that holds the target and
// returns its number, which the link's text and pictures carry. A name adds an anchor and returns
// -1, as does anything else.
int NHLayout::LinkTag(int x, int y) {
  static const char* const names[] = {"href", "name"};
  NString value;
  SkipSpaces();
  int which = parser->IsLetter() ? ReadAttribute(names, 2, value) : -1;
  SkipTo('>');
  NHPlane plane;
  plane.x = x;
  plane.y = y;
  if (which == 0) {
    plane.type = hpLink;
    plane.link = linkCounter++;
    CopyText(plane.target, value.Text());
    planes.Add(plane);
    return plane.link;
  }
  if (which == 1) {
    plane.type = hpAnchor;
    CopyText(plane.target, value.Text());
    planes.Add(plane);
  }
  return -1;
}

void NHLayout::Card(int x, int y) {
  static const char* const names[] = {"ref", "event"};
  // All planes of one card share this number, which ties its events to its target.
  int link = linkCounter++;
  NString value;
  while (MoreAttributes()) {
    int which = ReadAttribute(names, 2, value);
    if (which < 0) throw NError(0, NHErrors::check);
    NHPlane plane;
    plane.link = link;
    plane.x = x;
    plane.y = y;
    if (which == 0) {
      plane.type = hpLink;
      CopyText(plane.target, value.Text());
    } else {
      plane.type = hpCardEvent;
      plane.run.size = styleSize;
      plane.run.style = styleFlags;
      plane.run.color = textColour;
      CopyText(plane.run.text, value.Text());
    }
    planes.Add(plane);
  }
}

void NHLayout::Check(NHPlane& plane) {
  static const char* const names[] = {"ref"};
  NString value;
  while (MoreAttributes()) {
    if (ReadAttribute(names, 1, value) != 0) throw NError(0, NHErrors::check);
    CopyText(plane.run.text, value.Text());
  }
  // The mark takes the size of a "+" in the current font, so it fits the text beside it.
  int w = 0, h = 0;
  MeasureText("+", 1, plane.run.size, plane.run.style, &w, &h);
  plane.width = w;
  plane.height = h;
}

// Reads the attributes into the plane. The size comes from width and height alone and stays 0
// without them. An index of -1 means no such picture.
void NHLayout::Image(NHPlane& plane) {
  static const char* const names[] = {"border", "src", "width", "height", "htover", "htref"};
  plane.pic.index = -1;
  plane.pic.hoverIndex = -1;
  plane.pic.linkIndex = -1;
  NString value;
  while (MoreAttributes()) {
    switch (ReadAttribute(names, 6, value)) {
      case 0: plane.pic.border = HNumber(value.Text()); break;
      case 1: plane.pic.index = LoadPicture(value.Text()); break;
      case 2: plane.width = HNumber(value.Text()); break;
      case 3: plane.height = HNumber(value.Text()); break;
      case 4:
        plane.pic.hoverIndex = LoadPicture(value.Text());
        plane.hover = 1;
        break;
      case 5:
        plane.pic.linkIndex = LoadPicture(value.Text());
        plane.hover = 1;
        break;
      default: throw NError(0, NHErrors::image);
    }
  }
}

// Items are indented by 40, with the mark at 20. The end of the page closes the list quietly, but
// a tag other than an item or the list's own end throws.
int NHLayout::List(int x, int y, int width, bool ordered) {
  DepthGuard guard(depth);
  Get();  // the ">": list tags take no attributes
  int h = 0, item = 1;
  for (;;) {
    SkipSpaces();
    if (Peek() == 0) break;
    const char* error = ordered ? NHErrors::oList : NHErrors::uList;
    if (!ReadTag()) throw NError(0, error);
    if (Tag("li") || Tag("p")) {
      // A "p" inside the list continues at the item's indent without a mark and without using up a
      // number.
      if (Tag("li")) {
        NHPlane mark;
        mark.x = x + 20;
        if (ordered) {
          mark.type = hpNumber;
          mark.num.size = styleSize;
          mark.num.style = styleFlags;
          mark.num.color = textColour;
          mark.num.number = item++;
        } else {
          mark.type = hpBullet;
        }
        Place(mark, y + h);
      }
      h += Paragraph(x + 40, y + h, width - 40);
    } else if (Tag(ordered ? "ol/" : "ul/")) {
      ConsumeClose();
      break;
    } else {
      throw NError(0, error);
    }
  }
  return h;
}

int NHLayout::Blockquote(int x, int y, int width) {
  DepthGuard guard(depth);
  SkipTo('>');
  int h = 0;
  while (goOn) {
    SkipSpaces();
    if (Peek() != '<' || !ReadTag()) break;
    if (Tag("blockquote/")) {
      SkipTo('>');
      break;
    }
    NString name = tagName;
    // The indent is on the left only: x grows by 20 and the width shrinks by the same 20, so the
    // right edge stays.
    h += PTag(name.Text(), x + 20, y + h, width - 20);
  }
  return h;
}

// Lays out the rows one below the other and returns the height with 3 pixels of space after it. A
// page that ends inside the table throws, because ReadTag fails there.
int NHLayout::Table(int x, int y, int width) {
  DepthGuard guard(depth);
  static const char* const names[] = {
      "border", "width", "cellpadding", "cellspacing", "bordercolor", "bordercolorlight", "bordercolordark", "bgcolor"};
  // Without attributes the border is 2, the padding 0, the spacing 2 and both edge colours black.
  TableStyle t{2, 0, 2, 0, 0};
  int T = width, background = -1;
  NString value;
  while (MoreAttributes()) {
    switch (ReadAttribute(names, 8, value)) {
      case 0: t.border = HNumber(value.Text()); break;
      case 1: T = Percent(value.Text(), width); break;
      case 2: t.padding = HNumber(value.Text()); break;
      case 3: t.spacing = HNumber(value.Text()); break;
      case 4: t.light = t.dark = HColour(value.Text()); break;
      case 5: t.light = HColour(value.Text()); break;
      case 6: t.dark = HColour(value.Text()); break;
      case 7: {
        NHPlane fill;
        fill.type = hpFill;
        fill.box.color = HColour(value.Text());
        // The fill goes into the list ahead of the cells, and its position and size follow once
        // the rows are known. It is kept by index, which stays right while the list grows.
        background = planes.Count();
        planes.Add(fill);
        break;
      }
      default: throw NError(0, NHErrors::tableParam);
    }
  }
  const int B = t.border, S = t.spacing;
  // A width of 400 with border 2 and spacing 2 leaves 400 - 2 * 4 = 392 for the cells.
  const int rowX = x + B + S, rowY = y + B + S, inner = T - 2 * (B + S);
  int rows = 0;
  bool pending = false;  // a row left its ending tag for the table
  for (;;) {
    // When a row stopped at a tag that was not its own, tagName still holds it, and reading
    // another would lose it.
    bool have = pending || ReadTag();
    pending = false;
    if (have && Tag("tr")) {
      rows += Row(rowX, rowY + rows, inner, t, &pending) + S;
    } else if (have && Tag("table/")) {
      ConsumeClose();
      break;
    } else {
      throw NError(0, NHErrors::tableItem);
    }
  }
  if (background >= 0) {
    NHPlane& fill = planes[background];
    fill.x = x + B / 2;
    fill.y = y + B / 2;
    fill.width = T - B;
    fill.height = B + rows;
  }
  if (B != 0) {
    NHPlane box;
    box.type = hpBox;
    box.x = x + B / 2;
    box.y = y + B / 2;
    box.width = T - B - 1;
    box.height = B + rows;
    box.box.pen = B;
    box.box.first = t.light;
    box.box.second = t.dark;
    box.box.marker = 1;
    planes.Add(box);
  }
  return rows + 3;
}

// Places the cells side by side and gives the row the height of its tallest cell.
int NHLayout::Row(int x, int y, int inner, const TableStyle& t, bool* pending) {
  DepthGuard guard(depth);
  Get();  // the ">": rows take no attributes
  const int first = planes.Count();
  int cx = x, height = 0;
  for (;;) {
    if (!ReadTag()) break;
    if (Tag("td")) {
      int cw = 0;
      int h = Cell(cx, y, inner, t, &cw);
      cx += cw;
      if (h > height) height = h;
    } else if (Tag("tr/")) {
      ConsumeClose();
      break;
    } else {
      *pending = true;  // the table reads this tag next
      break;
    }
  }
  for (int i = first; i < planes.Count(); ++i) {
    NHPlane& p = planes[i];
    // Cells leave the height of their box and fill at 0, as it depends on the whole row. A nested
    // table has set its own by now and is normally left alone.
    if ((p.type == hpBox || p.type == hpFill) && p.height == 0) p.height = height - 1;
  }
  return height + t.spacing;
}

// Returns the cell's height and stores its width in cellWidth, from which Row finds the next
// cell's x. A cell without a width takes the whole inner width.
int NHLayout::Cell(int x, int y, int inner, const TableStyle& t, int* cellWidth) {
  DepthGuard guard(depth);
  static const char* const names[] = {"width",           "align",   "bordercolor", "bordercolorlight",
                                      "bordercolordark", "bgcolor", "valign",      "htover"};
  int cw = inner, align = 0;
  int32_t light = t.light, dark = t.dark;
  bool hasBack = false, hover = false;
  int32_t back = 0;
  NString value;
  while (MoreAttributes()) {
    switch (ReadAttribute(names, 8, value)) {
      case 0: cw = Percent(value.Text(), inner); break;
      case 1: align = AlignOf(value); break;
      case 2: light = dark = HColour(value.Text()); break;
      case 3: light = HColour(value.Text()); break;
      case 4: dark = HColour(value.Text()); break;
      case 5:
        hasBack = true;
        back = HColour(value.Text());
        break;
      case 6: break;
      case 7: hover = true; break;
      default: throw NError(0, NHErrors::cellParam);
    }
  }
  const int B = t.border, P = t.padding, S = t.spacing;
  if (hasBack) {
    NHPlane fill;
    fill.type = hpFill;
    fill.box.color = back;
    fill.x = x;
    fill.y = y;
    fill.width = cw - 2 * S;
    planes.Add(fill);
  }
  // One pixel is left for the frame. With x = 10, padding 2, spacing 2 and a cell 100 wide, the
  // text starts at 13 and is 92 wide.
  const int cx = x + 1 + P, cy = y + 1 + P, width = cw - 2 * P - 2 * S;
  int h = Inline(cx, cy, width, align);
  // If the closing tag ended the first paragraph, the cell is complete. Otherwise a nested block
  // did, and the loop reads on until "td/" or the end of the page.
  if (!Tag("td/")) {
    for (;;) {
      SkipSpaces();
      char c = Peek();
      if (c == 0) break;
      if (c != '<') {  // text after a nested block: one more paragraph
        h += Inline(cx, cy + h, width, align);
        if (Tag("td/")) break;
        continue;
      }
      if (!ReadTag()) break;
      if (Tag("p")) {
        h += Paragraph(cx, cy + h, width);
      } else if (Tag("table")) {
        h += Table(cx, cy + h, width);
      } else if (Tag("td/")) {
        ConsumeClose();
        break;
      } else {
        NString name = tagName;
        h += PTag(name.Text(), cx, cy + h, width);
      }
    }
  }
  if (B != 0) {
    NHPlane box;
    box.type = hpBox;
    box.x = x;
    box.y = y;
    box.width = cw - 2 * S - 1;
    box.box.pen = 1;
    // The two colours are in the opposite order to those of the table's own box.
    box.box.first = dark;
    box.box.second = light;
    box.box.marker = -1;
    box.box.hover = hover;
    box.hover = hover;
    planes.Add(box);
  }
  *cellWidth = cw;
  return h + 2 * P + S + 1;
}
