/*
 * Drives two dimension modes as state machines: clicks fix the geometry point by point, then the
 * measured length becomes a label that is edited in place. Each state indexes a row with its
 * prompt, guide, cursor and property bar, so the order of the rows must match the state enums.
 * Clicks outside editing run through Step, which hides the overlay before the points it was drawn
 * from change. In the editing state clicks go to DTextualMode, and EndEdit inserts the objects and
 * returns to state 0.
 */
#include "dsizemodes.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "KovObj.h"
#include "dcursors.h"
#include "dsnapinfo.h"
#include "dviewer.h"

namespace {

// World units to the label's units: fixed, not the window's unit factor.
const double labelFactor = 0.025;
// The layer of the marks that belong to no document layer.
const int greyLayer = -13;
// DrawCursor's flag of a circle mark.
const int circleMark = 0x8000;

const char* const editPrompt = "Редактируйте текст подписи";
const char* const placePrompt = "Укажите местрасположение подписи";

}  // namespace

void DSizeMode::Label(char* out, const char* format, double value) {
  // The size is that of the 32-byte member, not of the argument, so out must have at least that
  // much room. At most 31 characters and the terminator are written.
  std::snprintf(out, sizeof DSizeMode::label, format, value);
}

DSizeMode::DSizeMode(DViewer* viewer, DOwnerPic* document)
    : DTextualMode(viewer, document), label(), bandProp(0, 0, greyLayer) {
  if (DProp* defaults = viewer->GetDefProp()) labelProp.Assign(defaults->textProp);
}

int DSizeMode::GetPropKind() { return RowOf(state).bar; }

void DSizeMode::SetProp(DProp& prop) {
  labelProp = prop.textProp;
  if (editor) editor->SetProp(prop.textProp);
}

void DSizeMode::Snap(DPoint pointer, int32_t kinds) {
  DEnvir* options = viewer->GetViewOptions();
  // With smart mode off the mark keeps its old value, and ShowMark does not draw it.
  if (!options || !options->smartMode) return;
  mark = SmartSnap(document, pointer, pointer, kinds).found;
}

void DSizeMode::ShowMark(DContext& context) {
  DEnvir* options = viewer->GetViewOptions();
  if (options && options->smartMode) context.DrawCursor(mark, circleMark);
}

void DSizeMode::Redraw() { viewer->Redraw(); }

void DSizeMode::Restart() {
  SetState(0);
  SetPropBox(lineBar, nullptr);
}

bool DSizeMode::TakeLabel(int result) {
  if (result != DEditor::edAccept || !editor) return false;
  // The defaults' style again (a bar change while typing), at the label's place.
  if (DProp* defaults = viewer->GetDefProp()) labelProp = defaults->textProp;
  // The text is copied out before EndEditing deletes the editor. The "%s" format keeps percent
  // signs in the typed text literal, and anything past 31 bytes is cut.
  std::snprintf(label, sizeof label, "%s", editor->GetText());
  return true;
}

// Both EndEdit methods call this last, after an accepted and a cancelled label alike, because
// TakeLabel still needs the editor that is deleted here.
void DSizeMode::EndEditing() {
  SetPropBox(lineBar, nullptr);
  SetState(0);
  DeleteEditor();
  viewer->Redraw();
}

const char* DSizeMode::GetPrompt() { return RowOf(state).prompt; }
const char* DSizeMode::GetGuideName() { return RowOf(state).guide; }
int DSizeMode::GetCursor() { return RowOf(state).cursor; }

// The linear dimension.

DLineSizeMode::DLineSizeMode(DViewer* viewer, DOwnerPic* document) : DSizeMode(viewer, document) {}

const DSizeMode::Row& DLineSizeMode::RowOf(int n) {
  static const Row rows[] = {
      {"Укажите привязку первой выноски", "LineSizeFirst", crLineSize, lineBar},
      {"Укажите привязку второй выноски", "LineSizeSecond", crLineSize, lineBar},
      {placePrompt, "LineSizePlace", crLineSize, lineBar},
      {editPrompt, "LineSizeEdit", crText, textBar},
  };
  // A state outside 0 to 3 falls back to the first row, so the getters cannot read past the table.
  return rows[n >= 0 && n < 4 ? n : 0];
}

// Equal extents count as vertical: with dx = dy = 400 the inner test is false and the negation
// gives true.
bool DLineSizeMode::Vertical() const { return !(std::abs(second.y - first.y) < std::abs(second.x - first.x)); }

void DLineSizeMode::MoveTo(DPoint point) {
  switch (state) {
    case stFirst: first = point; break;
    case stSecond: second = point; break;
    case stPlace: labelPoint = labelProp.position = point; break;
    // While the label is being typed, pointer moves change neither the points nor the mark.
    default: return;
  }
  Snap(point, DSnapInfo::spEnd);
}

