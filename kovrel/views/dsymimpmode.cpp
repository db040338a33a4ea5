#include "dsymimpmode.h"

#include <cstring>
#include <memory>

#include "dviewer.h"
#include "dundoaction.h"

using NCommon::NError;

DSymImpMode::DSymImpMode(DViewer* viewer, DOwnerPic* document)
    : DCommonMode(viewer, document), angle(0), mirror(0), component(nullptr), fragment(nullptr), object(nullptr),
      ownsObject(0), project(nullptr), ownsProject(0) {
  std::memset(path, 0, sizeof path);
}

DSymImpMode::~DSymImpMode() { DropChoice(); }

void DSymImpMode::DropChoice() {
  component = nullptr;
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

void DSymImpMode::Choose() {
  if (!BrowseObject()) {
    viewer->CancelMode();
    return;
  }
  // The prompt and the guide page follow what was chosen.
  SetState(0);
  viewer->Redraw();
}

void DSymImpMode::Activate() {
  DCommonMode::Activate();
  if (DProp* defaults = viewer->GetDefProp()) SetProp(*defaults);
  Choose();
}

int DSymImpMode::GetPropKind() { return propKind; }

void DSymImpMode::SetProp(DProp& prop) {
  if (prop.symImpProp.angle.IsReal()) angle = prop.symImpProp.angle;
  if (prop.symImpProp.mirror.IsReal()) mirror = static_cast<uint8_t>(prop.symImpProp.mirror.value);
}

void DSymImpMode::MoveTo(DPoint point) { place = point; }

void DSymImpMode::Show(DContext& context) {
  if (component) {
    DSymbolPic* symbol = component->symbol;
    if (!symbol) throw NError(0, "DSymImpMode::Show: в alias не указан символ");
    DImplementConverter converter(context, symbol->GetOrigin(), place, angle, mirror, 0);
    DrawIterator draw(context);
    draw(symbol);
    context.RemoveConverter(&converter);
  } else if (fragment) {
    DImplementConverter converter(context, DPoint(fragment->reserved[0], fragment->reserved[1]), place, DAngle(0), 0,
                                  0);
    DrawCopyIterator draw(context);
    ForEachSelected(*fragment, draw);
    context.RemoveConverter(&converter);
  }
}

void DSymImpMode::EnterPoint(DPoint point, DContext&) {
  place = point;
  if (component) {
    DSymImpProp prop;
    if (DProp* defaults = viewer->GetDefProp()) prop = defaults->symImpProp;
    // What follows the pointer is what is placed.
    prop.angle = angle;
    prop.mirror = mirror;
    InsertObject(
        new DSymImpPic(place, prop, component->GetName(), component->symbol, component->prt, component->param.Text()));
  } else if (fragment) {
    DSelectorPic copies(false);
    {
      DDestroyGuard guard;
      // One action: undo takes the whole fragment back, nets merged included.
      DUndoAction action(undo, "Вставка фрагмента");
      {
        std::unique_ptr<DCopyIterator> iterator(
            CreateCopyIterator(copies, point.x - fragment->reserved[0], point.y - fragment->reserved[1]));
        if (!iterator) throw NError(0, "DSymImpMode::EnterPoint: не создан итератор копирования");
        ForEachSelected(*fragment, *iterator);
      }
      action.End();
    }
    copies.RemoveAll();
    viewer->SetModified();
    viewer->Redraw();
  }
}

void DSymImpMode::CancelPoint(DPoint, DContext& context) {
  context.SetInvertMode();
  Hide(context);
  DropChoice();
  Choose();
}

void DSymImpMode::Finish(DContext&) {}

const char* DSymImpMode::GetPrompt() {
  if (component) return "Укажите местрасположение компонента";
  if (fragment) return "Укажите местрасположение фрагмента";
  return "";
}

const char* DSymImpMode::GetName() { return "MSymImp"; }

const char* DSymImpMode::GetGuideName() {
  if (component) return "SymImpComponent";
  if (fragment) return "SymImpFragment";
  return "SymImp";
}

int DSymImpMode::GetCursor() { return cursor; }

int DSymImpMode::GetCommand() { return command; }
