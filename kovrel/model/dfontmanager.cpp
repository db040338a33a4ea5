// The global font table.
#include "dfontmanager.h"

#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "dlayermanager.h"
#include "dstream.h"
#include "dtexts.h"

namespace {

const char* const errConvert = "DFontManager::ConvertFont";
const char* const errDelete = "DFontManager::DeleteFont";
const char* const errTooMany = "DFontManager::AddFontTable: слишком много шрифтов";

// Stops at the first zero or at the end of the field, so a name that fills all 32 bytes is not
// read past.
std::string Key(const char* field) { return std::string(field, strnlen(field, DFont::nameSize)); }

bool FieldEquals(const char* stored, const char* text) { return DStoredNameEquals(stored, DFont::nameSize, text); }

void SetField(char* field, const char* text) {
  // Clearing the field and copying at most 31 characters keeps the last byte zero; a null text
  // leaves the field empty.
  std::memset(field, 0, DFont::nameSize);
  if (text) std::strncpy(field, text, DFont::nameSize - 1);
}

DFont NewFont(const char* name, const char* face) {
  DFont f;
  // The record is stored as it lies in memory, so its numeric fields are cleared as well.
  std::memset(&f, 0, sizeof f);
  SetField(f.name, name);
  SetField(f.face, face);
  return f;
}

}  // namespace

const char* const DFontManager::vectorFace = "Kovrel.fnt";

DFontManager DFontManager::man;

bool DFont::IsVectorFont() const { return FieldEquals(face, DFontManager::vectorFace); }

DFontManager::DFontManager() : fonts(10, growth) { SetDefaults(); }

void DFontManager::SetDefaults() {
  Flush();
  fonts.Add(NewFont(DTexts::mainFont, vectorFace));
  fonts.Add(NewFont(DTexts::extraFont, "Times New Roman"));
}

void DFontManager::Flush() {
  fonts.Flush();
  translation.Clear();
}

// The pointer leads into the table itself, so it must not be kept over a call that adds or removes
// fonts.
DFont* DFontManager::GetFont(int index) {
  if (index < 0 || index >= fonts.Count()) return nullptr;
  return &fonts[index];
}

int DFontManager::FindFont(const char* name) const {
  if (!name || !*name) return -1;
  for (int i = 0; i < fonts.Count(); ++i)
    if (FieldEquals(fonts[i].name, name)) return i;
  return -1;
}

void DFontManager::AddFont(DFont& font) {
  DReserve(fonts, 1);
  fonts.Add(font);
}

void DFontManager::DeleteFont(int a) {
  if (a < 0 || a >= fonts.Count()) throw NCommon::NError(0, errDelete);
  // The map is built with the count before the removal, and the projects are corrected while the
  // font is still in the table, because ConvertFont hands the current count to the map.
  translation.SetDeletion(fonts.Count(), a);
  DCorrectOpenProjects(false, true);
  fonts.Delete(a);
}

void DFontManager::WriteFonts(DStream& stream) { fonts.Write(stream.File()); }

void DFontManager::ReadFonts(DStream& stream, NCommon::NVector<DFont>& table) {
  DReadTable(stream, table, maxFonts, errTooMany);
}

// Merges by name: a known font keeps its number, a new one gets the next free number, and tr maps
// the file's numbers to the table's. With A, B in the table and B, C, C in the file, tr becomes 1,
// 2, 2 and one C is appended.
void DFontManager::AddFontTable(NCommon::NVector<DFont>& table) {
  int n = table.Count();
  std::unordered_map<std::string, int> index;
  index.reserve(static_cast<size_t>(fonts.Count()) + static_cast<size_t>(n));
  // Where two fonts share a name, emplace keeps the lower number.
  for (int k = 0; k < fonts.Count(); ++k) index.emplace(Key(fonts[k].name), k);
  NCommon::NVector<int32_t> tr(n, 16);
  int next = fonts.Count();
  std::vector<int> added;
  for (int i = 0; i < n; ++i) {
    table[i].name[DFont::nameSize - 1] = 0;  // a file's texts end within their fields
    table[i].face[DFont::nameSize - 1] = 0;
    auto found = index.emplace(Key(table[i].name), next);
    if (found.second) {
      added.push_back(i);
      ++next;
    }
    tr.Add(found.first->second);
  }
  // Both limits are checked before the first append, so a refused file leaves the font table and
  // the translation unchanged. With at most 128 fonts the highest number is 127, which still fits
  // a signed 8-bit value.
  if (n > maxFonts || next > maxFonts) throw NCommon::ReadFileError(0, errTooMany);
  DReserve(fonts, static_cast<int>(added.size()));
  // Appended as stored, the remap field included.
  for (int i : added) fonts.Add(table[i]);
  translation.SetMerge(tr);
}

// Uses the map of the latest merge or deletion, so the numbers must be converted before another
// one replaces it.
void DFontManager::ConvertFont(DIntProp<char>& number) {
  number.value = static_cast<char>(translation.Convert(number.value, fonts.Count(), errConvert));
}