void DLineSizeMode::Show(DContext& context) {
  switch (state) {
    case stSecond:
      // The preview measures along y only when dy is strictly the larger.
      if (std::abs(second.x - first.x) < std::abs(second.y - first.y)) {
        int c = std::min(first.x, second.x);
        context.DrawLine(first, DPoint(c - 200, first.y), bandProp);
        context.DrawLine(second, DPoint(c - 200, second.y), bandProp);
        context.DrawLine(DPoint(c - 240, first.y), DPoint(c - 240, second.y), bandProp);
      } else {
        // The dimension line lies 160 units past the larger y and the extension lines run 40
        // further. For (0, 100) and (900, 300), m is 300, so they end at y = 500 and the line lies
        // at y = 460.
        int m = std::max(first.y, second.y);
        context.DrawLine(first, DPoint(first.x, m + 200), bandProp);
        context.DrawLine(second, DPoint(second.x, m + 200), bandProp);
        context.DrawLine(DPoint(first.x, m + 160), DPoint(second.x, m + 160), bandProp);
      }
      break;
    case stPlace:
      context.DrawText(labelProp, label, false);
      DLineSizePic::DrawLineSize(context, first, second, labelPoint, bandProp);
      // This state and stEdit return before ShowMark, so the snap mark appears only while the two
      // measured points are being picked.
      return;
    case stEdit:
      DLineSizePic::DrawLineSize(context, first, second, labelPoint, bandProp);
      DTextualMode::Show(context);
      return;
    default: break;
  }
  ShowMark(context);
}

void DLineSizeMode::EnterPoint(DPoint point, DContext& context) {
  if (state == stEdit) {
    DTextualMode::EnterPoint(point, context);
    return;
  }
  Step(context, [&] {
    if (state == stFirst) {
      // Both points start equal, so the preview has no extent until the pointer moves.
      first = second = point;
      SetState(stSecond);
    } else if (state == stSecond) {
      second = labelPoint = labelProp.position = point;
      // The larger of the two extents is measured: (0, 0) and (4000, 1000) give dx = 4000 and dy =
      // 1000, and 4000 * 0.025 makes the label "100".
      int dx = std::abs(second.x - first.x), dy = std::abs(second.y - first.y);
      Label(label, "%g", (dy < dx ? dx : dy) * labelFactor);
      SetState(stPlace);
    } else {
      PlaceLabel(point);
    }
  });
}

void DLineSizeMode::PlaceLabel(DPoint point) {
  DProp* defaults = viewer->GetDefProp();
  if (defaults) labelProp.Assign(defaults->textProp);
  labelProp.position = point;
  labelProp.vAlign = DTextProp::alignBottom;
  labelProp.mirror = 0;
  bool vertical = Vertical();
  labelProp.angle = DAngle(vertical ? 90000 : 0);
  int lo = vertical ? std::min(first.y, second.y) : std::min(first.x, second.x);
  int hi = vertical ? std::max(first.y, second.y) : std::max(first.x, second.x);
  int v = vertical ? labelPoint.y : labelPoint.x;
  // The alignment depends on where the label lies along the measured span. For a span from 0 to
  // 1000, v = -50 gives alignLeft and v = 1200 gives alignRight, while 0, 500 and 1000 all give
  // alignCenter.
  labelProp.hAlign = v < lo ? DTextProp::alignLeft : v > hi ? DTextProp::alignRight : DTextProp::alignCenter;
  // TakeLabel reads the style back from the defaults when the text is accepted, so without this
  // step the angle, alignment and position worked out here would be lost.
  if (defaults) defaults->textProp = labelProp;
  SetPropBox(textBar, nullptr);
  SetState(stEdit);
  StartEdit(label, labelProp);
}

void DLineSizeMode::CancelPoint(DPoint point, DContext& context) {
  if (state == stEdit) {
    DTextualMode::CancelPoint(point, context);
    return;
  }
  Step(context, [this] {
    // A right click after the first point starts the whole dimension again; it does not go back by
    // a single step.
    if (state == stFirst)
      viewer->CancelMode();
    else
      Restart();
  });
}

void DLineSizeMode::Finish(DContext& context) {
  // The snap mark stands in for a click only while a measured point is awaited; in the later
  // states this call does nothing.
  if (state == stFirst || state == stSecond) EnterPoint(mark, context);
}

void DLineSizeMode::EndEdit(int result) {
  if (TakeLabel(result)) {
    DLineProp line = viewer->GetDefProp()->lineProp;
    InsertObject(new DLineSizePic(first, second, labelPoint, line));
    InsertObject(new DTextPic(label, labelProp));
  }
  EndEditing();
}

