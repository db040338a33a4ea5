/*
 * Runs the print command as a mode of the viewer. Activate works out the rectangles of the
 * document and its selection, and RunDialog then prints, waits for a dragged area or leaves the
 * mode. A finished drag writes its rectangle to PrintSettings::current and opens the dialog again,
 * so the choices pass between the steps through that shared object. Print opens the target, and
 * Render draws the area into one bitmap and sends it tile by tile.
 */
#include "mwselectprint.h"

#include <cmath>

#include "KovObj.h"
#include "NMemory.h"
#include "NPrinter.h"
#include "NWindow.h"
#include "dprintlayout.h"
#include "dviewer.h"
#include "mselect.h"
#include "wcontext.h"
#include "wdprint.h"
#include "wprintjob.h"

namespace {

const int bandLayer = -13;
// Every layer prints in the colour of this one, visible or not.
const int printLayer = -14;
const char* const jobName = "Документ KOVREL3";
const char* const noBitmap = "Не хватает памяти для изображения страницы";

// World units become display units by division: with a factor of 100 a side at 2500 is written as
// 25. out must have room for four values, in the order x1, y1, x2, y2.
void ToDisplay(const DRect& r, double factor, double* out) {
  out[0] = r.x1 / factor;
  out[1] = r.y1 / factor;
  out[2] = r.x2 / factor;
  out[3] = r.y2 / factor;
}

// The page bitmap: a DIB section filled white. Null when it cannot be made.
HBITMAP MakePage(HDC dc, int w, int h) {
  BITMAPINFO info = {};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = w;
  // A negative height makes the DIB top-down, so row 0 is the top of the page.
  info.bmiHeader.biHeight = -h;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  return CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
}

}  // namespace

// Null objects leave the rectangle alone, so it can still be UnionStart after a walk; Activate
// then treats the selection as absent.
bool GetGraphOverRect::operator()(DGraphObjectPic* object) {
  if (object) rect.Grow(object->GetOverRect());
  return true;
}

WinSelectPrintMode::WinSelectPrintMode(DViewer* viewer, DOwnerPic* document, double unitFactor, NProcedWindow* window,
                                       NPrinter* printer, WPrintTarget* target)
    : DMode(viewer, document), window(window), unitFactor(unitFactor), lineProp(0, 1, bandLayer), printer(printer),
      target(target ? target : &ownTarget) {}

void WinSelectPrintMode::Activate() {
  PrintSettings& s = PrintSettings::current;
  auto* top = dynamic_cast<DGraphTopPic*>(document);
  ToDisplay(top ? top->GetOverRect() : DRect(), unitFactor, s.whole);
  s.document = document;
  auto* select = dynamic_cast<DSelectMode*>(viewer->GetSelectMode());
  if (!select) throw NCommon::NError(57, "mwselectprint");
  // The settings outlive this mode, so the selector of an earlier activation is dropped before the
  // selection is looked at.
  s.selector = nullptr;
  s.what = PrintSettings::whatWhole;
  if (select->selection.Count()) {
    GetGraphOverRect over;
    for (int i = 0; i < select->selection.Count(); ++i) over(select->selection.At(i));
    if (over.rect != DRect::UnionStart()) {
      ToDisplay(over.rect, unitFactor, s.selection);
      s.selector = &select->selection;
      s.what = PrintSettings::whatSelection;
    }
  }
  // The area starts as a copy, so a later drag can replace it while whole and selection keep their
  // values.
  for (int i = 0; i < 4; ++i) s.area[i] = s.what == PrintSettings::whatSelection ? s.selection[i] : s.whole[i];
  RunDialog();
}

void WinSelectPrintMode::RunDialog() {
  WDPrint dialog(printer, &PrintSettings::current, target);
  switch (dialog.Execute(window, currentProgram)) {
    case WDPrint::print: Print(); break;
    case WDPrint::pick: SetState(0); break;
    default: viewer->CancelMode(); break;
  }
}

void WinSelectPrintMode::Show(DContext& context) {
  if (state == 1) context.DrawRect(first, current, lineProp);
}

void WinSelectPrintMode::CancelPoint(DPoint, DContext& context) {
  context.SetInvertMode();
  Hide(context);
  viewer->CancelMode();
}

void WinSelectPrintMode::BeginDrag(DPoint point, DContext& context) {
  first = current = point;
  SetState(1);
  context.SetInvertMode();
  Show(context);
}

void WinSelectPrintMode::Drag(DPoint point, DContext& context) {
  if (state != 1 || point == current) return;
  context.SetInvertMode();
  // The old band must go before current moves, because Show draws from first and current and the
  // old corner is then lost.
  Hide(context);
  current = point;
  Show(context);
}

void WinSelectPrintMode::EndDrag(DPoint, DContext& context) {
  if (state != 1) return;
  context.SetInvertMode();
  Hide(context);
  DRect r(first, current);
  r.Norm();
  ToDisplay(r, unitFactor, PrintSettings::current.area);
  // Back to state 0 before the dialog opens, so that Show draws no band behind it.
  SetState(0);
  RunDialog();
}

