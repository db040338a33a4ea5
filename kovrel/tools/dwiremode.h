// DWireMode: draws wires on a sheet. Each segment joins a net, chosen from what
// lies under its points; two nets meet only by renaming one into the other,
// with the questions of the window side. With the smart nets switch the mode
// also proposes a path of up to three segments to the nearest free pin, which
// the finish command inserts (also when it is not shown).
// The nets are always looked up by name: an undo may take any of them away.
#ifndef KOVREL_TOOLS_DWIREMODE_H
#define KOVREL_TOOLS_DWIREMODE_H

#include <cstdint>

#include "NString.h"
#include "dcommonmode.h"
#include "diterators.h"
#include "dsnapinfo.h"

class DSheetPic;
class DSheetNetPic;
class DSymImpPic;

class KOV_EXPORT DWireMode : public DCommonMode {
 public:
  enum { stStart, stNext };
  enum { wireBar = 5 };
  // The pseudo-layer of the proposal, in a colour of its own.
  enum { proposalLayer = -13 };

  DWireMode(DViewer* viewer, DOwnerPic* sheet);

  void Activate() override;
  void Paint(DContext& context) override;
  void Show(DContext& context) override;
  void EnterPoint(DPoint point, DContext& context) override;
  void CancelPoint(DPoint point, DContext& context) override;
  void Refresh(DContext& context) override;
  void Finish(DContext& context) override;
  const char* GetPrompt() override;
  const char* GetName() override;
  const char* GetGuideName() override;
  int GetCursor() override;
  int GetCommand() override;
  int GetPropKind() override;
  void SetProp(DProp& prop) override;
  void MoveTo(DPoint point) override;

  // The window's questions, after DCommonMode's slots.
  // 0 refused, 1 the first name, 2 the second: the name the joined net keeps.
  virtual int ChooseNetName(const char* first, const char* second) = 0;
  virtual bool ConfirmUnion() = 0;
  virtual bool ConfirmRenameSheets() = 0;

  // A fresh automatic name; the wire under way ends.
  void NewNet();
  // One action "Переименование": the sheet's net from, if any, becomes to.
  void RenameNet(const char* from, const char* to);
  // The sheet's net of the mode's name, made (journalled) when missing.
  DSheetNetPic* GetInsertNet();
  // The net decisions at the first and at a further point; false: refused.
  bool TakeStartNet(DPoint point);
  bool TakeEndNet(DPoint point);
  // With no wire under way: the start snaps to the nearest wire or free pin.
  void SnapStart();
  // The path A-S1-S2-S3 to the nearest free pin.
  void CalcProposal();

  static bool IsAutomatic(const char* name);

  DLineProp wireProp;
  DLineProp proposalProp;
  DPoint a;  // where the next segment starts
  DPoint b;  // the pointer
  DPoint c;  // the band's corner
  int32_t angleMode;
  NCommon::NConstString<8> netName;
  NCommon::NConstString<8> shownNet;  // drawn highlighted; empty for none
  DPoint s1, s2, s3;

 protected:
  DSheetPic* Sheet();
  // The default properties take the net name and go to the bar.
  void SendNetName();
  // The renaming on the other sheets, joined to the action just closed.
  void RenameOnSheets(const char* from, const char* to);
  // Inserts a-b into the insert net; the caller holds the action.
  void InsertWire(DPoint from, DPoint to);
  // The shown net follows the name when the sheet has such a net.
  void ShowNetOfName();
};

// Offers the free pins of the visited symbols to a snap search and keeps the
// over-rectangle of the symbol whose pin won.
class KOV_EXPORT CalcSmartPointIterator : public DBaseIterator<DSymImpPic> {
 public:
  CalcSmartPointIterator(DPoint pointer, DPoint excluded);
  bool operator()(DSymImpPic* symbol) override;

  DSnapInfo snap;
  DRect rect;
  bool found;
};

// Renames a net on every visited sheet.
class KOV_EXPORT DNetRenamer : public DBaseIterator<DSheetPic> {
 public:
  DNetRenamer(const char* from, const char* to) : from(from), to(to) {}
  bool operator()(DSheetPic* sheet) override;

  NCommon::NConstString<8> from;
  NCommon::NConstString<8> to;
};

// Draws a document, one net of it in the inverting pen.
class KOV_EXPORT DIDrawWithoutNet : public DrawIterator {
 public:
  DIDrawWithoutNet(DContext& context, DSheetNetPic* net, bool ratNets)
      : DrawIterator(context, nullptr, ratNets), net(net) {}
  bool operator()(DBasePic* object) override;

  DSheetNetPic* net;
};

#endif
