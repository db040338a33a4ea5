// DIdentPic: the designator template of a symbol or part, embedded in it.
#ifndef KOVREL_DIDENTPIC_H
#define KOVREL_DIDENTPIC_H

#include "NString.h"
#include "dgraphobjectpic.h"
#include "dprop.h"

class KOV_EXPORT DIdentPic : public DGraphObjectPic {
 public:
  explicit DIdentPic(DOwnerPic* owner = nullptr);
  // The first two characters of text and the set fields of prop; the position stays (0, 0).
  DIdentPic(const char* text, DTextProp& prop);
  DIdentPic(const DIdentPic& other) = default;
  // The record body: properties, prefix and rectangle.
  DIdentPic& operator=(const DIdentPic& other);

  int GetObjType() override;
  unsigned GetClass() const override;
  // Only leaves its selection: the designator stays in its symbol or part.
  void Destroy() override;
  void SaveState() override;
  void Restore(DUndo* undo) override;
  void Read(DStream& stream) override;
  void Write(DStream& stream) override;
  // No object: a designator is never copied on its own.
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

  // The place of the designator as a dashed frame.
  void DrawAsRect(DContext& context);
  void CorrectOverRect();

  DTextProp textProp;
  NCommon::NConstString<3> prefix;
  DRect overRect;
};

#endif
