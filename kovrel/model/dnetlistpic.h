// DNetListPic: a net-list table on a sheet. Its rows put package pins that no
// symbol pin stands for (supply pins) into board nets by name.
#ifndef KOVREL_DNETLISTPIC_H
#define KOVREL_DNETLISTPIC_H

#include <cstdint>

#include "NString.h"
#include <utility>  // NVector.h uses std::move

#include "NVector.h"
#include "dgraphobjectpic.h"
#include "dprop.h"

class DPrtImpPic;
class DNetListPic;
class DSheetPic;

// A row: a placed part (not owned) and a pin index, -1 for none. A placed part
// tracks only one table, so a row may outlive its part: the part's serial
// (taken when the part is set, or on first use) tells whether it still lives.
struct KOV_EXPORT DNetListItem {
  DPrtImpPic* part;
  int32_t pin;
  uint32_t partSerial;

  DNetListItem() : part(nullptr), pin(-1), partSerial(0) {}
  DNetListItem(DPrtImpPic* p, int pinIndex);

  // Reference to the part, then int32 pin index.
  void Write(DStream& stream);
  void Read(DStream& stream);

  // The part while it lives on a board, else null (a part freed is forgotten).
  DPrtImpPic* GetPart();
  void SetPart(DPrtImpPic* p);

  // Without a part the text is left as it is.
  void GetIdent(NCommon::NString& text);
  void GetPin(NCommon::NString& text);
  void GetNet(NCommon::NString& text);
  // Binds the row to the first placed part of that designator on the project's
  // boards, keeping the pin and net; no part found leaves the row empty.
  void SetIdent(const char* ident, DBasePic* project, DNetListPic* table);
  void SetPin(const char* pinNumber);
  // Only pins without a name (no symbol pin stands for them) are driven.
  void SetNet(const char* net);
  void Detatch(DNetListPic* table);

 private:
  // The part pin index when the part lives and the index is inside its pins, else -1.
  int ValidPin();
  // Whether the row may drive that part pin: no symbol pin names it.
  bool IsDriven(int index);
};

class KOV_EXPORT DNetListPic : public DGraphObjectPic {
 public:
  enum { maxLine = 79 };

  explicit DNetListPic(DOwnerPic* owner = nullptr);
  DNetListPic(DPoint point, DTextProp& prop);
  DNetListPic(const DNetListPic& other) = delete;
  DNetListPic& operator=(const DNetListPic&) = delete;

  int GetObjType() override;
  unsigned GetClass() const override;
  bool IsReferable() override;
  // Every row is detached first.
  void Destroy() override;
  // A sheet keeps one table: the others destroy themselves; the rows are detached and emptied.
  void Attach() override;
  void SaveState() override;
  void Restore(DUndo* undo) override;
  void Read(DStream& stream) override;
  void Write(DStream& stream) override;
  // A table is not duplicated: null.
  DBasePic* Copy() override;
  void Move(DPoint offset) override;
  void SetPProp(DProp& prop) override;
  void GetPProp(DProp& prop) override;
  void SelectByPoint(const DPoint point, DSelectorPic& set) override;
  void SelectByRect(const DRect& rect, DSelectorPic& set) override;
  void CorrectLayers() override;
  bool CanDelLayer(int layer) override;
  void CorrectFonts() override;
  bool CanDelFont(int font) override;
  bool IsEditable() override;
  DRect GetOverRect() const override;
  // Recomputes the over rectangle from the lines drawn.
  void Draw(DContext& context) override;
  int BehindCursor(DPoint point) override;

  DSheetPic* GetSheet() const;
  // A placed part going away: its rows are detached.
  void UnLinkPrtImp(DPrtImpPic* part);
  void DetachAll();

  DRect overRect;
  DTextProp textProp;
  NCommon::NVector<DNetListItem> rows;
  // Lines separated by carriage return and line feed.
  NCommon::NString text;
};

#endif
