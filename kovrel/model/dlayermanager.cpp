// The global layer table.
#include "dlayermanager.h"

#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "dfontmanager.h"
#include "diterators.h"
#include "dprojectpic.h"
#include "dstream.h"
#include "NStream.h"
#include "dtexts.h"

namespace {

const char* const errGet = "DLayerManager::GetLayer";
const char* const errDelete = "DLayerManager::DeleteLayer";
const char* const traceMark = DTexts::traceMark;
const char* const errTooMany = "DLayerManager::AddLayerTable: слишком много слоёв";

struct DefaultLayer {
  const char* name;
  uint32_t color;
};
// A row's position becomes its layer number in SetDefaults. Colours are held unsigned because
// values such as 0xFF0000FF do not fit int32_t without a cast.
const DefaultLayer defaults[DLayerManager::defaultCount] = {
    {DTexts::defaultLayers[0], 0x000000FF},  {DTexts::defaultLayers[1], 0x0000FF00},
    {DTexts::defaultLayers[2], 0x00FF0000},  {DTexts::defaultLayers[3], 0x007F7FFF},
    {DTexts::defaultLayers[4], 0x00FFFF00},  {DTexts::defaultLayers[5], 0x00FFFF7F},
    {DTexts::defaultLayers[6], 0x00FF00FF},  {DTexts::defaultLayers[7], 0xFF0000FF},
    {DTexts::defaultLayers[8], 0xFF00FF00},  {DTexts::defaultLayers[9], 0xFFFF0000},
    {DTexts::defaultLayers[10], 0xFF00FFFF}, {DTexts::defaultLayers[11], 0xFFFFFF00},
    {DTexts::defaultLayers[12], 0xFF00007F}, {DTexts::defaultLayers[13], 0xFF007F7F}};
// Positions in defaults: if its rows are reordered, these must follow, or the trace kind and side
// mask land on another layer.
enum { topTraceLayer = 11, bottomTraceLayer = 12 };

bool NameEquals(const char* stored, const char* text) { return DStoredNameEquals(stored, DLayer::nameSize, text); }

// The length is bounded by the field, so a name without a terminator gives a 32-character key
// instead of a read past the field.
std::string Key(const char* field) { return std::string(field, strnlen(field, DLayer::nameSize)); }

DLayer NewLayer(const char* name, int32_t color, uint8_t kind, uint8_t sides) {
  DLayer l;
  // Records are stored as raw bytes, so the name's tail and the reserved fields must hold defined
  // values too.
  std::memset(&l, 0, sizeof l);
  l.SetName(name);
  // The shift binds tighter than the or: a trace layer starts as 2 | 1 << 4 = 0x12, a plain one as
  // 0x02.
  l.state = static_cast<uint8_t>(DLayer::active | kind << 4);
  l.sideMask = sides;
  l.color = color;
  l.remap = -1;
  l.pair = -1;
  return l;
}

}  // namespace

// Entry 0 belongs to pseudo-layer -11, entry 1 to -12, and so on down to -18.
const int32_t DLayerManager::builtInPseudoColors[builtInPseudoCount] = {
    0x00000000, 0x7F7F7F7F, 0x7FFFFFFF, 0x00000000, 0x00000000, 0x00FF00FF, static_cast<int32_t>(0xFFFFFFFFu),
    0x00000000};

DLayerManager DLayerManager::man;

// strnlen gives size when the field has no terminator, and such a field equals no text at all.
bool DStoredNameEquals(const char* stored, int size, const char* text) {
  size_t n = strnlen(stored, size);
  return n < static_cast<size_t>(size) && std::strlen(text) == n && std::memcmp(stored, text, n) == 0;
}

void DCorrectOpenProjects(bool layers, bool fonts) {
  CorrectLayersFontsIterator correct(layers, fonts);
  NCommon::NPointerVector<DProjectPic>& open = DProjectPic::OpenProjects();
  for (int i = 0; i < open.Count(); ++i) correct(open[i]);
}

void DNumberMap::Clear() {
  map.Flush();
  active = false;
}

// With count 5 and deleted 2 the map is 0, 1, 2, 2, 3. The deleted number itself maps to the layer
// that takes its place.
void DNumberMap::SetDeletion(int count, int deleted) {
  map.Flush();
  for (int b = 0; b < count; ++b) map.Add(b > deleted ? b - 1 : b);
  active = true;
}

void DNumberMap::SetMerge(const NCommon::NVector<int32_t>& merged) {
  map = merged;
  active = true;
}

