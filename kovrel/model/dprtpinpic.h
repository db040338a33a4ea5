// DPrtPinPic: a pad of a part. Its pad point, number text and name text are
// selected separately; edits act on the selected parts.
#ifndef KOVREL_DPRTPINPIC_H
#define KOVREL_DPRTPINPIC_H

#include <cstdint>

#include "NString.h"
#include "dgraphobjectpic.h"
#include "dprop.h"

class KOV_EXPORT DPrtPinPic : public DGraphObjectPic {
 public:
  enum { blockSize = 65, blockSize10 = 88, newSides = 7 };

  explicit DPrtPinPic(DOwnerPic* owner = nullptr);
  DPrtPinPic(DPoint position, DPrtPinProp& prop, NCommon::NConstString<8> number, DTextProp& numberProp,
             DTextProp& nameProp);
  DPrtPinPic(const DPrtPinPic& other) = default;

  int GetObjType() override;
  // The bits of the selected parts: pad 0x100, name 0x200, number 0x400.
  unsigned GetClass() const override;
  void Attach() override;
  void SaveState() override;
  void Restore(DUndo* undo) override;
  void Read(DStream& stream) override;
  void Write(DStream& stream) override;
  DBasePic* Copy() override;
  // A copy numbered by the next number.
  DBasePic* NextCopy() override;
  void Move(DPoint offset) override;
  void Rotate(DPoint centre, DAngle angle) override;
  void Mirror(DPoint a, DPoint b) override;
  void SetPProp(DProp& prop) override;
  void GetPProp(DProp& prop) override;
  void SetText(int part, NCommon::NString& text, DTextProp& prop) override;
  void SelectByPoint(const DPoint point, DSelectorPic& set) override;
  void SelectByRect(const DRect& rect, DSelectorPic& set) override;
  void Select(DSelectorPic& set) override;
  void CorrectLayers() override;
  bool CanDelLayer(int layer) override;
  void CorrectFonts() override;
  bool CanDelFont(int font) override;
  DRect GetOverRect() const override;
  // In the part window: the pad mark, the number and the frame of the name.
  void Draw(DContext& context) override;
  int BehindCursor(DPoint point) override;
  // Only the number takes part.
  bool BehindText(DPoint point, NCommon::NString& text, DTextProp& prop) override;
  bool SnapPoint(DSnapInfo& snap) override;

  // Inside a placed part: the pad mark when mark is set, the number, and the
  // name the placement gives.
  void Draw(DContext& context, bool mark, const char* name);

  DRect NumberRect() const;
  DRect NameRect() const;

  DPoint position;
  DPrtPinProp padProp;
  DTextProp numberProp;
  DTextProp nameProp;
  NCommon::NConstString<8> number;
  uint8_t padSelected;
  uint8_t numberSelected;
  uint8_t nameSelected;

 private:
  void ReadBlock10(DStream& stream);
  // Keeps only that part's flag.
  void Only(uint8_t& flag);
};

#endif
