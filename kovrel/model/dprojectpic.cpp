#include "dprojectpic.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

#include "KovObj.h"
#include "dtexts.h"

using NCommon::NError;

namespace {

const char* const kSaveVersion = "Не могу сохранить файл с указанной версией. Эта версия не поддерживается!";
const char* const kLoadVersion = "Не могу прочитать файл. Эта версия не поддерживается!";
const char* const kBadLength = "DProjectPic::Load: неверная длина";
const char* const kTraceMark = DTexts::traceMark;
const char* const kTopMark = DTexts::topMark;
const char* const kBottomMark = DTexts::bottomMark;

// Counters only grow; past the largest value they wrap instead of overflowing.
int32_t Next(int32_t value) { return static_cast<int32_t>(static_cast<uint32_t>(value) + 1u); }

// Lower case in code page 1251: Latin, Cyrillic А-Я and Ё.
unsigned char Lower1251(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  if (c >= 0xC0 && c <= 0xDF) return static_cast<unsigned char>(c + 32);
  if (c == 0xA8) return 0xB8;
  return c;
}

bool ContainsNoCase(const char* text, const char* word) {
  size_t n = std::strlen(text), m = std::strlen(word);
  for (size_t i = 0; i + m <= n; ++i) {
    size_t k = 0;
    while (k < m &&
           Lower1251(static_cast<unsigned char>(text[i + k])) == Lower1251(static_cast<unsigned char>(word[k])))
      ++k;
    if (k == m) return true;
  }
  return false;
}

// Takes the objects read into a list after the first keep out again and frees them.
template <class T>
void DropAfter(DVector<T>& list, int keep) {
  while (list.Count() > keep) {
    DBasePic* object = list.Detach(list.Count() - 1);
    object->owner = nullptr;
    DBasePic::Dispose(object);
  }
}

template <class T>
void SortByName(DVector<T>& list) {
  std::stable_sort(list.data, list.data + list.Count(), [](void* a, void* b) {
    return std::strcmp(static_cast<T*>(a)->GetName(), static_cast<T*>(b)->GetName()) < 0;
  });
}

char defObjectName[DProjectPic::defNameSize];

// The one walk after a load: renumbers the layers (and the fonts of a version-11
// file) as CorrectLayersFontsIterator does, and counts the uses the loaded
// objects hold, under the same conditions they take them: a stored count lower
// than that would free a document still in use. Objects are told by their type
// number; the tree holds each object once.
class LoadWalk : public CorrectLayersFontsIterator {
 public:
  // The roads of the nets of boards from read on were renumbered as they were read.
  LoadWalk(bool fonts, std::vector<DPlatePic*> read) : CorrectLayersFontsIterator(true, fonts), read(std::move(read)) {}

  bool operator()(DBasePic* object) override {
    if (!object) return true;
    switch (object->GetObjType()) {
      case otAlias: {
        auto* alias = static_cast<DAliasPic*>(object);
        if (alias->usesHeld) {
          Use(alias->symbol);
          Use(alias->prt);
        }
        break;
      }
      case otSymImp: {
        auto* placed = static_cast<DSymImpPic*>(object);
        if (placed->attached) {
          Use(placed->symbol);
          Use(placed->package);
        }
        return Correct(placed);
      }
      case otPrtImp: {
        auto* part = static_cast<DPrtImpPic*>(object);
        if (part->attached) Use(part->part);
        return Correct(part);
      }
      case otPlate: {
        auto* board = static_cast<DPlatePic*>(object);
        for (const DPadAssotiation& entry : board->padTable) Use(entry.pad);
        bool before = roadsDone;
        roadsDone = std::find(read.begin(), read.end(), board) != read.end();
        bool go = CorrectLayersFontsIterator::operator()(object);
        roadsDone = before;
        return go;
      }
      case otPlateNet:
        // Most of a board's objects: its roads, which own nothing, go straight
        // to their renumbering.
        if (!roadsDone)
          for (DRoadPic* road : static_cast<DPlateNetPic*>(object)->roads) Correct(road);
        return true;
      default: break;
    }
    return CorrectLayersFontsIterator::operator()(object);
  }

  // What OnLeaf does for a graphic object (one owns nothing).
  bool Correct(DGraphObjectPic* object) {
    if (layers) object->CorrectLayers();
    if (fonts) object->CorrectFonts();
    return true;
  }

