/*
 * Works on the box's text: loading keeps it, the spins parse and rewrite it, and a remembered
 * width goes through the shared history before it joins the list.
 */
#include "wcwidthcontrol.h"

#include "dpropvalue.h"
#include "userconfig.h"

void WCWidthControl::Load() {
  // The reset empties the edit field too, so the text is saved first and put back last.
  std::string kept = Text();
  Send(CB_RESETCONTENT);
  for (double v : DPropValue::Widths().values)
    Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(DPropValue::FormatNumber(v).c_str()));
  SetText(kept.c_str());
}

void WCWidthControl::ShowWidth(double v) { SetText(DPropValue::FormatNumber(v).c_str()); }

void WCWidthControl::RememberWidth(double v) {
  if (DPropValue::Widths().Remember(v))
    Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(DPropValue::FormatNumber(v).c_str()));
}

void WCWidthControl::RememberShown() {
  std::string text = Text();
  double v = DPropValue::ParseNumber(text.c_str());
  if (!DPropValue::ShowsDash(text.c_str()) && v > 0) RememberWidth(v);
}

double WCWidthControl::StepValue() {
  UserConfig* c = UserConfig::current;
  // Without a current profile both kinds of box step by 0.5.
  if (!c) return 0.5;
  return step == heightStep ? c->shell.textHeightStep : c->shell.lineWidthStep;
}

void WCWidthControl::Next() { ShowWidth(DPropValue::SpinUp(Text().c_str(), StepValue())); }
void WCWidthControl::Prev() { ShowWidth(DPropValue::SpinDown(Text().c_str(), StepValue())); }
