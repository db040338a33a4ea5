// WinSelectMode's clipboard: the private block of the selection with a
// picture beside it, and the paste that reads it back for the document.
#include <windows.h>

#include <cstdio>

#include "KovObj.h"
#include "NGdi.h"
#include "NWHandleFile.h"
#include "dselectionclip.h"
#include "mwselect.h"
#include "wcontext.h"
#include "wframeservices.h"
#include "wgraphwindow.h"

using NCommon::NError;

namespace {

const char* const clipFormat = "KOVREL_Clipboard";
const char* const caption = "Ошибка!";
enum { clipSize = 100000 };

// The copied project loads through the file function, which reports its failures.
class WindowSelectionClip : public DSelectionClip {
 public:
  explicit WindowSelectionClip(NWindow* window) : window(window) {}
  bool LoadProject(DProjectPic& project, DStream& stream) override {
    return FrameServices::LoadProject(window, &project, stream, "Буфер обмена");
  }
  NWindow* window;
};

// The failures of copy and paste, shown over the window; false after one.
template <class F>
bool Guarded(HWND owner, F&& run) {
  try {
    run();
    return true;
  } catch (const NCommon::FileError&) {
    MessageBoxA(owner, "Ошибка ввода/вывода", caption, MB_OK);
  } catch (const NError& e) {
    char text[400];
    bool hasText = e.text && e.text[0];
    if (e.code != 0)
      std::snprintf(text, sizeof text, "%s : %d", hasText ? e.text : "Внутренняя ошибка программы", e.code);
    else
      std::snprintf(text, sizeof text, "%s", hasText ? e.text : "Внутренняя ошибка программы");
    MessageBoxA(owner, text, caption, MB_OK);
  } catch (...) {
    MessageBoxA(owner, "Непонятная ошибка!..", caption, MB_OK);
  }
  return false;
}

// The selection drawn on a white bitmap compatible with the window's screen,
// added to the clipboard beside the private block.
void PutPicture(HWND owner, DSelectorPic& selection, double scale) {
  DSelectionClip::Picture picture = DSelectionClip::PictureOf(selection.GetOverRect(), scale);
  NClientContext screen(owner);
  HBITMAP bitmap = CreateCompatibleBitmap(screen.GetHDC(), picture.width, picture.height);
  if (!bitmap) return;
  {
    NCompatibleContext memory(&screen);
    HGDIOBJ old = SelectObject(memory.GetHDC(), bitmap);
    RECT all = {0, 0, picture.width, picture.height};
    FillRect(memory.GetHDC(), &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DPoint centre(picture.area.x1 / 2 + picture.area.x2 / 2, picture.area.y1 / 2 + picture.area.y2 / 2);
    try {
      WContext context(&memory, DPoint(100, 100), picture.scale, centre, picture.width, picture.height);
      context.SetCopyMode();
      for (int i = 0; i < selection.Count(); ++i) selection.At(i)->Draw(context);
    } catch (...) {
      SelectObject(memory.GetHDC(), old);
      DeleteObject(bitmap);
      throw;
    }
    SelectObject(memory.GetHDC(), old);
  }
  // Not emptied: the private block stays.
  NClipboard open(owner);
  if (!SetClipboardData(CF_BITMAP, bitmap)) DeleteObject(bitmap);
}

}  // namespace

void WinSelectMode::CopyClipboard() {
  HWND h = owner ? owner->GetHWND() : nullptr;
  Guarded(h, [&] {
    NWHandleFile file(clipSize, clipSize);
    DSelectionClip::Write(file, selection, document);
    if (!file.SetClipboard(h, RegisterClipboardFormatA(clipFormat))) throw NError(0, "NClipboard");
    auto* graph = dynamic_cast<WGraphWindow*>(owner);
    PutPicture(h, selection, graph ? graph->view.scale : 1.0);
  });
}

bool WinSelectMode::PasteClipboard() {
  UINT format = RegisterClipboardFormatA(clipFormat);
  if (!format || !IsClipboardFormatAvailable(format) || !document) return false;
  // A paste still waiting for its click gives way to the new one.
  if (pasteProject) CancelPaste();
  HWND h = owner ? owner->GetHWND() : nullptr;
  bool pasted = false;
  Guarded(h, [&] {
    NWHandleFile file(clipSize, clipSize);
    file.GetClipboard(h, format);
    file.Seek(0, 0);
    WindowSelectionClip clip(owner);
    DSelectionClip::Result result = clip.Read(file, *document);
    if (result == DSelectionClip::Misfit) MessageBoxA(h, DSelectionClip::misfitText, caption, MB_OK);
    if (result != DSelectionClip::Pasted) return;
    copySource = clip.TakeSelection();
    pasteProject = clip.TakeProject();
    pasted = true;
  });
  return pasted;
}
