// Fuzz entry of the report merge: a template, then a script of merge steps.
// Input: template bytes up to the first NUL; each later pair of bytes is one step
// (AddBlock, Replace, ReplaceInt, ClearMarks), a Replace value following its pair.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "NReport.h"

using namespace NCommon;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const char* keys[] = {"_name_", "_id_", "_num_", "_d1_", "x"};
  size_t i = 0;
  while (i < size && data[i]) ++i;
  std::string tpl(reinterpret_cast<const char*>(data), i);
  try {
    NReport r(tpl.c_str());
    ++i;
    int steps = 0;
    while (i + 1 < size && steps++ < 200) {
      uint8_t op = data[i], arg = data[i + 1];
      i += 2;
      switch (op % 4) {
        case 0: try { r.AddBlock(arg % 12 - 1);
          } catch (const NError&) {
          }
          break;
        case 1: {
          size_t n = arg % 24;
          if (n > size - i) n = size - i;
          std::string value(reinterpret_cast<const char*>(data + i), n);
          i += n;
          r.Replace(keys[op / 4 % 5], value.c_str());
          break;
        }
        case 2: r.ReplaceInt(keys[op / 4 % 5], static_cast<int>(arg) * 1000003 - 128000000); break;
        case 3: r.ClearMarks(); break;
      }
    }
    r.ClearMarks();
    NMemoryFile out(0, 4096);
    r.Save(out);
    if (out.Length() != r.Length()) std::abort();
    for (int k = 0; k < out.Length(); ++k)
      if (out.Data()[k] == '_') std::abort();  // every mark is gone
  } catch (const NError&) {
    // a bad template
  }
  return 0;
}
