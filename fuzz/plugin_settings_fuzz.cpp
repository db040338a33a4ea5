// The plug-in masters' settings blocks on arbitrary bytes: the first byte picks
// a block, the next four the stored version, the rest is the profile's stream.
// A load either reads the block whole (its texts then end within their fields)
// or leaves it; a taken block saves and loads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "NStream.h"
#include "dxfexport.h"
#include "pdifexport.h"
#include "settingsblock.h"
#include "specconfig.h"

namespace {

// The frame's own example: a count and a text, as most plug-ins keep them.
struct FrameBlock {
  int32_t count;
  char text[32];
};

class FrameBlockMaster : public DSettingsMaster<FrameBlock> {
 public:
  FrameBlockMaster() : DSettingsMaster<FrameBlock>("frame", nullptr, nullptr, FrameBlock{0, "x"}) {}
  void Validate(FrameBlock& b) override { EndText(b.text); }
};

template <class Master>
void Run(const uint8_t* data, size_t size, int version) {
  NCommon::NMemoryFile file(16, 16);
  if (size) file.Write(data, static_cast<int>(size));
  file.Seek(0, 0);
  Master m;
  m.LoadConfig(file, version);
  NCommon::NMemoryFile saved(16, 16);
  m.SaveConfig(saved);
  saved.Seek(0, 0);
  Master again;
  again.LoadConfig(saved, m.version);
  if (std::memcmp(&again.settings, &m.settings, sizeof m.settings) != 0) std::abort();
}

// The P-CAD and autorouter blocks' two paths (a program, a folder) end within
// their 260 bytes whatever was read.
template <class Master>
void RunPaths(const uint8_t* data, size_t size, int version) {
  static_assert(sizeof(Master::settings) == 520, "two paths of 260 bytes");
  Run<Master>(data, size, version);
  NCommon::NMemoryFile file(16, 16);
  if (size) file.Write(data, static_cast<int>(size));
  file.Seek(0, 0);
  Master m;
  m.LoadConfig(file, version);
  const char* paths = reinterpret_cast<const char*>(&m.settings);
  if (!std::memchr(paths, 0, 260) || !std::memchr(paths + 260, 0, 260)) std::abort();
}

// Each plug-in adds its master here.
void (*const masters[])(const uint8_t*, size_t, int) = {Run<FrameBlockMaster>, Run<DxfExport>, RunPaths<PdifExport>,
                                                        RunPaths<SpecConfig>};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 5 || size > 1 << 12) return 0;
  int32_t version;
  std::memcpy(&version, data + 1, 4);
  masters[data[0] % (sizeof masters / sizeof masters[0])](data + 5, size - 5, version);
  return 0;
}
