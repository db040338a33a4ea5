// DPlaceMode: moves the parts of a board into place, one part or one group at
// a time. A click takes the part under the pointer, a drag a group in a
// rectangle; the group follows the pointer until a click drops it; keys turn,
// flip and mirror it. After each drop the mode proposes the next component
// (by schematic nearness, by number or through the window's dialog). Parts it
// keeps between events are held by serial: an undo may take them away.
#ifndef KOVREL_TOOLS_DPLACEMODE_H
#define KOVREL_TOOLS_DPLACEMODE_H

#include <cstdint>

#include <vector>

#include "KovObj.h"
#include "dmode.h"

class DPlatePic;
class DSheetPic;

// One part of the board as the next-component choice sees it.
struct KOV_EXPORT DPlaceRecord {
  NCommon::NConstString<8> ident;
  char name[DPrtImpPic::componentSize];
  uint8_t placed;
  int32_t pins;
  // Where its lower section stands, (0, 0) without one.
  DPoint symbol;
  // That section's sheet number, -1 without one.
  int32_t sheet;
  DRect rect;
  uint32_t part;
};

// The records of every part of a board, in board order.
class KOV_EXPORT PMAccumIterator : public DownIterator {
 public:
  explicit PMAccumIterator(std::vector<DPlaceRecord>& records) : records(&records) {}
  bool OnLeaf(DBasePic* object) override;

  std::vector<DPlaceRecord>* records;
};

class KOV_EXPORT DPlaceMode : public DMode {
 public:
  enum { stChoose = 0, stCorner = 1, stPlace = 2 };
  enum { command = 173, propKind = 15, highlight = -13, listedAtMost = 10 };
  // The next-component choices of the view options.
  enum { nextSmart = 0, nextByNumber = 1, nextByDialog = 2 };
  // What AskNext answers.
  enum { askClose = 0, askPlace = 2, askArrange = 3, askSheet = 4 };

  DPlaceMode(DViewer* viewer, DOwnerPic* document);
  // A group being placed goes back where it was taken.
  ~DPlaceMode() override;

  void Activate() override;
  void Paint(DContext& context) override;
  void Show(DContext& context) override;
  void EnterPoint(DPoint point, DContext& context) override;
  void CancelPoint(DPoint point, DContext& context) override;
  void MovePoint(DPoint point, DContext& context) override;
  bool KeyCommand(int code, DContext& context) override;
  void Refresh(DContext& context) override;
  void Finish(DContext& context) override;
  void BeginDrag(DPoint point, DContext& context) override;
  void Drag(DPoint point, DContext& context) override;
  void EndDrag(DPoint point, DContext& context) override;
  bool Automation(int code, int a, int b, void* p) override;
  const char* GetPrompt() override;
  const char* GetName() override;
  const char* GetGuideName() override;
  int GetCursor() override;
  int GetCommand() override;

  virtual int GetPropKind();
  // The window's dialog: one of the ask answers, its fields in dialog.
  virtual int AskNext() = 0;
  // The window shows the sheet and starts its browse mode; nothing here.
  virtual void BrowseSheet(DSheetPic* sheet);

  // Ends a placement: the nets let go, the group's designators listed and
  // marked placed, the next name chosen, the group emptied.
  void PlaceDone();
  // After a drop or an activation: the schematic pick, or the dialog.
  void NextStep();
  // The dialog until it closes or names a part that exists.
  void AskNextLoop();
  // The similar fragment takes the source fragment's places and properties.
  void ArrangeFragment();
  // The part takes the other's place and properties, journalled into the open
  // action first.
  static void ArrangeLike(DPrtImpPic* source, DPrtImpPic* part);
  // The part joins the group with its nets; the pointer and the anchor go to it.
  void TakePart(DPrtImpPic* part);
  // The part of that designator taken; false when there is none.
  bool TakeByName(const char* ident);
  // The journal keeps the group's state; the bar shows its properties.
  void BeginPlacement();
  void BuildRecords();
  DPlatePic* Board() const;
  DPrtImpPic* CurrentPart() const;

  // The living placement mode of that address and run number; null for a mode
  // gone or a pointer that never was one.
  static DPlaceMode* Live(const void* mode, uint32_t run);
  static DPlaceMode* Live(const void* mode);
  // Unique for the program's run, never reused.
  uint32_t run;

  DPoint anchor;
  DPoint pointer;
  DProp placement;
  DSelectorPic group;
  // The parts under the pointer, by serial.
  std::vector<uint32_t> under;
  int32_t current;
  NCommon::NString nextName;
  uint8_t schematicPick;
  DLineProp rectLine;

  struct Dialog {
    NCommon::NString component;
    NCommon::NString source;
    NCommon::NString similar;
    std::vector<DPlaceRecord> records;
    char sheet[32];
  } dialog;

 private:
  void Check(DPoint point);
  void MoveGroup(DPoint to);
  // Every board net loses the group's mark.
  void ReleaseNets();
  void ShowProps();
};

#endif
