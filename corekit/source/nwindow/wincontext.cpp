// NContext and its kinds: borrowed, window, paint, compatible, memory, printer
// and information device contexts.
#include <cstring>

#include "NGdi.h"
#include "NWindow.h"

using NCommon::NError;

// Tracks which pen, brush, bitmap or other wrapper is selected into a device context, so that the
// original objects can be put back. For each kind, selected holds the current wrapper and initial
// the handle that the context had before the first one. Derived classes obtain hdc in their
// constructors, and their destructors restore first and release the context afterwards. Wrappers
// hold a pointer back to their context, which Select and RestoreObject keep in step with selected.
NContext::NContext(HDC h) : hdc(h) {
  for (int k = 0; k < NGdiBase::kindCount; ++k) {
    selected[k] = nullptr;
    initial[k] = nullptr;
  }
}

NContext::~NContext() { RestoreQuietly(); }

// Called from destructors, where an escaping exception would end the program.
void NContext::RestoreQuietly() {
  try {
    RestoreAll();
  } catch (...) {
    // Destructors report nothing.
  }
}

// A context takes one handle in its life here: a second Attach throws instead of losing the first
// handle.
void NContext::Attach(HDC h) {
  if (hdc) throw NError(0, "NContext.Attach: dc уже определен");
  hdc = h;
}

HDC NContext::GetHDC() const {
  if (!hdc) throw NError(0, "NContext.NContext: dc не определен");
  return hdc;
}

void NContext::Select(NGdiBase::Kind k, NGdiBase& w) {
  if (selected[k] == &w) return;
  HDC dc = GetHDC();
  if (!w.GetHandle()) throw NError(0, "NContext.SelectObject: объект не создан");
  // A wrapper lives in one context at a time: leave the other one first (a
  // bitmap could not be selected into two).
  if (w.GetContext() && w.GetContext() != this) w.GetContext()->RestoreObject(w);
  // SelectObject returns the handle it replaced, or null or HGDI_ERROR on failure. The records
  // below change only after success, so a throw leaves selected and initial as they were.
  HGDIOBJ old = SelectObject(dc, w.GetHandle());
  if (!old || old == HGDI_ERROR) throw NError(0, "NContext.SelectObject: объект не выбран");
  // Only the first wrapper of a kind saves the old handle. After pen A and then pen B, initial
  // still holds the pen from before A, A is detached, and restoring B brings that first pen back.
  if (selected[k])
    selected[k]->ClearContext();
  else
    initial[k] = old;
  selected[k] = &w;
  w.SetContext(this);
}

void NContext::RestoreObject(NGdiBase& w) {
  int k = 0;
  while (k < NGdiBase::kindCount && selected[k] != &w) ++k;
  if (k == NGdiBase::kindCount) throw NError(0, "NContext.RestoreObject: объект не из этого контекста");
  // The original goes back in before the wrapper is let go, because GDI does not delete an object
  // properly while a context still holds it.
  if (hdc && initial[k]) SelectObject(hdc, initial[k]);
  w.ClearContext();
  selected[k] = nullptr;
}

void NContext::RestoreAll() {
  for (int k = 0; k < NGdiBase::kindCount; ++k)
    if (selected[k]) RestoreObject(*selected[k]);
}

// The pen has the fill color too, so no border shows. GDI leaves out the right and bottom edges: 0
// to 10 paints pixels 0 to 9. A pen or brush wrapper that the caller had selected is detached by
// this and is not selected again.
void NContext::FillRectangle(int left, int top, int right, int bottom, COLORREF color) {
  NPen pen(PS_SOLID, 0, color);
  NBrush brush(color);
  SelectPen(pen);
  SelectBrush(brush);
  Rectangle(GetHDC(), left, top, right, bottom);
}

void NContext::DrawBitmap(NBitMap& bitmap, int x, int y, int width, int height, int sourceX, int sourceY, DWORD rop) {
  NCompatibleContext source(this);
  // Blitting needs the bitmap in a context of its own. If it was selected elsewhere, Select takes
  // it out of there, and it is not put back afterwards.
  source.SelectBitmap(bitmap);
  BitBlt(GetHDC(), x, y, width, height, source.GetHDC(), sourceX, sourceY, rop);
}

SIZE NContext::GetTextExtent(const char* text) { return GetTextSize(text, text ? lstrlenA(text) : 0); }

SIZE NContext::GetTextSize(const char* text, int count) {
  SIZE s = {0, 0};
  // Null or empty text measures 0 by 0 without touching the context.
  if (text && count > 0) GetTextExtentPoint32A(GetHDC(), text, count, &s);
  return s;
}

