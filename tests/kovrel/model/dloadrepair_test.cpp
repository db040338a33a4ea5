// Damaged files either load sound (repaired, and then marked modified) or are
// refused with an error: no load leaves links the consistency walk calls unsound,
// nor does a refresh undone on what a load accepted.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "KovObj.h"
#include "consistencywalk.h"
#include "kovtest.h"
#include "modeltest.h"

namespace {

kovtest::Bytes Fixture(const std::string& name) {
  std::ifstream in(std::string(KOV_TEST_DATA) + "/../../fuzz/corpus/project_fuzz/" + name, std::ios::binary);
  return kovtest::Bytes(std::istreambuf_iterator<char>(in), {});
}

struct Damage {
  int width;  // 1 or 4 bytes
  uint32_t value;
};

class LoadRepair : public modeltest::DefaultTables {
 protected:
  void SetUp() override {
    modeltest::DefaultTables::SetUp();
    envir.undoSize = 100000;
    saved = DEnvir::envir;
    DEnvir::envir = &envir;
  }
  void TearDown() override {
    DEnvir::envir = saved;
    modeltest::DefaultTables::TearDown();
  }
  // Empty when the damaged file loads sound, or is refused; else what went wrong.
  static std::string Try(const kovtest::Bytes& bytes) {
    DLayerManager::man.SetDefaults();
    DFontManager::man.SetDefaults();
    DProjectPic project("u", true);
    try {
      modeltest::LoadInto(project, bytes);
    } catch (const NCommon::NError& e) {
      return e.code != 0 || (e.text && *e.text) ? "" : "a refusal without a text";
    }
    DConsistencyWalk loaded(project);
    if (!loaded.IsSound()) return std::string("loaded unsound: ") + loaded.Report().Text();
    // Symbols and packages refreshed together, then each kind alone, each undone.
    for (int kinds : {3, 1, 2}) {
      try {
        {
          DUndoAction action(project.undo, "refresh");
          if (kinds & 1)
            for (DSymbolPic* symbol : project.symbols) symbol->UpdateImp();
          if (kinds & 2)
            for (DPrtPic* part : project.parts) part->UpdateImp();
        }
        project.undo->Undo();
      } catch (const NCommon::NError&) {
      }
      DConsistencyWalk undone(project);
      if (!undone.IsSound()) return std::string("refresh undone unsound: ") + undone.Report().Text();
    }
    return "";
  }
  DEnvir envir;
  DEnvir* saved = nullptr;
};

// A checked write: the optimiser cannot prove the fixture's size.
void Poke(kovtest::Bytes& bytes, size_t at, uint8_t value) {
  if (at < bytes.size()) bytes[at] = value;
}

TEST_F(LoadRepair, APinNetRunningPastItsField) {
  kovtest::Bytes sample = Fixture("sample11.kvp");
  ASSERT_GT(sample.size(), 2180u);
  kovtest::Bytes a = sample;
  for (int i = 0; i < 4; ++i) Poke(a, 2176 + i, i < 3 ? 0xff : 0x7f);  // 0x7fffffff, little-endian
  kovtest::Bytes b = sample;
  Poke(b, 2180, 0x7f);
  EXPECT_EQ(Try(a), "");
  EXPECT_EQ(Try(b), "");
}

// Sample files changed in a few bytes (pin nets, counts, a pin's link): section
// pins stored on other nets than the part pins they drive, and unlinked ones. A
// refresh undone gives every pin its part pin and pin point back.
TEST_F(LoadRepair, SectionPinsOnOtherNetsThanTheirPartPins) {
  using Changes = std::vector<std::pair<size_t, uint8_t>>;
  struct File {
    const char* base;
    Changes changes;
  };
  const File files[] = {
      {"sample11.kvp", {{1270, '3'}, {1978, '2'}, {2157, '0'}, {2179, '0'}, {2379, 3}}},
      {"sample11.kvp",
       {{512, 0x00},
        {515, 0xff},
        {1188, 0x32},
        {1226, 0xef},
        {1751, 0x2f},
        {1978, 0x32},
        {2147, 0x02},
        {2157, 0x30},
        {2179, 0x30},
        {2379, 0x03}}},
      {"sample11renamed.kvp",
       {{42, 0x93},   {43, 0x0b},   {44, 0x00},   {45, 0x00},   {1014, 0x40}, {1188, 0x32}, {1239, 0x03}, {1349, 0x32},
        {1637, 0x30}, {1638, 0x35}, {1776, 0x01}, {1777, 0x00}, {1778, 0x62}, {1779, 0x20}, {1781, 0x04}, {1782, 0x99},
        {1783, 0x1b}, {1909, 0x38}, {1978, 0x32}, {2034, 0x10}, {2144, 0x0f}, {2146, 0x01}, {2147, 0xa0}, {2148, 0x00},
        {2149, 0x00}, {2157, 0x32}, {2214, 0xc3}, {2413, 0x40}, {2457, 0xaf}, {2670, 0xca}}}};
  for (const File& file : files) {
    kovtest::Bytes damaged = Fixture(file.base);
    ASSERT_GT(damaged.size(), 2670u);
    for (const auto& [at, value] : file.changes) damaged[at] = value;
    EXPECT_EQ(Try(damaged), "") << file.base;
  }
}

// A section index past its part's list (the sample's first section): the load
// takes the index the part lists it under and marks the project modified; an
// undamaged file loads unmodified.
TEST_F(LoadRepair, ARepairedLoadIsMarkedModified) {
  kovtest::Bytes sample = Fixture("sample11.kvp");
  ASSERT_GT(sample.size(), 1820u);
  kovtest::Bytes damaged = sample;
  damaged[1820] = 0x7f;
  for (const auto& [bytes, modified] : {std::make_pair(sample, 0), std::make_pair(damaged, 1)}) {
    DProjectPic project("u", true);
    modeltest::LoadInto(project, bytes);
    EXPECT_TRUE(kovtest::IsSound(project));
    EXPECT_EQ(project.modified, modified);
  }
}

TEST_F(LoadRepair, EveryByteOfTheFixturesDamaged) {
  const Damage damages[] = {{1, 0x7f}, {4, 0x7fffffff}};
  for (const char* name : {"sample11.kvp", "everyclass11.kvp"}) {
    kovtest::Bytes file = Fixture(name);
    ASSERT_FALSE(file.empty());
    int failures = 0;
    for (size_t at = 8; at + 4 <= file.size() && failures < 5; ++at)
      for (const Damage& d : damages) {
        kovtest::Bytes damaged = file;
        for (int i = 0; i < d.width; ++i) damaged[at + i] = static_cast<uint8_t>(d.value >> (8 * i));
        if (damaged == file) continue;
        std::string wrong = Try(damaged);
        if (wrong.empty()) continue;
        ADD_FAILURE() << name << " at " << at << " value " << d.value << ": " << wrong;
        ++failures;
      }
  }
}

}  // namespace
