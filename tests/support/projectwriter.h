// Test fixtures: project files of versions 10 and 11 laid out by hand, field by
// field, without the model's own writers, so that tests read what a real file
// holds. Each document class adds its bodies here as it is built.
#ifndef KOVREL_TEST_PROJECTWRITER_H
#define KOVREL_TEST_PROJECTWRITER_H

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kovtest {

using Bytes = std::vector<uint8_t>;

// Raw pieces, little-endian.
void Put8(Bytes& b, uint8_t v);
void Put32(Bytes& b, int32_t v);
void PutBytes(Bytes& b, const Bytes& more);
// A text in a fixed field of size bytes, NUL-filled (cut to size - 1).
void PutField(Bytes& b, const std::string& text, int size);
Bytes Join(const std::vector<Bytes>& parts);

// A string as version 11 stores it: int32 length, then the text and its NUL
// (nothing after a length of 0).
Bytes String11(const std::string& s);
// Version 10: int32 length, then the text without a NUL.
Bytes String10(const std::string& s);

// A 56-byte layer record.
struct LayerRecord {
  std::string name;
  uint8_t state = 2;  // low nibble visibility, high nibble kind
  uint8_t sideMask = 0;
  int32_t color = 0;
  int32_t remap = -1;
  int32_t pair = -1;
};
Bytes Layer(const LayerRecord& l);
// A 76-byte font record.
Bytes Font(const std::string& name, const std::string& face);
// The 14 default layers and the 2 default fonts, as a fresh program holds them.
std::vector<LayerRecord> DefaultLayers();
std::vector<Bytes> DefaultFonts();

// Object framing of the stream.
Bytes Ref(uint8_t type, int32_t index);                       // a reference, 5 bytes
Bytes Owned(uint8_t type, int32_t index, const Bytes& body);  // version 11
Bytes Owned10(int32_t oldType, const Bytes& body);            // version 10

// Bodies, version 11. A container: parameters, 32-byte name, use count, pinned.
Bytes Container11(const std::string& name, const std::string& params = "", int32_t useCount = 0, uint8_t pinned = 0);
// A graphic document's base: the container, origin x, y and origin-set (its
// class appends the rest).
Bytes GraphTop11(const std::string& name, int32_t useCount = 0, uint8_t pinned = 0, int32_t x = 0, int32_t y = 0,
                 uint8_t originSet = 0);
Bytes TextDoc11(const std::string& name, const Bytes& content, const std::string& params = "");
// An alias: the container, then references to its symbol and part.
Bytes Alias11(const std::string& name, const Bytes& symbolRef, const Bytes& prtRef, const std::string& params = "",
              int32_t useCount = 0);

// The content of a form text document: int32 form kind, then the text in the
// form buffer's own format, put together token by token.
class FormText {
 public:
  // Characters in one attribute ("5", "5b", "3iul": size, then bold, italic,
  // underline, wrap mark); a run token goes only where the attribute changes,
  // as the buffer writes it. "<" and "\" are escaped.
  FormText& Chars(const std::string& text, const std::string& attr = "5");
  FormText& LineEnd(char align = 'l');
  FormText& Field(int width, char align = 'l', char valign = 't');
  FormText& Row(bool pageBreak = false);
  FormText& Section(bool pageBreak = false);
  FormText& End();
  // "<f>", the end of a clipboard fragment.
  FormText& FragmentEnd();
  // Tokens as they are, for texts the builders do not make.
  FormText& Raw(const std::string& tokens) {
    text += tokens;
    return *this;
  }
  const std::string& Text() const { return text; }

 private:
  std::string text;
  std::string run;
};
Bytes FormBody(int32_t kind, const FormText& text);
// A form of seven stamp rows (fields of 115, 70 and five of 23 mm) and body rows
// of four fields (20 centred, 110, 10 centred, 45 mm). The last stamp row is
// closed by the section end itself, or with closeBySection false by a row end
// and then the section end.
FormText StampedForm(const std::vector<std::string>& stamps, const std::vector<std::vector<std::string>>& rows,
                     bool closeBySection = true);

// Bodies, version 10: a container is only its 32-byte name (a graphic
// document's base too; its class appends the rest).
Bytes GraphTop10(const std::string& name);
Bytes TextDoc10(const std::string& name, const Bytes& content);
Bytes Alias10(const std::string& name, const std::string& symbol, const std::string& prt,
              const std::string& params = "");

// Library documents. A text-property group as stored (21 bytes) and as
// version 10 stored it (eight int32: x, y, height, layer, quarter turns,
// horizontal and vertical alignment, mirror).
struct TextRecord {
  int32_t x = 0, y = 0, height = 0, angle = 0;
  int16_t layer = 0;
  int8_t font = 0;
  uint8_t align = 0;  // horizontal bits 0-2, vertical 3-5, mirror 6-7
  uint8_t style = 0;  // bold 0-1, italic 2-3, underline 4-5
};
Bytes Text11(const TextRecord& t);
Bytes Text10(int32_t x, int32_t y, int32_t height, int32_t layer, int32_t turns, int32_t hAlign = 0, int32_t vAlign = 0,
             int32_t mirror = 0);
// A designator body: text group, 3-byte prefix, rectangle (version 10: no rectangle).
Bytes Ident11(const TextRecord& t = TextRecord(), const std::string& prefix = "", int32_t x1 = 0, int32_t y1 = 0,
              int32_t x2 = 0, int32_t y2 = 0);
Bytes Ident10(const Bytes& text10, const std::string& prefix = "");

struct SymPinRecord {
  int32_t x = 0, y = 0;
  int16_t layer = 0;
  int8_t type = 0;
  TextRecord number, name;
  std::string pinName;
  std::vector<std::string> numbers;
  int32_t reserved = 0;
};
Bytes SymPin11(const SymPinRecord& p);
// Version 10: the eight int32 of each text are given whole.
Bytes SymPin10(int32_t x, int32_t y, int32_t layer, int32_t type, const Bytes& number10, const Bytes& name10,
               const std::string& pinName, const std::vector<std::string>& numbers);

struct PadRecord {
  int32_t x = 0, y = 0;
  int16_t layer = 0;
  int32_t type = 0;
  uint8_t sides = 7;
  TextRecord number, name;
  std::string text;
};
Bytes Pad11(const PadRecord& p);
Bytes Pad10(int32_t layer, int32_t x, int32_t y, int32_t type, const Bytes& number10, const Bytes& name10,
            const std::string& text);

// Bodies behind the graphic document's base; graphics and pins are owned
// objects with their framing.
Bytes Symbol11(const Bytes& graphTop, int32_t sections, const std::vector<Bytes>& graphics = {},
               const std::vector<Bytes>& pins = {}, const Bytes& ident = Ident11());
Bytes Prt11(const Bytes& graphTop, int32_t reserved = 0, const std::vector<Bytes>& graphics = {},
            const std::vector<Bytes>& pads = {}, const Bytes& ident = Ident11());
Bytes Symbol10(const std::string& name, int32_t x = 0, int32_t y = 0, int32_t sections = 0,
               const std::vector<Bytes>& graphics = {}, const std::vector<Bytes>& pins = {},
               const Bytes& ident = Ident10(Text10(0, 0, 0, 0, 0)));
Bytes Prt10(const std::string& name, int32_t x = 0, int32_t y = 0, const std::vector<Bytes>& graphics = {},
            const std::vector<Bytes>& pads = {}, const Bytes& ident = Ident10(Text10(0, 0, 0, 0, 0)),
            const std::string& params = "");

// Board areas and net-list tables of sheets. Coordinates as stored (version 10
// in its own units; the reader scales them).
struct AreaRecord {
  int32_t width = 10;
  int8_t style = 0;
  int16_t layer = 0;
  int32_t boardNumber = 0;
  std::vector<std::pair<int32_t, int32_t>> points;
};
// The rectangle is the bounding box of the points.
Bytes Area11(const AreaRecord& a, const Bytes& boardRef);
Bytes Area10(const AreaRecord& a);
// Rows: a placed-part reference and a pin index; version 10 keeps only the pin.
Bytes NetList11(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const TextRecord& t, const std::string& text,
                const std::vector<std::pair<Bytes, int32_t>>& rows);
Bytes NetList10(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t layer, int32_t height, const std::string& text,
                const std::vector<int32_t>& pins);

// Writes the bytes to the file of that name in the folder $KOV_WRITE_SEEDS when
// that variable is set: how the fuzz entries' seed files are made.
void WriteSeed(const char* name, const Bytes& bytes);

// The six document lists in file order.
enum { listSymbols, listParts, listAliases, listSheets, listBoards, listTextDocs, listCount };

struct ProjectFile11 {
  int32_t version = 11;
  int32_t counter = 0;
  std::string creator;
  std::vector<LayerRecord> layers = DefaultLayers();
  int32_t layerStep = 5;
  std::vector<Bytes> fonts = DefaultFonts();
  int32_t fontStep = 5;
  std::string remark;
  std::vector<Bytes> lists[listCount];  // owned objects, framing included
  // Bytes put after the last list (for damaged files).
  Bytes tail;

  Bytes Build() const;
};

struct ProjectFile10 {
  int32_t version = 10;
  int32_t unused1 = 0;
  std::vector<LayerRecord> layers;
  int32_t unused2 = 0;
  std::string remark;
  std::vector<Bytes> lists[listCount];

  Bytes Build() const;
};

}  // namespace kovtest

#endif
