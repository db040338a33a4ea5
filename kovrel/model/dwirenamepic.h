// DWireNamePic: a net-name label; it shows the name of the net that owns it.
#ifndef KOVREL_DWIRENAMEPIC_H
#define KOVREL_DWIRENAMEPIC_H

#include "dgraphobjectpic.h"
#include "dprop.h"

class DSheetNetPic;

class KOV_EXPORT DWireNamePic : public DGraphObjectPic {
 public:
  explicit DWireNamePic(DOwnerPic* owner = nullptr);
  explicit DWireNamePic(DTextProp& prop);
  DWireNamePic(const DWireNamePic& other) = default;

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
  void SelectByPoint(const DPoint point, DSelectorPic& set) override;
  void SelectByRect(const DRect& rect, DSelectorPic& set) override;
  void CorrectLayers() override;
  bool CanDelLayer(int layer) override;
  void CorrectFonts() override;
  DRect GetOverRect() const override;
  void Draw(DContext& context) override;
  int BehindCursor(DPoint point) override;

  DSheetNetPic* GetNet() const;
  // Fails outside a net.
  const char* GetNetName() const;

  DTextProp textProp;

 private:
  // The name of the net, empty outside one (copies, previews, drag ghosts).
  const char* ShownText() const;
};

#endif
