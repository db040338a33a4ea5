// The process-wide font table: every text's font number indexes it.
#ifndef KOVREL_MODEL_DFONTMANAGER_H
#define KOVREL_MODEL_DFONTMANAGER_H

#include <cstdint>
#include <utility>

#include "NVector.h"
#include "dlayermanager.h"
#include "dprop.h"
#include "kovdef.h"

class DStream;

#pragma pack(push, 1)
// One font, 76 bytes, the same in memory and in the project file.
struct KOV_EXPORT DFont {
  enum { nameSize = 32 };
  char name[nameSize];  // display name
  char face[nameSize];  // "Kovrel.fnt" for the vector font, else a Windows face name
  int32_t reserved1;
  int32_t remap;  // scratch of the renumbering
  int32_t reserved2;

  bool IsVectorFont() const;
};
#pragma pack(pop)
static_assert(sizeof(DFont) == 76, "stored font record");

class KOV_EXPORT DFontManager {
 public:
  enum { defaultCount = 2, growth = 5 };
  // Texts hold font numbers in 8 bits; negative numbers are never fonts.
  enum { maxFonts = 128 };

  // The two default fonts.
  DFontManager();
  DFontManager(const DFontManager&) = delete;
  DFontManager& operator=(const DFontManager&) = delete;

  int Count() const { return fonts.Count(); }
  // Null outside the table.
  DFont* GetFont(int index);
  // -1 for none, for a null and for an empty name.
  int FindFont(const char* name) const;
  // Appends the record as it is.
  void AddFont(DFont& font);
  // Removes a font and renumbers the texts of every open project.
  void DeleteFont(int index);

  void WriteFonts(DStream& stream);
  static void ReadFonts(DStream& stream, NCommon::NVector<DFont>& table);
  void AddFontTable(NCommon::NVector<DFont>& table);
  // Fails with "DFontManager::ConvertFont" for a negative number or one outside
  // the table it came from.
  void ConvertFont(DIntProp<char>& number);
  // The objects' correcting walk: unset (-1) and mixed (-2) stay as they are.
  void CorrectFont(DIntProp<char>& number) {
    if (number.value >= 0) ConvertFont(number);
  }

  void Flush();
  void SetDefaults();

  NCommon::NVector<DFont> fonts;

  static DFontManager man;
  static const char* const vectorFace;

 private:
  DNumberMap translation;
};

#endif
