// DTextPic: a free text.
#ifndef KOVREL_DTEXTPIC_H
#define KOVREL_DTEXTPIC_H

#include "NString.h"
#include "dgraphobjectpic.h"
#include "dprop.h"

// Keeps a text and its properties in public fields, beside a rectangle computed from both. The
// shared helpers in DTextPlace pick the text by that rectangle, so code that changes the text,
// position or angle directly has to call CorrectOverRect afterwards. A plain shift moves position
// and rectangle together, while rotating and mirroring recompute it.
class KOV_EXPORT DTextPic : public DGraphObjectPic {
 public:
  explicit DTextPic(DOwnerPic* owner = nullptr);
  DTextPic(const char* text, DTextProp& prop);
  // The cached rectangle is copied with the text and properties, so it already fits the copy.
  DTextPic(const DTextPic& other) = default;

  // The properties with the position, and the text.
  DTextPic& operator=(const DTextPic& other);

  int GetObjType() override;
  unsigned GetClass() const override;
  void SaveState() override;
  void Restore(DUndo* undo) override;
  void Read(DStream& stream) override;
  void Write(DStream& stream) override;
  DBasePic* Copy() override;
  void Move(DPoint offset) override;
  void Rotate(DPoint centre, DAngle angle) override;
  void Mirror(DPoint a, DPoint b) override;
  void SetPProp(DProp& prop) override;
  void GetPProp(DProp& prop) override;
  void SetText(int part, NCommon::NString& text, DTextProp& prop) override;
  void SelectByPoint(const DPoint point, DSelectorPic& set) override;
  void SelectByRect(const DRect& rect, DSelectorPic& set) override;
  void CorrectLayers() override;
  bool CanDelLayer(int layer) override;
  void CorrectFonts() override;
  bool CanDelFont(int font) override;
  bool IsEditable() override;
  DRect GetOverRect() const override;
  void Draw(DContext& context) override;
  int BehindCursor(DPoint point) override;
  bool BehindText(DPoint point, NCommon::NString& text, DTextProp& prop) override;

  // Recomputes the cached rectangle from the text and its properties.
  void CorrectOverRect();

  // Position and angle live in here, not in fields of their own.
  DTextProp textProp;
  NCommon::NString text;
  // Cached; not stored.
  DRect overRect;
};

#endif