  // A count that is too high only keeps a document alive: it stays.
  void RaiseCounts() {
    Settle();
    for (auto& [document, uses] : counts)
      if (document->useCount < uses) document->useCount = uses;
  }

 private:
  // Neighbours mostly use the same document: its uses are gathered before the map sees them.
  void Use(DContainerPic* document) {
    if (!document) return;
    if (document != last) {
      Settle();
      last = document;
    }
    ++lastUses;
  }
  void Settle() {
    if (last) counts[last] += lastUses;
    last = nullptr;
    lastUses = 0;
  }

  std::vector<DPlatePic*> read;
  bool roadsDone = false;
  std::unordered_map<DContainerPic*, int32_t> counts;
  DContainerPic* last = nullptr;
  int32_t lastUses = 0;
};

}  // namespace

bool DRenumInfo::Less(const DRenumInfo& a, const DRenumInfo& b) {
  int c = std::strncmp(a.prefix, b.prefix, sizeof a.prefix);
  if (c != 0) return c < 0;
  if (a.sheet != b.sheet) return a.sheet < b.sheet;
  return a.position.IsLeftHigh(b.position);
}

void DRenumInfo::Number(NCommon::NVector<DRenumInfo>& entries) {
  std::stable_sort(entries.begin(), entries.end(), Less);
  int number = 0;
  for (int i = 0; i < entries.Count(); ++i) {
    if (i == 0 || std::strncmp(entries[i].prefix, entries[i - 1].prefix, sizeof entries[i].prefix) != 0) number = 0;
    entries[i].number = ++number;
  }
}

NCommon::NPointerVector<DProjectPic>& DProjectPic::OpenProjects() {
  // On the heap for the whole run: projects freed by static destructors still find it.
  static auto* list = new NCommon::NPointerVector<DProjectPic>(10, 10, false);
  return *list;
}

DProjectPic::DProjectPic(const char* creatorName, bool journal)
    : DOwnerPic(nullptr), creator(creatorName), symbols(10, 10), parts(10, 10), aliases(10, 10), sheets(10, 10),
      boards(10, 10), textDocs(9, 30), counter(0), modified(0), undo(nullptr), netNameCounter(0), objectNameCounter(0) {
  undo = new DUndo(this, journal && DEnvir::envir ? DEnvir::envir->undoSize : 0);
  OpenProjects().Add(this);
}

DProjectPic::~DProjectPic() {
  auto& open = OpenProjects();
  int i = open.IndexOf(this);
  if (i >= 0) open.Detach(i);
  delete undo;
  undo = nullptr;
  textDocs.Flush();
  boards.Flush();
  sheets.Flush();
  aliases.Flush();
  parts.Flush();
  symbols.Flush();
}

int DProjectPic::GetObjType() { return otProject; }
unsigned DProjectPic::GetClass() const { return 0; }

DBasePic* DProjectPic::Copy() { return new DProjectPic(creator.Text(), true); }

void DProjectPic::Insert(DBasePic* object) {
  DDestroyGuard guard;
  if (!object) throw NError(0, "DProjectPic::Insert: нулевой указатель");
  switch (object->GetObjType()) {
    case otSymbol:
      LeaveOldOwner(object);
      symbols.Add(NCHECKCAST(DSymbolPic, object));
      break;
    case otPrt:
      LeaveOldOwner(object);
      parts.Add(NCHECKCAST(DPrtPic, object));
      break;
    case otAlias:
      LeaveOldOwner(object);
      aliases.Add(NCHECKCAST(DAliasPic, object));
      break;
    case otPlate:
      LeaveOldOwner(object);
      boards.Add(NCHECKCAST(DPlatePic, object));
      break;
    case otTextDoc:
    case otDataBase:
      LeaveOldOwner(object);
      textDocs.Add(NCHECKCAST(DTextDocPic, object));
      break;
    case otSheet: {
      LeaveOldOwner(object);
      int highest = 0;
      for (DSheetPic* sheet : sheets)
        if (sheet->sheetNumber > highest) highest = sheet->sheetNumber;
      DSheetPic* sheet = NCHECKCAST(DSheetPic, object);
      sheets.Add(sheet);
      sheet->sheetNumber = Next(highest);
      break;
    }
    default: throw NError(0, "DProjectPic::Insert: объект не того типа");
  }
  DOwnerPic::Insert(object);
  modified = 1;
}

