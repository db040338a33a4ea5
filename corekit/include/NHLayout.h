// Page layout of the hypertext viewer: an HTML-subset text becomes a flat list of
// positioned drawing elements ("planes"), which are then painted one by one.
// Portable: text sizes come from MeasureText and drawing goes through NHPainter,
// so the window class supplies the device context and tests fixed metrics.
#ifndef KOVREL_NHLAYOUT_H
#define KOVREL_NHLAYOUT_H

#include <cstdint>
#include <utility>

#include "NHObject.h"
#include "NParse.h"
#include "NString.h"
#include "NVector.h"

// Element kinds.
enum NHPlaneType : uint8_t {
  hpNone = 0,
  hpText = 1,
  hpBullet = 2,
  hpNumber = 4,
  hpLink = 5,
  hpBox = 6,
  hpFill = 7,
  hpPicture = 8,
  hpRule = 9,
  hpAnchor = 10,
  hpCardEvent = 11,
  hpCheck = 12
};

// Style flags of text.
enum NHStyle : uint8_t { hsBold = 0x01, hsItalic = 0x04, hsUnderline = 0x10, hsHovered = 0x40 };
inline bool HStyleBold(int s) { return (s & 0x03) != 0; }
inline bool HStyleItalic(int s) { return (s & 0x0C) != 0; }
inline bool HStyleUnderline(int s) { return (s & 0xF0) != 0; }  // hovered links underline too

enum { hTextSize = 64, hMaxRunText = 61, hMaxWord = 62 };

struct NHRunData {  // text run, number (text unused), card event, check mark
  uint8_t size;
  uint8_t style;
  int32_t color;
  char text[hTextSize];
};
struct NHNumberData {
  uint8_t size;
  uint8_t style;
  int32_t color;
  int32_t number;
};
struct NHBoxData {  // border box; a filled rectangle uses color only
  int32_t color;    // border colour of a box (not painted), colour of a fill
  int32_t first;    // left and top edges
  int32_t second;   // right and bottom edges
  int32_t pen;
  int32_t marker;  // 1 table, -1 cell
  uint8_t hover;
};
struct NHPictureData {
  int32_t index;
  int32_t hoverIndex;
  int32_t linkIndex;
  int32_t border;
};

// One positioned element. The box of an element is x, y, width, height.
struct NHPlane {
  uint8_t type;
  uint8_t hover;  // hover-sensitive
  int32_t link;   // link number, -1 for none
  int32_t x, y, width, height;
  union {
    NHRunData run;
    NHNumberData num;
    char target[hTextSize];  // link target, anchor name
    NHBoxData box;
    NHPictureData pic;
    uint8_t raw[70];
  };
  NHPlane();
  bool Holds(int px, int py) const { return px >= x && px <= x + width && py >= y && py <= y + height; }
};

// Drawing operations the painter needs of a device context.
class NHPainter {
 public:
  // style: NHStyle bits (bold, italic, underline or hovered).
  virtual void SelectFont(int size, int style) = 0;
  virtual void SetTextColour(int32_t colour) = 0;
  virtual void PutText(int x, int y, const char* text, int length) = 0;
  virtual void SelectPen(int width, int32_t colour) = 0;
  // Connected lines through n points in the pen last selected.
  virtual void Lines(const int* xy, int n) = 0;
  virtual void Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2) = 0;
  virtual void Fill(int x, int y, int width, int height, int32_t colour) = 0;
  // A picture object of the page (any type: the painter checks for a bitmap).
  virtual void Picture(NHObject* object, int x, int y, int width, int height) = 0;

 protected:
  ~NHPainter() = default;
};

class NHLayout {
 public:
  enum { maxDepth = 64, pageMargin = 5 };

  NHLayout();
  virtual ~NHLayout();
  NHLayout(const NHLayout&) = delete;
  NHLayout& operator=(const NHLayout&) = delete;

  // Size of a text in the font of a style, without spacing.
  virtual void MeasureText(const char* text, int length, int size, int style, int* width, int* height) = 0;
  // The page object behind a picture reference (owned reference, or null).
  virtual NHObject* FetchPicture(const char* src) { return nullptr; }

