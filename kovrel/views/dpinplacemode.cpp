/*
 * Runs the click cycle that places one pin after another. EnterPoint moves the state on, except
 * from stType to stSecond, which EndEdit does once the editor accepts the text. Derived classes
 * supply, through the virtual methods, which text is typed, how the pin is drawn and built, and
 * the Run() record. That record carries offsets and the last text from one inserted pin to the
 * next.
 */
#include "dpinplacemode.h"

#include "KovObj.h"
#include "dsnapinfo.h"
#include "dviewer.h"

DPinPlaceMode::DPinPlaceMode(DViewer* viewer, DOwnerPic* document) : DTextualMode(viewer, document), markKind(0) {}

bool DPinPlaceMode::SmartMode() {
  DEnvir* options = viewer->GetViewOptions();
  return options && options->smartMode;
}

void DPinPlaceMode::SetState(int n) {
  // The bar is asked for n directly, since GetPropKind reads state, which still holds the old
  // value here.
  SetPropBox(Bar(n), nullptr);
  DTextualMode::SetState(n);
}

int DPinPlaceMode::GetPropKind() { return Bar(state); }

void DPinPlaceMode::SetProp(DProp& prop) {
  numberProp = prop.pinNumberProp;
  nameProp = prop.pinNameProp;
  SetPinGroup(prop);
  // A style change made while typing also has to reach the open editor.
  if (editor) editor->SetProp(TypedGroup(prop));
}

void DPinPlaceMode::Show(DContext& context) {
  if (state == stSecond) {
    // The second text is not known yet, so its place is shown by the box the sample "37" would
    // fill in its style.
    DTextProp& second = SecondProp();
    DRect r;
    second.CalcOverRect("37", &r, true);
    int layer = second.layer.IsReal() ? int(second.layer) : 0;
    context.DrawRect(r.LeftBottom(), r.RightTop(), DLineProp(0, 1, layer));
    context.DrawText(TypedProp(), typed.Text(), false);
  }
  if ((state == stType || state == stSecond) && editor) editor->Draw(context);
  if (state != stPoint) DrawPin(context);
  if (SmartMode() && markKind) context.DrawCursor(markPoint, markKind);
}

void DPinPlaceMode::EnterPoint(DPoint point, DContext& context) {
  Redrawn(context, [&] {
    switch (state) {
      case stPoint:
        pinPoint = point;
        SetState(stPlace);
        // The proposal is the pin point plus the last pin's offset: with offset (10, 20), a pin at
        // (100, 200) proposes (110, 220).
        markPoint = pinPoint + TypedOffset();
        markKind = proposal;
        break;
      case stPlace: {
        typed = IncrementName(Run().lastText.Text());
        TypedProp().position = point;
        // A reference into the default properties: the clicked position is stored there too, so
        // the whole-group copy in EndEdit brings the same anchor back.
        DTextProp& group = TypedGroup(*viewer->GetDefProp());
        group.position = point;
        StartEdit(typed.Text(), group);
        SetState(stType);
        break;
      }
      case stType: TypingClick(point, context); break;
      case stSecond: {
        // Must be set before BuildPin, which takes the text properties as they stand.
        SecondProp().position = point;
        InsertObject(BuildPin());
        DPinRun& run = Run();
        // Offsets are kept relative to the pin point, so they fit the next pin wherever it is
        // placed.
        run.numberOffset = numberProp.position - pinPoint;
        run.nameOffset = nameProp.position - pinPoint;
        run.lastText = typed.Text();
        SetState(stPoint);
        if (ClearsMark()) markKind = 0;
        break;
      }
    }
  });
}

void DPinPlaceMode::CancelPoint(DPoint point, DContext& context) {
  if (state == stType) {
    TypingCancel(point, context);
    return;
  }
  if (state == stPoint) {
    context.SetInvertMode();
    Hide(context);
    viewer->CancelMode();
    return;
  }
  Redrawn(context, [&] { SetState(stPoint); });  // the pin is dropped
}

void DPinPlaceMode::Finish(DContext& context) {
  // Goes through EnterPoint, so taking the mark has the same effect as clicking on it.
  if (SmartMode() && markKind) EnterPoint(markPoint, context);
}

void DPinPlaceMode::EndEdit(int result) {
  if (result == DEditor::edAccept) {
    // Read before DeleteEditor below, while the editor still exists.
    typed = editor->GetText();
    // The style of the bar's group; the anchor stays where it was clicked.
    TypedProp() = TypedGroup(*viewer->GetDefProp());
    SetState(stSecond);
    markPoint = pinPoint + SecondOffset();
    markKind = proposal;
  } else {
    SetState(stPoint);
  }
  DeleteEditor();
  viewer->Redraw();
}

// Only the part being placed follows the pointer. The snap search runs in stPoint alone, so the
// proposals set for the two texts are not overwritten by moves.
void DPinPlaceMode::MoveTo(DPoint point) {
  switch (state) {
    case stPoint: {
      pinPoint = point;
      DEnvir* options = viewer->GetViewOptions();
      DSnapInfo snap = SmartSnap(document, point, point, options ? options->smartKinds : -1);
      markPoint = snap.found;
      markKind = snap.kind;
      break;
    }
    case stPlace: TypedProp().position = point; break;
    case stSecond: SecondProp().position = point; break;
    default: break;
  }
}
