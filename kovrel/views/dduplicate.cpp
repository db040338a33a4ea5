#include "dduplicate.h"

#include "dundoaction.h"
#include "dviewer.h"
#include "dundoaction.h"

using NCommon::NError;

namespace {

int Truncated(double value) { return static_cast<int>(value); }

}  // namespace

void DDuplicate::Run(DSelectMode& mode, double unit) {
  if (mode.selection.Count() == 0) return;
  DRect rect = mode.selection.GetOverRect();
  DPoint start = rect.LeftBottom();
  mode.SetReference(start);
  if (mode.copySource) throw NError(0, "DSelectMode::Duplicate");
  mode.copySource = &mode.selection;
  // The copies join one action: one undo takes the whole array back.
  DUndoAction action(mode.undo, "Дублирование");
  try {
    int rowY = start.y;
    DPoint step(Truncated(unit * xDistance), 0);
    for (int r = 0; r < rows; ++r) {
      DPoint last = start;
      for (int c = r == 0 ? 1 : 0; c < columns; ++c) {
        mode.InsertCopy(step.x, step.y);
        last = mode.selection.GetOverRect().LeftBottom();
        step = DPoint(Truncated(unit * xDistance), 0);
      }
      rowY = Truncated(unit * yDistance + rowY);
      // The first copy of the next row comes under the start of the row.
      step = DPoint(start.x - last.x, rowY - last.y);
    }
  } catch (...) {
    mode.copySource = nullptr;
    throw;
  }
  mode.copySource = nullptr;
  action.End();
}

DSymImpPic* DIdentValues::FirstSymbol(DSelectMode& mode) {
  if (mode.selection.Count() == 0) return nullptr;
  DGraphObjectPic* first = mode.selection.At(0);
  return first->GetObjType() == otSymImp ? dynamic_cast<DSymImpPic*>(first) : nullptr;
}

bool DIdentValues::Read(DSelectMode& mode) {
  DSymImpPic* symbol = FirstSymbol(mode);
  if (!symbol) return false;
  symbol->GetIdentInfo(prefix, number, section);
  return true;
}

void DIdentValues::Apply(DSelectMode& mode) {
  DSymImpPic* symbol = FirstSymbol(mode);
  if (!symbol) return;
  mode.viewer->SetModified();
  DUndo* undo = mode.undo;
  DUndoAction action(undo, "Нумерация");
  // Journalled, so that undo gives back this designator and not an older one.
  symbol->SaveState();
  symbol->SetIdentInfo(prefix.Text(), number, section);
  action.End();
  mode.viewer->Redraw();
}
