// Layer and font tables of a project file on arbitrary bytes: reading, merging
// and renumbering must fail cleanly or succeed, and keep the global tables sound.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "NStream.h"
#include "dfontmanager.h"
#include "dlayermanager.h"
#include "dstream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 16) return 0;
  NCommon::NMemoryFile f(16, 16);
  if (size) f.Write(data, static_cast<int>(size));
  f.Seek(0, 0);
  DLayerManager& lm = DLayerManager::man;
  DFontManager& fm = DFontManager::man;
  lm.SetDefaults();
  fm.SetDefaults();
  if (size && (data[0] & 1)) lm.Flush();  // a first project starts from empty tables
  try {
    DStream s(f);
    NCommon::NVector<DLayer> layers;
    NCommon::NVector<DFont> fonts;
    DLayerManager::ReadLayers(s, layers);
    lm.AddLayerTable(layers);
    for (int n = -2; n <= layers.Count() + 1; ++n) {
      DIntProp<short> v(n);
      try {
        lm.ConvertLayer(v);
        lm.GetLayer(v);
      } catch (const NCommon::NError&) {
      }
    }
    for (int i = 0; i < lm.Count(); ++i) {
      int p = lm.GetLayer(i)->pair;
      if (p >= 0) lm.GetLayer(p);  // every pair names a layer
      if (std::strlen(lm.GetLayer(i)->name) >= DLayer::nameSize) __builtin_trap();
    }
    if (lm.Count() > 1) lm.DeleteLayer(lm.Count() / 2);
    DFontManager::ReadFonts(s, fonts);
    fm.AddFontTable(fonts);
    for (int n = -2; n <= fonts.Count() + 1; ++n) {
      DIntProp<char> v(n);
      try {
        fm.ConvertFont(v);
      } catch (const NCommon::NError&) {
      }
    }
    for (int i = 0; i < fm.Count(); ++i)
      if (strnlen(fm.GetFont(i)->face, DFont::nameSize) >= DFont::nameSize) __builtin_trap();
  } catch (const NCommon::NError&) {
  }
  return 0;
}
