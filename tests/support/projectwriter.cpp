#include "projectwriter.h"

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
  struct { const char* name; uint32_t color; } table[] = {
      {"Изображение корпуса", 0x000000FF}, {"Ножки", 0x0000FF00},
      {"Номера ножек", 0x00FF0000},        {"Имена ножек", 0x007F7FFF},
      {"Идентификаторы", 0x00FFFF00},      {"Цепи", 0x00FFFF7F},
      {"Имена цепей", 0x00FF00FF},         {"Шины", 0xFF0000FF},
      {"Рисунок", 0xFF00FF00},             {"Коментарий", 0xFFFF0000},
      {"Контур платы", 0xFF00FFFF},        {"Верхний слой (дорожки)", 0xFFFFFF00},
      {"Нижний слой (дорожки)", 0xFF00007F}, {"Невидимые объекты", 0xFF007F7F}};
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

Bytes GraphTop11(const std::string& name, int32_t useCount, uint8_t pinned, int32_t x, int32_t y,
                 uint8_t originSet) {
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

Bytes Alias10(const std::string& name, const std::string& symbol, const std::string& prt,
              const std::string& params) {
  Bytes b;
  PutField(b, name, 32);
  PutField(b, symbol, 32);
  PutField(b, prt, 32);
  PutBytes(b, String10(params));
  return b;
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

}  // namespace kovtest
