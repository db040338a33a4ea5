// The default layer names and the cells of the layer grid.
#include "pdiflayernames.h"

#include <cstdio>
#include <cstring>

#include "dlayermanager.h"

namespace {

struct Correspondence {
  const char* layer;
  const char* pcad;
};
// The left names are compared byte for byte with the stored layer names. An entry spelled
// differently from its layer no longer matches, and the layer falls back to its "LAY" name.
const Correspondence defaults[] = {{"Изображение корпуса", "SLKSCR"},
                                   {"Ножки", "PIN"},
                                   {"Номера ножек", "PINNUM"},
                                   {"Имена ножек", "PINNAM"},
                                   {"Идентификаторы", "REFDES"},
                                   {"Цепи", "WIRE"},
                                   {"Шины", "BUS"},
                                   {"Имена цепей", "NETNAM"},
                                   {"Рисунок", "USER"},
                                   {"Коментарий", "NOTES"},
                                   {"Контур платы", "BRDOUT"},
                                   {"Верхний слой (дорожки)", "COMP"},
                                   {"Нижний слой (дорожки)", "SOLDER"},
                                   {"Невидимые объекты", "SHADOW"}};

// The stored name of a layer, terminated within its field.
const char* LayerName(int index, char* buf, size_t size) {
  const DLayer& layer = DLayerManager::man.layers[index];
  // A name may fill its whole field with no terminator, so the length is bounded by the field and
  // not searched for beyond it.
  size_t n = strnlen(layer.name, DLayer::nameSize);
  if (n >= size) n = size - 1;
  std::memcpy(buf, layer.name, n);
  buf[n] = 0;
  return buf;
}

}  // namespace

const char* PdifDefaultLayerName(const char* layerName) {
  if (!layerName) return nullptr;
  for (const Correspondence& c : defaults)
    if (std::strcmp(c.layer, layerName) == 0) return c.pcad;
  return nullptr;
}

// Names edited in the grid are lost, as the table is emptied first. One name is added per layer in
// index order, which keeps entry i belonging to layer i.
void FillPdifLayerNames(PdifLayerNames& table) {
  table.Flush();
  DLayerManager& man = DLayerManager::man;
  for (int i = 0; i < man.Count(); ++i) {
    // One byte more than the field, so that even a full-length name keeps all its characters and
    // its terminator.
    char name[DLayer::nameSize + 1];
    const char* pcad = PdifDefaultLayerName(LayerName(i, name, sizeof name));
    char lay[24];
    if (!pcad) {
      // Layer 12 without a table entry becomes "LAY12".
      std::snprintf(lay, sizeof lay, "LAY%d", i);
      pcad = lay;
    }
    table.Add(NCommon::NConstString<16>(pcad));
  }
}

const char* PdifLayerCellText(const PdifLayerNames* table, int column, int row) {
  if (row == 0) return column == 0 ? "Слои KOVREL3" : "Слои PCAD";
  int index = row - 1;
  if (column == 0) {
    if (index < 0 || index >= DLayerManager::man.Count()) return "";
    // The buffer is static because its address is returned. The next call for column 0 overwrites
    // it, so a caller must use or copy the text before then.
    static char name[DLayer::nameSize + 1];
    return LayerName(index, name, sizeof name);
  }
  if (!table || index < 0 || index >= table->Count()) return "";
  return (*table)[index].Text();
}

void SetPdifLayerCellText(PdifLayerNames* table, int column, int row, const char* text) {
  // Checked before the cell, so a missing table is an error even for a cell that would be ignored.
  if (!table) throw NCommon::NError(pdifErrNoTable, "editlayer");
  if (column != 1 || row <= 0 || row - 1 >= table->Count()) return;
  (*table)[row - 1].Assign(text);
}

int PdifLayerCellFlags(int column, int row) { return column == 1 && row > 0 ? 3 : 0; }
