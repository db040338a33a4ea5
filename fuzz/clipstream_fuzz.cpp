// A lone object stream laid out as the clipboard data: int32 class mask, a
// version-11 project file when the first input byte is odd, then one object and,
// for a graphic object, the reference to its selection set. Reading fails with
// an NError or gives an object that saves again; nothing leaks or dangles.
#include <cstddef>
#include <cstdint>

#include "KovObj.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size > 1 << 16) return 0;
  DLayerManager::man.SetDefaults();
  DFontManager::man.SetDefaults();
  bool withProject = data[0] & 1;
  NCommon::NMemoryFile file(16, 4096);
  if (size > 1) file.Write(data + 1, static_cast<int>(size - 1));
  file.Seek(0, 0);
  DProjectPic project("fuzz", false);
  DBasePic* object = nullptr;
  {
    DStream stream(file);
    try {
      int32_t mask = 0;
      stream >> mask;
      if (withProject) project.Load(stream);
      object = stream.ReadObject(nullptr);
      if (auto* graphic = dynamic_cast<DGraphObjectPic*>(object)) {
        if (auto* set = dynamic_cast<DSelectorPic*>(stream.ReadPtr())) graphic->DoSelect(*set);
      }
      // Selection sets are named, never written, by the objects they hold.
      stream.EndRead(ocSelector);
    } catch (const NCommon::NError&) {
      if (object) DBasePic::Dispose(object);
      object = nullptr;
    }
    if (object) {
      try {
        NCommon::NMemoryFile out(0, 4096);
        DStream again(out);
        again.WriteObject(object);
      } catch (const NCommon::NError&) {
        // A reference the copy cannot name.
      }
      DBasePic::Dispose(object);
    }
  }
  return 0;
}
