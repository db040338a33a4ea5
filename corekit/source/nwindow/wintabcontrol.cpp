// NTabControl: pages of dialog controls on a tab strip.
#include "NTabControl.h"

#include <commctrl.h>

#include <cstring>
#include <new>

// Shows dialog controls grouped into pages on a tab strip. Controls are assigned to a page with
// AddToPage, which links them into that page's list; Load creates the tabs and shows only the
// current page. When the user picks another tab, OnNotify hides the old page's controls, shows the
// new one's and informs the dialog.
NTabControl::NTabControl(int id, NDialog* dialog, int pageCount, const char** titles, NControl* link)
    : NControl(id, dialog, link), pageCount(pageCount > 0 ? pageCount : 0), titles(titles), pages(nullptr), current(0) {
  if (this->pageCount > 0) {
    pages = new (std::nothrow) NControl*[this->pageCount];
    if (!pages) throw NCommon::NError(0, "NTabControl.NPageControl:Нет памяти");
    for (int i = 0; i < this->pageCount; ++i) pages[i] = nullptr;
  }
}

// Only the array of list heads is freed; the controls themselves belong elsewhere.
NTabControl::~NTabControl() { delete[] pages; }

void NTabControl::AddTab(const char* title) {
  TCITEMA item = {};
  item.mask = TCIF_TEXT;
  item.pszText = const_cast<char*>(title ? title : "");
  item.cchTextMax = static_cast<int>(std::strlen(item.pszText));
  // The present number of tabs is the index behind the last one, so the new tab is appended.
  int index = static_cast<int>(Send(TCM_GETITEMCOUNT));
  Send(TCM_INSERTITEMA, index, reinterpret_cast<LPARAM>(&item));
}

void NTabControl::AddToPage(int page, NControl* control) {
  if (page < 0 || page >= pageCount || !control) return;
  // Each control is put at the head of the list. It has a single link, so it can be on one page
  // only.
  control->nextOnPage = pages[page];
  pages[page] = control;
}

void NTabControl::ShowControls(int page, bool show) {
  if (page < 0 || page >= pageCount) return;
  for (NControl* c = pages[page]; c; c = c->nextOnPage)
    if (HWND h = c->ItemWindow())
      SetWindowPos(h, nullptr, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
}

void NTabControl::ShowPage(int oldPage, int newPage) {
  if (pageCount == 0) return;
  // When both numbers are equal nothing is hidden or shown, and a negative number stands for no
  // page.
  if (oldPage >= 0 && oldPage != newPage) ShowControls(oldPage, false);
  if (newPage >= 0 && newPage != oldPage) ShowControls(newPage, true);
}

void NTabControl::Load() {
  for (int i = 0; i < pageCount; ++i) AddTab(titles ? titles[i] : nullptr);
  for (int i = 0; i < pageCount; ++i)
    if (i != current) ShowControls(i, false);
  ShowControls(current, true);
  if (current >= 0) Send(TCM_SETCURSEL, current);
}

void NTabControl::Store() { current = static_cast<int>(Send(TCM_GETCURSEL)); }

void NTabControl::Next() {
  if (pageCount <= 0) return;
  int cur = static_cast<int>(Send(TCM_GETCURSEL));
  // No selection counts as -1 and leads to tab 0; with 3 tabs, 2 wraps to 3 % 3 = 0.
  current = ((cur < 0 ? -1 : cur) + 1) % pageCount;
  Send(TCM_SETCURSEL, current);
}

void NTabControl::Prev() {
  if (pageCount <= 0) return;
  int cur = static_cast<int>(Send(TCM_GETCURSEL));
  // From no selection, stepping back starts at tab 0 and so reaches the last one.
  if (cur < 0) cur = 0;
  current = (cur + pageCount - 1) % pageCount;
  Send(TCM_SETCURSEL, current);
}

bool NTabControl::OnNotify(NMHDR* nm) {
  if (nm->code != static_cast<UINT>(TCN_SELCHANGE)) return false;
  // When the notice arrives the strip has already switched, while current still names the old
  // page. That page must be hidden before current is overwritten.
  ShowControls(current, false);
  current = static_cast<int>(Send(TCM_GETCURSEL));
  ShowControls(current, true);
  // The dialog hears of the change after the new page is visible and current is up to date.
  dialog->ControlCommand(this, codeSelChange, 0);
  return true;
}