void DNumberMap::Refuse(const char* err) { throw NCommon::NError(0, err); }

// Copying at most 31 characters into a zeroed field keeps the last byte 0; null gives an empty
// name. The text must not lie in this same field, which is wiped before it is read.
void DLayer::SetName(const char* text) {
  std::memset(name, 0, sizeof name);
  if (text) std::strncpy(name, text, nameSize - 1);
}

DLayerManager::DLayerManager()
    : layers(10, growth), pseudoColors(builtInPseudoColors), pseudoCount(builtInPseudoCount) {
  SetDefaults();
}

void DLayerManager::SetDefaults() {
  // This drops the translation as well, so an earlier merge no longer maps any number.
  Flush();
  for (int i = 0; i < defaultCount; ++i) {
    bool trace = i == topTraceLayer || i == bottomTraceLayer;
    uint8_t sides = i == topTraceLayer ? 1 : i == bottomTraceLayer ? 2 : 0;
    layers.Add(NewLayer(defaults[i].name, static_cast<int32_t>(defaults[i].color),
                        trace ? DLayer::kindTrace : DLayer::kindPlain, sides));
  }
}

void DLayerManager::Flush() {
  layers.Flush();
  translation.Clear();
}

// The pointer leads into the table's storage, so do not hold it across a call that appends layers
// and may reallocate.
DLayer* DLayerManager::GetLayer(int index) {
  if (index < 0 || index >= layers.Count()) throw NCommon::NError(0, errGet);
  return &layers[index];
}

int DLayerManager::FindLayer(const char* name) const {
  if (!name || !*name) return -1;
  // Sought as it would be stored: a longer name is kept cut, and NeedLayer must
  // find the layer it made rather than make another each time.
  DLayer probe;
  probe.SetName(name);
  for (int i = 0; i < layers.Count(); ++i)
    if (NameEquals(layers[i].name, probe.name)) return i;
  return -1;
}

// A null or empty name is never found, so such a call appends a nameless layer. New layers get
// colour 0 and side mask 7.
int DLayerManager::NeedLayer(const char* name) {
  int i = FindLayer(name);
  if (i >= 0) return i;
  // The mark may stand anywhere in the name and is sought in the full text, before SetName cuts
  // it.
  bool trace = name && std::strstr(name, traceMark);
  DReserve(layers, 1);
  layers.Add(NewLayer(name, 0, trace ? DLayer::kindTrace : DLayer::kindPlain, 7));
  return layers.Count() - 1;
}

// The caller's own record loses its pair too. It must not be an element of layers, since DReserve
// may move the table before the copy is made.
void DLayerManager::AddLayer(DLayer& layer) {
  layer.pair = -1;
  DReserve(layers, 1);
  layers.Add(layer);
}

// The layer's own name counts as used, so renaming it to what it is already called answers false.
// Names that differ only after 31 characters clash, because the cut forms are compared.
bool DLayerManager::SetLayerName(int index, const char* name) {
  DLayer* l = GetLayer(index);
  if (!name || !*name) return false;
  DLayer probe;
  probe.SetName(name);
  for (int i = 0; i < layers.Count(); ++i)
    if (NameEquals(layers[i].name, probe.name)) return false;
  l->SetName(name);
  return true;
}

uint8_t DLayerManager::NextState(int index) {
  DLayer* l = GetLayer(index);
  l->state = static_cast<uint8_t>((l->state & 0xf0) | (l->GetState() + 1) % 3);
  return l->state;
}

// Expects an index already checked by the caller. Both sides are cleared, so the former partner
// does not keep a one-sided link.
void DLayerManager::Unpair(int index) {
  int p = layers[index].pair;
  layers[index].pair = -1;
  if (p >= 0 && p < layers.Count()) layers[p].pair = -1;
}

void DLayerManager::SetPair(int a, int b) {
  GetLayer(a);
  if (b < 0) {
    Unpair(a);
    return;
  }
  // Checked before either Unpair, so a bad b leaves a's old pair in place.
  GetLayer(b);
  // With pairs 1-2 and 3-4, SetPair(1, 3) leaves 2 and 4 unpaired.
  Unpair(a);
  Unpair(b);
  layers[a].pair = b;
  layers[b].pair = a;
}

