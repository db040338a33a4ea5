// WDocWindow: a form text document in a tab, a vertical strip of A4 pages 5 mm
// apart, each with its page form and the body rows flowing from page to page.
// The text lives in the window's buffer and is written back into the body on
// save, on the commit before any save, when the tab is left or closed. The
// pages are laid out one per posted message, and painting lays out only what
// it draws.
#ifndef KOVREL_REPORTS_WIN_RWINDOW_H
#define KOVREL_REPORTS_WIN_RWINDOW_H

#include <cstdint>

#include "NVector.h"
#include "rbuffer.h"
#include "rcontextmeasurer.h"
#include "rdc.h"
#include "rform.h"
#include "wobjectwindow.h"

class DTextDocPic;
struct DTextProp;
class WPrintTarget;

// One laid-out page of the strip, in millimetres.
struct RPage {
  RForm* form;
  int32_t spareX, spareY;
  int32_t pageWidth, pageHeight;
  int32_t originX, originY;
  int32_t stripWidth, pitch;
  int32_t textX, textY;
  int32_t textWidth, textHeight;
  int32_t firstPos;  // 0 on the first page: after the section end
};

class WDocWindow : public WObjectWindow {
 public:
  enum { errNotText = 426, errKind = 427, errNoDocument = 758 };
  enum { menuId = 5, cmLayout = 56043, pageGap = 5, lineHeight = 8 };

  explicit WDocWindow(HWND h);
  ~WDocWindow() override;

  NControlBar* GetControlBar() override;
  NOwnedMenu* GetMenu() override;
  NOwnedMenu* GetPopupMenu() override { return nullptr; }
  DBasePic* GetObject() override;
  // Refuses (with the error) anything but a form document of a kind with two
  // forms; such a body is never written back.
  void SetObject(DBasePic* object) override;
  void Deactivate() override;

  int GetCommandState(int id) override;
  bool WmCommand(WPARAM wParam, LPARAM lParam) override;
  bool WmChar(WPARAM wParam, LPARAM lParam) override;
  bool WmKeyDown(WPARAM wParam, LPARAM lParam) override;
  bool WmKeyUp(WPARAM wParam, LPARAM lParam) override;
  bool WmLButtonDown(WPARAM wParam, LPARAM lParam) override;
  bool WmLButtonUp(WPARAM wParam, LPARAM lParam) override;
  bool WmMouseMove(WPARAM wParam, LPARAM lParam) override;
  bool WmSetFocus(WPARAM wParam, LPARAM lParam) override;
  bool WmKillFocus(WPARAM wParam, LPARAM lParam) override;
  bool WmSize(WPARAM wParam, LPARAM lParam) override;
  bool WmPaint(WPARAM wParam, LPARAM lParam) override;
  bool WmVScroll(WPARAM wParam, LPARAM lParam) override;
  bool WmHScroll(WPARAM wParam, LPARAM lParam) override;
  bool WmDestroy() override;

  // The text into the document's body: int32 form kind, then the own format.
  void WriteBack();
  void Copy();
  void Paste();

  void LayoutPage(RMeasurer& m);
  void LayoutUpTo(RMeasurer& m, int index);
  // Whether the page after this one is to be drawn too.
  bool DrawPage(const RPage& page, RDC& dc, RBuffer& b, int number, int count);
  void ScrollToCaret(RMeasurer& m);
  // The print dialog, then the chosen pages on the printer.
  void Print();
  // Pages from to to (from 1) on target; false when the job failed or was cancelled.
  bool PrintPages(WPrintTarget& target, int from, int to);
  bool LaidOut() const { return buffer.LayoutFrom() >= buffer.Count() - 1; }

  int32_t scale;
  RCaret caret;
  RHit hit;
  RBuffer buffer;
  RDC rdc;
  NCommon::NVector<RPage> pages;
  int32_t formKind;
  int32_t caretShown;
  int32_t ensureCaretVisible;
  int32_t shift;
  int32_t ctrl;
  uint8_t hadSelection;
  uint16_t typingAttr;
  NCommon::NPointerVector<RForm> forms;
  DTextDocPic* document;
  uint8_t scrolledToCaret;
  // A print job runs: the layout message waits.
  bool printing;
  RContextMeasurer measurer;

  static NControlBar* bar;

 private:
  // The text group of the user's default properties, or null.
  static DTextProp* TextGroup();
  void ResetPages();
  void SetExtent();
  void UpdateScrollBars();
  void ScrollAndShow(int dx, int dy);
  void PostLayout();
  // After a handled key or character: the typing attribute, the caret and the
  // buttons' states.
  void AfterKey();
  void Edited();
  bool InStamps() const;
  int PageOf(int pos) const;
  int DrawRows(RDC& dc, RBuffer& b, int pos, int x, int y);
};

#endif
