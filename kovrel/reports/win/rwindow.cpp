/*
 * Edits a text document in a window. SetObject reads the document's content into buffer and loads
 * its page forms; keys, typing and the clipboard then change the buffer, and the document sees
 * nothing of it until WriteBack. Deactivate, WmDestroy and the save commands call WriteBack. Mouse
 * messages only record a hit and ask for a paint, which moves the cursor through rdc. Page layout
 * runs in steps, each cmLayout message posting the next while pages remain.
 */
#include "rwindow.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "KovObj.h"
#include "NControlBar.h"
#include "NMenu.h"
#include "NWHandleFile.h"
#include "kovcmd.h"
#include "rresourceforms.h"
#include "rwinplatform.h"
#include "userconfig.h"
#include "wdrename.h"
#include "wframe.h"

using NCommon::NError;

NControlBar* WDocWindow::bar = nullptr;

namespace {

const char kSource[] = "rwindow";
enum { clipSize = 100000 };

// A new document: seven empty stamp rows, the section end, one empty body row.
const char kNewText[] =
    "<c115lt><r><c70lt><r><c23lt><r><c23lt><r><c23lt><r><c23lt><r><c23lt><s>"
    "<c20ct><c110lt><c10ct><c45lt><r><p>";

NOwnedMenu* menu = nullptr;
// Frees the shared menu when the program's statics are destroyed; deleting null does nothing if
// GetMenu was never called.
struct MenuRelease {
  ~MenuRelease() { delete menu; }
} menuRelease;

// The frame's stored format is used when there is one. Registering the same name again gives the
// same number, so both ways agree.
UINT Format(int i, const char* name) {
  WFrame* frame = GetKovrelWindow();
  return frame && frame->clipboardFormats[i] ? frame->clipboardFormats[i] : RegisterClipboardFormatA(name);
}
UINT PrivateFormat() { return Format(1, "QTR_ClipBoard"); }
UINT RtfFormat() { return Format(2, "Rich Text Format"); }

}  // namespace

WDocWindow::WDocWindow(HWND h)
    : WObjectWindow(h), scale(9600), caret{0, 0, 0, 0}, hit{0, 0, 0, 0, 0, 0},
      buffer(&scale, 1000, 1000, &RWinLetters::instance), rdc(&scale, &caret, &hit), pages(0, 5), formKind(0),
      caretShown(0), ensureCaretVisible(0), shift(0), ctrl(0), hadSelection(0), typingAttr(5), forms(0, 4, true),
      document(nullptr), scrolledToCaret(0), printing(false) {
  NClientContext screen(h);
  // buffer and rdc hold the address of scale, so both see the real screen value from here on: 100
  // * 96 = 9600 at 96 dots an inch.
  scale = 100 * GetDeviceCaps(screen.GetHDC(), LOGPIXELSX);
  GetControlBar();
}

WDocWindow::~WDocWindow() {}

// The bar is static: the first window makes it and later ones share it.
NControlBar* WDocWindow::GetControlBar() {
  if (!bar) bar = CreateStdBar();
  return bar;
}

NOwnedMenu* WDocWindow::GetMenu() {
  if (!menu) menu = new NLoadedMenu(menuId, currentProgram);
  return menu;
}

DBasePic* WDocWindow::GetObject() { return document; }

DTextProp* WDocWindow::TextGroup() {
  return UserConfig::current ? &UserConfig::current->defaultProp.textProp : nullptr;
}

// Starts again with a single page made from the first form, so forms must not be empty. The
// initialiser goes by position and has to follow the order of RPage's fields.
void WDocWindow::ResetPages() {
  pages.Flush();
  RForm* f = forms[0];
  RPage p = {f,
             0,
             0,
             f->pageWidth,
             f->pageHeight,
             0,
             0,
             f->pageWidth,
             f->pageHeight + pageGap,
             f->textLeft,
             f->textTop,
             f->textWidth,
             f->textHeight,
             0};
  pages.Add(p);
  rdc.SetExtent(p.stripWidth, p.pitch);
}

