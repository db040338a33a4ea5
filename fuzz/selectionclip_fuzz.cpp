// The selection block as a graphic window's paste reads it, on arbitrary bytes:
// it is refused with an NError or as a misfit, keeping nothing, or it gives a
// selection whose objects all lie in the pasted project and fit the sheet.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "KovObj.h"
#include "dselectionclip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 16) return 0;
  DLayerManager::man.SetDefaults();
  DFontManager::man.SetDefaults();
  NCommon::NMemoryFile file(16, 4096);
  if (size) file.Write(data, static_cast<int>(size));
  file.Seek(0, 0);
  DProjectPic home("fuzz", true);
  auto* sheet = new DSheetPic("S", "");
  home.Insert(sheet);
  DSelectionClip clip;
  DSelectionClip::Result result = DSelectionClip::NotLoaded;
  try {
    result = clip.Read(file, *sheet);
  } catch (const NCommon::NError&) {
    if (clip.Selection()) __builtin_trap();
    return 0;
  }
  if (result != DSelectionClip::Pasted) {
    if (clip.Selection()) __builtin_trap();
    return 0;
  }
  std::unique_ptr<DSelectorPic> selection(clip.TakeSelection());
  std::unique_ptr<DProjectPic> project(clip.TakeProject());
  for (int i = 0; i < selection->Count(); ++i) {
    DGraphObjectPic* object = selection->At(i);
    if (object->GetProject() != project.get() || object->selector != selection.get()) __builtin_trap();
    if ((object->GetClass() & ~sheet->GetChildClasses()) != 0) __builtin_trap();
  }
  selection.reset();
  return 0;
}