const char* DLineSizeMode::GetName() { return "MLineSize"; }
int DLineSizeMode::GetCommand() { return 203; }

// The diameter dimension.

DCircleSizeMode::DCircleSizeMode(DViewer* viewer, DOwnerPic* document) : DSizeMode(viewer, document), radius(0) {}

const DSizeMode::Row& DCircleSizeMode::RowOf(int n) {
  // The editing state shows what the line mode's does.
  static const Row rows[] = {
      {"Укажите точку центра для диаметра", "CirSizeCenter", crCircleSize, lineBar},
      {"Укажите радиус (точку на окружности)", "CirSizeRadius", crCircleSize, lineBar},
      {"Укажите точку для выноски", "CirSizePoint", crCircleSize, lineBar},
      {placePrompt, "CirSizePlace", crCircleSize, lineBar},
      {editPrompt, "CirSizeEdit", crText, textBar},
      {editPrompt, "CirSizeEdit", crText, textBar},
  };
  return rows[n >= 0 && n < 6 ? n : 0];
}

void DCircleSizeMode::MoveTo(DPoint point) {
  switch (state) {
    case stCentre: centre = point; break;
    case stRadius:
    case stPoint: onCircle = point; break;
    case stPlace: leaderEnd = point; return;
    case stLabel: labelProp.position = point; return;
    default: return;
  }
  // The leader end and the label have returned above, so they follow the pointer without a search.
  // Only the centre and the points on the circle are snapped.
  Snap(point, state == stCentre ? DSnapInfo::spCentre : DSnapInfo::spQuadrant);
}

void DCircleSizeMode::Show(DContext& context) {
  if (state == stCentre) {
    ShowMark(context);
    return;
  }
  // Before the second click the radius is not fixed and follows the pointer. Afterwards the stored
  // value is used, so moving onCircle no longer resizes the circle.
  int r = state == stRadius ? IntDistance(centre, onCircle) : radius;
  // The comparisons of states here rely on the order of the enum: the leader exists from stPlace
  // on, and the snap mark is shown up to stPoint.
  if (state >= stPlace) context.DrawLine(onCircle, leaderEnd, bandProp);
  DCircleSizePic::DrawCircleSize(context, centre, r, onCircle, bandProp);
  if (state == stLabel) context.DrawText(labelProp, label, false);
  if (state == stEdit) DTextualMode::Show(context);
  if (state <= stPoint) ShowMark(context);
}

void DCircleSizeMode::EnterPoint(DPoint point, DContext& context) {
  if (state == stEdit) {
    DTextualMode::EnterPoint(point, context);
    return;
  }
  Step(context, [&] {
    switch (state) {
      case stCentre:
        centre = onCircle = point;
        SetState(stRadius);
        break;
      case stRadius:
        radius = static_cast<int32_t>(centre.GetDistance(point));
        onCircle = point;
        // The label is made from the stored whole-number radius, doubled: 2000 gives 2000 * 2 *
        // 0.025 = 100 and the text "d100".
        Label(label, "d%g", radius * 2 * labelFactor);
        SetState(stPoint);
        break;
      case stPoint:
        // From here onCircle is the start of the leader. The radius keeps its value from the click
        // before, so this point does not affect the measured diameter.
        onCircle = leaderEnd = point;
        SetState(stPlace);
        break;
      case stPlace:
        leaderEnd = labelProp.position = point;
        SetState(stLabel);
        SetPropBox(textBar, nullptr);
        break;
      // Only stLabel reaches this case, since stEdit returned before Step.
      default:
        labelProp.position = point;
        SetState(stEdit);
        StartEdit(label, labelProp);
        break;
    }
  });
}

void DCircleSizeMode::CancelPoint(DPoint point, DContext& context) {
  if (state == stEdit) {
    DTextualMode::CancelPoint(point, context);
    return;
  }
  Step(context, [this] {
    if (state == stCentre)
      viewer->CancelMode();
    else
      Restart();
  });
}

void DCircleSizeMode::Finish(DContext& context) {
  if (state <= stPoint) EnterPoint(mark, context);
}

void DCircleSizeMode::EndEdit(int result) {
  if (TakeLabel(result)) {
    // The style is read once, so the dimension and its leader are inserted with the same line.
    DLineProp line = viewer->GetDefProp()->lineProp;
    InsertObject(new DCircleSizePic(centre, radius, onCircle, line));
    InsertObject(new DLinePic(onCircle, leaderEnd, line));
    InsertObject(new DTextPic(label, labelProp));
  }
  EndEditing();
}

const char* DCircleSizeMode::GetName() { return "MCircleSize"; }
int DCircleSizeMode::GetCommand() { return 204; }
