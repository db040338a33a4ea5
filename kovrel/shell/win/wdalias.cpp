// WDAlias: applying, browsing and the resize layout of the component editor.
#include "wdalias.h"

#include "ExpKovrel.h"
#include "wdbrowser.h"
#include "wframe.h"
#include "wprojectwindow.h"

// Static lists, shared by all the editor pages.
DBHistory WDAlias::exportHistory(40, "\\export\\alias\\");
DBHistory WDAlias::importHistory(40, "\\import\\alias\\");

namespace {

// The first document of that name over the open projects, in their order.
DBasePic* FindOpen(const char* name) {
  // A null or empty name finds nothing, so an emptied edit gives Apply a null link.
  if (!name || !*name) return nullptr;
  WFrame* frame = GetKovrelWindow();
  WProjectWindow* projects = frame ? frame->GetProjectWindow() : nullptr;
  return projects ? projects->projects.FindObject(name) : nullptr;
}

const char* NameOf(DContainerPic* c) { return c ? c->GetName() : ""; }

// A child's rectangle in the dialog's client coordinates.
RECT ChildRect(HWND dlg, int id) {
  RECT r = {};
  HWND h = GetDlgItem(dlg, id);
  // A missing child gives an empty rectangle. GetWindowRect delivers screen coordinates, which the
  // null source window below stands for; the rectangle is converted as two points.
  if (!h) return r;
  GetWindowRect(h, &r);
  MapWindowPoints(nullptr, dlg, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

void Place(HWND dlg, int id, int x, int y, int w, int h) {
  // A narrow dialog makes WmSize compute negative sizes; they become 0 here.
  if (HWND c = GetDlgItem(dlg, id)) MoveWindow(c, x, y, w > 0 ? w : 0, h > 0 ? h : 0, TRUE);
}

}  // namespace

WDAlias::WDAlias()
    : NDialog(resourceId), alias(nullptr), symbolEdit(symbolId, this), partEdit(partId, this), paramEdit(paramId, this),
      symbolBrowse(symbolBrowseId, this), partBrowse(partBrowseId, this), okButton(IDOK, this),
      helpButton(IDHELP, this) {}

void WDAlias::ActivateView() {
  WObjectView::Activate(this);
  RefreshButtonWindows();
}

void WDAlias::DeactivateView() { WObjectView::Deactivate(); }

void WDAlias::Fill() {
  symbolEdit.SetText(alias ? NameOf(alias->symbol) : "");
  partEdit.SetText(alias ? NameOf(alias->prt) : "");
  paramEdit.SetText(alias ? alias->param.Text() : "");
}

// A name that is empty, that no open project knows or that belongs to another kind of document
// reaches the setter as null. Fill then writes back what the alias really holds, so a name that
// was not linked disappears from its edit.
void WDAlias::Apply() {
  if (!alias) return;
  NCommon::NString text;
  symbolEdit.GetText(text);
  alias->SetSymbol(dynamic_cast<DSymbolPic*>(FindOpen(text.Text())));
  partEdit.GetText(text);
  alias->SetPrt(dynamic_cast<DPrtPic*>(FindOpen(text.Text())));
  paramEdit.GetText(text);
  alias->param = text.Text();
  Fill();
  if (DProjectPic* project = alias->GetProject()) project->modified = 1;
  RefreshButtonWindows();
}

void WDAlias::Browse(int type) {
  DSelectResultEx result;
  result.kind = type;
  // Resets the result on every way out, cancelling included. The picked object may therefore be
  // used only inside this function, before release goes.
  struct Release {
    DSelectResultEx& r;
    ~Release() { r.Reset(); }
  } release{result};
  if (RunObjectBrowser(this, &result, &browserHistory) != IDOK || !result.object || !alias) return;
  if (type == otSymbol) {
    // A picked object of another kind leaves the link as it was, and the edit shows the linked
    // name again.
    if (DSymbolPic* s = dynamic_cast<DSymbolPic*>(result.object)) alias->SetSymbol(s);
    symbolEdit.SetText(NameOf(alias->symbol));
  } else {
    if (DPrtPic* p = dynamic_cast<DPrtPic*>(result.object)) alias->SetPrt(p);
    partEdit.SetText(NameOf(alias->prt));
  }
}

bool WDAlias::WmCommand(WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case IDOK: Apply(); return true;
    case IDCANCEL: return true;  // a page of the master window does not close
    case symbolBrowseId: Browse(otSymbol); return true;
    case partBrowseId: Browse(otPrt); return true;
    case CM_SETOBJECT:
      // The page keeps the bare pointer and does not own the alias. Null is allowed: Fill empties
      // the edits and Apply does nothing.
      alias = reinterpret_cast<DAliasPic*>(lParam);
      Fill();
      return true;
    case CM_ISOBJECT: SetResult(alias && reinterpret_cast<DBasePic*>(lParam) == alias ? 1 : 0); return true;
    case CM_GETLASTUSE:
      if (lParam) *reinterpret_cast<int*>(lParam) = static_cast<int>(LastUse());
      return true;
    case CM_ACTIVATE: ActivateView(); return true;
    case CM_DEACTIVATE: DeactivateView(); return true;
    case CM_ISPROJECT:
      SetResult(alias && reinterpret_cast<DBasePic*>(lParam) == alias->GetProject() ? 1 : 0);
      return true;
    case CM_UPDATEPROJECT:
      // Takes over what still stands in the edits, but only when the message names the project of
      // this alias.
      if (alias && reinterpret_cast<DBasePic*>(lParam) == alias->GetProject()) Apply();
      return true;
    default: return NDialog::WmCommand(wParam, lParam);
  }
}

// Each row is laid out from the right edge inwards, since every position depends on the one to its
// right. With a width of 400, a button of 80, a browse button of 20 and an edit starting at 60, bx
// is 310, sx is 280 and the edit becomes 210 wide. Tops and heights stay.
bool WDAlias::WmSize(WPARAM, LPARAM lParam) {
  HWND dlg = GetHWND();
  int width = LOWORD(lParam), height = HIWORD(lParam);
  const int gap = 10;
  struct Row {
    int button, browse, edit;
  };
  for (Row row : {Row{IDHELP, symbolBrowseId, symbolId}, Row{IDOK, partBrowseId, partId}}) {
    RECT b = ChildRect(dlg, row.button), s = ChildRect(dlg, row.browse), e = ChildRect(dlg, row.edit);
    int bx = width - gap - (b.right - b.left);
    Place(dlg, row.button, bx, b.top, b.right - b.left, b.bottom - b.top);
    int sx = bx - gap - (s.right - s.left);
    Place(dlg, row.browse, sx, s.top, s.right - s.left, s.bottom - s.top);
    Place(dlg, row.edit, e.left, e.top, sx - gap - e.left, e.bottom - e.top);
  }
  // The parameter edit keeps its top left corner, and its left distance serves as the right and
  // bottom margin too: at left 10, top 100 in a client of 400 by 300 it becomes 380 by 190.
  RECT p = ChildRect(dlg, paramId);
  Place(dlg, paramId, p.left, p.top, width - 2 * p.left, height - p.top - p.left);
  return true;
}

WDAlias* WDAlias::Open(NWindow* parent, DAliasPic* alias) {
  WDAlias* page = new WDAlias();
  page->Create(parent, currentProgram);
  // A page with a window is deleted together with it; only without one must it be deleted here.
  if (!page->hWnd) {
    delete page;
    return nullptr;
  }
  // The first alias takes the same way as a later change, through CM_SETOBJECT, which also fills
  // the edits.
  if (alias) SendMessageA(page->hWnd, WM_COMMAND, CM_SETOBJECT, reinterpret_cast<LPARAM>(alias));
  return page;
}

HWND OpenAliasEditor(HWND parent, DAliasPic* alias) {
  NWindow owner(parent);
  WDAlias* page = WDAlias::Open(&owner, alias);
  return page ? page->hWnd : nullptr;
}