void DLayerManager::DeleteLayer(int a) {
  if (a < 0 || a >= layers.Count()) throw NCommon::NError(0, errDelete);
  // The partner is released first: its link equals a, which the loop below does not touch, and
  // would end up naming the layer that moves into a's place.
  Unpair(a);
  for (int b = 0; b < layers.Count(); ++b)
    if (layers[b].pair > a) --layers[b].pair;
  // Needs the count from before the deletion, so that the old highest number still has an entry.
  translation.SetDeletion(layers.Count(), a);
  // The walk converts through the translation just set, so it must come after SetDeletion.
  DCorrectOpenProjects(true, false);
  layers.Delete(a);
}

void DLayerManager::WriteLayers(DStream& stream) { layers.Write(stream.File()); }

template <class T>
void DReadTable(DStream& stream, NCommon::NVector<T>& table, int limit, const char* error) {
  int32_t n = 0, delta = 0;
  stream >> n >> delta;
  // The product is formed in 64 bits and checked before Resize, so a damaged count neither
  // overflows nor asks for more memory than the stream could fill.
  if (n < 0 || static_cast<long long>(n) * static_cast<long long>(sizeof(T)) > stream.BytesLeft())
    throw NCommon::ReadFileError(NCommon::NVector<T>::errStoredCount, "NVector");
  if (n > limit) throw NCommon::ReadFileError(0, error);
  table.Flush();
  table.SetDelta(delta);
  table.Resize(n);
  if (n > 0) stream.Read(table.data, n * static_cast<int>(sizeof(T)));
  // Set last, so that records count only once the read has succeeded.
  table.count = n;
}

// The template's body is in this source file, so a further record type read from elsewhere needs
// its own instantiation here.
template void DReadTable<DLayer>(DStream&, NCommon::NVector<DLayer>&, int, const char*);
template void DReadTable<DFont>(DStream&, NCommon::NVector<DFont>&, int, const char*);

void DLayerManager::ReadLayers(DStream& stream, NCommon::NVector<DLayer>& table) {
  DReadTable(stream, table, maxLayers, errTooMany);
}

void DLayerManager::AddLayerTable(NCommon::NVector<DLayer>& table) {
  int n = table.Count();
  // Names to global numbers, the first of a name winning, as a search would find it.
  std::unordered_map<std::string, int> index;
  index.reserve(static_cast<size_t>(layers.Count()) + static_cast<size_t>(n));
  for (int k = 0; k < layers.Count(); ++k) index.emplace(Key(layers[k].name), k);
  // With global layers A, B and a file's B, C, C, tr becomes 1, 2, 2, next ends at 3 and only the
  // first C is appended.
  NCommon::NVector<int32_t> tr(n, 16);
  int next = layers.Count();
  std::vector<int> added;  // indexes into the file's table of the appended records
  for (int i = 0; i < n; ++i) {
    table[i].name[DLayer::nameSize - 1] = 0;  // a file's name ends within its field
    // emplace keeps an existing entry, so a name known globally or met earlier in the file yields
    // its old number.
    auto found = index.emplace(Key(table[i].name), next);
    if (found.second) {
      added.push_back(i);
      ++next;
    }
    tr.Add(found.first->second);
  }
  // Every number must stay nameable by the objects: refused before anything changes.
  if (n > maxLayers || next > maxLayers) throw NCommon::ReadFileError(0, errTooMany);
  DReserve(layers, static_cast<int>(added.size()));
  // Appended as stored; only a pair, counted in the file's numbers, is translated.
  for (int i : added) {
    DLayer rec = table[i];
    int p = rec.pair;
    // tr is complete by now, so a pair may name a record appended later in this loop; a number
    // outside the file's table becomes -1.
    rec.pair = p >= 0 && p < n ? tr[p] : -1;
    layers.Add(rec);
  }
  // Replaces the previous translation, so a file's objects must be converted before the next merge
  // or deletion.
  translation.SetMerge(tr);
}

int32_t DLayerManager::PseudoColor(int layer) const {
  // 64 bits keep the negation of the lowest int in range. Layer -13 gives 13 - 11 = entry 2.
  int64_t index = -int64_t(layer) + firstPseudo;
  if (layer <= firstPseudo && pseudoColors && index < pseudoCount) return pseudoColors[index];
  return layers.Count() ? layers[0].color : 0;
}

// The pointer is kept, not the colours, so the table must outlive its use here.
void DLayerManager::SetPseudoColors(const int32_t* table, int count) {
  if (!table || count <= 0) {
    pseudoColors = builtInPseudoColors;
    pseudoCount = builtInPseudoCount;
  } else {
    pseudoColors = table;
    pseudoCount = count;
  }
}