void DProjectPic::Remove(DBasePic* object) {
  DDestroyGuard guard;
  if (!object) return;
  if (!AnyHolds(object, symbols, parts, aliases, sheets, boards, textDocs)) return;
  CheckOwnChild(object);
  RemoveFrom(object, TakeOutOfFirst(object, symbols, parts, aliases, sheets, boards, textDocs));
  modified = 1;
}

void DProjectPic::Restore(DUndo* undo) {
  DBasePic* back = nullptr;
  int32_t at = RestoreRecord(undo, back);
  PutBackAt(back, at, symbols, parts, aliases, sheets, boards, textDocs);
}

bool DProjectPic::ForEach(DBaseIterator<DBasePic>& iterator) {
  return symbols.ForEachBase(iterator) && parts.ForEachBase(iterator) && aliases.ForEachBase(iterator) &&
         sheets.ForEachBase(iterator) && boards.ForEachBase(iterator) && textDocs.ForEachBase(iterator);
}

namespace {
template <class T>
bool ForEachTopIn(DVector<T>& list, DBaseIterator<DContainerPic>& iterator) {
  for (int i = 0; i < list.Count(); ++i)
    if (!iterator(list.At(i))) return false;
  return true;
}

template <class T>
DContainerPic* FindIn(DVector<T>& list, const char* cut) {
  for (T* object : list)
    if (std::strcmp(object->name, cut) == 0) return object;
  return nullptr;
}

class HoldsIterator : public DBaseIterator<DBasePic> {
 public:
  explicit HoldsIterator(DBasePic* o) : object(o) {}
  bool operator()(DBasePic* child) override { return child != object; }
  DBasePic* object;
};
}  // namespace

bool DProjectPic::ForEachTop(DBaseIterator<DContainerPic>& iterator) {
  return ForEachTopIn(symbols, iterator) && ForEachTopIn(parts, iterator) && ForEachTopIn(aliases, iterator) &&
         ForEachTopIn(sheets, iterator) && ForEachTopIn(boards, iterator) && ForEachTopIn(textDocs, iterator);
}

DContainerPic* DProjectPic::FindObject(const char* name) {
  if (!name) throw NError(0, "DProjectPic::FindObject: нулевой указатель");
  // Stored names are cut to the field, so the sought one is cut the same way.
  const NCommon::NConstString<DContainerPic::nameSize> kept(name);
  const char* cut = kept.Text();
  if (DContainerPic* found = FindIn(symbols, cut)) return found;
  if (DContainerPic* found = FindIn(parts, cut)) return found;
  if (DContainerPic* found = FindIn(aliases, cut)) return found;
  if (DContainerPic* found = FindIn(sheets, cut)) return found;
  if (DContainerPic* found = FindIn(boards, cut)) return found;
  return FindIn(textDocs, cut);
}

// Each link up to the project must be listed by its owner, not merely named.
bool DProjectPic::IsObjectPresent(DBasePic* object) {
  for (DBasePic* o = object; o; o = o->owner) {
    if (o == this) return true;
    if (!o->owner) return false;
    HoldsIterator it(o);
    if (o->owner->ForEach(it)) return false;
  }
  return false;
}

DContainerPic* DProjectPic::CheckPresent(DContainerPic* object) {
  DDestroyGuard guard;
  if (!object) throw NError(0, "DProjectPic::CheckPresent: нулевой указатель");
  DContainerPic* found = FindObject(object->GetName());
  if (found && found->GetObjType() == object->GetObjType()) return found;
  DContainerPic* copy = NCHECKCAST(DContainerPic, object->Copy());
  try {
    if (found) copy->StoreName(GetDefObjectName());
    Insert(copy);
  } catch (...) {
    DVectorIO::Discard(copy);
    throw;
  }
  return copy;
}

const char* DProjectPic::GetDefObjectName() {
  do {
    std::snprintf(defObjectName, sizeof defObjectName, "Без имени %d", static_cast<int>(objectNameCounter));
    objectNameCounter = Next(objectNameCounter);
  } while (FindObject(defObjectName));
  return defObjectName;
}

