// NGdiBase and its kinds: pens, brushes, fonts and bitmaps.
#include "NGdi.h"
#include "NWindow.h"

using NCommon::NError;

// Number of handles now held by NGdiBase objects: Attach adds one, Destroy takes one off. Stock
// objects count too.
int gdiObjectCount = 0;

NGdiBase::~NGdiBase() {
  try {
    Destroy();
  } catch (...) {
    // A destructor reports nothing.
  }
}

// The object takes over h and will delete it in Destroy. Attaching the handle it already holds
// changes nothing, so the count stays right. If the old object cannot be deleted, the error leaves
// before h is stored and h remains the caller's; GIFReader::Read relies on that to clean up. A
// null h just releases the old object.
void NGdiBase::Attach(HGDIOBJ h) {
  if (handle && handle != h) Destroy();
  if (handle == h) return;
  handle = h;
  if (h) ++gdiObjectCount;
}

void NGdiBase::Destroy() {
  if (!handle) return;
  // GDI does not delete an object properly while it is selected into a device context, so the
  // context has to let go of it first.
  if (context) context->RestoreObject(*this);
  HGDIOBJ h = handle;
  // The handle is forgotten either way: a failed delete leaves nothing to retry.
  handle = nullptr;
  --gdiObjectCount;
  if (!DeleteObject(h)) throw NError(0, "NGdiBase.Destroy: ошибка уничтожения объекта");
}

// An object belongs to one context at a time: moving it to another, or to null, makes the previous
// one restore itself first. The pointer is not owned, and Destroy uses it, so it must be cleared
// before the context goes away.
void NGdiBase::SetContext(NContext* c) {
  if (context && context != c) context->RestoreObject(*this);
  context = c;
}

// Destroy will later pass the stock handle to DeleteObject, which does stock objects no harm.
void NGdiBase::AttachStock(int index) { Attach(GetStockObject(index)); }

// Shared last step of the create and load methods. A null h throws before Attach runs, so a failed
// creation leaves the previous object in place.
void NGdiBase::Take(HGDIOBJ h, const char* text) {
  if (!h) throw NError(0, text);
  Attach(h);
}

// ---------------------------------------------------------------- pens

NPen::NPen(int style, int width, COLORREF color) : NGdiBase(kindPen) { CreatePen(style, width, color); }
NPen::NPen(const LOGPEN* lp) : NGdiBase(kindPen) { CreatePen1(lp); }

void NPen::CreatePen(int style, int width, COLORREF color) {
  Take(::CreatePen(style, width, color), "NPen.CreatePen: ошибка создания пера");
}
// A null lp skips the GDI call and ends in the same error as a failed creation.
void NPen::CreatePen1(const LOGPEN* lp) {
  Take(lp ? ::CreatePenIndirect(lp) : nullptr, "NPen.CreatePen1: ошибка создания пера");
}
// styleCount and styles matter only with PS_USERSTYLE; for other styles GDI wants 0 and null.
void NPen::ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* lb, DWORD styleCount, const DWORD* styles) {
  Take(lb ? ::ExtCreatePen(style, width, lb, styleCount, styles) : nullptr, "NPen.ExtCreatePen: ошибка создания пера");
}

// ---------------------------------------------------------------- brushes

NBrush::NBrush(COLORREF color) : NGdiBase(kindBrush) { CreateSolidBrush(color); }
NBrush::NBrush(int hatch, COLORREF color) : NGdiBase(kindBrush) { CreateHatchBrush(hatch, color); }
NBrush::NBrush(const LOGBRUSH* lb) : NGdiBase(kindBrush) { CreateBrushIndirect(lb); }
NBrush::NBrush(NBitMap* bitmap) : NGdiBase(kindBrush) { CreatePatternBrush(bitmap); }