void NContext::DrawArc(int cx, int cy, int radius, double startAngle, double endAngle) {
  // The point at angle 0; both ends of the arc are turned from it around the center. Mirroring
  // reflects y about cy: with cy = 100, a y of 130 becomes 70.
  NPoint edge = {cx + radius, cy};
  NPoint s = RotatePoint(edge, cx, cy, startAngle);
  NPoint e = RotatePoint(edge, cx, cy, endAngle);
  // The angles are y-up: mirror the end points into the device's y-down space.
  Arc(GetHDC(), cx - radius, cy - radius, cx + radius, cy + radius, s.x, 2 * cy - s.y, e.x, 2 * cy - e.y);
}

// ---------------------------------------------------------------- window contexts

NClientContext::NClientContext(NWindow* w) : NClientContext(w ? w->GetHWND() : nullptr) {}

NClientContext::NClientContext(HWND w) : window(w) {
  // A null window gives the context of the whole screen. If the constructor throws, its destructor
  // does not run, so nothing is released that was never obtained.
  hdc = GetDC(w);
  if (!hdc) throw NError(0, "NClientContext.NClientContext: не удается получить контекст");
}

NClientContext::~NClientContext() {
  // The base destructor would restore too late, after the context is released. Its own call then
  // finds nothing selected.
  RestoreQuietly();
  ReleaseDC(window, hdc);
}

NPaintContext::NPaintContext(NWindow* w) : NPaintContext(w ? w->GetHWND() : nullptr) {}

NPaintContext::NPaintContext(HWND w) : window(w) {
  std::memset(&paint, 0, sizeof paint);
  // Belongs in the handling of WM_PAINT: BeginPaint marks the update region as valid, and EndPaint
  // must get the same window and structure.
  hdc = BeginPaint(w, &paint);
  if (!hdc) throw NError(0, "NPaintContext.NPaintContext: не удается получить контекст");
}

NPaintContext::~NPaintContext() {
  RestoreQuietly();
  EndPaint(window, &paint);
}

// ---------------------------------------------------------------- off-screen contexts

NCompatibleContext::NCompatibleContext(NContext* source) {
  // Without a source the context is compatible with the screen.
  hdc = CreateCompatibleDC(source ? source->GetHDC() : nullptr);
  if (!hdc) throw NError(0, "NCompatibleContext.NCompatibleContext: не удается создать контекст");
}

NCompatibleContext::~NCompatibleContext() {
  RestoreQuietly();
  DeleteDC(hdc);
}

// The bitmap is modeled on source, not on the new context: a fresh memory context holds a
// one-pixel monochrome bitmap, and a copy modeled on it would have no colors.
NMemoryContext::NMemoryContext(NContext* source, int w, int h) : NCompatibleContext(source), width(0), height(0) {
  // On a throw the member bitmap and then the base context clean up.
  bitmap.CreateCompatibleBitmap(source, w, h);
  SelectBitmap(bitmap);
  width = w;
  height = h;
}

NMemoryContext::~NMemoryContext() {
  // The own bitmap goes (as a member) before the device context is deleted.
  RestoreQuietly();
}

void NMemoryContext::EnsureSize(NContext* source, int w, int h) {
  // A bitmap large enough in both directions is kept with its contents. Otherwise a new one of
  // exactly w by h replaces it: asking a 200 by 100 context for 100 by 150 leaves 100 by 150, with
  // the old picture gone.
  if (width >= w && height >= h) return;
  bitmap.Destroy();
  bitmap.CreateCompatibleBitmap(source, w, h);
  SelectBitmap(bitmap);
  width = w;
  height = h;
}

// ---------------------------------------------------------------- printer contexts

NCreatedContext::NCreatedContext(const DEVMODEA* settings) {
  // The device name comes from the settings themselves. Null settings leave hdc null and end in
  // the throw below.
  if (settings) hdc = CreateDCA(nullptr, reinterpret_cast<const char*>(settings->dmDeviceName), nullptr, settings);
  if (!hdc) throw NError(0, "NCreatedContext.NCreatedContext: не удается создать контекст");
}

NCreatedContext::~NCreatedContext() {
  RestoreQuietly();
  DeleteDC(hdc);
}

NInformContext::NInformContext(const DEVMODEA* settings) {
  // An information context answers questions about the device but cannot be drawn on.
  if (settings) hdc = CreateICA(nullptr, reinterpret_cast<const char*>(settings->dmDeviceName), nullptr, settings);
  if (!hdc) throw NError(0, "NInformContext.NInformContext: не удается создать контекст");
}

NInformContext::~NInformContext() {
  RestoreQuietly();
  DeleteDC(hdc);
}
