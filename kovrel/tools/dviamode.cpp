/*
 * Inserts or deletes vias according to what lies under the pointer. MovePoint searches for a via
 * and sets the state, and EnterPoint acts on that state, with each document change inside an undo
 * action. The searches are leaf iterators that return true to go on and false to stop at the first
 * hit.
 */
#include "dviamode.h"

#include "KovObj.h"
#include "dundoaction.h"
#include "dviewer.h"

namespace {

const char* const prompts[] = {"Укажите место добавления переходного отверстия",
                               "Нажмите левую кнопку для удаления переходного отверстия"};
const char* const guides[] = {"ViaInsert", "ViaDelete"};
const int cursors[] = {60, 59};

// Index into the tables above; a state other than stDelete takes the insert row.
int Row(int state) { return state == DViaMode::stDelete ? 1 : 0; }

}  // namespace

bool DIOnVia::OnLeaf(DBasePic* object) {
  if (!object || object->GetObjType() != otVia) return true;
  auto* v = static_cast<DViaPic*>(object);
  // Only equal coordinates match: a point one unit off the via finds nothing.
  if (!(v->point == point)) return true;
  via = v;
  return false;
}

bool DIPinOnRoad::OnLeaf(DBasePic* object) {
  auto* r = dynamic_cast<DRoadPic*>(object);
  if (!r || !r->IsPinOnRoad(point, DIntProp<char>(7))) return true;
  road = r;
  return false;
}

void DViaMode::Activate() { SetPropBox(viaBar, nullptr); }

DViaPic* DViaMode::ViaAt(DPoint point) {
  DIOnVia test(point);
  if (document) document->ForEach(test);
  return test.via;
}

void DViaMode::MovePoint(DPoint point, DContext&) {
  via = ViaAt(point);
  viaPoint = point;
  int next = via ? stDelete : stInsert;
  if (next != state) SetState(next);
}

void DViaMode::EnterPoint(DPoint point, DContext&) {
  // An undo may have taken the via away since the pointer came to rest.
  if (state == stDelete) via = ViaAt(viaPoint);
  if (state == stDelete && via) {
    {
      DUndoAction action(undo, "Удаление переходного");
      via->Destroy();
    }
    // The via is destroyed, so the pointer must not outlive this click; the next click without a
    // move inserts.
    via = nullptr;
    SetState(stInsert);
    viewer->SetModified();
  } else if (state == stDelete) {
    // The via is already gone: this click only returns to inserting and places nothing.
    SetState(stInsert);
  } else {
    DIPinOnRoad test(point);
    if (document) document->ForEach(test);
    if (test.road) {
      DPlateNetPic* net = test.road->GetNet();
      // A conductor outside a net.
      if (!net) throw NCommon::NError(51, "mvia");
      DProp* defaults = viewer->GetDefProp();
      DUndoAction action(undo, "Вставка переходного");
      // Without default properties the via gets type 0.
      net->Insert(new DViaPic(point, defaults ? defaults->viaProp.type : DIntProp<int>(0)));
      action.End();
      viewer->SetModified();
    }
  }
  viewer->Redraw();
}

void DViaMode::CancelPoint(DPoint, DContext&) { viewer->CancelMode(); }

const char* DViaMode::GetPrompt() { return prompts[Row(state)]; }
const char* DViaMode::GetName() { return "MVia"; }
const char* DViaMode::GetGuideName() { return guides[Row(state)]; }
int DViaMode::GetCursor() { return cursors[Row(state)]; }
int DViaMode::GetCommand() { return 206; }