  // Lays the page text out for a client area of that width; returns the page height.
  int LayoutPage(int clientWidth);
  int PTag(const char* name, int x, int y, int width);
  void PaintPlane(const NHPlane& plane, NHPainter& painter, int dx, int dy);
  // Resets the painter's state as a fresh paint starts (16-pixel plain font, black pen).
  void BeginPaint(NHPainter& painter);
  void PaintAll(NHPainter& painter);

  // Releases every page object and empties the list.
  void ReleasePageObjects();

  // Link number under a page point (-1 for none).
  int LinkAt(int px, int py) const;
  // Index of the first hover-sensitive element holding the point (-1 for none).
  int HoverAt(int px, int py) const;
  // Target of the first link element with that number (null for none).
  const char* LinkTarget(int link) const;
  // Scroll offset that brings an anchor into view; false when there is no such anchor.
  bool AnchorOffset(const char* name, int* offset) const;
  // A check of that name is ticked (1); a card event of that name with a link gives its
  // target (2); nothing matched (0).
  int CheckItemTarget(const char* name, const char** target);
  // Mouse over the page point: 0 nothing changed, 1 the hovered link changed (repaint
  // with erasing), 2 the hovered element changed.
  int MouseAt(int px, int py);

  const char* text;  // page text, not owned
  NCommon::NVector<NHPlane> planes;
  NCommon::NPointerVector<NHObject> objects;
  int32_t scrollX, scrollY;
  int32_t mouseX, mouseY;
  int32_t hoverLink;
  int32_t hoverIndex;
  uint8_t fontSize, fontStyle;    // state selected into the painting context
  uint8_t styleSize, styleFlags;  // current text style
  int32_t textColour;
  int32_t backColour;
  int32_t penWidth, penColour;
  uint8_t goOn;
  int32_t linkCounter;
  int32_t pictureCounter;
  int32_t pageHeight;
  NCommon::NString tagName;

 protected:
  struct Lines;
  struct TableStyle;

  // Parsing.
  char Peek();
  char Get();
  void SkipSpaces();
  bool SkipTo(char c);
  bool ReadTag();
  int ReadAttribute(const char* const* names, int count, NCommon::NString& value);
  bool Tag(const char* name) const { return tagName == name; }
  void ConsumeClose();
  // Spaces, then true for an attribute; false (the ">" consumed) at the end of the tag.
  bool MoreAttributes();
  void SkipElement(const char* name);
  int ReadWordText(char* buf, bool markup);

  // Layout steps.
  int Paragraph(int x, int y, int width);
  int ReadAlign();
  int Inline(int x0, int y0, int width, int align);
  int PlainText(int x0, int y0, int width);
  int List(int x, int y, int width, bool ordered);
  int Blockquote(int x, int y, int width);
  int Table(int x, int y, int width);
  int Row(int x, int y, int inner, const TableStyle& t, bool* pending);
  int Cell(int x, int y, int inner, const TableStyle& t, int* cellWidth);
  int LinkTag(int x, int y);
  void Card(int x, int y);
  void Check(NHPlane& plane);
  void Image(NHPlane& plane);
  int LoadPicture(const char* src);
  void PlaceLine(int first, int align, int lineHeight, int lineWidth, int width);
  void Place(NHPlane& plane, int y);
  void Move(int first, int dx, int dy);

  // Painting state.
  void UseFont(NHPainter& painter, int size, int style);
  void UsePen(NHPainter& painter, int width, int32_t colour);
  void UseColour(NHPainter& painter, int32_t colour);

  NCommon::NStringParser* parser;  // of the running layout
  int depth;
};

// The error texts of the layout and the painter.
namespace NHErrors {
extern const char* const para;
extern const char* const calcLine;
extern const char* const image;
extern const char* const check;
extern const char* const uList;
extern const char* const oList;
extern const char* const tableParam;
extern const char* const tableItem;
extern const char* const cellParam;
extern const char* const planeType;
extern const char* const tooDeep;
}  // namespace NHErrors

// "#RRGGBB" as a COLORREF (red in the low byte); anything else is black.
int32_t HColour(const char* value);
// A decimal value text as a number, clamped to +-100000.
int HNumber(const char* value);

#endif
