// Model test helpers (header only: kovtest_support does not link the model):
// a fixture that starts from, and leaves, the program's default layer and font
// tables, and round trips of a project through a memory file.
#ifndef KOVREL_TEST_MODELTEST_H
#define KOVREL_TEST_MODELTEST_H

#include <gtest/gtest.h>

#include "KovObj.h"
#include "kovtest.h"

namespace modeltest {

class DefaultTables : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    DLayerManager::man.SetDefaults();
    DFontManager::man.SetDefaults();
  }
};

// The project saved as version 11.
inline kovtest::Bytes SaveOf(DProjectPic& project) {
  NCommon::NMemoryFile f(0, 4096);
  DStream s(f);
  project.Save(11, s);
  return kovtest::Content(f);
}

inline void LoadInto(DProjectPic& project, const kovtest::Bytes& bytes) {
  NCommon::NMemoryFile f(0, 4096);
  kovtest::Fill(f, bytes);
  DStream s(f);
  project.Load(s);
}

}  // namespace modeltest

#endif
