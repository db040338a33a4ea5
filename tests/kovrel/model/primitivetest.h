// Helpers of the tests of the drawn primitives: record bodies in and out, and a
// fixture that restores the layer table.
#ifndef KOVREL_TEST_PRIMITIVETEST_H
#define KOVREL_TEST_PRIMITIVETEST_H

#include <gtest/gtest.h>

#include <memory>

#include "KovObj.h"
#include "dlayermanager.h"
#include "kovtest.h"

namespace primtest {

// Every layer of the default table is active.
class LayerFixture : public ::testing::Test {
 protected:
  void SetUp() override { DLayerManager::man.SetDefaults(); }
  void TearDown() override { DLayerManager::man.SetDefaults(); }
};

// The record body the object writes.
inline kovtest::Bytes Written(DBasePic& object) {
  NCommon::NMemoryFile f(0, 64);
  DStream s(f);
  object.Write(s);
  return kovtest::Content(f);
}

// Reads a body of that version into a factory-blank object; left gets the bytes not read.
template <class T>
std::unique_ptr<T> ReadBody(const kovtest::Bytes& body, int version, int* left = nullptr) {
  NCommon::NMemoryFile f(0, 64);
  kovtest::Fill(f, body);
  DStream s(f);
  s.version = version;
  std::unique_ptr<T> object(new T(nullptr));
  object->Read(s);
  if (left) *left = s.BytesLeft();
  return object;
}

// A line group as stored: int32 width, int8 style, int16 layer.
inline kovtest::Bytes LineBytes(int32_t width, int8_t style, int16_t layer) {
  kovtest::Bytes b;
  kovtest::PutInt(b, width);
  b.push_back(static_cast<uint8_t>(style));
  b.push_back(static_cast<uint8_t>(layer & 0xff));
  b.push_back(static_cast<uint8_t>((layer >> 8) & 0xff));
  return b;
}

}  // namespace primtest

#endif