void WinSelectPrintMode::Print() {
  PrintSettings& s = PrintSettings::current;
  {
    NLockMemory<DEVMODEA> mode(*printer);
    // A driver reads only the DEVMODE members named in dmFields, so orientation and copies have to
    // be flagged before Open.
    mode->dmFields |= DM_ORIENTATION | DM_COPIES;
    target->Open(&*mode);
  }
  {
    // The inner block destroys the job before the target is closed, also when Start fails.
    WPrintJob job(target, window);
    if (job.Start(jobName)) Render(job, s);
  }
  target->Close();
  viewer->CancelMode();
}

// Never a blank page instead: the job ends, and the user is told.
void WinSelectPrintMode::NoBitmap(WPrintJob& job) {
  job.Abort();
  MessageBoxA(window ? window->GetHWND() : nullptr, noBitmap, "Ошибка!", MB_OK);
}

void WinSelectPrintMode::Render(WPrintJob& job, PrintSettings& s) {
  DPrintLayout::Device device = {target->Caps(PHYSICALWIDTH),   target->Caps(PHYSICALHEIGHT),
                                 target->Caps(PHYSICALOFFSETX), target->Caps(PHYSICALOFFSETY),
                                 target->Caps(ASPECTX),         target->Caps(ASPECTY)};
  // The page size is kept for portrait; a 210 by 297 page becomes 297 by 210 in landscape.
  int pageW = s.landscape ? s.pageHeightP : s.pageWidthP;
  int pageH = s.landscape ? s.pageWidthP : s.pageHeightP;
  DPrintLayout::Geometry g;
  bool measured = DPrintLayout::Measure(device, s.area, s.scale, pageW, pageH, unitFactor, g);
  // Past this the bitmap cannot be made anyway: 32 bits a pixel in 2 GB.
  const double most = 500000000.0;
  // Tested before the casts to int below. A bitmap of 20000 by 30000 passes the side limits but
  // has 600000000 pixels, so it is refused.
  if (!measured || g.bitmapW > 1000000 || g.bitmapH > 1000000 || g.bitmapW * g.bitmapH > most) {
    NoBitmap(job);
    return;
  }
  int bw = static_cast<int>(g.bitmapW), bh = static_cast<int>(g.bitmapH);
  // An area no larger than the overlap ends the job with no page and no message.
  if (bw <= DPrintLayout::overlap || bh <= DPrintLayout::overlap) {
    job.Finish();
    return;
  }
  NCompatibleContext memory(nullptr);
  NBitMap bitmap;
  HBITMAP made = MakePage(memory.GetHDC(), bw, bh);
  if (!made) {
    NoBitmap(job);
    return;
  }
  bitmap.Attach(made);
  memory.SelectBitmap(bitmap);
  // The bits of a new DIB section are zero, which is black, so the paper has to be painted first.
  memory.FillRectangle(0, 0, bw, bh, RGB(255, 255, 255));
  {
    // This block ends the drawing context and the layer converter before the bitmap is read.
    DPoint centre((g.world.x1 + g.world.x2) / 2, (g.world.y1 + g.world.y2) / 2);
    WContext context(&memory, DPoint(1, 1), g.unitsPerPixel, centre, bw, bh);
    context.zeroWidthPen = s.thinWidth;
    context.textStrokeWidth = DTrunc(s.textStroke * unitFactor);
    DLayerConverter mono(context, printLayer);
    if (s.what == PrintSettings::whatSelection && s.selector) {
      DrawGraphIterator draw(context);
      for (int i = 0; i < s.selector->Count(); ++i) draw(s.selector->At(i));
    } else if (document) {
      DEnvir* options = viewer->GetViewOptions();
      DrawIterator draw(context, nullptr, options && options->showUnrouted);
      draw(document);
    }
  }
  // GDI batches its calls; the flush completes the drawing in the DIB section before tiles are
  // taken from it.
  GdiFlush();
  bool blit = g.tileW == g.printW && g.tileH == g.printH;
  int n = 0;
  DPrintLayout::ForEachTile(bw, bh, g.tileW, g.tileH, [&](const DPrintLayout::Tile& t) {
    // Asked before StartPage, so a cancelled job leaves no page open.
    if (!job.GoOn()) return false;
    job.ShowPage(++n);
    job.StartPage();
    // A narrower edge tile keeps the scale of a full one: with tileW 1000 and printW 2000, a tile
    // 250 wide prints 500 wide. The product is formed in 64 bits because it can exceed an int.
    int dw = static_cast<int>(static_cast<int64_t>(g.printW) * t.w / g.tileW);
    int dh = static_cast<int>(static_cast<int64_t>(g.printH) * t.h / g.tileH);
    target->Blit(memory.GetHDC(), t.x, t.y, t.w, t.h, dw, dh, !blit);
    job.EndPage();
    return true;
  });
  // bitmap is declared after memory and so destroyed first; GDI does not delete a bitmap that is
  // still selected into a context.
  memory.RestoreAll();
  job.Finish();
}

const char* WinSelectPrintMode::GetPrompt() {
  return state == 1 ? "Укажите второй угол фрагмента для печати" : "Укажите первый угол фрагмента для печати";
}
const char* WinSelectPrintMode::GetName() { return "MSelectPrint"; }
const char* WinSelectPrintMode::GetGuideName() { return state == 1 ? "SelPrintSecond" : "SelPrintFirst"; }
int WinSelectPrintMode::GetCursor() { return 86; }
int WinSelectPrintMode::GetCommand() { return 119; }
