// WDBrowser: the dialog around the object browser list, its visited paths and
// the description or preview of the selected entry.
#include "wdbrowser.h"

#include <windows.h>

#include <commctrl.h>

#include <cstring>

#include "KovObj.h"
#include "NHTextViewer.h"
#include "wlistbrowser.h"

namespace {

// The order of the titles is that of the pages InitDialog fills: page 0 the description, page 1
// the first preview, and for components page 2 the second.
const char* symbolTitles[] = {"Параметры", "Символ"};
const char* partTitles[] = {"Параметры", "Корпус"};
const char* componentTitles[] = {"Параметры", "Символ", "Корпус"};
const char* sheetTitles[] = {"Параметры", "Схема"};
const char* boardTitles[] = {"Параметры", "Плата"};

const char* notViewable = "<html><body><h1 align=\"center\">Объект не доступен для просмотра</h1></body></html>";
const char* noDescription = "<html><body><h1 align=\"center\">Описание не доступно!</h1></body></html>";

void RegisterClasses() {
  // Kept to the end of the program, which frees their names.
  static NWindowClass<WListBrowser> listClass("WObjectBrowser", nullptr, nullptr, 0, nullptr, 0, currentProgram,
                                              currentErrorHandler);
  static NWindowClass<NHTextViewer> viewerClass("NHTextViewer", nullptr, nullptr, 0, nullptr, 0, currentProgram,
                                                currentErrorHandler);
}

void Show(NControl& c, bool show) {
  if (HWND h = c.ItemWindow())
    SetWindowPos(h, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

}  // namespace

WDBrowser::WDBrowser(DSelectResultEx* result, DBHistory* history)
    : NDialog(resourceId), symbolTabs(symbolTabsId, this, 2, symbolTitles), partTabs(partTabsId, this, 2, partTitles),
      componentTabs(componentTabsId, this, 3, componentTitles), sheetTabs(sheetTabsId, this, 2, sheetTitles),
      boardTabs(boardTabsId, this, 2, boardTitles), edit(editId, this), preview(previewId, this),
      preview2(preview2Id, this), description(descriptionId, this), combo(comboId, this, nullptr), shown(nullptr),
      result(result), history(history) {
  // The dialog's template can create its list and viewer only once their window classes exist, so
  // they are registered before Execute makes the window.
  RegisterClasses();
}

// All five tab controls share the same description and preview panes, which is why everything
// starts hidden and ShowItem shows one control at a time. The list must get its history and result
// before it is told to list.
void WDBrowser::InitDialog() {
  NDialog::InitDialog();
  NTabControl* all[] = {&symbolTabs, &partTabs, &componentTabs, &sheetTabs, &boardTabs};
  for (NTabControl* t : all) {
    t->AddToPage(0, &description);
    t->AddToPage(1, &preview);
  }
  componentTabs.AddToPage(2, &preview2);
  for (NTabControl* t : all) Show(*t, false);
  Show(edit, false);
  Show(preview, false);
  Show(preview2, false);
  Show(description, false);
  ToList(WM_USER + 2, reinterpret_cast<WPARAM>(history), reinterpret_cast<LPARAM>(result));
  ToList(WM_USER + 1);
  // The combo box afresh from the history's list: the listing above added to both.
  combo.Send(CB_RESETCONTENT);
  if (!history) return;
  WListBrowser* browser = reinterpret_cast<WListBrowser*>(GetWindowLongA(GetDlgItem(hWnd, listId), 0));
  for (int i = 0; i < history->paths.Count(); ++i) {
    combo.Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(history->paths[i].Text()));
    // The index in the history is used as the position in the combo box, here and in AddPath, so
    // both must hold the same paths in the same order.
    if (browser && browser->path == history->paths[i].Text()) combo.Send(CB_SETCURSEL, i);
  }
}

LRESULT WDBrowser::ToList(UINT msg, WPARAM wParam, LPARAM lParam) {
  return SendDlgItemMessageA(hWnd, listId, msg, wParam, lParam);
}

// The list reports through command ids: cmPath brings the new path as text in lParam, and listId
// brings the selected entry. The home, back and combo box controls only send the list a message.
bool WDBrowser::WmCommand(WPARAM wParam, LPARAM lParam) {
  int id = LOWORD(wParam);
  switch (id) {
    case WListBrowser::cmPath:
      // The entries of the old path are gone, and the masters may now free their
      // documents (another project file): the previews must not keep them.
      preview.Send(WM_USER, 0, 0);
      preview2.Send(WM_USER, 0, 0);
      AddPath(reinterpret_cast<const char*>(lParam));
      return true;
    case listId: ShowItem(reinterpret_cast<DBItem*>(lParam)); return true;
    case homeId:
      // Without a history, or with one that has no start path, home is the root.
      ToList(WM_USER, 0, reinterpret_cast<LPARAM>(history && history->start ? history->start : "\\"));
      return true;
    case backId: ToList(WM_USER + 1); return true;
    case comboId:
      if (HIWORD(wParam) == CBN_SELCHANGE) {
        NCommon::NString text;
        // The text is read from the chosen list item by its index.
        combo.GetItemText(text, static_cast<int>(combo.Send(CB_GETCURSEL)));
        ToList(WM_USER, 0, reinterpret_cast<LPARAM>(text.Text()));
        return true;
      }
      break;
    default: break;
  }
  return NDialog::WmCommand(wParam, lParam);
}

// A known path is only selected, so the history holds no path twice through this method.
// CB_SETCURSEL sends no CBN_SELCHANGE, so selecting here does not make the list walk again.
void WDBrowser::AddPath(const char* path) {
  if (!path || !history) return;
  for (int i = 0; i < history->paths.Count(); ++i)
    if (std::strcmp(history->paths[i].Text(), path) == 0) {
      combo.Send(CB_SETCURSEL, i);
      return;
    }
  NCommon::NConstString<260> text(path);
  history->paths.Add(text);
  combo.Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.Text()));
  combo.Send(CB_SETCURSEL, combo.Send(CB_GETCOUNT) - 1);
}

