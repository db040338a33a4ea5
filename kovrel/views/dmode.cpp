/*
 * Gives the tools their defaults: input handlers that do nothing, a paint that lays the overlay
 * over the document, and insertion as one undoable step. SetState ties a tool to its window by
 * passing on the cursor, prompt and guide page the tool itself answers. Without a document or a
 * project the journal pointer stays null.
 */
#include "dmode.h"

#include "KovObj.h"
#include "dautomation.h"
#include "diterators.h"
#include "dviewer.h"

namespace {

// Asks each graphic object below an owner, depth first, for its description
// at the point; the first that answers ends the walk.
class InfoIterator : public DownIterator {
 public:
  InfoIterator(DPoint point, NCommon::NString& text) : point(point), text(text), found(false) {}
  bool OnLeaf(DBasePic* object) override {
    auto* g = dynamic_cast<DGraphObjectPic*>(object);
    if (!g || !g->GetInfo(point, text, true)) return true;
    found = true;
    return false;
  }

  DPoint point;
  NCommon::NString& text;
  bool found;
};

}  // namespace

// The state is set directly, not through SetState, because the cursor, prompt and guide answers
// are pure virtual here and exist only once the derived object is built; Start makes that call
// later.
DMode::DMode(DViewer* viewer, DOwnerPic* document) : document(document), viewer(viewer), state(0), undo(nullptr) {
  DProjectPic* project = document ? document->GetProject() : nullptr;
  if (project) undo = project->GetUndo();
}

DMode::~DMode() {}

void DMode::SetState(int n) {
  // Assigned first, since an override may choose its answers by state, as DLineMode does with its
  // prompt.
  state = n;
  viewer->SetModeCursor(GetCursor());
  viewer->SetPrompt(GetPrompt());
  ShowGuideHint(GetGuideName());
}

void DMode::Activate() {}

void DMode::Start() { SetState(0); }

void DMode::Paint(DContext& context) {
  context.SetCopyMode();
  DEnvir* options = viewer->GetViewOptions();
  DrawIterator draw(context, nullptr, options && options->showUnrouted);
  if (document) draw(document);
  context.SetInvertMode();
  Show(context);
}

void DMode::Show(DContext&) {}

// Erases only while Show would draw exactly what it drew last, so a tool calls this before it
// changes its state or points.
void DMode::Hide(DContext& context) { Show(context); }

void DMode::EnterPoint(DPoint, DContext&) {}

void DMode::CancelPoint(DPoint, DContext&) {}

void DMode::MovePoint(DPoint, DContext&) {}

bool DMode::KeyCommand(int code, DContext& context) {
  if (code != DK_ESCAPE) return false;
  CancelPoint(DPoint(0, 0), context);
  return true;
}

bool DMode::KeyUp(int, DContext&) { return true; }

void DMode::Refresh(DContext&) {}

void DMode::Finish(DContext&) {}

void DMode::BeginDrag(DPoint, DContext&) {}

void DMode::Drag(DPoint, DContext&) {}

void DMode::EndDrag(DPoint, DContext&) {}

bool DMode::CanCopy() { return false; }

bool DMode::CanPaste(unsigned) { return false; }

bool DMode::GetInfo(DPoint point, NCommon::NString& text) {
  // Cleared before the early return, so a mode without a document leaves no stale text with the
  // caller.
  text = "";
  if (!document) return false;
  InfoIterator info(point, text);
  info(document);
  return info.found;
}

bool DMode::Automation(int, int, int, void*) { return false; }

void DMode::InsertObject(DGraphObjectPic* object) {
  // Opened before the insertion so that the journal covers it; the document must not be null here,
  // unlike in Paint and GetInfo.
  DUndoAction action(undo, "Вставка");
  document->Insert(object);
  viewer->SetModified();
  viewer->Redraw();
  action.End();
}

int DMode::SetPropBox(int kind, DProp* prop) { return DAutomation(ShowPropBox, kind, 0, prop); }

DTempMode::~DTempMode() {}

void DTempMode::Paint(DContext& context) {
  if (underlying) underlying->Paint(context);
  // Set again because the underlying mode's Paint has just chosen raster modes of its own.
  context.SetInvertMode();
  Show(context);
}
