// Text controls: labels, edits bound to a string or a buffer, numbers and reals.
#include <cstring>

#include "NDialog.h"

// Binds text fields to a string, a character buffer, an int or a double. Load shows the bound
// value and Store reads it back, and a missing binding is skipped. An edit with a link passes its
// text on, so that the linked control selects the matching entry while the user types.
void NStaticControl::Load() {
  if (text) SetText(text);
}

NEditControl::NEditControl(int id, NDialog* dialog, NCommon::NString* string, NControl* link)
    : NControl(id, dialog, link), string(string), buffer(nullptr), size(0) {}

NEditControl::NEditControl(int id, NDialog* dialog, char* buffer, int size, NControl* link)
    : NControl(id, dialog, link), string(nullptr), buffer(buffer), size(size) {}

NEditControl::NEditControl(int id, NDialog* dialog, NControl* link)
    : NControl(id, dialog, link), string(nullptr), buffer(nullptr), size(0) {}

const char* NEditControl::GetBuffer() const {
  // A bound string takes precedence over a buffer.
  if (string) return string->Text();
  return buffer;
}

void NEditControl::Load() {
  // An empty bound string keeps the template's text.
  if (string && !string->IsEmpty())
    SetText(string->Text());
  else if (!string && buffer)
    SetText(buffer);
  // Uses the bound value, not the text on screen, so an empty bound string is passed on although
  // the template's text stays visible.
  if (link && GetBuffer()) link->SelectString(GetBuffer());
}

void NEditControl::Store() {
  if (string) {
    GetText(*string);
  } else if (buffer && size > 0) {
    ReadText(buffer, size);
  }
}

bool NEditControl::OnCommand(WPARAM wParam, LPARAM lParam) {
  // Other notifications are ignored. The result is false for EN_CHANGE as well, so the message
  // still counts as unhandled.
  if (HIWORD(wParam) != EN_CHANGE) return false;
  if (link) {
    NCommon::NString s;
    GetText(s);
    link->SelectString(s.Text());
  }
  dialog->Changed();
  return false;
}

NNumberControl::NNumberControl(int id, NDialog* dialog, int* value, int min, int max, NControl* link)
    : NEditControl(id, dialog, link), value(value), min(min), max(max) {}

void NNumberControl::Show(int v) {
  // Negative values are shown as a bare dash, without the number.
  if (v < 0)
    SetText("-");
  else
    SetInt(v, true);
}

void NNumberControl::Load() {
  if (value) Show(*value);
}

void NNumberControl::Store() {
  if (value) *value = GetInt(true);
}

void NNumberControl::Next() {
  int v = GetInt(true);
  // The upper limit is exclusive, the lower one in Prev inclusive: with min 0 and max 10, Next
  // stops at 9 and Prev at 0. At a limit the text stays, but Store still copies it to the bound
  // value.
  if (v + 1 < max) Show(v + 1);
  Store();
}

void NNumberControl::Prev() {
  int v = GetInt(true);
  if (v - 1 >= min) Show(v - 1);
  Store();
}

NFloatControl::NFloatControl(int id, NDialog* dialog, double* value, NControl* link)
    : NEditControl(id, dialog, link), value(value) {}

void NFloatControl::Load() {
  if (value) SetFloat(*value);
}

void NFloatControl::Store() {
  if (value) *value = GetFloat();
}