void NBrush::CreateSolidBrush(COLORREF color) { Take(::CreateSolidBrush(color), "NBrush.CreateSolidBrush"); }
void NBrush::CreateHatchBrush(int hatch, COLORREF color) {
  Take(::CreateHatchBrush(hatch, color), "NBrush.CreateHatchBrush");
}
void NBrush::CreateBrushIndirect(const LOGBRUSH* lb) {
  Take(lb ? ::CreateBrushIndirect(lb) : nullptr, "NBrush.CreateBrushIndirect");
}
// Null is checked here because the bitmap's handle is fetched before Take can test anything. GDI
// does not need the bitmap once the brush exists, so it may be destroyed earlier.
void NBrush::CreatePatternBrush(NBitMap* bitmap) {
  if (!bitmap) throw NError(0, "NBrush.CreatePatternBrush: нулевой аргумент");
  Take(::CreatePatternBrush(bitmap->GetBitmap()), "NBrush.CreatePatternBrush");
}
void NBrush::CreateSysColorBrush(int index) { Take(::GetSysColorBrush(index), "NBrush.CreateSysColorBrush"); }

// ---------------------------------------------------------------- fonts

NFont::NFont(const char* face, int height, int weight, bool italic, int angle) : NGdiBase(kindFont) {
  // Width 0 lets GDI choose a width that suits the height. The angle is in tenths of a degree, so
  // 900 makes text run upwards, and it serves as both escapement and orientation.
  CreateFont(height, 0, angle, angle, weight, italic, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face);
}

void NFont::CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                       DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision,
                       DWORD quality, DWORD pitchAndFamily, const char* face) {
  Take(::CreateFontA(height, width, escapement, orientation, weight, italic, underline, strikeOut, charSet,
                     outPrecision, clipPrecision, quality, pitchAndFamily, face),
       "NFont.CreateFontIndirect");
}

void NFont::CreateFontIndirect(const LOGFONTA* lf) {
  Take(lf ? ::CreateFontIndirectA(lf) : nullptr, "NFont.CreateFontIndirect");
}

// ---------------------------------------------------------------- bitmaps

NBitMap::NBitMap(int resourceId, NProgram* program) : NGdiBase(kindBitmap) { LoadBitmap(resourceId, program); }
NBitMap::NBitMap(NContext* c, int width, int height) : NGdiBase(kindBitmap) {
  CreateCompatibleBitmap(c, width, height);
}

void NBitMap::LoadBitmap(int resourceId, NProgram* program) {
  if (!program) throw NError(0, "NBitMap.LoadBitmap: не указан модуль для загрузки");
  Take(::LoadBitmapA(program->GetInstance(), MAKEINTRESOURCEA(resourceId)), "NBitMap.LoadBitmap: нет ресурса");
}

// A null resourceName is reported as a missing resource, without calling GDI.
void NBitMap::LoadBitmap2(const char* resourceName, NProgram* program) {
  if (!program) throw NError(0, "NBitMap.LoadBitmap2: не указан модуль для загрузки");
  Take(resourceName ? ::LoadBitmapA(program->GetInstance(), resourceName) : nullptr,
       "NBitMap.LoadBitmap2: нет ресурса");
}

// The bitmap takes the colour format of c. A fresh memory context holds a monochrome bitmap, so
// passing one gives a monochrome result; pass a screen or paint context for colour.
void NBitMap::CreateCompatibleBitmap(NContext* c, int width, int height) {
  if (!c) throw NError(0, "NBitMap.CreateCompatibleBitmap: не указан контекст для создания");
  Take(::CreateCompatibleBitmap(c->GetHDC(), width, height), "NBitMap.CreateCompatibleBitmap: ошибка создания");
}

void NBitMap::CreateBitmap(int width, int height, int planes, int bitsPerPixel, const void* bits) {
  // Zero and negative values are refused before the casts to UINT, where -1 would turn into a huge
  // count.
  if (width <= 0 || height <= 0 || planes <= 0 || bitsPerPixel <= 0)
    throw NError(0, "NBitMap.CreateBitmap: неверные аргументы");
  // GDI expects each row of bits padded to 16 bits: 17 pixels at 1 bit take 4 bytes, not 3. Null
  // bits leave the pixels undefined.
  Take(::CreateBitmap(width, height, static_cast<UINT>(planes), static_cast<UINT>(bitsPerPixel), bits),
       "NBitMap.CreateBitmap: ошибка создания");
}
