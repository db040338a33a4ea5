/*
 * Starts the pin tools and reports their state, going by the rows that FindGraphTool returns. Both
 * functions turn foreign ids away first, so a caller can try them ahead of its own commands.
 */
#include "wpintools.h"

#include "KovObj.h"
#include "dgraphtools.h"
#include "dmode.h"
#include "dviewer.h"
#include "kovcmd.h"

bool StartPinTool(DViewer* viewer, int id) {
  if (id != CM_SYMBOLPIN && id != CM_PARTPIN) return false;
  // Without a document the command still counts as taken.
  if (!viewer->document) return true;
  const DGraphTool* tool = FindGraphTool(id);
  auto* top = dynamic_cast<DGraphTopPic*>(viewer->document);
  if (!tool || !top || !tool->Fits(top))
    throw NCommon::NError(__LINE__, id == CM_SYMBOLPIN ? "wsymbolwindow" : "wpartwindow");
  viewer->SetMode(tool->create(DToolPlace{viewer, top, 1, nullptr}));
  return true;
}

bool PinToolState(DViewer* viewer, int id, int& state) {
  if (id != CM_SYMBOLPIN && id != CM_PARTPIN) return false;
  const DGraphTool* tool = FindGraphTool(id);
  if (!tool || !tool->Fits(viewer->document)) return false;
  DMode* mode = viewer->GetActiveMode();
  // 3 while the active mode is this command's own, otherwise 1.
  state = mode && mode->GetCommand() == id ? 3 : 1;
  return true;
}
