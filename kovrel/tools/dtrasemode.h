// DTraseMode: routes a trace by hand. It starts on what carries a board net
// (a connected pad, a trace of the layer, a via), each click adds a segment to
// that net, and a click on the last point again goes on to the next trace
// layer; the preview then marks where a via is needed.
#ifndef KOVREL_TOOLS_DTRASEMODE_H
#define KOVREL_TOOLS_DTRASEMODE_H

#include <cstdint>

#include "NString.h"
#include "dcommonmode.h"
#include "diterators.h"
#include "dprop.h"

class DPlatePic;
class DPlateNetPic;

// What carries a net at a point on a layer: a pad ends the walk, so does a
// via; a later trace or polygon replaces an earlier one.
class KOV_EXPORT DITestPoint : public DownIterator {
 public:
  DITestPoint(DPlatePic* board, DPoint point, int layer)
      : board(board), point(point), layer(layer), net(nullptr), padOrVia(false) {}
  bool OnLeaf(DBasePic* object) override;

  DPlatePic* board;
  DPoint point;
  int layer;
  DPlateNetPic* net;
  bool padOrVia;
};

class KOV_EXPORT DTraseMode : public DCommonMode {
 public:
  enum { clearance = 300, traseBar = 16 };

  DTraseMode(DViewer* viewer, DOwnerPic* document);

  // The board with the trace layer on top, the unrouted connections when shown.
  void Paint(DContext& context) override;
  void Show(DContext& context) override;
  void EnterPoint(DPoint point, DContext& context) override;
  // Ends the trace; from state 0 the mode ends.
  void CancelPoint(DPoint point, DContext& context) override;
  void Finish(DContext& context) override;
  const char* GetPrompt() override;
  const char* GetName() override;
  const char* GetGuideName() override;
  int GetCursor() override;
  int GetCommand() override;
  int GetPropKind() override;
  void SetProp(DProp& prop) override;
  void MoveTo(DPoint point) override;

  DPoint start;
  DPoint end;
  DPoint vertex;
  int32_t angleMode;
  int32_t startLayer;  // -1 when the start lies on a pad or a via
  bool viaMark;
  DPlateNetPic* net;
  DRoadProp roadProp;

 private:
  DPlatePic* Board();
  // The net again by its name: an undo may have taken it away.
  DPlateNetPic* FindNet();
  void Begin(DPoint point);
  void Extend(DPoint point);
  void NextLayer();

  NCommon::NConstString<8> netName;
};

#endif
