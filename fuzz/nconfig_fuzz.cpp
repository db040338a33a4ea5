// The recent-path list on arbitrary bytes: a load fails cleanly or gives a list
// that saves and loads again the same.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "NConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 16) return 0;
  NCommon::NMemoryFile file(16, 4096);
  if (size) file.Write(data, static_cast<int>(size));
  file.Seek(0, 0);
  NConfig config(4);
  try {
    config.Load(file);
  } catch (const NCommon::NError&) {
    if (config.Count() != 0 || config.GetMax() != 4) __builtin_trap();
    return 0;
  }
  if (config.Count() > config.GetMax()) __builtin_trap();
  if (config.GetMax() > 0) config.AddPrevPath("c:\\проект.kvp");
  NCommon::NMemoryFile saved(0, 4096);
  config.Save(saved);
  saved.Seek(0, 0);
  NConfig again(0);
  again.Load(saved);
  if (again.Count() != config.Count()) __builtin_trap();
  for (int i = 0; i < again.Count(); ++i)
    if (std::strcmp(again.GetPath(i), config.GetPath(i)) != 0) __builtin_trap();
  return 0;
}
