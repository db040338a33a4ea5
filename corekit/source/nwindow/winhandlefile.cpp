// NWHandleFile and NClipboard.
#include "NWHandleFile.h"

#include <cstring>

#include "NMemory.h"
#include "NWindow.h"

using namespace NCommon;

namespace {
// Moves bytes between global memory blocks and the file's own buffer, and through such blocks to
// and from the clipboard. LoadHandle copies a block in and leaves it to its owner, while
// CreateHandle copies the contents out into a new block that the caller must free or pass on.
// GetClipboard and SetClipboard wrap these two between opening and closing the clipboard, and
// close it on the exception path as well.
const char* const kModule = "winhandlefile";
enum { errEmptyBlock = 33, errLockBlock = 35, errEmptyFile = 44, errAlloc = 46, errLock = 48 };
}  // namespace

NWHandleFile::NWHandleFile(HGLOBAL h) : NMemoryFile(0, 1024) { LoadHandle(h); }

void NWHandleFile::LoadHandle(HGLOBAL h) {
  // A null handle leaves the present contents alone, so GetClipboard changes nothing when the
  // clipboard yields no data.
  if (!h) return;
  SIZE_T size = GlobalSize(h);
  if (size == 0) throw NError(errEmptyBlock, kModule);
  // length is an int, so a larger block could not be described by it.
  if (size > 0x7fffffff) throw NError(errEmptyBlock, kModule);
  const void* src = GlobalLock(h);
  if (!src) throw NError(errLockBlock, kModule);
  try {
    buffer.Resize(static_cast<int>(size));
  } catch (...) {
    GlobalUnlock(h);
    throw;
  }
  std::memcpy(buffer.data, src, size);
  GlobalUnlock(h);
  length = static_cast<int>(size);
  // A shorter block may end before the old position, which is pulled back to the new end.
  if (pos > length) pos = length;
}

HGLOBAL NWHandleFile::CreateHandle(UINT flags) {
  if (length <= 0) throw NError(errEmptyFile, kModule);
  HGLOBAL h = GlobalAlloc(flags, static_cast<SIZE_T>(length));
  if (!h) throw NError(errAlloc, kModule);
  void* dst = GlobalLock(h);
  if (!dst) {
    GlobalFree(h);
    throw NError(errLock, kModule);
  }
  std::memcpy(dst, buffer.data, static_cast<size_t>(length));
  GlobalUnlock(h);
  return h;
}

void NWHandleFile::GetClipboard(HWND owner, UINT format) {
  if (!IsClipboardFormatAvailable(format) || !OpenClipboard(owner)) return;
  try {
    LoadHandle(GetClipboardData(format));
  } catch (...) {
    CloseClipboard();
    throw;
  }
  CloseClipboard();
}

bool NWHandleFile::SetClipboard(HWND owner, UINT format) {
  if (!OpenClipboard(owner)) return false;
  HGLOBAL h = nullptr;
  try {
    // The block first: a copy that cannot be made leaves the clipboard as it was.
    h = CreateHandle(GMEM_DDESHARE | GMEM_MOVEABLE);
    EmptyClipboard();
  } catch (...) {
    CloseClipboard();
    throw;
  }
  // The clipboard owns the block once it takes it; a refused block is ours to free
  // and the refusal is reported.
  bool taken = SetClipboardData(format, h) != nullptr;
  if (!taken) GlobalFree(h);
  bool closed = CloseClipboard() != 0;
  // True needs both the handover and the close to succeed.
  return taken && closed;
}

NClipboard::NClipboard(NWindow& owner) {
  if (!OpenClipboard(owner.GetHWND())) throw NError(0, "NClipboard");
}

NClipboard::NClipboard(HWND owner) {
  if (!OpenClipboard(owner)) throw NError(0, "NClipboard");
}
