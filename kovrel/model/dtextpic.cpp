/*
 * Keeps a text together with its look and a cached bounding rectangle, and moves both text and
 * look through files, the undo journal and property edits. Hit tests use the cached rectangle, so
 * code here that replaces the text or its properties calls CorrectOverRect afterwards. Moving,
 * turning, mirroring and selecting are handed to DTextPlace.
 */
#include "dtextpic.h"

#include <cstring>
#include <new>

#include "dcontext.h"
#include "dfontmanager.h"
#include "dlayermanager.h"
#include "dprimio.h"
#include "dtextplace.h"
#include "dsnapinfo.h"
#include "dstream.h"
#include "dundo.h"

DTextPic::DTextPic(DOwnerPic* owner) : DGraphObjectPic(owner) {}

DTextPic::DTextPic(const char* t, DTextProp& prop) : DGraphObjectPic(nullptr), text(t) {
  textProp.Assign(prop);
  CorrectOverRect();
}

DTextPic& DTextPic::operator=(const DTextPic& other) {
  if (this == &other) return *this;
  // Copies the properties byte for byte, unset fields included. The owner and the selection of
  // this object stay as they are.
  std::memcpy(static_cast<void*>(&textProp), &other.textProp, sizeof textProp);
  text = other.text;
  CorrectOverRect();
  return *this;
}

int DTextPic::GetObjType() { return otText; }
unsigned DTextPic::GetClass() const { return ocText; }

DBasePic* DTextPic::Copy() {
  DTextPic* copy = new (std::nothrow) DTextPic(text.Text(), textProp);
  if (!copy) throw NCommon::NError(0, "DTextPic::Copy");
  return copy;
}

DRect DTextPic::GetOverRect() const { return overRect; }

// Must run after a change of text or properties; otherwise GetOverRect and BehindCursor would
// answer for the old text.
void DTextPic::CorrectOverRect() { textProp.CalcOverRect(text.Text(), &overRect, true); }

void DTextPic::SaveState() {
  DUndo* undo = GetUndo();
  if (!undo) return;
  undo->OpenObject();
  *undo << textProp;
  text.Write(*undo);
  undo->CloseObject(this);
}

// Reads the properties and then the text, as SaveState wrote them. The rectangle is not in the
// journal and is worked out again.
void DTextPic::Restore(DUndo* undo) {
  *undo >> textProp;
  DReadJournalText(*undo, text);
  CorrectOverRect();
}

void DTextPic::Read(DStream& stream) {
  if (stream.version == 10) {
    DReadTextProp10(stream, textProp);
    int32_t len = DReadInt32(stream);
    // The length comes from the file, so it is checked before it sizes the buffer: a negative
    // length or one beyond the remaining bytes is refused.
    if (len < 0 || len > stream.BytesLeft())
      throw NCommon::ReadFileError(NCommon::NString::errStoredLength, "DTextPic::Read");
    // The stored text has no terminator, so one byte is added for it: length 5 takes 6 bytes, with
    // the zero at index 5.
    NCommon::NBuffer<char> buf(len + 1);
    stream.Read(buf.data, len);
    buf.data[len] = 0;
    text = buf.data;
  } else {
    stream >> textProp;
    text = "";
    text.Read(stream.File());
  }
  CorrectOverRect();
}

void DTextPic::Write(DStream& stream) {
  stream << textProp;
  text.Write(stream.File());
}

void DTextPic::Move(DPoint d) { DTextPlace::Move(*this, d); }

void DTextPic::Rotate(DPoint c, DAngle angle) { DTextPlace::Rotate(*this, c, angle); }

void DTextPic::Mirror(DPoint a, DPoint b) { DTextPlace::Mirror(*this, a, b); }

void DTextPic::SetPProp(DProp& prop) { DTextPlace::SetPProp(*this, prop); }

void DTextPic::GetPProp(DProp& prop) { prop.textProp.Append(textProp); }

void DTextPic::SetText(int, NCommon::NString& t, DTextProp& prop) {
  text = t;
  textProp = prop;
  CorrectOverRect();
}

void DTextPic::SelectByPoint(const DPoint p, DSelectorPic& set) { DTextPlace::SelectByPoint(*this, p, set); }

void DTextPic::SelectByRect(const DRect& r, DSelectorPic& set) { DTextPlace::SelectByRect(*this, r, set); }

void DTextPic::CorrectLayers() { DLayerManager::man.CorrectLayer(textProp.layer); }
bool DTextPic::CanDelLayer(int layer) { return layer != textProp.layer; }
void DTextPic::CorrectFonts() { DFontManager::man.CorrectFont(textProp.font); }
bool DTextPic::CanDelFont(int font) { return font != textProp.font; }
bool DTextPic::IsEditable() { return IsLayerActive(textProp.layer); }

void DTextPic::Draw(DContext& context) { context.DrawText(textProp, text.Text(), false); }

// Gives 0 on an inactive layer or outside the rectangle, 2 when the text is selected and 1
// otherwise.
int DTextPic::BehindCursor(DPoint p) {
  if (!IsEditable() || !overRect.IsPointInside(p)) return 0;
  return selector ? 2 : 1;
}

bool DTextPic::BehindText(DPoint p, NCommon::NString& t, DTextProp& prop) {
  // Both 1 and 2 count as a hit, so the text need not be selected. On a miss, t and prop stay
  // untouched.
  if (!BehindCursor(p)) return false;
  t = text;
  std::memcpy(static_cast<void*>(&prop), &textProp, sizeof prop);
  return true;
}
