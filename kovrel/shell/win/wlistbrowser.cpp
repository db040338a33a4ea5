// WListBrowser: listing a path through the frame's masters, walking into
// entries, going back through the history.
#include "wlistbrowser.h"

#include <algorithm>
#include <cstring>

#include "NProgram.h"
#include "wframe.h"

DBHistory browserHistory(40, "\\");

// Both pointers stay null until WmUser2 delivers them. Until then SaveState keeps nothing and Back
// falls through to the root path.
WListBrowser::WListBrowser(HWND h) : NHListBrowser(h), entries(50, 50), result(nullptr), history(nullptr) {}

void WListBrowser::GetItemBitmap(int index, NBitMap& bitmap) {
  if (index < 0 || index >= entries.Count()) return;
  const DBItem& e = entries[index];
  if (e.bitmap && e.module) bitmap.LoadBitmap(e.bitmap, e.module);
}

const char* WListBrowser::GetItemText(int index) {
  return index >= 0 && index < entries.Count() ? entries[index].name : nullptr;
}

// SendMessage returns after the parent has handled the command, so the parent may re-enter the
// list (WmUser1 calls Back) before the caller's next line runs.
void WListBrowser::Notify(int code, LPARAM lParam) {
  SendMessageA(GetParent(hWnd), WM_COMMAND, static_cast<WPARAM>(code), lParam);
}

// The address points into entries, so it stands for this item only until the table is flushed,
// refilled or sorted.
void WListBrowser::OnSelect(int index) {
  if (index >= 0 && index < entries.Count()) Notify(cmSelect, reinterpret_cast<LPARAM>(&entries[index]));
}

// Codes 2, 3, 4 and 6 become commands to the parent and end the walk. Others give false: Navigate
// has dealt with 0, 1 and 5 beforehand and throws on the rest, while OnClick goes on to list the
// path.
bool WListBrowser::Answer(int code) {
  switch (code) {
    case 2: Notify(IDOK, 0); return true;
    case 3: Notify(IDCANCEL, 0); return true;
    case 4: Notify(cmBack, 0); return true;
    case 6: Notify(cmHome, 0); return true;
    default: return false;
  }
}

void WListBrowser::Navigate(const char* to) {
  WFrame* frame = GetKovrelWindow();
  if (!frame) throw NCommon::NError(errNoFrame, "wdobjectbrowser.cpp");
  NCommon::NString next(to ? to : "");  // to may be the text of path itself
  path = next;
  Notify(cmPath, reinterpret_cast<LPARAM>(path.Text()));
  for (int m = 0; m < frame->masters.Count(); ++m) {
    DBMaster* master = frame->masters[m];
    if (!master) continue;
    // Every master gets the same path and table, so the listing is the sum of their entries, and a
    // master can rewrite the path for those after it.
    int code = master->Listing(this, &path, &entries, result);
    if (code == 0 || code == 1) continue;
    if (code == 5) {
      // Listed afresh, so nothing gathered before appears twice.
      entries.Flush();
      // Starts over with the first master, since the path may have been changed by the one that
      // answered 5.
      NCommon::NString again(path);
      Navigate(again.Text());
      return;
    }
    if (Answer(code)) return;
    throw NCommon::NError(0, "WListBrowser::Navigate: Неверный результат Listing");
  }
  int count = entries.Count();
  if (count == 0) {
    Notify(cmBack, 0);
    return;
  }
  std::sort(entries.begin(), entries.end(),
            [](const DBItem& a, const DBItem& b) { return std::strcmp(a.name, b.name) < 0; });
  // Back restores a selection and scroll position before the listing is known, and they may lie
  // past the end of a table that has shrunk.
  if (selected >= count || first >= count) selected = first = 0;
  RECT r;
  GetClientRect(hWnd, &r);
  SCROLLINFO si = {};
  si.cbSize = sizeof si;
  si.fMask = SIF_ALL;
  si.nMin = 0;
  // nMax is inclusive, so count is one too many, and the extra 1 in nPage makes up for it. With 30
  // entries in 220 pixels the page is 11 and the last position is 30 - 11 + 1 = 20, which shows
  // entries 20 to 29.
  si.nMax = count;
  si.nPage = static_cast<UINT>((r.bottom - r.top) / itemHeight + 1);
  si.nPos = first;
  SetScrollInfo(hWnd, SB_VERT, &si, TRUE);
  InvalidateRect(hWnd, nullptr, FALSE);
  OnSelect(selected);
}

void WListBrowser::SaveState() {
  NHListParam* state = new NHListParam{selected, first, path};
  if (history)
    history->Add(state);
  else
    delete state;
}

void WListBrowser::OnClick(int index) {
  if (index < 0 || index >= entries.Count()) return;
  // Has to come before path, selected and first change, because Back returns to these values.
  SaveState();
  DBItem entry = entries[index];  // the table changes under the master
  path.Append(entry.name);
  path.Append("\\");
  if (entry.master) {
    int code = entry.master->ShortEnter(this, entry.name, result);
    if (Answer(code)) return;
  }
  entries.Flush();
  selected = first = 0;
  NCommon::NString to(path);
  Navigate(to.Text());
  hovered = -1;
}

void WListBrowser::GoTo(const char* to) {
  SaveState();
  entries.Flush();
  selected = first = 0;
  NCommon::NString copy(to ? to : "");
  Navigate(copy.Text());
  hovered = -1;
  InvalidateRect(hWnd, nullptr, FALSE);
}

void WListBrowser::Back() {
  // An empty listing inside Back asks for Back again: that one returns at once.
  static bool running = false;
  if (running) return;
  running = true;
  try {
    entries.Flush();
    if (history && history->Count()) {
      NHListParam* state = history->Last();
      // The state stays in the history while Navigate runs and is removed afterwards, so a listing
      // that throws leaves it there for another try.
      first = state->first;
      selected = state->selected;
      NCommon::NString to(state->path);
      Navigate(to.Text());
      // By identity: a master may have walked on (and saved states) meanwhile.
      int k = history->states.IndexOf(state);
      if (k >= 0) history->states.Delete(k);
    } else {
      selected = first = 0;
      Navigate(history && history->start ? history->start : "\\");
    }
    if (selected >= 0 && selected < entries.Count()) Notify(cmSelect, reinterpret_cast<LPARAM>(&entries[selected]));
    hovered = -1;
    InvalidateRect(hWnd, nullptr, FALSE);
  } catch (...) {
    // Without this reset one failed listing would make each later Back return at once.
    running = false;
    throw;
  }
  running = false;
}

bool WListBrowser::WmUser0(WPARAM, LPARAM lParam) {
  GoTo(reinterpret_cast<const char*>(lParam));
  SetResult(TRUE);
  return true;
}

bool WListBrowser::WmUser1(WPARAM, LPARAM) {
  Back();
  SetResult(TRUE);
  return true;
}

bool WListBrowser::WmUser2(WPARAM wParam, LPARAM lParam) {
  history = reinterpret_cast<DBHistory*>(wParam);
  result = reinterpret_cast<DSelectResultEx*>(lParam);
  SetResult(TRUE);
  return true;
}