void DProjectPic::CreateDefaultNetName(NCommon::NConstString<8>& name) {
  char text[16];
  std::snprintf(text, sizeof text, "XN%d", static_cast<int>(netNameCounter));
  netNameCounter = Next(netNameCounter);
  name = text;
}

void DProjectPic::GetUnusedNetName(NCommon::NConstString<8>& name) {
  do CreateDefaultNetName(name);
  while (IsNetNameUsed(name));
}

bool DProjectPic::IsNetNameUsed(NCommon::NConstString<8>& name) {
  for (DSheetPic* sheet : sheets)
    if (sheet->GetNet(name)) return true;
  return false;
}

void DProjectPic::GlobalRenameNet(const char* oldName, const char* newName) {
  if (!oldName || !newName) throw NError(0, "DProjectPic::GlobalRenameNet: нулевой указатель");
  DDestroyGuard guard;
  NCommon::NConstString<8> from(oldName), to(newName);
  if (from == to.Text()) return;
  // The sheets first: their pins carry the board pins over to the new name.
  for (DSheetPic* sheet : sheets)
    if (DSheetNetPic* net = sheet->GetNet(from)) net->Rename(to);
  for (DPlatePic* board : boards)
    if (DPlateNetPic* net = board->GetNet(from)) net->MoveTo(to);
}

void DProjectPic::Sort() {
  SortByName(symbols);
  SortByName(parts);
  SortByName(aliases);
  SortByName(sheets);
  SortByName(boards);
  SortByName(textDocs);
}

bool DProjectPic::Renumeration() {
  bool changed = false;
  for (DPlatePic* board : boards) {
    NCommon::NVector<DRenumInfo> entries(board->parts.Count(), 10);
    for (DPrtImpPic* part : board->parts) {
      DSymImpPic* lower = part->GetLowerSection();
      if (!lower) continue;
      DRenumInfo entry;
      NCommon::NConstString<3> prefix;
      lower->GetRenumSect(entry.position, entry.sheet, prefix);
      entry.position = lower->position;
      if (prefix.IsEmpty()) continue;
      std::memcpy(entry.prefix, prefix.Text(), prefix.Length());
      entry.part = part;
      entries.Add(entry);
    }
    DRenumInfo::Number(entries);
    for (const DRenumInfo& entry : entries) changed = entry.part->SetRenumInfo(entry.prefix, entry.number) || changed;
  }
  if (changed) modified = 1;
  return changed;
}

void DProjectPic::Write(DStream& stream) {
  remark.Write(stream.File());
  symbols.Write(stream);
  parts.Write(stream);
  aliases.Write(stream);
  sheets.Write(stream);
  boards.Write(stream);
  textDocs.Write(stream);
}

void DProjectPic::Read(DStream& stream) {
  if (stream.version == 10) {
    int32_t n = 0;
    stream >> n;
    if (n < 0 || n > stream.BytesLeft()) throw NCommon::ReadFileError(0, kBadLength);
    if (n > 0) {
      NCommon::NBuffer<char> text(n);
      stream.Read(text.data, n);
      remark.AssignPart(text.data, n);
    }
  } else {
    remark.Read(stream.File());
  }
  symbols.Read(stream, this);
  parts.Read(stream, this);
  aliases.Read(stream, this);
  sheets.Read(stream, this);
  boards.Read(stream, this);
  textDocs.Read(stream, this);
}

void DProjectPic::Save(int version, DStream& stream) {
  if (version != 11) throw NError(0, kSaveVersion);
  stream.version = 11;
  int32_t stored = 11;
  stream << stored << counter;
  creator.Write(stream.File());
  DLayerManager::man.WriteLayers(stream);
  DFontManager::man.WriteFonts(stream);
  Write(stream);
  // Before the caller closes the file: a failed save leaves the old file as it was.
  stream.EndWrite();
  modified = 0;
}

