// GDI wrappers: NGdiBase and its kinds own one pen, brush, font or bitmap each;
// NContext and its kinds own or borrow one device context and remember, per kind,
// the selected wrapper and the object the context held before, so that every
// selection can be undone exactly. Wrapper and context destructors never throw:
// a wrapper leaves its context before it is deleted, a context puts its initial
// objects back before it is released.
#ifndef KOVREL_NGDI_H
#define KOVREL_NGDI_H

#include <windows.h>

#include "NDef.h"
#include "NGeometry.h"

class NContext;
class NProgram;
class NWindow;

// How many GDI handles the wrappers hold at the moment.
extern int gdiObjectCount;

class NGdiBase {
 public:
  enum Kind { kindPen, kindBrush, kindFont, kindBitmap, kindCount };

  NGdiBase(const NGdiBase&) = delete;
  NGdiBase& operator=(const NGdiBase&) = delete;
  virtual ~NGdiBase();

  void Attach(HGDIOBJ h);
  void Destroy();
  void SetContext(NContext* c);
  void ClearContext() { context = nullptr; }
  void AttachStock(int index);

  HGDIOBJ GetHandle() const { return handle; }
  NContext* GetContext() const { return context; }
  Kind GetKind() const { return kind; }

 protected:
  explicit NGdiBase(Kind k) : handle(nullptr), context(nullptr), kind(k) {}
  // Attaches a new handle; a null one throws {0, text}.
  void Take(HGDIOBJ h, const char* text);

  HGDIOBJ handle;
  NContext* context;
  Kind kind;
};

class NPen : public NGdiBase {
 public:
  NPen() : NGdiBase(kindPen) {}
  NPen(int style, int width, COLORREF color);
  explicit NPen(const LOGPEN* lp);
  void CreatePen(int style, int width, COLORREF color);
  void CreatePen1(const LOGPEN* lp);
  void ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* lb, DWORD styleCount, const DWORD* styles);
  HPEN GetPen() const { return static_cast<HPEN>(handle); }
};

class NBitMap;

class NBrush : public NGdiBase {
 public:
  NBrush() : NGdiBase(kindBrush) {}
  explicit NBrush(COLORREF color);
  NBrush(int hatch, COLORREF color);
  explicit NBrush(const LOGBRUSH* lb);
  explicit NBrush(NBitMap* bitmap);
  void CreateSolidBrush(COLORREF color);
  void CreateHatchBrush(int hatch, COLORREF color);
  void CreateBrushIndirect(const LOGBRUSH* lb);
  void CreatePatternBrush(NBitMap* bitmap);
  void CreateSysColorBrush(int index);
  HBRUSH GetBrush() const { return static_cast<HBRUSH>(handle); }
};

class NFont : public NGdiBase {
 public:
  NFont() : NGdiBase(kindFont) {}
  NFont(const char* face, int height, int weight, bool italic, int angle);
  void CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                  DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                  DWORD pitchAndFamily, const char* face);
  void CreateFontIndirect(const LOGFONTA* lf);
  HFONT GetFont() const { return static_cast<HFONT>(handle); }
};

class NBitMap : public NGdiBase {
 public:
  NBitMap() : NGdiBase(kindBitmap) {}
  NBitMap(int resourceId, NProgram* program);
  NBitMap(NContext* context, int width, int height);
  void LoadBitmap(int resourceId, NProgram* program);
  void LoadBitmap2(const char* resourceName, NProgram* program);
  void CreateCompatibleBitmap(NContext* context, int width, int height);
  void CreateBitmap(int width, int height, int planes, int bitsPerPixel, const void* bits);
  HBITMAP GetBitmap() const { return static_cast<HBITMAP>(handle); }
};

class NContext {
 public:
  explicit NContext(HDC h = nullptr);
  NContext(const NContext&) = delete;
  NContext& operator=(const NContext&) = delete;
  virtual ~NContext();

  void Attach(HDC h);
  HDC GetHDC() const;
  bool HasHDC() const { return hdc != nullptr; }

  void SelectPen(NGdiBase& w) { Select(NGdiBase::kindPen, w); }
  void SelectBrush(NGdiBase& w) { Select(NGdiBase::kindBrush, w); }
  void SelectFont(NGdiBase& w) { Select(NGdiBase::kindFont, w); }
  void SelectBitmap(NGdiBase& w) { Select(NGdiBase::kindBitmap, w); }
  void RestoreObject(NGdiBase& w);
  void RestoreAll();

  NGdiBase* GetSelected(NGdiBase::Kind k) const { return selected[k]; }
  HGDIOBJ GetInitial(NGdiBase::Kind k) const { return initial[k]; }

  void FillRectangle(int left, int top, int right, int bottom, COLORREF color);
  void DrawBitmap(NBitMap& bitmap, int x, int y, int width, int height, int sourceX, int sourceY, DWORD rop);
  SIZE GetTextExtent(const char* text);
  SIZE GetTextExtent(const char* text, int count) { return GetTextSize(text, count); }
  SIZE GetTextSize(const char* text, int count);
  // Angles in thousandths of a degree, counterclockwise as seen on the screen.
  void DrawArc(int cx, int cy, int radius, double startAngle, double endAngle);

 protected:
  // Puts the initial objects back without throwing (for destructors).
  void RestoreQuietly();

  HDC hdc;
  NGdiBase* selected[NGdiBase::kindCount];
  HGDIOBJ initial[NGdiBase::kindCount];

 private:
  void Select(NGdiBase::Kind k, NGdiBase& w);
};

class NClientContext : public NContext {
 public:
  explicit NClientContext(NWindow* window);
  explicit NClientContext(HWND window);
  ~NClientContext() override;

 protected:
  HWND window;
};

class NPaintContext : public NContext {
 public:
  explicit NPaintContext(NWindow* window);
  explicit NPaintContext(HWND window);
  ~NPaintContext() override;
  const PAINTSTRUCT& GetPaint() const { return paint; }

 protected:
  HWND window;
  PAINTSTRUCT paint;
};

class NCompatibleContext : public NContext {
 public:
  // Compatible with source's device (the screen when source is null).
  explicit NCompatibleContext(NContext* source);
  ~NCompatibleContext() override;
};

class NMemoryContext : public NCompatibleContext {
 public:
  NMemoryContext(NContext* source, int width, int height);
  ~NMemoryContext() override;
  // Recreates the own bitmap at the asked size when it is narrower or lower.
  void EnsureSize(NContext* source, int width, int height);
  NBitMap& GetOwnBitmap() { return bitmap; }
  int Width() const { return width; }
  int Height() const { return height; }

 protected:
  NBitMap bitmap;
  int width, height;
};

class NCreatedContext : public NContext {
 public:
  explicit NCreatedContext(const DEVMODEA* settings);
  ~NCreatedContext() override;
};

class NInformContext : public NContext {
 public:
  explicit NInformContext(const DEVMODEA* settings);
  ~NInformContext() override;
};

inline POINT RotatePoint(POINT p, int cx, int cy, double angle) {
  NPoint r = RotatePoint(NPoint{static_cast<int32_t>(p.x), static_cast<int32_t>(p.y)}, cx, cy, angle);
  POINT out = {r.x, r.y};
  return out;
}

inline void MakeRect(RECT& r, int left, int top, int right, int bottom) {
  r.left = left;
  r.top = top;
  r.right = right;
  r.bottom = bottom;
}
inline void CopyRectValues(RECT& dst, const RECT& src) { dst = src; }
inline bool RectsIntersect(const RECT& a, const RECT& b) {
  RECT r;
  return IntersectRect(&r, &a, &b) && !IsRectEmpty(&r);
}

#endif
