// WSelectBase: the grid in which the user narrows a parameter base down to one
// record: row 0 the captions, row 1 the pattern, then the matching records.
// ISymImpCorr carries the chosen record onto placed symbols.
#ifndef KOVREL_WSELECTBASE_H
#define KOVREL_WSELECTBASE_H

#include "ExpKovrel.h"
#include "KovObj.h"
#include "NGridWindow.h"
#include "pbtable.h"

class KOV_EXPORT ISymImpCorr : public DBaseIterator<DGraphObjectPic> {
 public:
  ISymImpCorr() : aliasName(), partName(), scratch(), part(nullptr) {}
  // Placed symbols take the component name, the parameters and the part.
  bool operator()(DGraphObjectPic* object) override;

  char aliasName[260];
  char partName[260];
  char scratch[260];
  DParam params;
  DContainerPic* part;
};

class KOV_EXPORT WSelectBase : public NGridWindow {
 public:
  enum { errArguments = 451, errBase = 461, errPattern = 467 };
  static const COLORREF captionColor = RGB(192, 192, 192);
  static const COLORREF patternColor = RGB(192, 128, 128);

  explicit WSelectBase(HWND h);
  ~WSelectBase() override;

  const char* GetCellText(int col, int row) override;
  int GetColumnWidth(int col) override;
  int GetCellFormat(int col, int row) override;
  void DrawCell(NContext& dc, int vc, int vr, int x, int y, int width, int height) override;
  void DrawCurrentCell(NContext& dc, int x, int y, int width, int height) override;

  // wParam: the caller's DSelectResultEx, lParam: the PBInfo; opens the base.
  bool WmUser0(WPARAM wParam, LPARAM lParam) override;
  // Applies the pattern: 1 when applied, 0 when a message was shown.
  bool WmUser1(WPARAM wParam, LPARAM lParam) override;
  // Empties the pattern.
  bool WmUser2(WPARAM wParam, LPARAM lParam) override;
  bool WmLButtonDown(WPARAM wParam, LPARAM lParam) override;
  bool WmRButtonDown(WPARAM wParam, LPARAM lParam) override;

  void FillFromParams(const DParam& params, const char* name, const char* partName);
  void Refilter();
  void SelectValue(int field);
  bool Apply();

  PBInfo* info;
  PBTableRead* base;
  PBFilterTable* view;
  PBOneRecordTable* pattern;
  DSelectResultEx* result;

 private:
  void Free();
  void ClearField(int field);
  bool FieldEmpty(int field);
  void Fill(NContext& dc, int vc, int vr, int x, int y, int width, int height);
  // The message of the apply step over the dialog; always 0.
  int Refuse(const char* lead, const char* name, const char* tail);
  char text[pbTextSize];
};

#endif
