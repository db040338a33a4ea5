#include "dprtimpmode.h"

#include <cstring>
#include <memory>

#include "dundoaction.h"
#include "dviewer.h"

using NCommon::NError;

DPrtImpMode::DPrtImpMode(DViewer* viewer, DOwnerPic* document)
    : DCommonMode(viewer, document), angle(0), side(1), mirror(0), part(nullptr), fragment(nullptr), object(nullptr),
      ownsObject(0), project(nullptr), ownsProject(0) {
  std::memset(path, 0, sizeof path);
}

DPrtImpMode::~DPrtImpMode() { DropChoice(); }

void DPrtImpMode::DropChoice() {
  part = nullptr;
  delete fragment;
  fragment = nullptr;
  // The object may belong to the project: it goes first.
  if (ownsObject) delete object;
  object = nullptr;
  ownsObject = 0;
  if (ownsProject) delete project;
  project = nullptr;
  ownsProject = 0;
}

void DPrtImpMode::Choose() {
  if (!BrowseObject()) {
    viewer->CancelMode();
    return;
  }
  // The prompt and the guide page follow what was chosen.
  SetState(0);
  viewer->Redraw();
}

void DPrtImpMode::Activate() {
  DCommonMode::Activate();
  if (DProp* defaults = viewer->GetDefProp()) SetProp(*defaults);
  Choose();
}

int DPrtImpMode::GetPropKind() { return propKind; }

void DPrtImpMode::SetProp(DProp& prop) {
  const DPrtImpProp& p = prop.prtImpProp;
  if (p.angle.IsReal()) angle = p.angle;
  side.Assign(p.side);
  mirror.Assign(p.mirror);
}

void DPrtImpMode::MoveTo(DPoint point) { place = point; }

void DPrtImpMode::Show(DContext& context) {
  if (part) {
    DImplementConverter converter(context, part->GetOrigin(), place, angle, mirror, side);
    DEnvir* options = viewer->GetViewOptions();
    DrawIterator draw(context, nullptr, options && options->showUnrouted);
    draw(part);
    context.RemoveConverter(&converter);
  } else if (fragment) {
    DImplementConverter converter(context, DPoint(fragment->reserved[0], fragment->reserved[1]), place, DAngle(0), 0,
                                  0);
    DrawGraphIterator draw(context);
    ForEachSelected(*fragment, draw);
    context.RemoveConverter(&converter);
  }
}

void DPrtImpMode::EnterPoint(DPoint point, DContext&) {
  place = point;
  if (part) {
    DPrtImpProp prop;
    if (DProp* defaults = viewer->GetDefProp()) prop = defaults->prtImpProp;
    // What follows the pointer is what is inserted.
    prop.angle = angle;
    prop.side = side;
    prop.mirror = mirror;
    InsertObject(new DPrtImpPic(place, prop, part, 0));
  } else if (fragment) {
    DSelectorPic copies(false);
    {
      DDestroyGuard guard;
      // One action: one undo takes the whole fragment back.
      DUndoAction action(undo, "Вставка фрагмента");
      {
        std::unique_ptr<DCopyIterator> iterator(
            CreateCopyIterator(copies, point.x - fragment->reserved[0], point.y - fragment->reserved[1]));
        if (!iterator) throw NError(53, "DPrtImpMode::EnterPoint: не создан итератор копирования");
        ForEachSelected(*fragment, *iterator);
      }
      action.End();
    }
    copies.RemoveAll();
    viewer->SetModified();
    viewer->Redraw();
  }
}

void DPrtImpMode::CancelPoint(DPoint, DContext& context) {
  context.SetInvertMode();
  Hide(context);
  DropChoice();
  Choose();
}

const char* DPrtImpMode::GetPrompt() {
  if (part) return "Укажите местрасположение компонента";
  if (fragment) return "Укажите местрасположение фрагмента";
  return "";
}

const char* DPrtImpMode::GetName() { return "MPrtImp"; }

const char* DPrtImpMode::GetGuideName() {
  if (part) return "PrtImpPart";
  if (fragment) return "PrtImpFragment";
  return "PrtImp";
}

int DPrtImpMode::GetCursor() { return cursor; }

int DPrtImpMode::GetCommand() { return command; }
