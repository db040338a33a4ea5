// The global font table.
#include "dfontmanager.h"

#include <cstring>

#include "dstream.h"

namespace {

const char* const errConvert = "DFontManager::ConvertFont";
const char* const errDelete = "DFontManager::DeleteFont";

bool FieldEquals(const char* stored, const char* text) { return DStoredNameEquals(stored, DFont::nameSize, text); }

void SetField(char* field, const char* text) {
  std::memset(field, 0, DFont::nameSize);
  if (text) std::strncpy(field, text, DFont::nameSize - 1);
}

DFont NewFont(const char* name, const char* face) {
  DFont f;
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
  fonts.Add(NewFont("Основной шрифт", vectorFace));
  fonts.Add(NewFont("Дополнительный шрифт", "Times New Roman"));
}

void DFontManager::Flush() {
  fonts.Flush();
  translation.Clear();
}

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

void DFontManager::AddFont(DFont& font) { fonts.Add(font); }

void DFontManager::DeleteFont(int a) {
  if (a < 0 || a >= fonts.Count()) throw NCommon::NError(0, errDelete);
  translation.SetDeletion(fonts.Count(), a);
  DCorrectOpenProjects(false, true);
  fonts.Delete(a);
}

void DFontManager::WriteFonts(DStream& stream) { fonts.Write(stream.File()); }

void DFontManager::ReadFonts(DStream& stream, NCommon::NVector<DFont>& table) { table.Read(stream.File()); }

void DFontManager::AddFontTable(NCommon::NVector<DFont>& table) {
  int n = table.Count();
  NCommon::NVector<int32_t> tr(n, 16);
  for (int i = 0; i < n; ++i) {
    DFont rec = table[i];
    rec.name[DFont::nameSize - 1] = 0;  // a file's texts end within their fields
    rec.face[DFont::nameSize - 1] = 0;
    int j = -1;
    for (int k = 0; k < fonts.Count() && j < 0; ++k)
      if (FieldEquals(fonts[k].name, rec.name)) j = k;
    if (j < 0) {
      rec.remap = -1;
      fonts.Add(rec);
      j = fonts.Count() - 1;
    }
    tr.Add(j);
  }
  translation.SetMerge(tr);
}

void DFontManager::ConvertFont(DIntProp<char>& number) {
  number.value = static_cast<char>(translation.Convert(number.value, fonts.Count(), errConvert));
}
