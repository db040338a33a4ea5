/*
 * Previews a chosen part or fragment at the pointer and inserts it at each click. Choosing,
 * dropping and the handling of fragments are handed to DImpSteps, which works on this object. The
 * part and fragment pointers tell the other methods what is pending, and part is tested first.
 * SetProp and MoveTo supply the angle, side, mirror and place that the part's preview and its
 * insertion share.
 */
#include "dprtimpmode.h"

#include <cstring>

#include "dimpsteps.h"
#include "dviewer.h"

DPrtImpMode::DPrtImpMode(DViewer* viewer, DOwnerPic* document)
    : DCommonMode(viewer, document), angle(0), side(1), mirror(0), part(nullptr), fragment(nullptr), object(nullptr),
      ownsObject(0), project(nullptr), ownsProject(0) {
  std::memset(path, 0, sizeof path);
}

DPrtImpMode::~DPrtImpMode() { DropChoice(); }

void DPrtImpMode::DropChoice() { DImpSteps::DropChoice(*this, part); }

void DPrtImpMode::Choose() { DImpSteps::Choose(*this); }

void DPrtImpMode::Activate() { DImpSteps::Activate(*this); }

int DPrtImpMode::GetPropKind() { return propKind; }

void DPrtImpMode::SetProp(DProp& prop) {
  const DPrtImpProp& p = prop.prtImpProp;
  // An angle that is not real leaves the previous one in force.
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
    // The converter is a local given to the context, so it is taken off before the block ends;
    // otherwise the context could go on using a destroyed object.
    context.RemoveConverter(&converter);
  } else if (fragment) {
    DImpSteps::ShowFragment<DrawGraphIterator>(*this, context);
  }
}

void DPrtImpMode::EnterPoint(DPoint point, DContext&) {
  place = point;
  if (part) {
    DPrtImpProp prop;
    // The defaults are copied first because the mode's own angle, side and mirror must overwrite
    // theirs.
    if (DProp* defaults = viewer->GetDefProp()) prop = defaults->prtImpProp;
    // What follows the pointer is what is inserted.
    prop.angle = angle;
    prop.side = side;
    prop.mirror = mirror;
    InsertObject(new DPrtImpPic(place, prop, part, 0));
  } else if (fragment) {
    DImpSteps::InsertFragment(*this, point, 53, "DPrtImpMode::EnterPoint: не создан итератор копирования");
  }
}

void DPrtImpMode::CancelPoint(DPoint, DContext& context) { DImpSteps::Cancel(*this, context); }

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
