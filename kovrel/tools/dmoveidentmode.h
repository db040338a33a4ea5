// DMoveIdentMode: drags the designator of a placed symbol or part to a new
// place without moving the object; the designator bar restyles it while it
// is held. DIFindForMove finds the placed object under a click;
// DIIdentDraw draws the document without the held one.
#ifndef KOVREL_TOOLS_DMOVEIDENTMODE_H
#define KOVREL_TOOLS_DMOVEIDENTMODE_H

#include <cstdint>

#include "diterators.h"
#include "dmode.h"
#include "dprop.h"

class DGraphObjectPic;
class DPrtImpPic;
class DSymImpPic;

// The first direct child of the document, a placed symbol or part, whose
// over-rectangle holds the point.
class KOV_EXPORT DIFindForMove : public DBaseIterator<DBasePic> {
 public:
  explicit DIFindForMove(DPoint point) : point(point), symbol(nullptr), part(nullptr) {}
  bool operator()(DBasePic* object) override;

  DPoint point;
  DSymImpPic* symbol;
  DPrtImpPic* part;
};

// The document drawn as always, except one object.
class KOV_EXPORT DIIdentDraw : public DrawIterator {
 public:
  DIIdentDraw(DContext& context, DBasePic* skip, bool ratNets) : DrawIterator(context, nullptr, ratNets), skip(skip) {}
  bool OnLeaf(DBasePic* object) override;

  DBasePic* skip;
};

class KOV_EXPORT DMoveIdentMode : public DMode {
 public:
  enum { stSelect = 0, stPlace = 1 };
  // The bars of a symbol's and of a part's designator.
  enum { symIdentBar = 12, partIdentBar = 13 };

  using DMode::DMode;

  void Activate() override;
  // The document without the held object, which is drawn inverting.
  void Paint(DContext& context) override;
  void Show(DContext& context) override;
  void EnterPoint(DPoint point, DContext& context) override;
  void CancelPoint(DPoint point, DContext& context) override;
  void MovePoint(DPoint point, DContext& context) override;
  // The bar changed: its values restyle the held designator at once.
  void Refresh(DContext& context) override;
  const char* GetPrompt() override;
  const char* GetName() override;
  const char* GetGuideName() override;
  int GetCursor() override;
  int GetCommand() override;
  // The slot after DMode's: the part's bar while a part's designator is held.
  virtual int GetPropKind();

  DPoint origin;
  DPoint pointer;
  DProp properties;
  // The held object; found again by its serial before each use, since an
  // undo may have taken it away.
  DSymImpPic* symbol = nullptr;
  DPrtImpPic* part = nullptr;

 private:
  // The held object, or null (then the hold is dropped) when it is gone.
  DGraphObjectPic* Held();
  DTextProp& Ident();
  // Ends the hold: the held object drawn as always, the bar emptied.
  void Done(DContext& context);
  void Release();
  // A hold that changed the designator becomes one action.
  void Journal();

  uint32_t serial = 0;
  DTextProp picked;
};

#endif
