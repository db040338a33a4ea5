/*
 * Supplies the neutral behaviour of a drawn object and ties it to one selection set at a time
 * through selector. Edit and draw calls do nothing and hit tests miss until a derived class
 * overrides them, while Select passes to DoSelect for the change of set. Destroy and the
 * destructor both leave the set first.
 */
#include "dgraphobjectpic.h"

#include "KovObj.h"

DGraphObjectPic* AsGraphic(DBasePic* object) { return DCast<DGraphObjectPic>(object); }

DGraphObjectPic::~DGraphObjectPic() {
  if (selector) selector->Forget(this);
}

void DGraphObjectPic::Destroy() {
  DDestroyGuard guard;
  if (selector) selector->Remove(this);
  DBasePic::Destroy();
}

void DGraphObjectPic::Move(DPoint) {}
void DGraphObjectPic::Rotate(DPoint, DAngle) {}
void DGraphObjectPic::Mirror(DPoint, DPoint) {}
void DGraphObjectPic::SpareHook() {}
void DGraphObjectPic::SetPProp(DProp&) {}
void DGraphObjectPic::GetPProp(DProp&) {}
void DGraphObjectPic::SetText(int, NCommon::NString&, DTextProp&) {}
void DGraphObjectPic::SelectByPoint(const DPoint, DSelectorPic&) {}
void DGraphObjectPic::SelectByRect(const DRect&, DSelectorPic&) {}
void DGraphObjectPic::Select(DSelectorPic& set) { DoSelect(set); }
void DGraphObjectPic::CorrectLayers() {}
// True lets the layer go; a class that does use one has to override this.
bool DGraphObjectPic::CanDelLayer(int) { return true; }
void DGraphObjectPic::CorrectFonts() {}
bool DGraphObjectPic::CanDelFont(int) { return true; }
bool DGraphObjectPic::IsEditable() { return false; }
void DGraphObjectPic::Draw(DContext&) {}
int DGraphObjectPic::BehindCursor(DPoint) { return 0; }
bool DGraphObjectPic::BehindText(DPoint, NCommon::NString&, DTextProp&) { return false; }
bool DGraphObjectPic::GetInfo(DPoint, NCommon::NString&, bool) { return false; }
bool DGraphObjectPic::SnapPoint(DSnapInfo&) { return false; }

void DGraphObjectPic::DoSelect(DSelectorPic& set) {
  if (selector == &set) return;
  // The old set lets go before the new one takes the object, since selector can name one set only.
  if (selector) selector->Remove(this);
  set.Insert(this);
}
