/*
 * Turns a window command into an editing mode: FindGraphTool finds the command's row, Fits tests
 * the row's document kinds, and the row's create function builds the mode from a DToolPlace. Modes
 * that need just the viewer and the document share the Make template; the ruler and the zoom tools
 * have makers of their own because their constructors take more.
 */
#include "dgraphtools.h"

#include "KovObj.h"
#include "darcmode.h"
#include "dcirclemode.h"
#include "dlinemode.h"
#include "dmoveidentmode.h"
#include "dorgmode.h"
#include "dprtidentmode.h"
#include "dprtpinmode.h"
#include "drectmode.h"
#include "dregionmode.h"
#include "drulermode.h"
#include "dsizemodes.h"
#include "dsympinmode.h"
#include "dtextmode.h"
#include "dtrasemode.h"
#include "ducompinmode.h"
#include "dviamode.h"
#include "dwirenamemode.h"
#include "dviewtransform.h"
#include "dzoommode.h"
#include "kovcmd.h"

namespace {

template <class Mode>
DMode* Make(const DToolPlace& place) {
  return new Mode(place.viewer, place.document);
}

DMode* MakeRuler(const DToolPlace& place) { return new DRulerMode(place.viewer, place.document, place.unitFactor); }

// The direction is a template argument, so both zoom rows share this maker and it still fits the
// plain function pointer in create.
template <bool in>
DMode* MakeZoomer(const DToolPlace& place) {
  // The mode is given the addresses of the view's scale and centre, so without a view it cannot be
  // made.
  if (!place.view) return nullptr;
  return new DZoomerMode(place.viewer, place.document, in, &place.view->scale, &place.view->centre);
}

DMode* MakeZoomWindow(const DToolPlace& place) {
  if (!place.view) return nullptr;
  DViewTransform& view = *place.view;
  return new DZoomWindowMode(place.viewer, place.document, &view.scale, view.width, view.height, &view.centre);
}

// Gives the kind bit of a document. Null or another object type gives 0, which matches no mask, so
// such a document fits just the anyKind rows.
unsigned KindOf(DBasePic* document) {
  switch (document ? document->GetObjType() : 0) {
    case otSheet: return DGraphTool::onSheet;
    case otSymbol: return DGraphTool::onSymbol;
    case otPrt: return DGraphTool::onPart;
    case otPlate: return DGraphTool::onBoard;
    default: return 0;
  }
}

}  // namespace

const DGraphTool graphTools[] = {
    {CM_LINE, DGraphTool::anyKind, Make<DLineMode>},
    {CM_ARC, DGraphTool::anyKind, Make<DArcMode>},
    {CM_RECT, DGraphTool::anyKind, Make<DRectMode>},
    {CM_CIRCLE, DGraphTool::anyKind, Make<DCircleMode>},
    {CM_TEXT, DGraphTool::anyKind, Make<DTextMode>},
    {CM_ORIGIN, DGraphTool::anyKind, Make<DOrgMode>},
    {CM_FILLRECT, DGraphTool::anyKind, Make<DFillRectMode>},
    {CM_REGION, DGraphTool::anyKind, Make<DRegionMode>},
    {CM_RULER, DGraphTool::anyKind, MakeRuler},
    {CM_ZOOMIN, DGraphTool::anyKind, MakeZoomer<true>},
    {CM_ZOOMOUT, DGraphTool::anyKind, MakeZoomer<false>},
    {CM_ZOOMAREA, DGraphTool::anyKind, MakeZoomWindow},
    {CM_SYMBOLPIN, DGraphTool::onSymbol, Make<DSymPinMode>},
    {CM_PARTPIN, DGraphTool::onPart, Make<DPrtPinMode>},
    {CM_DISCONNECT, DGraphTool::onSheet, Make<DUcomPinMode>},
    {CM_NETNAME, DGraphTool::onSheet, Make<DWireNameMode>},
    {CM_TRACK, DGraphTool::onBoard, Make<DTraseMode>},
    {CM_VIA, DGraphTool::onBoard, Make<DViaMode>},
    {CM_LINEARDIM, DGraphTool::onBoard, Make<DLineSizeMode>},
    {CM_DIAMETERDIM, DGraphTool::onBoard, Make<DCircleSizeMode>},
    {CM_MOVEIDENT, DGraphTool::onSheet | DGraphTool::onBoard, Make<DMoveIdentMode>},
    {CM_DESIGNATOR, DGraphTool::onPart, Make<DPrtIdentMode>},
};
const int graphToolCount = sizeof graphTools / sizeof graphTools[0];

// anyKind is 0 and would fail the mask test, so it is compared first. CM_MOVEIDENT has kinds 1 | 8
// = 9: a board gives 9 & 8 = 8 and fits, a symbol gives 9 & 2 = 0 and does not.
bool DGraphTool::Fits(DBasePic* document) const { return kinds == anyKind || (kinds & KindOf(document)); }

const DGraphTool* FindGraphTool(int command) {
  for (const DGraphTool& tool : graphTools)
    if (tool.command == command) return &tool;
  return nullptr;
}
