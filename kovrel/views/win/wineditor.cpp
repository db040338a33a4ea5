/*
 * Moves text between the editor and the Windows clipboard as CF_TEXT in global memory. Copy fills
 * a block and hands it to the system; Paste reads the system's block under a lock. Both hold an
 * OpenedClipboard, whose constructor throws if the clipboard cannot be opened.
 */
#include "wineditor.h"

#include <cstring>

#include "NString.h"

using NCommon::NError;

namespace {

// Closes the clipboard however the call leaves.
class OpenedClipboard {
 public:
  explicit OpenedClipboard(HWND owner) {
    if (!OpenClipboard(owner)) throw NError(0, "NClipboard");
  }
  ~OpenedClipboard() { CloseClipboard(); }
  OpenedClipboard(const OpenedClipboard&) = delete;
  OpenedClipboard& operator=(const OpenedClipboard&) = delete;
};

const char* const lockFailed = "NLockMemory:Ошибка блокирования";

}  // namespace

WinEditor::WinEditor(HWND window, const DTextProp& prop, int step, int capacity, const char* text)
    : DEditor(prop, step, capacity, text), window(window) {}

void WinEditor::Copy() {
  if (!HasSelection()) return;
  NCommon::NString text = SelectedText();
  int length = text.Length();
  // The block comes first: a failed allocation leaves the clipboard alone.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, static_cast<SIZE_T>(length) + 256);
  if (!block) return;
  char* bytes = static_cast<char*>(GlobalLock(block));
  if (!bytes) {
    GlobalFree(block);
    throw NError(0, lockFailed);
  }
  // The extra byte is the terminating zero that CF_TEXT requires.
  std::memcpy(bytes, text.Text(), static_cast<size_t>(length) + 1);
  GlobalUnlock(block);
  try {
    OpenedClipboard clipboard(window);
    EmptyClipboard();
    // After success the system owns the block, so it is freed only on failure.
    if (!SetClipboardData(CF_TEXT, block)) GlobalFree(block);
  } catch (...) {
    GlobalFree(block);
    throw;
  }
}

void WinEditor::Paste() {
  if (!IsClipboardFormatAvailable(CF_TEXT)) return;
  if (HasSelection()) DeleteSelection();
  OpenedClipboard clipboard(window);
  HANDLE data = GetClipboardData(CF_TEXT);
  if (!data) return;
  const char* bytes = static_cast<const char*>(GlobalLock(data));
  if (!bytes) throw NError(0, lockFailed);
  try {
    // GlobalSize may exceed the text's length, so it is an upper bound and not a character count.
    PasteText(bytes, GlobalSize(data));
  } catch (...) {
    GlobalUnlock(data);
    throw;
  }
  GlobalUnlock(data);
}
