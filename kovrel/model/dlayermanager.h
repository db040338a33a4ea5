// The process-wide layer table: every graphic object's layer number indexes it.
// All open projects share it; a loaded file's table is merged in by name.
#ifndef KOVREL_MODEL_DLAYERMANAGER_H
#define KOVREL_MODEL_DLAYERMANAGER_H

#include <cstdint>
#include <utility>

#include "NVector.h"
#include "dprop.h"
#include "kovdef.h"

class DStream;

// Translation of table numbers after a merge (the file's numbers) or a deletion.
class KOV_EXPORT DNumberMap {
 public:
  DNumberMap() : map(0, 16), active(false) {}
  // Nothing to translate: numbers inside the table stay.
  void Clear();
  // Every number above the deleted one moves down by one.
  void SetDeletion(int count, int deleted);
  // A merge: map[n] is the new number of the file's number n.
  void SetMerge(const NCommon::NVector<int32_t>& merged);
  // The new number; fails with err for a negative number or one outside the table
  // it came from (tableCount while nothing is translated).
  // Inline: a load converts the layer of every road and pin.
  int Convert(int number, int tableCount, const char* err) const {
    int bound = active ? map.count : tableCount;
    if (number < 0 || number >= bound) Refuse(err);
    if (!active) return number;
    int r = map.data[number];
    return r == -1 || r == -2 ? number : r;
  }
  [[noreturn]] static void Refuse(const char* err);

  NCommon::NVector<int32_t> map;
  bool active;
};

// Reads a stored table of plain records: int32 count, int32 growth step, the
// records. A count above limit fails with a ReadFileError of that text before
// anything is read.
template <class T>
void DReadTable(DStream& stream, NCommon::NVector<T>& table, int limit, const char* error);
// Makes room for n more records, doubling the capacity at least.
template <class T>
void DReserve(NCommon::NVector<T>& table, int n) {
  long long want = static_cast<long long>(table.Count()) + n;
  if (want <= table.size) return;
  long long doubled = static_cast<long long>(table.size) * 2;
  table.Resize(static_cast<int>(want > doubled || doubled > 0x7fffffffLL / 2 ? want : doubled));
}

// Exact comparison with a stored name field, which must end within its size.
KOV_EXPORT bool DStoredNameEquals(const char* stored, int size, const char* text);
// Walks every open project with the correcting walk (clearing their journals).
KOV_EXPORT void DCorrectOpenProjects(bool layers, bool fonts);

#pragma pack(push, 1)
// One layer, 56 bytes, the same in memory and in the project file.
struct KOV_EXPORT DLayer {
  enum { nameSize = 32 };
  enum { hidden = 0, shown = 1, active = 2 };
  enum { kindPlain = 0, kindTrace = 1 };

  char name[nameSize];
  uint8_t state;     // low nibble visibility, high nibble kind
  uint8_t sideMask;  // low 5 bits: sides of a trace layer
  uint8_t reserved1[2];
  int32_t color;  // Windows colour value
  int32_t reserved2;
  int32_t remap;  // scratch of the renumbering
  int32_t pair;   // the other side's layer, -1 none
  int32_t reserved3;

  int GetState() const { return state & 0x0f; }
  int GetKind() const { return state >> 4; }
  bool IsVisible() const { return GetState() != hidden; }
  bool IsActive() const { return GetState() == active; }
  // The name, cut to 31 characters and terminated.
  void SetName(const char* text);
};
#pragma pack(pop)
static_assert(sizeof(DLayer) == 56, "stored layer record");

class KOV_EXPORT DLayerManager {
 public:
  enum { defaultCount = 14, builtInPseudoCount = 8, firstPseudo = -11, growth = 5 };
  // Objects hold layer numbers in 16 bits; negative numbers are never layers.
  enum { maxLayers = 32768 };

  // The 14 default layers.
  DLayerManager();
  DLayerManager(const DLayerManager&) = delete;
  DLayerManager& operator=(const DLayerManager&) = delete;

  int Count() const { return layers.Count(); }
  // Fails with "DLayerManager::GetLayer" outside the table.
  DLayer* GetLayer(int index);
  // -1 for none, for a null and for an empty name.
  int FindLayer(const char* name) const;
  // The layer of that name, appended first when there is none.
  int NeedLayer(const char* name);
  // Appends a copy, unpaired; the name is not checked.
  void AddLayer(DLayer& layer);
  // false, changing nothing, for a null, empty or already used name.
  bool SetLayerName(int index, const char* name);
  // hidden -> shown -> active -> hidden; the kind is kept. Answers the new state byte.
  uint8_t NextState(int index);
  // b < 0 unpairs a; otherwise a and b are paired after their old pairs are dissolved.
  void SetPair(int a, int b);
  // Removes a layer and renumbers the objects of every open project.
  void DeleteLayer(int index);

  // int32 count, int32 growth step, the records as held.
  void WriteLayers(DStream& stream);
  // Reads a stored table (count checked against the bytes left and maxLayers).
  static void ReadLayers(DStream& stream, NCommon::NVector<DLayer>& table);
  // Merges a file's table by name, appending the records of new names as they
  // were stored; ConvertLayer then translates the file's numbers. A merge that
  // would leave more than maxLayers layers fails before anything is merged.
  void AddLayerTable(NCommon::NVector<DLayer>& table);
  // Renumbers after a merge or deletion; fails with "DLayerManager::ConvertLayer"
  // for a negative number or one outside the table it came from.
  void ConvertLayer(DIntProp<short>& number) {
    number.value = static_cast<short>(translation.Convert(number.value, layers.Count(), "DLayerManager::ConvertLayer"));
  }
  // The objects' correcting walk: unset (-1), mixed (-2) and pseudo-layers stay
  // as they are, every real layer number is converted.
  void CorrectLayer(DIntProp<short>& number) {
    if (number.value >= 0) ConvertLayer(number);
  }

  // Empties the table (the first project opened brings its own).
  void Flush();
  // Back to the 14 defaults, no translation.
  void SetDefaults();

  // Colour of a pseudo-layer (-11 downwards); layer 0's colour (black without
  // layers) for a number that has no entry.
  int32_t PseudoColor(int layer) const;
  // The profile hands over its colour table; null restores the built-in one.
  void SetPseudoColors(const int32_t* table, int count);

  NCommon::NVector<DLayer> layers;
  const int32_t* pseudoColors;
  int pseudoCount;

  static DLayerManager man;
  static const int32_t builtInPseudoColors[builtInPseudoCount];

 private:
  void Unpair(int index);
  // Of the last merged table or the last deletion.
  DNumberMap translation;
};

#endif
