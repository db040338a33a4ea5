/*
 * Lets the user move a graphic document's origin by clicking, with a mark showing where it is now.
 * The constructor copies the document's origin into the mode, Show draws the mark from that copy,
 * and EnterPoint updates copy and document together. The mode stays active after a click until
 * CancelPoint ends it.
 */
#include "dorgmode.h"

#include "KovObj.h"
#include "dcursors.h"
#include "dviewer.h"

namespace {

// The layer of the marks that belong to no document layer.
const int markLayer = -13;

}  // namespace

DOrgMode::DOrgMode(DViewer* viewer, DOwnerPic* document)
    : DMode(viewer, document), markProp(0, 0, markLayer), markSize(50) {
  if (auto* top = dynamic_cast<DGraphTopPic*>(document)) origin = top->GetOrigin();
  viewer->Redraw();
}

void DOrgMode::Show(DContext& context) {
  context.DrawCircle(markSize, origin, markProp);
  // With markSize 50 the cross arms reach 100 units from the origin on each side.
  DPoint h(2 * markSize, 0), v(0, 2 * markSize);
  context.DrawLine(origin - h, origin + h, markProp);
  context.DrawLine(origin - v, origin + v, markProp);
}

void DOrgMode::EnterPoint(DPoint point, DContext& context) {
  auto* top = dynamic_cast<DGraphTopPic*>(document);
  if (!top) throw NCommon::NError(__LINE__, "morg");
  context.SetInvertMode();
  // Has to run before origin changes: inverted drawing at the old place erases the old mark, and
  // the second Show draws the new one.
  Show(context);
  origin = point;
  top->origin = point;
  top->originSet = 1;
  viewer->SetModified();
  context.SetInvertMode();
  Show(context);
}

void DOrgMode::CancelPoint(DPoint, DContext& context) {
  context.SetInvertMode();
  Show(context);
  viewer->CancelMode();
}

const char* DOrgMode::GetPrompt() { return "Укажите новую точку привязки"; }
const char* DOrgMode::GetName() { return "MOrg"; }
const char* DOrgMode::GetGuideName() { return "Org"; }
int DOrgMode::GetCursor() { return crOrigin; }
int DOrgMode::GetCommand() { return 147; }
