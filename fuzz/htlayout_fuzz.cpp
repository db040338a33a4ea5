// Lays out and paints any text as a hypertext page: no crash, no endless loop.
#include <cstddef>
#include <cstdint>
#include <string>

#include "NDef.h"
#include "NHLayout.h"

namespace {

class FuzzLayout : public NHLayout {
 public:
  // Size depends only on the text length and font size, so every run measures alike: 5 characters
  // at size 12 give 35 by 12.
  void MeasureText(const char*, int n, int size, int style, int* w, int* h) override {
    *w = n * (size / 2 + 1);
    *h = size;
  }
  NHObject* FetchPicture(const char* src) override { return new NHStringObject(nullptr, src); }
};

struct NullPainter : NHPainter {
  void SelectFont(int, int) override {}
  void SetTextColour(int32_t) override {}
  void PutText(int, int, const char*, int) override {}
  void SelectPen(int, int32_t) override {}
  void Lines(const int*, int) override {}
  void Arc(int, int, int, int, int, int, int, int) override {}
  void Fill(int, int, int, int, int32_t) override {}
  void Picture(NHObject*, int, int, int, int) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte sets the page width, from 20 for 0 to 1040 for 255.
  int width = 20 + data[0] * 4;
  std::string page(reinterpret_cast<const char*>(data) + 1, size - 1);
  // The page string is declared before the layout and so outlives it.
  FuzzLayout l;
  l.text = page.c_str();
  try {
    l.LayoutPage(width);
  } catch (const NCommon::NError&) {
  }
  // An NError from the layout does not end the run: painting works on whatever LayoutPage left.
  NullPainter painter;
  try {
    l.PaintAll(painter);
  } catch (const NCommon::NError&) {
  }
  // These lookups stand outside the try blocks, so an NError from them would end the run as a
  // failure.
  l.MouseAt(10, 10);
  int offset = 0;
  l.AnchorOffset("a", &offset);
  const char* target = nullptr;
  l.CheckItemTarget("c", &target);
  return 0;
}
