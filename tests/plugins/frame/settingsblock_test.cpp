/*
 * Drives a settings master through memory files: a block is written raw and read back, offered
 * under another version, and cut short. Each master starts from the same constant block, and its
 * count of DefaultConfig calls tells settings replaced by defaults from settings left alone.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "NStream.h"
#include "settingsblock.h"

namespace {

struct Block {
  int32_t mode;
  char path[8];
};

const Block initial = {7, "def"};

class Master : public DSettingsMaster<Block> {
 public:
  Master() : DSettingsMaster<Block>("Мастер", nullptr, nullptr, initial) {}
  void DefaultConfig() override {
    DSettingsMaster<Block>::DefaultConfig();
    ++defaulted;
  }
  void Validate(Block& b) override { EndText(b.path); }
  int defaulted = 0;
};

using NCommon::NMemoryFile;

// Rewinds after writing, so that LoadConfig starts at the first byte.
void Fill(NMemoryFile& f, const std::string& bytes) {
  if (!bytes.empty()) f.Write(bytes.data(), static_cast<int>(bytes.size()));
  f.Seek(0, 0);
}

std::string BytesOf(const Block& b) { return std::string(reinterpret_cast<const char*>(&b), sizeof b); }

}  // namespace

TEST(SettingsBlock, WrittenBlockReadsBack) {
  Master a;
  a.settings = {3, "c:\\x"};
  NMemoryFile f(16, 16);
  a.SaveConfig(f);
  EXPECT_EQ(f.Length(), static_cast<int>(sizeof(Block)));
  f.Seek(0, 0);
  Master b;
  b.LoadConfig(f, 1);
  EXPECT_EQ(b.settings.mode, 3);
  EXPECT_STREQ(b.settings.path, "c:\\x");
  EXPECT_EQ(b.defaulted, 0);
}

// Another version is skipped: the constructed defaults stay, DefaultConfig is
// not called and nothing is read.
TEST(SettingsBlock, OtherVersionSkipped) {
  Master m;
  m.settings.mode = 5;
  NMemoryFile f(16, 16);
  Fill(f, BytesOf({9, "new"}));
  m.LoadConfig(f, 2);
  EXPECT_EQ(m.settings.mode, 5);
  EXPECT_EQ(m.defaulted, 0);
  EXPECT_EQ(f.Pos(), 0);
}

// A block cut short (the profile's last one, damaged) is no block: defaults.
TEST(SettingsBlock, ShortBlockCountsAsAbsent) {
  // Block has 4 + 8 = 12 bytes, so the last size, 11, is one byte short. Mode 5 must turn into 7:
  // defaults are put back, not merely kept.
  for (size_t n : {size_t(0), size_t(1), sizeof(Block) - 1}) {
    Master m;
    m.settings.mode = 5;
    NMemoryFile f(16, 16);
    Fill(f, BytesOf({9, "new"}).substr(0, n));
    m.LoadConfig(f, 1);
    EXPECT_EQ(m.settings.mode, 7) << n;
    EXPECT_STREQ(m.settings.path, "def") << n;
    EXPECT_EQ(m.defaulted, 1) << n;
  }
}

TEST(SettingsBlock, TextEndsWithinItsField) {
  Block full;
  full.mode = 1;
  std::memset(full.path, 'x', sizeof full.path);
  Master m;
  NMemoryFile f(16, 16);
  Fill(f, BytesOf(full));
  m.LoadConfig(f, 1);
  // Eight x fill the field with no terminator; EndText in Validate gives up the last, leaving
  // seven.
  EXPECT_EQ(std::string(m.settings.path), "xxxxxxx");
}