void WDocWindow::SetObject(DBasePic* object) {
  DTextDocPic* doc = object && object->GetObjType() == otTextDoc ? dynamic_cast<DTextDocPic*>(object) : nullptr;
  // Setting the same document again keeps the buffer and its unsaved edits.
  if (doc && doc == document) return;
  // Attached once: a window holding a text shows no other.
  if (!doc || buffer.Count() > 0) throw NError(errNotText, kSource);
  NCommon::NMemoryFile& body = doc->content;
  body.Seek(0, 0);
  bool empty = body.Length() == 0;
  int32_t kind = 0;
  if (!empty) {
    // A stored body is a 4-byte form kind followed by the text. Reading the kind leaves the file
    // at the start of the text for buffer.Read; an empty body means a new document of kind 0.
    if (body.Length() < 4) throw NError(errKind, kSource);
    body.Read(&kind, 4);
  }
  while (forms.Count() > 0) forms.Delete(forms.Count() - 1);
  RResourceForms source;
  LoadForms(source, kind, forms);
  if (forms.Count() < 2) {
    body.Seek(0, 0);
    throw NError(errKind, kSource);
  }
  formKind = kind;
  ResetPages();
  try {
    if (empty) {
      NCommon::NMemoryFile text(sizeof kNewText, 100);
      // The size is less by one to leave out the string's terminating zero.
      text.Write(kNewText, sizeof kNewText - 1);
      text.Seek(0, 0);
      buffer.Read(text, false);
    } else {
      buffer.Read(body, false);
    }
  } catch (...) {
    // The file is rewound on failure too, so its next reader starts at the beginning.
    body.Seek(0, 0);
    throw;
  }
  body.Seek(0, 0);
  // Both marks are required: the cursor is placed by the section end just below.
  if (buffer.Find(0, RBuffer::cTextEnd) < 0 || buffer.Find(0, RBuffer::cSectionEnd) < 0) throw NError(errKind, kSource);
  // Set only after the checks. Until then document is null, and Deactivate and WmDestroy write
  // nothing, so a body that could not be read is not overwritten.
  document = doc;
  buffer.MoveCursor(-buffer.Cursor(), false);
  // MoveCursor takes a distance. The cursor goes to 0 first and then just past the first section
  // end, which is the first body row after the stamps.
  buffer.MoveCursor(buffer.Find(0, RBuffer::cSectionEnd) + 1, false);
  int width = 0, height = 0;
  GetClientSize(width, height);
  // The view of the first page's top, centred when it is wider.
  rdc.ScrollTo(0, 0);
  rdc.SetViewPixels(width, height);
  // A scroll by nothing applies the limits and the centring of ScrollBy to the new view.
  rdc.ScrollBy(0, 0);
  UpdateScrollBars();
  InvalidateRect(hWnd, nullptr, FALSE);
}

// Writes the layout that SetObject reads, the kind and then the whole text, and rewinds the file
// for the next reader. Needs a document and throws without one.
void WDocWindow::WriteBack() {
  if (!document) throw NError(errNoDocument, kSource);
  NCommon::NMemoryFile& body = document->content;
  body.Seek(0, 0);
  body.Reset();
  body.Write(&formKind, 4);
  buffer.Write(body, false);
  body.Seek(0, 0);
}

void WDocWindow::Deactivate() {
  if (document) WriteBack();
  WObjectWindow::Deactivate();
}

bool WDocWindow::WmDestroy() {
  if (document) WriteBack();
  // Cleared after the write, so that a later Deactivate does not write again.
  document = nullptr;
  return WObjectWindow::WmDestroy();
}

void WDocWindow::Edited() {
  if (document)
    if (DProjectPic* project = document->GetProject()) project->modified = 1;
}

