/*
 * Keeps a short designator text with its properties and a rectangle derived from both. SetText
 * recomputes the rectangle through CorrectOverRect, and hit tests then rely on it instead of
 * measuring again. Moves, turns, mirroring, property changes and selection go to DTextPlace, which
 * gets the whole object. SaveState and Restore, like Write and Read, handle the three fields in
 * one fixed order.
 */
#include "didentpic.h"

#include <cstring>

#include "KovObj.h"
#include "dcontext.h"
#include "dfontmanager.h"
#include "dlayermanager.h"
#include "dprimio.h"
#include "dtextplace.h"

DIdentPic::DIdentPic(DOwnerPic* owner) : DGraphObjectPic(owner) {}

DIdentPic::DIdentPic(const char* text, DTextProp& prop) : DGraphObjectPic(nullptr), prefix(text) {
  textProp = prop;
  CorrectOverRect();
}

DIdentPic& DIdentPic::operator=(const DIdentPic& other) {
  if (this == &other) return *this;
  // A byte copy takes every property, also the unset ones that a plain assignment of DTextProp
  // would skip.
  std::memcpy(static_cast<void*>(&textProp), &other.textProp, sizeof textProp);
  prefix = other.prefix.Text();
  overRect = other.overRect;
  return *this;
}

int DIdentPic::GetObjType() { return otIdent; }
unsigned DIdentPic::GetClass() const { return ocIdent; }

void DIdentPic::Destroy() {
  if (selector) selector->Remove(this);
}

DBasePic* DIdentPic::Copy() { return nullptr; }

DRect DIdentPic::GetOverRect() const { return overRect; }

void DIdentPic::CorrectOverRect() { textProp.CalcOverRect(prefix.Text(), &overRect, true); }

void DIdentPic::SaveState() {
  DUndo* undo = GetUndo();
  // Without an undo journal the state goes unrecorded; otherwise the fields have to lie between
  // OpenObject and CloseObject.
  if (!undo) return;
  undo->OpenObject();
  *undo << textProp;
  prefix.WriteRecord(*undo);
  *undo << overRect;
  undo->CloseObject(this);
}

void DIdentPic::Restore(DUndo* undo) {
  *undo >> textProp;
  prefix.ReadRecord(*undo);
  *undo >> overRect;
}

void DIdentPic::Read(DStream& stream) {
  // Version 10 stores no rectangle, so it is computed once properties and text are both in; other
  // versions read it back.
  if (stream.version == 10) {
    DReadTextProp10(stream, textProp);
    prefix.ReadRecord(stream.File());
    CorrectOverRect();
    return;
  }
  stream >> textProp;
  prefix.ReadRecord(stream.File());
  stream >> overRect;
}

void DIdentPic::Write(DStream& stream) {
  stream << textProp;
  prefix.WriteRecord(stream.File());
  stream << overRect;
}

void DIdentPic::Move(DPoint d) { DTextPlace::Move(*this, d); }

void DIdentPic::Rotate(DPoint c, DAngle angle) { DTextPlace::Rotate(*this, c, angle); }

void DIdentPic::Mirror(DPoint a, DPoint b) { DTextPlace::Mirror(*this, a, b); }

void DIdentPic::SetPProp(DProp& prop) { DTextPlace::SetPProp(*this, prop); }

void DIdentPic::GetPProp(DProp& prop) { prop.textProp.Append(textProp); }

void DIdentPic::SetText(int, NCommon::NString& text, DTextProp& prop) {
  prefix = text.Text();
  textProp = prop;
  CorrectOverRect();
}

void DIdentPic::SelectByPoint(const DPoint p, DSelectorPic& set) { DTextPlace::SelectByPoint(*this, p, set); }

void DIdentPic::SelectByRect(const DRect& r, DSelectorPic& set) { DTextPlace::SelectByRect(*this, r, set); }

void DIdentPic::CorrectLayers() { DLayerManager::man.CorrectLayer(textProp.layer); }
// Just the layer in use blocks deletion: with textProp.layer at 3, asking about 3 gives false and
// about 4 true.
bool DIdentPic::CanDelLayer(int layer) { return layer != textProp.layer; }
void DIdentPic::CorrectFonts() { DFontManager::man.CorrectFont(textProp.font); }
bool DIdentPic::CanDelFont(int font) { return font != textProp.font; }
bool DIdentPic::IsEditable() { return IsLayerActive(textProp.layer); }

void DIdentPic::Draw(DContext& context) { context.DrawText(textProp, prefix.Text(), false); }

void DIdentPic::DrawAsRect(DContext& context) {
  DLineProp frame(0, 1, textProp.layer.IsReal() ? int(textProp.layer) : 0);
  context.DrawRect(overRect.LeftBottom(), overRect.RightTop(), frame);
}

int DIdentPic::BehindCursor(DPoint p) {
  if (!IsEditable() || !overRect.IsPointInside(p)) return 0;
  // 1 is a hit on an unselected object, 2 on a selected one: separate bits, so CheckIterator can
  // OR them.
  return selector ? 2 : 1;
}

bool DIdentPic::BehindText(DPoint p, NCommon::NString& text, DTextProp& prop) {
  if (!BehindCursor(p)) return false;
  text = prefix.Text();
  std::memcpy(static_cast<void*>(&prop), &textProp, sizeof prop);
  return true;
}