// Null stands for a kind without a preview; ShowItem then falls back to a message in the
// description pane.
NTabControl* WDBrowser::TabsOf(int type) {
  switch (type) {
    case otSymbol: return &symbolTabs;
    case otAlias: return &componentTabs;
    case otPrt: return &partTabs;
    case otSheet: return &sheetTabs;
    case otPlate: return &boardTabs;
    default: return nullptr;
  }
}

// The panes of the current page are hidden along with the control: they are windows of their own
// and would stay visible without it.
void WDBrowser::HideShown() {
  if (!shown) return;
  shown->ShowPage(shown->current, -1);
  Show(*shown, false);
  shown = nullptr;
}

// Null counts as empty text. The assignment replaces the text the pane still points to, so the
// message with the new pointer must follow at once.
void WDBrowser::ShowDescription(const char* text) {
  // The pane keeps the pointer: a copy of ours outlives the entry's object.
  descriptionText = text ? text : "";
  description.Send(WM_USER + 3, 0, reinterpret_cast<LPARAM>(descriptionText.Text()));
}

void WDBrowser::ShowItem(DBItem* entry) {
  if (!entry) return;
  DContainerPic* object = entry->object;
  // An entry without an object has only a description. The previews are cleared, so that they do
  // not go on showing the document of the entry before.
  if (!object) {
    HideShown();
    preview.Send(WM_USER, 0, 0);
    preview2.Send(WM_USER, 0, 0);
    ShowDescription(entry->description ? entry->description : noDescription);
    Show(description, true);
    return;
  }
  int type = object->GetObjType();
  NTabControl* tabs = TabsOf(type);
  DGraphTopPic* first = dynamic_cast<DGraphTopPic*>(object);
  DGraphTopPic* second = nullptr;
  // A component has no drawing of its own here: its symbol goes to the first preview and its part
  // to the second. Either may be null, which empties that preview.
  if (type == otAlias) {
    DAliasPic* alias = static_cast<DAliasPic*>(object);
    first = alias->symbol;
    second = alias->prt;
  }
  preview.Send(WM_USER, 0, reinterpret_cast<LPARAM>(first));
  preview2.Send(WM_USER, 0, reinterpret_cast<LPARAM>(second));
  ShowDescription(object->param.Text());
  // The panes already hold the new contents, so moving between entries of one kind keeps the tab
  // control and the page the user chose.
  if (tabs == shown) return;
  // With no tab control shown, the description may stand alone from an entry without an object; it
  // is hidden before the new control shows its own page.
  if (shown)
    HideShown();
  else
    Show(description, false);
  shown = tabs;
  if (shown) {
    Show(*shown, true);
    // The -1 says that no page is to be hidden, just as HideShown passes -1 for no page to show.
    shown->ShowPage(-1, shown->current);
  } else {
    ShowDescription(notViewable);
    Show(description, true);
  }
}

// The dialog lives only for this call; result and history stay the caller's and must outlast it.
int RunObjectBrowser(NWindow* owner, DSelectResultEx* result, DBHistory* history) {
  WDBrowser dialog(result, history);
  return dialog.Execute(owner, currentProgram);
}
