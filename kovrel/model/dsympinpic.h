// DSymPinPic: a pin of a symbol, with a number per section. Its mark, name and
// number are selected separately; edits act on the selected parts.
#ifndef KOVREL_DSYMPINPIC_H
#define KOVREL_DSYMPINPIC_H

#include <cstdint>

#include "NString.h"
#include "dgraphobjectpic.h"
#include "dprop.h"

class KOV_EXPORT DSymPinPic : public DGraphObjectPic {
 public:
  enum { blockSize = 69, blockSize10 = 92, numberSize = 8 };

  explicit DSymPinPic(DOwnerPic* owner = nullptr);
  DSymPinPic(DPoint point, DSymPinProp& prop, NCommon::NConstString<8> name, DTextProp& nameProp,
             DTextProp& numberProp);
  DSymPinPic(const DSymPinPic& other);
  DSymPinPic& operator=(const DSymPinPic&) = delete;
  // Frees the numbers.
  ~DSymPinPic() override;

  int GetObjType() override;
  // The bits of the selected parts: mark 4, name 8, number 16.
  unsigned GetClass() const override;
  void SaveState() override;
  void Restore(DUndo* undo) override;
  void Read(DStream& stream) override;
  void Write(DStream& stream) override;
  DBasePic* Copy() override;
  // A copy named by the next number.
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
  // In the symbol window: the mark, the name and the frame of the number.
  void Draw(DContext& context) override;
  int BehindCursor(DPoint point) override;
  // Only the name takes part.
  bool BehindText(DPoint point, NCommon::NString& text, DTextProp& prop) override;
  bool SnapPoint(DSnapInfo& snap) override;

  // Inside a placed symbol: the mark unless noMark, the name, and the number of
  // that section when the pin has one.
  void Draw(DContext& context, bool noMark, int section);
  // Keeps one number per section: existing entries up to n, new ones empty.
  int Resize(int n);
  // The number of a section; null when the pin has none for it.
  const char* GetNumber(int section) const;

  DRect NameRect() const;
  DRect NumberRect() const;

  DPoint point;
  DSymPinProp pinProp;
  DTextProp numberProp;
  DTextProp nameProp;
  NCommon::NConstString<8> name;
  int32_t numberCount;
  int32_t reserved;
  // numberCount entries, section 0 first; null when there are none.
  NCommon::NConstString<8>* numbers;
  bool markSelected;
  bool numberSelected;
  bool nameSelected;

 private:
  void ReadBlock10(DStream& stream);
  // Number count of a stored record, checked against what is left to read.
  static int CheckCount(int32_t n, long long bytesLeft, bool fromJournal);
  // A hit of one part: a fresh selection keeps only that part.
  void Hit(bool& flag, DSelectorPic& set);
};

#endif
