// The tests' PDIF reader over arbitrary bytes: it must answer with a record
// tree or a PdifReadError, never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "pdifreader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    pdif::Read(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const pdif::PdifReadError&) {
  }
  return 0;
}
