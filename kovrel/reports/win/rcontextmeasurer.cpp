// Measuring with real fonts: the font stays selected between calls, and is
// selected again when a drawing pass put its own into the context meanwhile.
#include "rcontextmeasurer.h"

#include "rbuffer.h"

void RContextMeasurer::Leave() {
  if (font && context && context->GetSelected(NGdiBase::kindFont) == font.get()) context->RestoreObject(*font);
}

void RContextMeasurer::SetContext(NContext* c) {
  if (c == context) return;
  Leave();
  font.reset();
  context = c;
  Renew();
}

void RContextMeasurer::MakeFont(unsigned short attr, int height) {
  auto made = std::make_unique<NFont>();
  made->CreateFont(height, 0, 0, 0, attr & RBuffer::aBold ? FW_BOLD : FW_NORMAL, (attr & RBuffer::aItalic) != 0,
                   (attr & RBuffer::aUnderline) != 0, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                   DEFAULT_QUALITY, DEFAULT_PITCH, "Times New Roman");
  if (context) context->SelectFont(*made);
  font = std::move(made);
}

int RContextMeasurer::TextWidth(const char* text, int count) {
  if (!context || !font || count <= 0) return 0;
  if (context->GetSelected(NGdiBase::kindFont) != font.get()) context->SelectFont(*font);
  return context->GetTextExtent(text, count).cx;
}
