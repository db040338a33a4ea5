/*
 * Places a library component or a fragment at each click and previews it at place, which follows
 * the pointer. Browsing, cancelling, and drawing and copying fragments are delegated to DImpSteps,
 * which is handed this object. Where both are tested, component wins over fragment. SetProp
 * changes the angle and mirror that Show and EnterPoint then share for components.
 */
#include "dsymimpmode.h"

#include <cstring>

#include "dimpsteps.h"
#include "dviewer.h"

using NCommon::NError;

DSymImpMode::DSymImpMode(DViewer* viewer, DOwnerPic* document)
    : DCommonMode(viewer, document), angle(0), mirror(0), component(nullptr), fragment(nullptr), object(nullptr),
      ownsObject(0), project(nullptr), ownsProject(0) {
  std::memset(path, 0, sizeof path);
}

// The derived part is already destroyed here, so this path must not call CreateCopyIterator or
// BrowseObject, which are pure virtual at this level.
DSymImpMode::~DSymImpMode() { DropChoice(); }

void DSymImpMode::DropChoice() { DImpSteps::DropChoice(*this, component); }

void DSymImpMode::Choose() { DImpSteps::Choose(*this); }

void DSymImpMode::Activate() { DImpSteps::Activate(*this); }

int DSymImpMode::GetPropKind() { return propKind; }

void DSymImpMode::SetProp(DProp& prop) {
  // Each value is taken on its own: a real angle with an unreal mirror turns the preview and keeps
  // its mirror.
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
    // The converter is a local of this block, so it has to leave the context before it is
    // destroyed.
    context.RemoveConverter(&converter);
  } else if (fragment) {
    DImpSteps::ShowFragment<DrawCopyIterator>(*this, context);
  }
}

void DSymImpMode::EnterPoint(DPoint point, DContext&) {
  // The click sets place itself, so a component lands on the clicked point even if no MoveTo came
  // first.
  place = point;
  if (component) {
    DSymImpProp prop;
    // Without defaults the prop stays as constructed; the angle and mirror are overwritten in both
    // cases.
    if (DProp* defaults = viewer->GetDefProp()) prop = defaults->symImpProp;
    // What follows the pointer is what is placed.
    prop.angle = angle;
    prop.mirror = mirror;
    InsertObject(
        new DSymImpPic(place, prop, component->GetName(), component->symbol, component->prt, component->param.Text()));
  } else if (fragment) {
    DImpSteps::InsertFragment(*this, point, 0, "DSymImpMode::EnterPoint: не создан итератор копирования");
  }
}

void DSymImpMode::CancelPoint(DPoint, DContext& context) { DImpSteps::Cancel(*this, context); }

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
