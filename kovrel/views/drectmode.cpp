/*
 * Draws plain and filled rectangles from two corner clicks. State 0 waits for the first corner and
 * state 1 for the second, whose click inserts the object and returns to state 0. DFillRectMode
 * reuses this flow and replaces the size record, the built object, the preview and the names
 * through virtual methods.
 */
#include "drectmode.h"

#include "KovObj.h"
#include "dcursors.h"
#include "dviewer.h"

namespace {

const char* const prompts[] = {"Укажите первый угол прямоугольника", "Укажите второй угол прямоугольника"};
const char* const guides[] = {"RectFirstCorner", "RectSeconfCorner"};
const char* const fillGuides[] = {"FRectFirstCorner", "FRectSeconfCorner"};

int Row(int state) { return state == 1 ? 1 : 0; }

}  // namespace

DPoint DRectMode::lastSize;
DPoint DFillRectMode::lastSize;

DRectMode::DRectMode(DViewer* viewer, DOwnerPic* document) : DLinearMode(viewer, document), markKind(0) {}

void DRectMode::Show(DContext& context) {
  if (state == 1) DrawBody(context);
  ShowMark(context, markPoint, markKind);
}

void DRectMode::EnterPoint(DPoint point, DContext& context) {
  Redrawn(context, [&] {
    if (state == 0) {
      // Both corners start at the click, so the preview has no size until the pointer moves.
      first = second = point;
      SetState(1);
    } else {
      second = point;
      InsertObject(Build());
      // Stored before the mark is computed below, which then already uses the new size.
      LastSize() = second - first;
      SetState(0);
    }
    // After a first corner this proposes the opposite corner that repeats the last size. After a
    // second one it steps on by the same size: corners (0, 0) and (30, 20) put the mark at (60,
    // 40).
    markPoint = second + LastSize();
    markKind = proposal;
  });
}

void DRectMode::CancelPoint(DPoint, DContext& context) { CancelShape(context); }

void DRectMode::Finish(DContext& context) { EnterMark(context, markPoint, markKind); }

const char* DRectMode::GetPrompt() { return prompts[Row(state)]; }
const char* DRectMode::GetName() { return "MRect"; }
const char* DRectMode::GetGuideName() { return guides[Row(state)]; }
int DRectMode::GetCursor() { return crRect; }
int DRectMode::GetCommand() { return 109; }

void DRectMode::MoveTo(DPoint point) {
  // Before the first click both corners follow the pointer; afterwards first stays fixed.
  if (state == 0) first = point;
  second = point;
  Search(point, first, markPoint, markKind);
}

DPoint& DRectMode::LastSize() { return lastSize; }

DGraphObjectPic* DRectMode::Build() { return new DRectPic(first, second, lineProp); }

void DRectMode::DrawBody(DContext& context) { context.DrawRect(first, second, lineProp); }

const char* DFillRectMode::GetName() { return "MFRect"; }
const char* DFillRectMode::GetGuideName() { return fillGuides[Row(state)]; }
int DFillRectMode::GetCommand() { return 192; }

// The override is needed although the body looks the same: here lastSize names this class's own
// static, while the base method would return the plain rectangles' one.
DPoint& DFillRectMode::LastSize() { return lastSize; }

DGraphObjectPic* DFillRectMode::Build() { return new DFillRectPic(first, second, lineProp); }

void DFillRectMode::DrawBody(DContext& context) { context.DrawFillRect(first, second, lineProp); }
