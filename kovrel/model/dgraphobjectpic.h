// DGraphObjectPic: every drawn object of a graphic document.
#ifndef KOVREL_DGRAPHOBJECTPIC_H
#define KOVREL_DGRAPHOBJECTPIC_H

#include "NString.h"
#include "dbasepic.h"
#include "dgeometry.h"

class DSelectorPic;
class DContext;
struct DProp;
struct DTextProp;
struct DSnapInfo;

class KOV_EXPORT DGraphObjectPic : public DBasePic {
 public:
  explicit DGraphObjectPic(DOwnerPic* owner = nullptr) : DBasePic(owner), selector(nullptr) {}
  // A copy is unselected.
  DGraphObjectPic(const DGraphObjectPic& other) : DBasePic(other), selector(nullptr) {}
  // Leaves its selection set, so no set keeps a freed object.
  ~DGraphObjectPic() override;

  void Destroy() override;

  virtual void Move(DPoint offset);
  virtual void Rotate(DPoint centre, DAngle angle);
  virtual void Mirror(DPoint a, DPoint b);
  virtual void SpareHook();
  virtual void SetPProp(DProp& prop);
  virtual void GetPProp(DProp& prop);
  virtual void SetText(int part, NCommon::NString& text, DTextProp& prop);
  virtual void SelectByPoint(const DPoint point, DSelectorPic& set);
  virtual void SelectByRect(const DRect& rect, DSelectorPic& set);
  virtual void Select(DSelectorPic& set);
  virtual void CorrectLayers();
  virtual bool CanDelLayer(int layer);
  virtual void CorrectFonts();
  virtual bool CanDelFont(int font);
  virtual bool IsEditable();
  virtual DRect GetOverRect() const = 0;
  virtual void Draw(DContext& context);
  virtual int BehindCursor(DPoint point);
  virtual bool BehindText(DPoint point, NCommon::NString& text, DTextProp& prop);
  virtual bool GetInfo(DPoint point, NCommon::NString& text, bool detail);
  virtual bool SnapPoint(DSnapInfo& snap);

  // Leaves the current set and joins the given one; nothing when already there.
  void DoSelect(DSelectorPic& set);

  DSelectorPic* selector;
};

// The object as a drawn object, null when it is none (told by its class).
KOV_EXPORT DGraphObjectPic* AsGraphic(DBasePic* object);

#endif
