// ADDistribute: dialog 5, the signals of a fitter's pin list moved from the
// middle list to the left or the right side; OK makes them the pin rows of
// the sides, in the lists' order. Cancel leaves the rows as they were.
#ifndef KOVREL_PLUGIN_ADDISTRIBUTE_H
#define KOVREL_PLUGIN_ADDISTRIBUTE_H

#include "NDialog.h"
#include "fitterpins.h"

class ADDistribute : public NDialog {
 public:
  enum { dialogId = 5, middleList = 101, leftList = 102, rightList = 103 };
  enum { toLeft = 201, toRight = 202, backFromLeft = 104, backFromRight = 105 };

  explicit ADDistribute(APinList& pins);

  bool WmCommand(WPARAM wParam, LPARAM lParam) override;
  void InitDialog() override;
  void CmOk() override;

  // The selected entry of from appended to to; nothing without a selection.
  void MoveSelected(NListBoxControl& from, NListBoxControl& to);

 private:
  NListBoxControl left;
  NListBoxControl middle;
  NListBoxControl right;
  APinList* pins;
};

// The report file asked for ("Файл отчета") and the pin file beside it read
// into pins: the error text, empty also when the question was cancelled.
std::string ReadFitterReport(APinList& pins, NWindow* parent);

#endif
