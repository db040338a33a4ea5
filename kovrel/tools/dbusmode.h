// DBusMode: draws a group of nets at once. The window side asks for a list of
// names (AskNets); the user draws the first net's wire pattern and places its
// label, then each further click drops a copy of the pattern as the net of the
// next name. With the smart switch the copies may go to the free pins found in
// the pointer's direction, all at once by the finish command.
// The pattern and the label's look stay for the next run of the mode; the nets
// are always looked up by name, so an undo may take any of them away.
#ifndef KOVREL_TOOLS_DBUSMODE_H
#define KOVREL_TOOLS_DBUSMODE_H

#include <cstdint>

#include "NString.h"
#include "NVector.h"
#include "dbusparse.h"
#include "dcommonmode.h"

class DSheetPic;

class KOV_EXPORT DBusMode : public DCommonMode {
 public:
  enum { stFirst, stSecond, stNext, stLabel, stCopy, stAsk };
  enum { wireBar = 5, labelBar = 6 };
  // The mark of a free pin a copy goes to.
  enum { attachMark = 0x8000 };

  DBusMode(DViewer* viewer, DOwnerPic* sheet);

  void Activate() override;
  void Show(DContext& context) override;
  void EnterPoint(DPoint point, DContext& context) override;
  void CancelPoint(DPoint point, DContext& context) override;
  void Finish(DContext& context) override;
  const char* GetPrompt() override;
  const char* GetName() override;
  const char* GetGuideName() override;
  int GetCursor() override;
  int GetCommand() override;
  int GetPropKind() override;
  void SetProp(DProp& prop) override;
  void MoveTo(DPoint point) override;

  // The window's side, after DCommonMode's slots. AskNets fills names (a
  // refusal leaves the mode and answers false).
  virtual bool AskNets() = 0;
  virtual void ReportBadPoint() = 0;

  // The next name becomes the net name and goes to the bar; false when none is left.
  bool NextName();
  // The pattern takes the point (constrained to the last one); false when a
  // net of another name lies there.
  bool AddPoint(DPoint point);
  // The pattern and its label moved so that the first point lies at point.
  void ShiftPattern(DPoint point);
  // One action "Вставка шины": the pattern and the label into the net of the net name.
  void CreateNet();
  // What AskNets does with the dialog's answer: a confirmed list (in names)
  // starts over with its first name, a refusal leaves the mode; the answer.
  bool TakeList(bool confirmed);

  // Shared by every bus mode of the run: the last pattern and its label.
  static NCommon::NVector<DPoint>& Pattern();
  static DTextProp& LabelProp();

  DLineProp wireProp;
  NCommon::NConstString<8> netName;
  int32_t angleMode;
  DPoint pointer;
  DPoint first;
  int32_t direction;
  DBusList::Names names;
  int32_t nextName;
  NCommon::NVector<DPoint> attach;

 private:
  DSheetPic* Sheet();
  DPoint DrawPattern(DContext& context);
  void DrawAttachMarks(DContext& context);
  // The free pins in direction, one for each name still to place.
  void FindAttachPoints(int32_t direction);
};

#endif
