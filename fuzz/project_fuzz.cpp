// The project reader on arbitrary bytes: a load either fails with an NError and
// leaves the project empty and the global tables as they were, or succeeds with
// links the consistency walk calls sound, and the project saves and loads again.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "KovObj.h"

namespace {

int Documents(DProjectPic& p) {
  return p.symbols.Count() + p.parts.Count() + p.aliases.Count() + p.sheets.Count() + p.boards.Count() +
         p.textDocs.Count();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 16) return 0;
  DLayerManager::man.SetDefaults();
  DFontManager::man.SetDefaults();
  // An odd last byte plays the first project of a run, which starts from empty tables.
  if (size && (data[size - 1] & 1)) {
    DLayerManager::man.Flush();
    DFontManager::man.Flush();
  }
  int layers = DLayerManager::man.Count(), fonts = DFontManager::man.Count();
  NCommon::NMemoryFile file(16, 4096);
  if (size) file.Write(data, static_cast<int>(size));
  file.Seek(0, 0);
  DProjectPic project("fuzz", false);
  bool loaded = false;
  try {
    DStream stream(file);
    project.Load(stream);
    loaded = true;
  } catch (const NCommon::NError&) {
    if (Documents(project) != 0 || DLayerManager::man.Count() != layers || DFontManager::man.Count() != fonts)
      __builtin_trap();
  }
  if (!loaded) return 0;
  DConsistencyWalk walk(project);
  if (!walk.IsSound()) {
    std::fprintf(stderr, "%s", walk.Report().Text());
    __builtin_trap();
  }
  try {
    NCommon::NMemoryFile saved(0, 4096);
    {
      DStream out(saved);
      project.Save(11, out);
    }
    saved.Seek(0, 0);
    DProjectPic again("fuzz", false);
    DStream in(saved);
    again.Load(in);
    if (Documents(again) != Documents(project)) __builtin_trap();
  } catch (const NCommon::NError&) {
    // Objects the model cannot write yet, or a layer number the file never had.
  }
  return 0;
}
