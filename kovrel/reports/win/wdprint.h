// WDPrint: "Печать на принтер" (dialog 43): how a graphic document goes to
// paper. It edits the one PrintSettings record of the run, so the last
// choices come back; copies and orientation live in the printer's DEVMODE.
#ifndef KOVREL_REPORTS_WIN_WDPRINT_H
#define KOVREL_REPORTS_WIN_WDPRINT_H

#include <cstdint>

#include "NControl.h"
#include "NDialog.h"
#include "NGdi.h"
#include "kovdef.h"

class DBasePic;
class DSelectorPic;
class NPrinter;
class WPrintTarget;

struct KOV_EXPORT PrintSettings {
  enum { fit = 0, exact = 1 };
  enum { whatWhole = 0, whatSelection = 1, whatWindow = 2 };
  int32_t method;
  double scale;  // mm of paper per display unit
  int32_t what;
  double whole[4];
  double selection[4];
  double area[4];     // x1, y1, x2, y2 in display units
  int32_t thinWidth;  // device pixels of zero-width lines
  double textStroke;  // display units
  DBasePic* document;
  DSelectorPic* selector;           // the selection when it holds objects
  int32_t pageWidthP, pageHeightP;  // the portrait page, mm
  uint8_t landscape;

  // The record of the run.
  static PrintSettings current;
};

class KOV_EXPORT WDPrint : public NDialog {
 public:
  enum {
    resourceId = 43,
    deviceId = 524,
    methodId = 472,
    scaleId = 483,
    whatId = 514,
    areaId = 517,
    pickId = 521,
    copiesId = 489,
    copiesSpinId = 533,
    orientId = 493,
    pictureId = 512,
    thinId = 522,
    strokeId = 523,
    propertiesId = 450,
    portraitBitmap = 901,
    landscapeBitmap = 900
  };
  enum { cancelled = 0, print = 1, pick = 2 };

  // target: where the page size comes from.
  WDPrint(NPrinter* printer, PrintSettings* settings, WPrintTarget* target);

  void InitDialog() override;
  void ControlCommand(NControl* control, int code, long lParam) override;
  void CmOk() override;
  const char* GetHelpTopic() override { return "WDPrint"; }

  static const char* const noPrinter;

 private:
  // False when there is no printer (the dialog then ends with 0).
  bool ShowPrinter();
  void StorePrinter();
  void StoreAll();
  void Enable();
  void SuggestOrientation();
  void FitScale();
  void ShowPicture();
  void ShowArea();
  bool Landscape();

  NPrinter* printer;
  PrintSettings* settings;
  WPrintTarget* target;
  int orientation;  // 0 portrait, 1 landscape
  int copies;
  // Set once the page size is known: the edits report changes while loading.
  bool ready;
  NRadioControl method, what, orient;
  NFloatControl scale, x1, y1, x2, y2, stroke;
  NNumberControl copiesEdit, thin;
  NScrollControl copiesSpin;
  NBitMap portrait, landscape;
};

#endif
