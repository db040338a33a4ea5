// A plug-in master's settings block in the user profile: a fixed record written
// and read as raw bytes, version 1, texts forced to end within their fields.
#ifndef KOVREL_PLUGIN_SETTINGSBLOCK_H
#define KOVREL_PLUGIN_SETTINGSBLOCK_H

#include <cstddef>
#include <type_traits>

#include "ExpKovrel.h"
#include "NStream.h"

enum class BlockRead {
  taken,    // read into the block
  skipped,  // another version: nothing read, the block as it was
  absent    // shorter than the block: nothing read, as if the profile had none
};

// One Read of size bytes at the file's position into block, when version is
// own and that many bytes are left.
BlockRead ReadSettingsBlock(NCommon::NFile& file, int version, int own, void* block, int size);

// A text field ends within itself whatever the file held.
template <size_t N>
void EndText(char (&field)[N]) {
  field[N - 1] = 0;
}

// A master that keeps the settings block Block: writes it whole, reads back only
// its own version, gives defaults to a profile without it (or with a short one)
// and lets Validate mend what it read.
template <class Block>
class DSettingsMaster : public DBMaster {
  static_assert(std::is_trivially_copyable<Block>::value, "a settings block is raw bytes");

 public:
  enum { settingsVersion = 1 };

  DSettingsMaster(const char* title, DBMasterItem* items, NProgram* module, const Block& defaults)
      : DBMaster(title, settingsVersion, items, module), settings(defaults), defaults(defaults) {}

  void SaveConfig(NCommon::NFile& file) override { file.Write(&settings, sizeof settings); }
  void LoadConfig(NCommon::NFile& file, int version) override {
    switch (ReadSettingsBlock(file, version, this->version, &settings, sizeof settings)) {
      case BlockRead::taken: Validate(settings); break;
      case BlockRead::absent: DefaultConfig(); break;
      case BlockRead::skipped: break;
    }
  }
  void DefaultConfig() override { settings = defaults; }

  // Makes a block read from a profile sound (texts ended, values in range).
  virtual void Validate(Block& block) {}

  Block settings;
  const Block defaults;
};

#endif
