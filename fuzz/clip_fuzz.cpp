// The project window's block as its paste reads it, on arbitrary bytes: it is
// refused with an NError or as a misfit, or it gives a copy of a document in
// no project, which then pastes into a project of its own.
#include <cstddef>
#include <cstdint>

#include "KovObj.h"
#include "ddocumentclip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 16) return 0;
  DLayerManager::man.SetDefaults();
  DFontManager::man.SetDefaults();
  NCommon::NMemoryFile file(16, 4096);
  if (size) file.Write(data, static_cast<int>(size));
  file.Seek(0, 0);
  DProjectPic home("fuzz", true);
  home.Insert(new DSymbolPic("SYM", ""));
  DDocumentClip clip;
  try {
    if (clip.Read(file) != DDocumentClip::Pasted) {
      if (clip.Copy()) __builtin_trap();
      return 0;
    }
  } catch (const NCommon::NError&) {
    if (clip.Copy()) __builtin_trap();
    return 0;
  }
  DContainerPic* copy = clip.Copy();
  if (copy && copy->owner) __builtin_trap();
  try {
    clip.PasteInto(home);
  } catch (const NCommon::NError&) {
    return 0;
  }
  if (copy && copy->GetProject() != &home) __builtin_trap();
  return 0;
}
