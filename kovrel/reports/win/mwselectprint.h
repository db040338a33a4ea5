// WinSelectPrintMode: prints a sheet, symbol, part or board. Each activation
// shows the print dialog; the user prints, cancels, or drags the window to
// print, after which the dialog comes back. The area is drawn once into one
// bitmap and sent cut into overlapping page tiles.
#ifndef KOVREL_REPORTS_WIN_MWSELECTPRINT_H
#define KOVREL_REPORTS_WIN_MWSELECTPRINT_H

#include "dbasepic.h"
#include "dmode.h"
#include "dprop.h"
#include "kovdef.h"
#include "wprinttarget.h"

class DGraphObjectPic;
class NPrinter;
class NProcedWindow;
class WPrintJob;
struct PrintSettings;

// The rectangle over the objects walked; the start value when none was.
class KOV_EXPORT GetGraphOverRect : public DBaseIterator<DGraphObjectPic> {
 public:
  GetGraphOverRect() : rect(DRect::UnionStart()) {}
  bool operator()(DGraphObjectPic* object) override;

  DRect rect;
};

class KOV_EXPORT WinSelectPrintMode : public DMode {
 public:
  // unitFactor: world units per display unit; target: the device of the job
  // (null: the printer's own context), not owned.
  WinSelectPrintMode(DViewer* viewer, DOwnerPic* document, double unitFactor, NProcedWindow* window, NPrinter* printer,
                     WPrintTarget* target = nullptr);

  void Activate() override;
  void Show(DContext& context) override;
  void CancelPoint(DPoint point, DContext& context) override;
  void BeginDrag(DPoint point, DContext& context) override;
  void Drag(DPoint point, DContext& context) override;
  void EndDrag(DPoint point, DContext& context) override;
  const char* GetPrompt() override;
  const char* GetName() override;
  const char* GetGuideName() override;
  int GetCursor() override;
  int GetCommand() override;

  // The job over the current settings (public for the benchmark).
  void Print();

  NProcedWindow* window;
  double unitFactor;
  DLineProp lineProp;
  DPoint first;
  DPoint current;

 private:
  void RunDialog();
  // Draws the area once and sends its tiles.
  void Render(WPrintJob& job, PrintSettings& s);
  void NoBitmap(WPrintJob& job);

  NPrinter* printer;
  WPrintTarget* target;
  WPrinterTarget ownTarget;
};

#endif
