// The board's dimension modes: DLineSizeMode a linear dimension between two
// points, DCircleSizeMode a diameter with its leader. Once the geometry is
// given the label is proposed from the measured value and typed in place;
// the accepted label and the dimension go in as inserted objects.
#ifndef KOVREL_TOOLS_DSIZEMODES_H
#define KOVREL_TOOLS_DSIZEMODES_H

#include <cstdint>

#include "dprop.h"
#include "dtextualmode.h"

// What the two modes share: the label, its style, the rubber band and the mark.
class KOV_EXPORT DSizeMode : public DTextualMode {
 public:
  enum { lineBar = 3, textBar = 4 };
  // The label of a measured length in world units, cut to the label's size.
  static void Label(char* out, const char* format, double value);

  DSizeMode(DViewer* viewer, DOwnerPic* document);

  int GetPropKind() override;
  // The free-text group of the bundle; an existing editor gets it too.
  void SetProp(DProp& prop) override;

  char label[32];
  DTextProp labelProp;
  DLineProp bandProp;
  DPoint mark;

 protected:
  // Each state's row of the mode's tables.
  struct Row {
    const char* prompt;
    const char* guide;
    int cursor;
    int bar;
  };
  virtual const Row& RowOf(int state) = 0;
  // The mark of a smart search of the kinds from the pointer (the switch on).
  void Snap(DPoint pointer, int32_t kinds);
  void ShowMark(DContext& context);
  // A click or right click outside editing: the overlay erased, the call, a redraw.
  template <class Call>
  void Step(DContext& context, Call call) {
    context.SetInvertMode();
    Hide(context);
    call();
    Redraw();
  }
  void Redraw();
  // Back to state 0 with the line bar.
  void Restart();
  // The accepted label text; false when the editing was cancelled.
  bool TakeLabel(int result);
  void EndEditing();

 public:
  const char* GetPrompt() override;
  const char* GetGuideName() override;
  int GetCursor() override;
};

class KOV_EXPORT DLineSizeMode : public DSizeMode {
 public:
  enum { stFirst, stSecond, stPlace, stEdit };

  DLineSizeMode(DViewer* viewer, DOwnerPic* document);

  void Show(DContext& context) override;
  void EnterPoint(DPoint point, DContext& context) override;
  void CancelPoint(DPoint point, DContext& context) override;
  void Finish(DContext& context) override;
  const char* GetName() override;
  int GetCommand() override;
  void EndEdit(int result) override;
  void MoveTo(DPoint point) override;

  DPoint first, second, labelPoint;

 protected:
  const Row& RowOf(int state) override;

 private:
  // Whether the dimension measures along y.
  bool Vertical() const;
  // The label's style for a label at the point, then its editing.
  void PlaceLabel(DPoint point);
};

class KOV_EXPORT DCircleSizeMode : public DSizeMode {
 public:
  enum { stCentre, stRadius, stPoint, stPlace, stLabel, stEdit };

  DCircleSizeMode(DViewer* viewer, DOwnerPic* document);

  void Show(DContext& context) override;
  void EnterPoint(DPoint point, DContext& context) override;
  void CancelPoint(DPoint point, DContext& context) override;
  void Finish(DContext& context) override;
  const char* GetName() override;
  int GetCommand() override;
  void EndEdit(int result) override;
  void MoveTo(DPoint point) override;

  DPoint centre, onCircle, leaderEnd;
  int32_t radius;

 protected:
  const Row& RowOf(int state) override;
};

#endif