void DProjectPic::Load11(DStream& stream) {
  int32_t stored = 0;
  stream >> stored;
  counter = Next(stored);
  // A stored creator that is empty as text (a NUL first) leaves the creator too,
  // as an empty one does: the file saved from it must load the same.
  NCommon::NString stored11;
  stored11.Read(stream.File());
  if (stored11.Length() > 0) creator = stored11;
  NCommon::NVector<DLayer> layers(0, DLayerManager::growth);
  NCommon::NVector<DFont> fonts(0, DFontManager::growth);
  DLayerManager::ReadLayers(stream, layers);
  DFontManager::ReadFonts(stream, fonts);
  // The layers merged first: the boards' nets renumber their roads as they
  // read them (the walk after the load leaves those roads out).
  DLayerManager::man.AddLayerTable(layers);
  struct Renumbering {
    bool before = DPlateNetPic::renumberOnRead;
    Renumbering() { DPlateNetPic::renumberOnRead = true; }
    ~Renumbering() { DPlateNetPic::renumberOnRead = before; }
  };
  {
    Renumbering renumbering;
    Read(stream);
  }
  // A reference whose document never came would leave a pointer to nothing.
  stream.EndRead();
  DFontManager::man.AddFontTable(fonts);
}

void DProjectPic::Load10(DStream& stream) {
  int32_t unused = 0, n = 0;
  stream >> unused >> n >> unused;
  if (n < 0 || static_cast<long long>(n) * static_cast<long long>(sizeof(DLayer)) > stream.BytesLeft())
    throw NCommon::ReadFileError(0, kBadLength);
  NCommon::NVector<DLayer> layers(n, DLayerManager::growth);
  for (int i = 0; i < n; ++i) {
    DLayer layer;
    stream.Read(&layer, sizeof layer);
    layer.name[DLayer::nameSize - 1] = 0;
    // Old files knew no layer kinds: trace layers are told by their names.
    if (std::strstr(layer.name, kTraceMark)) {
      uint8_t side = ContainsNoCase(layer.name, kTopMark) ? 1 : ContainsNoCase(layer.name, kBottomMark) ? 2 : 3;
      layer.state = static_cast<uint8_t>((layer.state & 0x0f) | DLayer::kindTrace << 4);
      layer.sideMask = static_cast<uint8_t>((layer.sideMask & 0xe0) | side);
    }
    layers.Add(layer);
  }
  Read(stream);
  stream.EndRead();
  if (DFontManager::man.Count() == 0) {
    DFont font;
    std::memset(&font, 0, sizeof font);
    std::strncpy(font.name, DTexts::mainFont, DFont::nameSize - 1);
    std::strncpy(font.face, DFontManager::vectorFace, DFont::nameSize - 1);
    DFontManager::man.AddFont(font);
  }
  DLayerManager::man.AddLayerTable(layers);
}

void DProjectPic::Load(DStream& stream) {
  DDestroyGuard guard;
  int32_t version = 0;
  stream >> version;
  if (version != 10 && version != 11) throw NError(0, kLoadVersion);
  stream.version = version;

  const int keep[6] = {symbols.Count(), parts.Count(),  aliases.Count(),
                       sheets.Count(),  boards.Count(), textDocs.Count()};
  NCommon::NString oldCreator(creator), oldRemark(remark);
  int32_t oldCounter = counter;
  DLayerManager& lm = DLayerManager::man;
  DFontManager& fm = DFontManager::man;
  int layerCount = lm.Count(), fontCount = fm.Count();
  try {
    if (version == 11)
      Load11(stream);
    else
      Load10(stream);
    // Version-10 files name no fonts of their own, and their roads are
    // renumbered by the walk.
    std::vector<DPlatePic*> read;
    for (int i = keep[4]; version == 11 && i < boards.Count(); ++i) read.push_back(boards[i]);
    LoadWalk walk(version == 11, std::move(read));
    walk(this);
    walk.RaiseCounts();
    modified = 0;
    // Links a damaged file leaves are mended, or the file is refused.
    DLinkRepair::Repair(*this);
  } catch (...) {
    stream.FreeBlanks();
    DropAfter(textDocs, keep[5]);
    DropAfter(boards, keep[4]);
    DropAfter(sheets, keep[3]);
    DropAfter(aliases, keep[2]);
    DropAfter(parts, keep[1]);
    DropAfter(symbols, keep[0]);
    creator = oldCreator;
    remark = oldRemark;
    counter = oldCounter;
    while (lm.Count() > layerCount) lm.layers.Delete(lm.Count() - 1);
    while (fm.Count() > fontCount) fm.fonts.Delete(fm.Count() - 1);
    throw;
  }
}
