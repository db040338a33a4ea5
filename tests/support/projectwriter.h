// Test fixtures: project files of versions 10 and 11 laid out by hand, field by
// field, without the model's own writers, so that tests read what a real file
// holds. Each document class adds its bodies here as it is built.
#ifndef KOVREL_TEST_PROJECTWRITER_H
#define KOVREL_TEST_PROJECTWRITER_H

#include <cstdint>
#include <string>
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
Bytes Ref(uint8_t type, int32_t index);                          // a reference, 5 bytes
Bytes Owned(uint8_t type, int32_t index, const Bytes& body);     // version 11
Bytes Owned10(int32_t oldType, const Bytes& body);               // version 10

// Bodies, version 11. A container: parameters, 32-byte name, use count, pinned.
Bytes Container11(const std::string& name, const std::string& params = "", int32_t useCount = 0,
                  uint8_t pinned = 0);
// A graphic document's base: the container, origin x, y and origin-set.
Bytes GraphTop11(const std::string& name, int32_t useCount = 0, uint8_t pinned = 0, int32_t x = 0,
                 int32_t y = 0, uint8_t originSet = 0);
Bytes TextDoc11(const std::string& name, const Bytes& content, const std::string& params = "");
// An alias: the container, then references to its symbol and part.
Bytes Alias11(const std::string& name, const Bytes& symbolRef, const Bytes& prtRef,
              const std::string& params = "", int32_t useCount = 0);

// Bodies, version 10: a container is only its 32-byte name (a graphic
// document's base too; its class appends the rest).
Bytes GraphTop10(const std::string& name);
Bytes TextDoc10(const std::string& name, const Bytes& content);
Bytes Alias10(const std::string& name, const std::string& symbol, const std::string& prt,
              const std::string& params = "");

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
