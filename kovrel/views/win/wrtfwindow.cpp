/*
 * Edits an RTF body in a rich-edit child window. SetObject streams the document's content into the
 * control and WriteBack streams it out again, with ReadBody and WriteBody as the callbacks that
 * move the bytes. Change notes from the control mark the project as modified, except while a body
 * is loading. The bar and the two menus are static and serve every window of the class.
 */
#include "wrtfwindow.h"

#include <richedit.h>

#include <algorithm>

#include "KovObj.h"
#include "NControlBar.h"
#include "NMenu.h"
#include "kovcmd.h"
#include "wframeservices.h"

NControlBar* WRTFWindow::bar = nullptr;

namespace {
NOwnedMenu* menus[2];

// Its destructor frees the shared menus at program end; a slot never used is null, which delete
// accepts.
struct MenuRelease {
  ~MenuRelease() {
    delete menus[0];
    delete menus[1];
  }
} menuRelease;

// The id counts only on the first call for a slot, so a slot must stay with one id: 0 with menuId,
// 1 with popupId.
NOwnedMenu* SharedMenu(int slot, int id) {
  if (!menus[slot]) menus[slot] = new NLoadedMenu(id, currentProgram);
  return menus[slot];
}

// Hands the control the next piece of the body. Asked for 4096 bytes with 1000 left it gives 1000,
// and then 0, which ends the stream. Exceptions stop here, as they must not pass through the
// control's code; a non-zero return breaks off the transfer.
DWORD CALLBACK ReadBody(DWORD_PTR cookie, LPBYTE buffer, LONG wanted, LONG* done) {
  try {
    NCommon::NMemoryFile* body = reinterpret_cast<NCommon::NMemoryFile*>(cookie);
    LONG count = body ? std::min<LONG>(wanted, body->Length() - body->Pos()) : 0;
    if (count < 0) count = 0;
    if (count) body->Read(buffer, count);
    *done = count;
  } catch (...) {
    *done = 0;
    return 1;
  }
  return 0;
}

// Reports the whole count as written or, after an exception, 0 and a non-zero return that stops
// the control.
DWORD CALLBACK WriteBody(DWORD_PTR cookie, LPBYTE buffer, LONG count, LONG* done) {
  try {
    reinterpret_cast<NCommon::NMemoryFile*>(cookie)->Write(buffer, count);
    *done = count;
  } catch (...) {
    *done = 0;
    return 1;
  }
  return 0;
}
}  // namespace

WRTFWindow::WRTFWindow(HWND h) : WObjectWindow(h), document(nullptr), loading(false) {
  if (!bar) bar = CreateStdBar();
  // Loading the library registers the RichEdit class, so it must come before CreateWindowExA.
  // Being static, it is loaded once and kept.
  static HMODULE richEdit = LoadLibraryA("riched32.dll");
  (void)richEdit;
  HWND edit = CreateWindowExA(0, "RichEdit", "", WS_CHILD | WS_VISIBLE | ES_MULTILINE, 0, 0, 10, 10, h,
                              reinterpret_cast<HMENU>(controlId), currentProgram->GetInstance(), nullptr);
  if (!edit) throw NCommon::NError(0, "WRTFWindow: нет окна RichEdit");
  control.Attach(edit);
  // A rich-edit control sends no change or selection notes until its event mask asks for them;
  // WmCommand and WmNotify depend on these.
  SendMessageA(edit, EM_SETEVENTMASK, 0, 0x80001);
}

NOwnedMenu* WRTFWindow::GetMenu() { return SharedMenu(0, menuId); }
NOwnedMenu* WRTFWindow::GetPopupMenu() { return SharedMenu(1, popupId); }
DBasePic* WRTFWindow::GetObject() { return document; }

void WRTFWindow::SetObject(DBasePic* object) {
  // Cleared first, so after an object of another kind WriteBack has nothing to write into.
  document = nullptr;
  if (!object || object->GetObjType() != otTextDoc) return;
  document = dynamic_cast<DTextDocPic*>(object);
  if (!document) return;
  // ReadBody counts from the current position, hence the rewind.
  document->content.Seek(0, 0);
  if (document->content.Length() == 0) return;
  EDITSTREAM stream = {};
  stream.dwCookie = reinterpret_cast<DWORD_PTR>(&document->content);
  stream.pfnCallback = ReadBody;
  loading = true;
  SendMessageA(control.GetHWND(), EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&stream));
  loading = false;
}

void WRTFWindow::WriteBack() {
  if (!document) return;
  document->content.Reset();
  EDITSTREAM stream = {};
  stream.dwCookie = reinterpret_cast<DWORD_PTR>(&document->content);
  stream.pfnCallback = WriteBody;
  SendMessageA(control.GetHWND(), EM_STREAMOUT, SF_RTF, reinterpret_cast<LPARAM>(&stream));
  document->content.Seek(0, 0);
}

void WRTFWindow::Deactivate() {
  WriteBack();
  WObjectWindow::Deactivate();
}

int WRTFWindow::GetCommandState(int id) {
  switch (id) {
    case CM_COPY:
    case CM_CUT: {
      // Equal ends mean an empty selection, with nothing to copy or cut.
      CHARRANGE range = {};
      SendMessageA(control.GetHWND(), EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
      return range.cpMin != range.cpMax ? 1 : 0;
    }
    case CM_PASTE: return SendMessageA(control.GetHWND(), EM_CANPASTE, 0, 0) ? 1 : 0;
    default: return WObjectWindow::GetCommandState(id);
  }
}

bool WRTFWindow::WmCommand(WPARAM wParam, LPARAM lParam) {
  int id = LOWORD(wParam);
  // Change notes arrive as commands too, with the control's id in the low word and the code in the
  // high one, so they are sorted out before the switch.
  if (HIWORD(wParam) == EN_CHANGE && id == controlId) {
    if (document && !loading)
      if (DProjectPic* project = document->GetProject()) project->modified = 1;
    return true;
  }
  switch (id) {
    case CM_COPY: SendMessageA(control.GetHWND(), WM_COPY, 0, 0); break;
    case CM_CUT: SendMessageA(control.GetHWND(), WM_CUT, 0, 0); break;
    case CM_PASTE: SendMessageA(control.GetHWND(), WM_PASTE, 0, 0); break;
    case CM_SAVE:
    case CM_COMMIT:
      WriteBack();
      // 116 goes on to the project window's save.
      if (id == 116) return false;
      break;
    default: return WObjectWindow::WmCommand(wParam, lParam);
  }
  SetResult(1);
  return true;
}

bool WRTFWindow::WmNotify(WPARAM, LPARAM lParam) {
  NMHDR* nm = reinterpret_cast<NMHDR*>(lParam);
  if (nm && nm->code == EN_SELCHANGE) {
    // Copy and cut depend on the selection, so the buttons are refreshed when it changes.
    RefreshButtonWindows();
    return true;
  }
  return false;
}

bool WRTFWindow::WmSize(WPARAM, LPARAM) {
  int width = 0, height = 0;
  GetClientSize(width, height);
  // The control was made 10 by 10; here it gets its real size, the whole client area.
  MoveWindow(control.GetHWND(), 0, 0, width, height, TRUE);
  return true;
}