int WDocWindow::GetCommandState(int id) {
  bool selected = buffer.SelStart() != buffer.SelEnd();
  switch (id) {
    case CM_PRINT:
    case CM_RENAME:
    case CM_AUTOLIST: return 1;
    case CM_COPY:
    case CM_CUT:
    case CM_DELETE: return selected ? 1 : 0;
    // The same two formats that Paste reads; the rich text that Copy also offers is not among
    // them.
    case CM_PASTE: return IsClipboardFormatAvailable(PrivateFormat()) || IsClipboardFormatAvailable(CF_TEXT) ? 1 : 0;
    default: return WObjectWindow::GetCommandState(id);
  }
}

bool WDocWindow::WmCommand(WPARAM wParam, LPARAM lParam) {
  int id = LOWORD(wParam);
  switch (id) {
    case CM_SAVE:
      WriteBack();
      // The save itself is the project window's.
      return false;
    case CM_COMMIT:
      if (document) WriteBack();
      break;
    case CM_UPDATEPROJECT:
      // lParam carries the project being updated, and windows on other projects leave their
      // documents alone.
      if (document && reinterpret_cast<DBasePic*>(document->GetProject()) == reinterpret_cast<DBasePic*>(lParam))
        WriteBack();
      break;
    case CM_PRINT: Print(); break;
    case CM_COPY: Copy(); break;
    case CM_CUT:
      // Cutting nothing must neither touch the clipboard nor mark the project as modified.
      if (buffer.SelStart() == buffer.SelEnd()) break;
      Copy();
      buffer.DeleteSelection();
      Edited();
      AfterKey();
      break;
    case CM_PASTE: Paste(); break;
    case CM_DELETE:
      if (buffer.SelStart() == buffer.SelEnd()) break;
      buffer.DeleteSelection();
      Edited();
      AfterKey();
      break;
    case CM_RENAME:
      if (document) WDRename(document).Execute(this, currentProgram);
      break;
    case CM_AUTOLIST: break;
    // Lays out one step and posts the next, so keys and paints are handled in between. Nothing is
    // done while printing or when the layout is complete.
    case cmLayout:
      if (!printing && !LaidOut()) {
        NClientContext screen(hWnd);
        measurer.SetContext(&screen);
        LayoutPage(measurer);
        // screen is destroyed at the end of this block, so the measurer has to take its font out
        // and let go of it first.
        measurer.SetContext(nullptr);
        PostLayout();
      }
      break;
    default: return WObjectWindow::WmCommand(wParam, lParam);
  }
  SetResult(1);
  return true;
}

void WDocWindow::PostLayout() {
  if (!LaidOut() && !printing) PostMessageA(hWnd, WM_COMMAND, cmLayout, 0);
}

// Focus and mouse.

bool WDocWindow::WmSetFocus(WPARAM, LPARAM) {
  // The caret is made on gaining focus and destroyed on losing it, because Windows has one caret
  // for a message queue. At scale 9600 its 5 mm are 18 pixels.
  CreateCaret(hWnd, nullptr, 2, rdc.Pixels(5));
  // A new caret is hidden until it is shown, and the flag has to agree.
  caretShown = 0;
  InvalidateRect(hWnd, nullptr, FALSE);
  return true;
}

bool WDocWindow::WmKillFocus(WPARAM, LPARAM) {
  DestroyCaret();
  caretShown = 0;
  return true;
}

bool WDocWindow::WmLButtonDown(WPARAM, LPARAM lParam) {
  // LOWORD is unsigned; the cast to short restores negative coordinates, so 0xFFFB is read as -5.
  hit.x = static_cast<short>(LOWORD(lParam));
  hit.y = static_cast<short>(HIWORD(lParam));
  hit.pressed = 1;
  hit.pending = 1;
  hit.dragging = 0;
  // The paint places the cursor: now, so that a quick button-up loses no click.
  InvalidateRect(hWnd, nullptr, FALSE);
  UpdateWindow(hWnd);
  return true;
}

bool WDocWindow::WmLButtonUp(WPARAM, LPARAM) {
  hit.pressed = 0;
  hit.dragging = 0;
  return true;
}

