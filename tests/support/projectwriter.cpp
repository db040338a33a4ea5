#include "projectwriter.h"

#include <cstdio>
#include <cstdlib>

namespace kovtest {

void Put8(Bytes& b, uint8_t v) { b.push_back(v); }

void Put32(Bytes& b, int32_t v) {
  uint32_t u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

void PutBytes(Bytes& b, const Bytes& more) { b.insert(b.end(), more.begin(), more.end()); }

void PutField(Bytes& b, const std::string& text, int size) {
  for (int i = 0; i < size; ++i)
    b.push_back(i < size - 1 && i < static_cast<int>(text.size()) ? static_cast<uint8_t>(text[i]) : 0);
}

Bytes Join(const std::vector<Bytes>& parts) {
  Bytes all;
  for (const Bytes& p : parts) PutBytes(all, p);
  return all;
}

Bytes String11(const std::string& s) {
  Bytes b;
  Put32(b, static_cast<int32_t>(s.size()));
  if (!s.empty()) {
    b.insert(b.end(), s.begin(), s.end());
    b.push_back(0);
  }
  return b;
}

Bytes String10(const std::string& s) {
  Bytes b;
  Put32(b, static_cast<int32_t>(s.size()));
  b.insert(b.end(), s.begin(), s.end());
  return b;
}

Bytes Layer(const LayerRecord& l) {
  Bytes b;
  PutField(b, l.name, 32);
  Put8(b, l.state);
  Put8(b, l.sideMask);
  Put8(b, 0);
  Put8(b, 0);
  Put32(b, l.color);
  Put32(b, 0);
  Put32(b, l.remap);
  Put32(b, l.pair);
  Put32(b, 0);
  return b;
}

Bytes Font(const std::string& name, const std::string& face) {
  Bytes b;
  PutField(b, name, 32);
  PutField(b, face, 32);
  Put32(b, 0);
  Put32(b, 0);
  Put32(b, 0);
  return b;
}

std::vector<LayerRecord> DefaultLayers() {
  struct {
    const char* name;
    uint32_t color;
  } table[] = {{"Изображение корпуса", 0x000000FF},
               {"Ножки", 0x0000FF00},
               {"Номера ножек", 0x00FF0000},
               {"Имена ножек", 0x007F7FFF},
               {"Идентификаторы", 0x00FFFF00},
               {"Цепи", 0x00FFFF7F},
               {"Имена цепей", 0x00FF00FF},
               {"Шины", 0xFF0000FF},
               {"Рисунок", 0xFF00FF00},
               {"Коментарий", 0xFFFF0000},
               {"Контур платы", 0xFF00FFFF},
               {"Верхний слой (дорожки)", 0xFFFFFF00},
               {"Нижний слой (дорожки)", 0xFF00007F},
               {"Невидимые объекты", 0xFF007F7F}};
  std::vector<LayerRecord> layers;
  for (int i = 0; i < 14; ++i) {
    LayerRecord l;
    l.name = table[i].name;
    l.color = static_cast<int32_t>(table[i].color);
    // The two trace layers of a board: kind 1, top side 1 and bottom side 2.
    if (i == 11 || i == 12) {
      l.state = 0x12;
      l.sideMask = i == 11 ? 1 : 2;
    }
    layers.push_back(l);
  }
  return layers;
}

std::vector<Bytes> DefaultFonts() {
  return {Font("Основной шрифт", "Kovrel.fnt"), Font("Дополнительный шрифт", "Times New Roman")};
}

Bytes Ref(uint8_t type, int32_t index) {
  Bytes b;
  Put8(b, type);
  Put32(b, index);
  return b;
}

Bytes Owned(uint8_t type, int32_t index, const Bytes& body) { return Join({Ref(type, index), body}); }

Bytes Owned10(int32_t oldType, const Bytes& body) {
  Bytes b;
  Put32(b, oldType);
  PutBytes(b, body);
  return b;
}

Bytes Container11(const std::string& name, const std::string& params, int32_t useCount, uint8_t pinned) {
  Bytes b = String11(params);
  PutField(b, name, 32);
  Put32(b, useCount);
  Put8(b, pinned);
  return b;
}

Bytes GraphTop11(const std::string& name, int32_t useCount, uint8_t pinned, int32_t x, int32_t y, uint8_t originSet) {
  Bytes b = Container11(name, "", useCount, pinned);
  Put32(b, x);
  Put32(b, y);
  Put8(b, originSet);
  return b;
}

namespace {
Bytes ContentBlock(const Bytes& content) {
  Bytes b;
  Put32(b, static_cast<int32_t>(content.size()));
  PutBytes(b, content);
  return b;
}
}  // namespace

Bytes TextDoc11(const std::string& name, const Bytes& content, const std::string& params) {
  return Join({Container11(name, params), ContentBlock(content)});
}

Bytes Alias11(const std::string& name, const Bytes& symbolRef, const Bytes& prtRef, const std::string& params,
              int32_t useCount) {
  return Join({Container11(name, params, useCount), symbolRef, prtRef});
}

Bytes GraphTop10(const std::string& name) {
  Bytes b;
  PutField(b, name, 32);
  return b;
}

Bytes TextDoc10(const std::string& name, const Bytes& content) {
  Bytes b;
  PutField(b, name, 32);
  PutBytes(b, ContentBlock(content));
  return b;
}

Bytes Alias10(const std::string& name, const std::string& symbol, const std::string& prt, const std::string& params) {
  Bytes b;
  PutField(b, name, 32);
  PutField(b, symbol, 32);
  PutField(b, prt, 32);
  PutBytes(b, String10(params));
  return b;
}

Bytes Text11(const TextRecord& t) {
  Bytes b;
  Put32(b, t.x);
  Put32(b, t.y);
  Put32(b, t.height);
  Put32(b, t.angle);
  Put8(b, static_cast<uint8_t>(t.layer & 0xff));
  Put8(b, static_cast<uint8_t>((t.layer >> 8) & 0xff));
  Put8(b, static_cast<uint8_t>(t.font));
  Put8(b, t.align);
  Put8(b, t.style);
  return b;
}

Bytes Text10(int32_t x, int32_t y, int32_t height, int32_t layer, int32_t turns, int32_t hAlign, int32_t vAlign,
             int32_t mirror) {
  Bytes b;
  for (int32_t v : {x, y, height, layer, turns, hAlign, vAlign, mirror}) Put32(b, v);
  return b;
}

Bytes Ident11(const TextRecord& t, const std::string& prefix, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  Bytes b = Text11(t);
  PutField(b, prefix, 3);
  for (int32_t v : {x1, y1, x2, y2}) Put32(b, v);
  return b;
}

Bytes Ident10(const Bytes& text10, const std::string& prefix) {
  Bytes b = text10;
  PutField(b, prefix, 3);
  return b;
}

Bytes SymPin11(const SymPinRecord& p) {
  Bytes b;
  Put32(b, p.x);
  Put32(b, p.y);
  Put8(b, static_cast<uint8_t>(p.layer & 0xff));
  Put8(b, static_cast<uint8_t>((p.layer >> 8) & 0xff));
  Put8(b, static_cast<uint8_t>(p.type));
  PutBytes(b, Text11(p.number));
  PutBytes(b, Text11(p.name));
  PutField(b, p.pinName, 8);
  Put32(b, static_cast<int32_t>(p.numbers.size()));
  Put32(b, p.reserved);
  for (const std::string& n : p.numbers) PutField(b, n, 8);
  return b;
}

Bytes SymPin10(int32_t x, int32_t y, int32_t layer, int32_t type, const Bytes& number10, const Bytes& name10,
               const std::string& pinName, const std::vector<std::string>& numbers) {
  Bytes b;
  for (int32_t v : {x, y, layer, type}) Put32(b, v);
  PutBytes(b, number10);
  PutBytes(b, name10);
  PutField(b, pinName, 8);
  Put32(b, static_cast<int32_t>(numbers.size()));
  for (const std::string& n : numbers) PutField(b, n, 8);
  return b;
}

Bytes Pad11(const PadRecord& p) {
  Bytes b;
  Put32(b, p.x);
  Put32(b, p.y);
  Put8(b, static_cast<uint8_t>(p.layer & 0xff));
  Put8(b, static_cast<uint8_t>((p.layer >> 8) & 0xff));
  Put32(b, p.type);
  Put8(b, p.sides);
  PutBytes(b, Text11(p.number));
  PutBytes(b, Text11(p.name));
  PutField(b, p.text, 8);
  return b;
}

Bytes Pad10(int32_t layer, int32_t x, int32_t y, int32_t type, const Bytes& number10, const Bytes& name10,
            const std::string& text) {
  Bytes b;
  for (int32_t v : {layer, x, y, type}) Put32(b, v);
  PutBytes(b, number10);
  PutBytes(b, name10);
  PutField(b, text, 8);
  return b;
}

namespace {
// A document's graphics and pins: each list an int32 count and its objects.
Bytes Lists(const std::vector<Bytes>& graphics, const std::vector<Bytes>& pins) {
  Bytes b;
  Put32(b, static_cast<int32_t>(graphics.size()));
  for (const Bytes& g : graphics) PutBytes(b, g);
  Put32(b, static_cast<int32_t>(pins.size()));
  for (const Bytes& p : pins) PutBytes(b, p);
  return b;
}
}  // namespace

Bytes Symbol11(const Bytes& graphTop, int32_t sections, const std::vector<Bytes>& graphics,
               const std::vector<Bytes>& pins, const Bytes& ident) {
  Bytes b = graphTop;
  Put32(b, sections);
  return Join({b, Lists(graphics, pins), ident});
}

Bytes Prt11(const Bytes& graphTop, int32_t reserved, const std::vector<Bytes>& graphics, const std::vector<Bytes>& pads,
            const Bytes& ident) {
  Bytes b = graphTop;
  Put32(b, reserved);
  return Join({b, Lists(graphics, pads), ident});
}

Bytes Symbol10(const std::string& name, int32_t x, int32_t y, int32_t sections, const std::vector<Bytes>& graphics,
               const std::vector<Bytes>& pins, const Bytes& ident) {
  Bytes b = GraphTop10(name);
  for (int32_t v : {-7, -7, x, y, sections, -7, -7}) Put32(b, v);  // -7: bytes nobody reads
  return Join({b, Lists(graphics, pins), ident});
}

Bytes Prt10(const std::string& name, int32_t x, int32_t y, const std::vector<Bytes>& graphics,
            const std::vector<Bytes>& pads, const Bytes& ident, const std::string& params) {
  Bytes b = GraphTop10(name);
  for (int32_t v : {x, y, -7, -7}) Put32(b, v);
  return Join({b, Lists(graphics, pads), ident, String10(params)});
}

namespace {
void PutLists(Bytes& b, const std::vector<Bytes> (&lists)[listCount]) {
  for (int i = 0; i < listCount; ++i) {
    Put32(b, static_cast<int32_t>(lists[i].size()));
    for (const Bytes& object : lists[i]) PutBytes(b, object);
  }
}
}  // namespace

Bytes ProjectFile11::Build() const {
  Bytes b;
  Put32(b, version);
  Put32(b, counter);
  PutBytes(b, String11(creator));
  Put32(b, static_cast<int32_t>(layers.size()));
  Put32(b, layerStep);
  for (const LayerRecord& l : layers) PutBytes(b, Layer(l));
  Put32(b, static_cast<int32_t>(fonts.size()));
  Put32(b, fontStep);
  for (const Bytes& f : fonts) PutBytes(b, f);
  PutBytes(b, String11(remark));
  PutLists(b, lists);
  PutBytes(b, tail);
  return b;
}

Bytes ProjectFile10::Build() const {
  Bytes b;
  Put32(b, version);
  Put32(b, unused1);
  Put32(b, static_cast<int32_t>(layers.size()));
  Put32(b, unused2);
  for (const LayerRecord& l : layers) PutBytes(b, Layer(l));
  PutBytes(b, String10(remark));
  PutLists(b, lists);
  return b;
}

// ---- board areas and net-list tables

namespace {

void PutBox(Bytes& b, const AreaRecord& a) {
  int32_t x1 = 1500000, y1 = 1500000, x2 = -1500000, y2 = -1500000;
  for (const auto& p : a.points) {
    if (p.first < x1) x1 = p.first;
    if (p.first > x2) x2 = p.first;
    if (p.second < y1) y1 = p.second;
    if (p.second > y2) y2 = p.second;
  }
  for (int32_t v : {x1, y1, x2, y2}) Put32(b, v);
}

}  // namespace

Bytes Area11(const AreaRecord& a, const Bytes& boardRef) {
  Bytes b;
  Put32(b, a.width);
  Put8(b, static_cast<uint8_t>(a.style));
  Put8(b, static_cast<uint8_t>(a.layer & 0xff));
  Put8(b, static_cast<uint8_t>((a.layer >> 8) & 0xff));
  Put32(b, a.boardNumber);
  PutBox(b, a);
  Put32(b, static_cast<int32_t>(a.points.size()));
  Put32(b, 5);
  for (const auto& p : a.points) {
    Put32(b, p.first);
    Put32(b, p.second);
  }
  PutBytes(b, boardRef);
  return b;
}

Bytes Area10(const AreaRecord& a) {
  Bytes b;
  for (int32_t v : {a.width, static_cast<int32_t>(a.style), static_cast<int32_t>(a.layer), a.boardNumber}) Put32(b, v);
  PutBox(b, a);
  Put32(b, 0);
  Put32(b, static_cast<int32_t>(a.points.size()));
  Put32(b, 5);
  for (const auto& p : a.points) {
    Put32(b, p.first);
    Put32(b, p.second);
  }
  return b;
}

Bytes NetList11(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const TextRecord& t, const std::string& text,
                const std::vector<std::pair<Bytes, int32_t>>& rows) {
  Bytes b;
  for (int32_t v : {x1, y1, x2, y2}) Put32(b, v);
  PutBytes(b, Text11(t));
  PutBytes(b, String11(text));
  Put32(b, static_cast<int32_t>(rows.size()));
  for (const auto& r : rows) {
    PutBytes(b, r.first);
    Put32(b, r.second);
  }
  return b;
}

Bytes NetList10(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t layer, int32_t height, const std::string& text,
                const std::vector<int32_t>& pins) {
  Bytes b;
  for (int32_t v : {x1, y1, x2, y2, layer, height, 0, static_cast<int32_t>(pins.size()), 10}) Put32(b, v);
  for (int32_t pin : pins) {
    // A version-10 row: 36 bytes the reader passes over, then the pin index.
    for (int i = 0; i < 36; ++i) Put8(b, 0xA5);
    Put32(b, pin);
  }
  PutBytes(b, String10(text));
  return b;
}

FormText& FormText::Chars(const std::string& s, const std::string& attr) {
  if (s.empty()) return *this;
  if (attr != run) {
    text += "<a" + attr + ">";
    run = attr;
  }
  for (char c : s) {
    if (c == '<' || c == '\\') text += '\\';
    text += c;
  }
  return *this;
}

FormText& FormText::LineEnd(char align) {
  text += std::string("<e") + align + ">";
  return *this;
}

FormText& FormText::Field(int width, char align, char valign) {
  text += "<c" + std::to_string(width) + align + valign + ">";
  return *this;
}

FormText& FormText::Row(bool pageBreak) {
  text += pageBreak ? "<rp>" : "<r>";
  return *this;
}

FormText& FormText::Section(bool pageBreak) {
  text += pageBreak ? "<sp>" : "<s>";
  return *this;
}

FormText& FormText::End() {
  text += "<p>";
  return *this;
}

FormText& FormText::FragmentEnd() {
  text += "<f>";
  return *this;
}

Bytes FormBody(int32_t kind, const FormText& text) {
  Bytes b;
  Put32(b, kind);
  b.insert(b.end(), text.Text().begin(), text.Text().end());
  return b;
}

FormText StampedForm(const std::vector<std::string>& stamps, const std::vector<std::vector<std::string>>& rows,
                     bool closeBySection) {
  static const int kStampWidths[7] = {115, 70, 23, 23, 23, 23, 23};
  static const int kWidths[4] = {20, 110, 10, 45};
  static const char kAligns[4] = {'c', 'l', 'c', 'l'};
  FormText t;
  for (int i = 0; i < 7; ++i) {
    t.Chars(i < static_cast<int>(stamps.size()) ? stamps[i] : "").Field(kStampWidths[i]);
    if (i < 6 || !closeBySection) t.Row();
  }
  t.Section();
  for (const auto& row : rows) {
    for (int i = 0; i < 4; ++i) t.Chars(i < static_cast<int>(row.size()) ? row[i] : "").Field(kWidths[i], kAligns[i]);
    t.Row();
  }
  return t.End();
}

void WriteSeed(const char* name, const Bytes& bytes) {
  const char* dir = std::getenv("KOV_WRITE_SEEDS");
  if (!dir || !*dir) return;
  std::string path = std::string(dir) + "/" + name;
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
}

}  // namespace kovtest
