/*
 * Gathers the corners of a board area in points while state is 1 and turns them into one DAreaPic
 * when a click closes the outline or Enter finishes it. Both ways end in CreateArea, which asks
 * the derived class for the board and leaves the outline and state as they are when it gets none.
 * MoveTo keeps vertex and pointer current between clicks, and Show draws from them.
 */
#include "dareamode.h"

#include <memory>

#include "KovObj.h"
#include "dcursors.h"
#include "doutline.h"
#include "dundoaction.h"
#include "dviewer.h"

DAreaMode::DAreaMode(DViewer* viewer, DOwnerPic* document)
    : DCommonMode(viewer, document), lineProp(0, 0, 0), points(0, 5), angleMode(0) {
  if (DProp* defaults = viewer ? viewer->GetDefProp() : nullptr) angleMode = defaults->lineMode;
}

void DAreaMode::Show(DContext& context) {
  if (state == 1) ShowOutline(context, points, vertex, pointer, lineProp);
}

void DAreaMode::EnterPoint(DPoint point, DContext& context) {
  Redrawn(context, [&] {
    if (state == 0) {
      StartOutline(points, point, vertex, pointer);
      SetState(1);
      return;
    }
    DPoint lastPoint = points[points.Count() - 1];
    // Clicking the last corner again takes it back: with corners A and B, a click on B leaves A,
    // and a click on A then empties the list and returns to state 0.
    if (point == lastPoint) {
      points.Delete(points.Count() - 1);
      // The prompt tells whether Enter closes.
      SetState(points.Count() ? 1 : 0);
      // vertex was worked out from the corner just deleted, so it is derived again from the new
      // last one.
      if (points.Count()) vertex = ConstrainPoint(points[points.Count() - 1], pointer, angleMode);
      return;
    }
    if (DOutline::AddOrClose(points, point, angleMode, vertex, pointer)) {
      CreateArea();
      return;
    }
    // The state stays 1, but the prompt changes with the third point, so it is set again.
    SetState(1);
  });
}

void DAreaMode::CancelPoint(DPoint, DContext& context) { CancelShape(context); }

bool DAreaMode::KeyCommand(int code, DContext& context) {
  if (code != DK_ENTER) return DCommonMode::KeyCommand(code, context);
  Finish(context);
  return true;
}

void DAreaMode::Finish(DContext& context) {
  Redrawn(context, [this] {
    if (state == 1 && points.Count() >= 3) CreateArea();
  });
}

void DAreaMode::CreateArea() {
  DPlatePic* board = GetPlate();
  if (!board) return;
  InsertObject(new DAreaPic(points, lineProp, board));
  SetState(0);
}

DProjectPic* DAreaMode::Project() {
  DProjectPic* project = document ? document->GetProject() : nullptr;
  if (!project) throw NCommon::NError(15, "mwarea");
  return project;
}

DPlatePic* DAreaMode::FindPlate(const char* name, bool& missing) {
  DContainerPic* found = Project()->FindObject(name);
  missing = !found;
  return dynamic_cast<DPlatePic*>(found);
}

DPlatePic* DAreaMode::CreatePlate(const char* name) {
  DProjectPic* project = Project();
  // The board is released only after Insert has returned, so a throw there still frees it.
  std::unique_ptr<DPlatePic> board(new DPlatePic(name, ""));
  DUndoAction action(undo, "Создание платы");
  project->Insert(board.get());
  DPlatePic* created = board.release();
  action.End();
  viewer->SetModified();
  return created;
}

const char* DAreaMode::GetPrompt() {
  if (state == 0) return "Укажите начальную точку области платы";
  return points.Count() < 3 ? "Укажите очередную точку области платы"
                            : "Укажите очередную точку области платы (Enter - завершение)";
}
const char* DAreaMode::GetName() { return "MArea"; }
const char* DAreaMode::GetGuideName() { return state == 0 ? "AreaFirstPoint" : "AreaNextPoint"; }
int DAreaMode::GetCursor() { return crArea; }
int DAreaMode::GetCommand() { return 151; }
int DAreaMode::GetPropKind() { return lineBar; }

void DAreaMode::SetProp(DProp& prop) {
  angleMode = prop.lineMode;
  lineProp = prop.lineProp;
}

void DAreaMode::MoveTo(DPoint point) { DOutline::Follow(points, point, angleMode, state == 1, vertex, pointer); }