bool WDocWindow::WmMouseMove(WPARAM wParam, LPARAM lParam) {
  if (GetFocus() != hWnd) SetFocus(hWnd);
  SetCursor(LoadCursor(nullptr, IDC_IBEAM));
  if (hit.dragging) {
    if (wParam & MK_LBUTTON) {
      hit.x = static_cast<short>(LOWORD(lParam));
      hit.y = static_cast<short>(HIWORD(lParam));
      hit.pending = 1;
      InvalidateRect(hWnd, nullptr, FALSE);
    } else {
      // The button was let go where this window did not get the message, so the drag ends at the
      // next move.
      hit.pressed = 0;
      hit.dragging = 0;
    }
  }
  return true;
}

// Keys and typing.

void WDocWindow::AfterKey() {
  int c = buffer.Cursor();
  // Typing goes on in the style of the character before the cursor. After a control cell, or at
  // the very start, the last style stays.
  if (c > 0 && !buffer.Cell(c - 1).IsControl())
    typingAttr = buffer.Cell(c - 1).Attr() & RBuffer::aRun & ~RBuffer::aSelected;
  ensureCaretVisible = 1;
  InvalidateRect(hWnd, nullptr, FALSE);
  uint8_t has = buffer.SelStart() != buffer.SelEnd() ? 1 : 0;
  // The toolbar depends on whether there is a selection, not on its extent, so it is refreshed
  // only when that changes.
  if (has != hadSelection) {
    hadSelection = has;
    RefreshButtonWindows();
  }
}

bool WDocWindow::WmChar(WPARAM wParam, LPARAM) {
  unsigned ch = static_cast<unsigned>(wParam);
  // Backspace and Enter also arrive here as characters 8 and 13; they are left out because
  // WmKeyDown has already handled them.
  if (ch < 32 || ch > 255 || !document) return false;
  RCell cell = RCell::Make(static_cast<uint8_t>(ch), typingAttr);
  if (!buffer.Insert(&cell, 1, false)) return true;
  if (InStamps()) {
    NClientContext screen(hWnd);
    measurer.SetContext(&screen);
    // Whether a stamp field still fits can be measured only with the character in the buffer, so
    // it is inserted first and tested afterwards.
    bool fits = buffer.FitsField(measurer, buffer.Cursor());
    measurer.SetContext(nullptr);
    if (!fits) {
      // Takes the character back: selecting one to the left covers just what was typed.
      buffer.CharLeft(true);
      buffer.DeleteSelection();
      Beep(1000, 200);
      AfterKey();
      return true;
    }
  }
  Edited();
  AfterKey();
  return true;
}

bool WDocWindow::WmKeyDown(WPARAM wParam, LPARAM) {
  if (!document) return false;
  bool ext = shift != 0;
  int h = rdc.bottom - rdc.top;
  bool edit = false;
  switch (wParam) {
    case VK_SHIFT: shift = 1; return true;
    case VK_CONTROL: ctrl = 1; return true;
    case VK_BACK:
      // Without a selection, one character or, with Ctrl, one word is selected first, so a single
      // DeleteSelection serves both cases.
      if (buffer.SelStart() == buffer.SelEnd()) {
        if (ctrl)
          buffer.WordLeft(true);
        else
          buffer.CharLeft(true);
      }
      buffer.DeleteSelection();
      edit = true;
      break;
    case VK_RETURN:
      if (ctrl) {
        // Ctrl+Enter adds a row only in the body; in the stamps it just moves down a line.
        if (InStamps()) {
          buffer.LineDown(ext);
        } else {
          edit = buffer.InsertRow();
        }
      } else {
        RCell cell = RCell::Make(RBuffer::cLineEnd, typingAttr);
        buffer.Insert(&cell, 1, false);
        edit = true;
      }
      break;
    case VK_PRIOR:
    case VK_NEXT:
      // Moves by a line less than the view when its height is a multiple of lineHeight: with h 24
      // and lineHeight 8 it steps at 24 and 16, twice.
      for (; h > lineHeight; h -= lineHeight)
        if (wParam == VK_PRIOR)
          buffer.LineUp(ext);
        else
          buffer.LineDown(ext);
      break;
    case VK_END: buffer.LineEnd(ext); break;
    case VK_HOME: buffer.LineStart(ext); break;
    case VK_LEFT:
      if (ctrl)
        buffer.WordLeft(ext);
      else
        buffer.CharLeft(ext);
      break;
    case VK_RIGHT:
      if (ctrl)
        buffer.WordRight(ext);
      else
        buffer.CharRight(ext);
      break;
    case VK_UP: buffer.LineUp(ext); break;
    case VK_DOWN: buffer.LineDown(ext); break;
    case VK_INSERT:
      // Paste marks the document itself, so edit stays false here.
      if (shift)
        Paste();
      else if (ctrl)
        Copy();
      break;
    case VK_DELETE:
      if (buffer.SelStart() == buffer.SelEnd()) {
        if (ctrl)
          buffer.WordRight(true);
        else
          buffer.CharRight(true);
      } else if (shift) {
        // Shift+Delete on a selection is a cut, and the copy has to be made before the text is
        // deleted.
        Copy();
      }
      buffer.DeleteSelection();
      edit = true;
      break;
    default: return false;
  }
  if (edit) Edited();
  AfterKey();
  return true;
}

