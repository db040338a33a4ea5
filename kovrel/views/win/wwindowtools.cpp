/*
 * Maps commands to the modes that need a window, a dialog or the printer. A caller finds a row by
 * command number and uses its creator function to make the mode from a DToolPlace. Most creators
 * return null when the place has no suitable window, so the result has to be checked before use.
 */
#include "wwindowtools.h"

#include "KovObj.h"
#include "NPrinter.h"
#include "kovcmd.h"
#include "mwarea.h"
#include "mwbus.h"
#include "mwnetlist.h"
#include "mwplace.h"
#include "mwpolygon.h"
#include "mwprtimp.h"
#include "mwselectprint.h"
#include "mwsymimp.h"
#include "mwwire.h"
#include "userconfig.h"
#include "wframeservices.h"

namespace {

NWindow* WindowOf(const DToolPlace& place) { return static_cast<NWindow*>(place.window); }

// Null when the window is missing or is not an NProcedWindow.
NProcedWindow* ProcedOf(const DToolPlace& place) { return dynamic_cast<NProcedWindow*>(WindowOf(place)); }

DMode* MakeWire(const DToolPlace& place) {
  NProcedWindow* owner = ProcedOf(place);
  return owner ? new WinWireMode(place.viewer, place.document, owner) : nullptr;
}

// The modes that ask their questions with the window as parent.
template <class Mode>
DMode* MakeAsking(const DToolPlace& place) {
  return place.window ? new Mode(place.viewer, place.document, WindowOf(place)) : nullptr;
}

// The creator hands its dialog the profile's clearance.
DMode* MakePolygon(const DToolPlace& place) {
  if (!place.window) return nullptr;
  UserConfig* profile = UserConfig::current;
  // The mode gets the address of the profile's clearance, not its value, or null when there is no
  // current profile.
  return new WinPolygonMode(place.viewer, place.document, WindowOf(place),
                            profile ? &profile->shell.polygonClearance : nullptr);
}

// The frame's printer, or an empty one (no printer set up).
DMode* MakePrint(const DToolPlace& place) {
  // Static because the mode is given its address and goes on living after this function returns.
  static NPrinter none;
  NPrinter* printer = FrameServices::Printer();
  // Unlike MakeWire, this makes the mode even when ProcedOf gives null, and hands that null on.
  return new WinSelectPrintMode(place.viewer, place.document, place.unitFactor, ProcedOf(place),
                                printer ? printer : &none);
}

}  // namespace

// Each row holds a command, the kind of document it applies to and the creator; a new window tool
// needs only a row here, since the count and the search follow the array.
const DGraphTool windowTools[] = {
    {CM_NET, DGraphTool::onSheet, MakeWire},
    {CM_COMPONENT, DGraphTool::onSheet, MakeAsking<WinSymImpMode>},
    {CM_POLYGON, DGraphTool::onBoard, MakePolygon},
    {CM_INSERTPART, DGraphTool::onBoard, MakeAsking<WinPrtImpMode>},
    {CM_PRINT, DGraphTool::anyKind, MakePrint},
    {CM_BUS, DGraphTool::onSheet, MakeAsking<WinBusMode>},
    {CM_NETLIST, DGraphTool::onSheet, MakeAsking<WinNetListMode>},
    {CM_BOARDAREA, DGraphTool::onSheet, MakeAsking<WinAreaMode>},
    {CM_MOVEPART, DGraphTool::onBoard, MakeAsking<WinPlaceMode>},
};
const int windowToolCount = sizeof windowTools / sizeof windowTools[0];

const DGraphTool* FindWindowTool(int command) {
  for (const DGraphTool& tool : windowTools)
    if (tool.command == command) return &tool;
  return nullptr;
}

const DGraphTool* FindAnyTool(int command) {
  // The graphTools table is asked first, so its row wins if a command stands in both.
  const DGraphTool* tool = FindGraphTool(command);
  return tool ? tool : FindWindowTool(command);
}
