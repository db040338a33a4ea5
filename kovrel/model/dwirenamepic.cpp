/*
 * Shows the name of the owning net as a text label on a sheet. The label stores only text
 * properties; the name is fetched from the net whenever it is drawn or measured, so a renamed net
 * needs no change here. Property changes go the other way too: SetPProp hands the net name to the
 * net.
 */
#include "dwirenamepic.h"

#include <new>

#include "KovObj.h"
#include "dprimio.h"

using NCommon::NError;

DWireNamePic::DWireNamePic(DOwnerPic* owner) : DGraphObjectPic(owner) {}

DWireNamePic::DWireNamePic(DTextProp& prop) : DGraphObjectPic(nullptr) { textProp.Assign(prop); }

int DWireNamePic::GetObjType() { return otWireName; }
unsigned DWireNamePic::GetClass() const { return ocWireName; }

DBasePic* DWireNamePic::Copy() {
  DWireNamePic* copy = new (std::nothrow) DWireNamePic(textProp);
  if (!copy) throw NError(0, "DWireNamePic::Copy");
  return copy;
}

// Null when the label has no owner or its owner is not a sheet net.
DSheetNetPic* DWireNamePic::GetNet() const { return dynamic_cast<DSheetNetPic*>(owner); }

const char* DWireNamePic::GetNetName() const {
  DSheetNetPic* net = GetNet();
  if (!net) throw NError(0, "DWireNamePic::GetNetName нет цепи");
  return net->name.Text();
}

const char* DWireNamePic::ShownText() const {
  DSheetNetPic* net = GetNet();
  return net ? net->name.Text() : "";
}

void DWireNamePic::SaveState() { DSaveFields(*this, textProp); }

void DWireNamePic::Restore(DUndo* undo) { *undo >> textProp; }

void DWireNamePic::Read(DStream& stream) {
  if (stream.version == 10) {
    DReadTextProp10(stream, textProp);
    // The old record ends in 8 bytes with no use here; they are still read, so that the stream
    // stands at the next object.
    uint8_t unused[8];
    stream.Read(unused, sizeof unused);
    return;
  }
  stream >> textProp;
}

void DWireNamePic::Write(DStream& stream) { stream << textProp; }

void DWireNamePic::Move(DPoint d) { textProp.position.Move(d); }

void DWireNamePic::Rotate(DPoint c, DAngle a) {
  textProp.position.Rotate(c, a);
  // The position turns about the centre and the text turns by the same angle; Mirror, by contrast,
  // moves the position and leaves the angle.
  textProp.angle += a.value;
}

void DWireNamePic::Mirror(DPoint a, DPoint b) { textProp.position.Mirror(a, b); }

void DWireNamePic::SetPProp(DProp& prop) {
  DDestroyGuard guard;
  textProp = prop.wireNameProp;
  if (DSheetNetPic* net = GetNet()) net->TakeNetName(this, prop.netName);
}

void DWireNamePic::GetPProp(DProp& prop) {
  prop.wireNameProp.Append(textProp);
  if (DSheetNetPic* net = GetNet()) net->AppendNetName(prop.netName);
}

void DWireNamePic::SelectByPoint(const DPoint p, DSelectorPic& set) {
  if (IsLayerActive(textProp.layer) && GetOverRect().IsPointInside(p)) DoSelect(set);
}

void DWireNamePic::SelectByRect(const DRect& r, DSelectorPic& set) {
  if (IsLayerActive(textProp.layer) && r.IsAccross(GetOverRect())) DoSelect(set);
}

void DWireNamePic::CorrectLayers() { DLayerManager::man.CorrectLayer(textProp.layer); }
// False for the layer the label lies on.
bool DWireNamePic::CanDelLayer(int layer) { return layer != textProp.layer; }
void DWireNamePic::CorrectFonts() { DFontManager::man.CorrectFont(textProp.font); }

DRect DWireNamePic::GetOverRect() const {
  DRect r;
  // The rectangle depends on the net's name, so the area that picks the label changes with its
  // length.
  textProp.CalcOverRect(ShownText(), &r, true);
  return r;
}

void DWireNamePic::Draw(DContext& context) { context.DrawText(textProp, ShownText(), false); }

int DWireNamePic::BehindCursor(DPoint p) {
  if (!IsLayerActive(textProp.layer) || !GetOverRect().IsPointInside(p)) return 0;
  return selector ? 2 : 1;
}