bool WDocWindow::WmKeyUp(WPARAM wParam, LPARAM) {
  if (wParam == VK_SHIFT) shift = 0;
  if (wParam == VK_CONTROL) ctrl = 0;
  return wParam == VK_SHIFT || wParam == VK_CONTROL;
}

// Clipboard.

void WDocWindow::Copy() {
  // Returns before the clipboard is emptied, so copying nothing keeps what was there.
  if (buffer.SelStart() == buffer.SelEnd()) return;
  NClipboard open(hWnd);
  EmptyClipboard();
  NWHandleFile file(clipSize, clipSize);
  auto put = [&](UINT format) {
    HGLOBAL h = file.CreateHandle(GMEM_DDESHARE | GMEM_MOVEABLE);
    // Once the call succeeds the system owns the block; when it fails the block is still ours to
    // free.
    if (!SetClipboardData(format, h)) GlobalFree(h);
    file.Reset();
  };
  buffer.Write(file, true);
  put(PrivateFormat());
  buffer.WriteRtf(file, true);
  put(RtfFormat());
  buffer.WriteText(file, true);
  // CF_TEXT must end with a zero.
  file.Write("", 1);
  put(CF_TEXT);
  RefreshButtonWindows();
}

void WDocWindow::Paste() {
  if (!document) return;
  NClipboard open(hWnd);
  bool had = buffer.SelStart() != buffer.SelEnd();
  // The private format is tried first, because plain text carries no attributes.
  if (IsClipboardFormatAvailable(PrivateFormat())) {
    NWHandleFile file(GetClipboardData(PrivateFormat()));
    file.Seek(0, 0);
    RMessageBoxOwner owner(hWnd);
    buffer.PasteFragment(owner, file, false);
  } else if (IsClipboardFormatAvailable(CF_TEXT)) {
    NWHandleFile file(GetClipboardData(CF_TEXT));
    // A block without its zero ends with the block.
    std::string text(static_cast<size_t>(file.Length()), '\0');
    if (!text.empty()) std::memcpy(&text[0], file.Data(), text.size());
    DTextProp* group = TextGroup();
    int size = group ? static_cast<int>(group->height) : 0;
    // The size has to fit the bits of aSize; a missing, zero or larger one gives way to the
    // current typing size.
    if (size <= 0 || size > RBuffer::aSize) size = typingAttr & RBuffer::aSize;
    buffer.InsertText(text.c_str(), size, group && group->bold == 1, group && group->italic == 1,
                      group && group->underline == 1, false);
  } else {
    // Nothing usable was found, so the project is not marked as modified.
    return;
  }
  Edited();
  InvalidateRect(hWnd, nullptr, FALSE);
  if (had != (buffer.SelStart() != buffer.SelEnd())) RefreshButtonWindows();
}
