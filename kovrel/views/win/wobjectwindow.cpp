/*
 * Gives a document view its place in the frame and turns command ids into actions. WmCommand sorts
 * an id in a fixed order: plug-in ids, then the object commands, then ViewCommand, and what is
 * left goes to NProcedWindow. The plug-in commands rest on BuildToolsMenu, since RunToolCommand
 * finds the master to call in the item data stored there.
 */
#include "wobjectwindow.h"

#include <cstdio>
#include <cstring>

#include "ExpKovrel.h"
#include "KovObj.h"
#include "NControlBar.h"
#include "NMenu.h"
#include "NToolButton.h"
#include "wframeservices.h"

void WObjectView::Activate(NProcedWindow* window) {
  active = true;
  HWND frame = FrameServices::Window();
  // Bar and menu are optional: where a view returns null, the one the frame shows now is left
  // alone.
  if (NControlBar* bar = GetControlBar())
    if (frame) FrameServices::SetControlBar(bar);
  if (NOwnedMenu* menu = GetMenu())
    if (frame) SetMenu(frame, menu->GetHMenu());
  if (window) SetFocus(window->GetHWND());
}

void WObjectView::Deactivate() {
  active = false;
  lastUse = static_cast<int32_t>(GetTickCount());
}

// An active view counts as used right now, an inactive one as used when it was last deactivated.
// The tick count wraps after about 49.7 days, so values compare only within that span.
uint32_t WObjectView::LastUse() const { return active ? GetTickCount() : static_cast<uint32_t>(lastUse); }

bool WObjectView::ViewCommand(int id, LPARAM lParam, NProcedWindow* window) {
  switch (id) {
    case CM_GETLASTUSE:
      if (lParam) *reinterpret_cast<uint32_t*>(lParam) = LastUse();
      return true;
    case CM_ACTIVATE: Activate(window); return true;
    case CM_DEACTIVATE: Deactivate(); return true;
    default: return false;
  }
}

static const NToolButtonInfo stdButtons[16] = {
    {0, 0x2000},  {102, 0x500}, {101, 0x500}, {116, 0x500}, {104, 0x500}, {0, 0x2000},  {123, 0x500}, {122, 0x500},
    {124, 0x500}, {126, 0x500}, {215, 0x500}, {0, 0x2000},  {131, 0x500}, {133, 0x500}, {0, 0x2000},  {164, 0x500}};

void WObjectView::AddStdButtons(NControlBar* bar) {
  if (!bar) return;
  if (!FrameServices::Window()) return;
  NButtonControlWindow* row = FrameServices::CreateButtonRow(bar);
  if (!row) throw NCommon::NError(0, "WObjectView::AddStdButtons");
  // The count must match the length of stdButtons.
  row->SetButtons(stdButtons, 16);
  bar->Add(0, row);
}

NControlBar* WObjectView::CreateStdBar() {
  NControlBar* bar = FrameServices::CreateControlBar();
  if (!bar) return nullptr;
  AddStdButtons(bar);
  FinishControlBar(bar);
  ShowWindow(bar->GetHWND(), SW_HIDE);
  return bar;
}

void BuildToolsMenu(NMenu* menu, const char* path, int position, NWindow* window) {
  if (!menu) return;
  DBItemTable table(10, 10);
  NCommon::NString where(path ? path : "");
  for (int i = 0; i < FrameServices::MasterCount(); ++i)
    FrameServices::Master(i)->Listing(window, &where, &table, nullptr);
  HMENU popup = GetSubMenu(menu->GetHMenu(), position);
  if (!popup) return;
  NMenu sub(popup);
  for (int j = 0; j < table.Count(); ++j) {
    sub.InsertItem(j + 2, firstToolCommand + j, table[j].name);
    // The table is gone when this function returns; the item data is what leads RunToolCommand
    // from the id back to the master.
    sub.SetItemData(firstToolCommand + j, false, reinterpret_cast<DWORD>(table[j].master));
  }
}

// Plug-in ids are enabled by range alone, whether or not an item carries them. Other ids give 0,
// so a subclass answers its own first.
int WObjectWindow::GetCommandState(int id) { return id >= firstToolCommand && id <= lastToolCommand ? 1 : 0; }

void WObjectWindow::RunToolCommand(int id) {
  NOwnedMenu* menu = GetMenu();
  if (!menu) return;
  DBMaster* master = reinterpret_cast<DBMaster*>(menu->GetItemData(id, false));
  if (!master) return;
  DBasePic* object = GetObject();
  DSelectResultEx result;
  result.name[0] = 0;
  // Only a container has a name to pass; for another object, or none, it stays empty. A name too
  // long for the buffer is cut and still terminated.
  if (DContainerPic* named = dynamic_cast<DContainerPic*>(object))
    std::snprintf(result.name, sizeof result.name, "%s", named->GetName());
  result.project = object ? object->GetProject() : nullptr;
  result.object = object;
  result.window = this;
  result.document = object;
  char text[260] = "";
  // The text is read back from the menu because the item data names the master, not which of its
  // items was picked.
  GetMenuStringA(menu->GetHMenu(), id, text, sizeof text, MF_BYCOMMAND);
  master->ShortEnter(this, text, &result);
}

bool WObjectWindow::WmCommand(WPARAM wParam, LPARAM lParam) {
  int id = LOWORD(wParam);
  if (id >= firstToolCommand && id <= lastToolCommand) {
    RunToolCommand(id);
    SetResult(1);
    return true;
  }
  switch (id) {
    case CM_SETOBJECT:
      SetObject(reinterpret_cast<DBasePic*>(lParam));
      SetResult(1);
      return true;
    // A "no" is still a handled command, with result 0. A null lParam never matches, even in a
    // window without an object.
    case CM_ISOBJECT: SetResult(lParam && reinterpret_cast<DBasePic*>(lParam) == GetObject() ? 1 : 0); return true;
    case CM_ISPROJECT: {
      DBasePic* object = GetObject();
      SetResult(object && lParam &&
                        reinterpret_cast<DBasePic*>(object->GetProject()) == reinterpret_cast<DBasePic*>(lParam)
                    ? 1
                    : 0);
      return true;
    }
    default:
      if (!ViewCommand(id, lParam, this)) return NProcedWindow::WmCommand(wParam, lParam);
      SetResult(1);
      return true;
  }
}
