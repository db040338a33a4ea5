// The layout's measurer on a device context: the fonts of the attributes, in
// "Times New Roman", selected into the context while they measure.
#ifndef KOVREL_REPORTS_WIN_RCONTEXTMEASURER_H
#define KOVREL_REPORTS_WIN_RCONTEXTMEASURER_H

#include <memory>

#include "NGdi.h"
#include "rplatform.h"

class RContextMeasurer : public RMeasurer {
 public:
  explicit RContextMeasurer(NContext* context = nullptr) : context(context) {}
  ~RContextMeasurer() override { Leave(); }
  // A new device: the font leaves the old one.
  void SetContext(NContext* c);
  void MakeFont(unsigned short attr, int height) override;
  int TextWidth(const char* text, int count) override;

 private:
  void Leave();
  NContext* context;
  std::unique_ptr<NFont> font;
};

#endif
