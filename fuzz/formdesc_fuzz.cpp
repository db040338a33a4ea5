// Page-form descriptions on arbitrary bytes of a given size (a resource has no
// terminating zero): the reader keeps to the size, and the forms it keeps
// draw onto a canvas that checks nothing but survives anything.
// Seeds (fuzz/corpus/formdesc_fuzz) are the program's two descriptions.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "rform.h"

namespace {

class Null : public RFormCanvas {
 public:
  int OriginX() const override { return 0; }
  int OriginY() const override { return 0; }
  void DrawCellLine(int, int, int pos, RBuffer& b, uint16_t) override {
    if (pos < 0 || pos > b.Count()) __builtin_trap();
  }
  void DrawText(int, int, const char* text, int, uint16_t) override {
    if (!text) __builtin_trap();
    (void)std::strlen(text);
  }
  void DrawLine(int, int, int, int, int) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 16) return 0;
  // A copy of exactly size bytes, so that a read past them is caught.
  std::vector<char> text(data, data + size);
  NCommon::NPointerVector<RForm> forms(0, 10, true);
  ReadForms(text.data(), static_cast<int>(size), forms);
  RBuffer b(nullptr, 1000, 1000);
  static const char stamp[] = "<a5>ab<el>c<el><c115lt><r><a5>N<c70lt><s><a5>x<c20lt><r><p>";
  NCommon::NMemoryFile f(16, 4096);
  f.Write(stamp, static_cast<int>(sizeof stamp - 1));
  f.Seek(0, 0);
  b.Read(f, false);
  Null canvas;
  for (int i = 0; i < forms.Count(); ++i) forms[i]->Draw(canvas, b, i + 1, forms.Count());
  return 0;
}
