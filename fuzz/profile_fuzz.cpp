// The user profile on arbitrary bytes: a load either fails with an NError, after
// which the defaults apply, or succeeds and the profile saves and loads again.
#include <cstddef>
#include <cstdint>

#include "userconfig.h"

namespace {

// Reads back a block of the length it finds first, as a master with a layout of its own would.
class BlockMaster : public DBMaster {
 public:
  explicit BlockMaster(const char* title) : DBMaster(title, 1, nullptr, nullptr) {}
  void SaveConfig(NCommon::NFile& f) override {
    int32_t n = 3;
    f << n;
    f.Write("abc", 3);
  }
  void LoadConfig(NCommon::NFile& f, int version) override {
    int32_t n = 0;
    f >> n;
    char buf[16];
    if (n > 0 && n <= 16) f.Read(buf, n);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 16) return 0;
  static BlockMaster a("A"), b("Мастер библиотек");
  NCommon::NPointerVector<DBMaster> masters(4, 4);
  masters.Add(&a);
  masters.Add(&b);
  NCommon::NMemoryFile file(16, 4096);
  if (size) file.Write(data, static_cast<int>(size));
  file.Seek(0, 0);
  UserConfig config("C:\\");
  config.masters = &masters;
  try {
    config.Load(file);
  } catch (const NCommon::NError&) {
    config.SetDefaults();
    if (config.Count() != 0 || config.keys.Count() != 8) __builtin_trap();
    return 0;
  }
  try {
    NCommon::NMemoryFile saved(0, 4096);
    config.Save(saved);
    saved.Seek(0, 0);
    UserConfig again("C:\\");
    again.masters = &masters;
    again.Load(saved);
    if (again.Count() != config.Count()) __builtin_trap();
  } catch (const NCommon::NError&) {
    __builtin_trap();
  }
  return 0;
}
