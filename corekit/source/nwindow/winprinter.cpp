// NPrinter: printer settings through PrintDlg.
#include <windows.h>
#include <commdlg.h>

#include <cstring>

#include "NPrinter.h"
#include "NWindow.h"

using namespace NCommon;

namespace {
// Keeps printer settings as a device-mode block in movable global memory and lets the system print
// dialog fill it. Setup shows the dialog on a copy of the settings, while LoadDefault asks for the
// default printer without showing anything. Both go through Run, which copies a successful answer
// back into the object's own block and frees what the dialog returned.
const char* const kModule = "winmemory";
enum { errNoBlock = 15, errAlloc = 19 };
const DWORD kPrintDlgSize = 66;  // the packed record of the 32-bit system
static_assert(sizeof(DEVMODEA) == NPrinter::baseSize, "DEVMODE without driver data");
static_assert(sizeof(PRINTDLGA) == kPrintDlgSize, "packed PRINTDLG");
}  // namespace

NPrinter::NPrinter() {
  handle = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, baseSize);
  if (!handle) throw NError(0, "NMemory:Ошибка выделения");
  NLockMemory<DEVMODEA> dm(handle);
  // The rest of the block is zero, so the device name is empty and HasSettings stays false until a
  // printer has been chosen.
  dm->dmSize = baseSize;
  dm->dmSpecVersion = DM_SPECVERSION;
}

HGLOBAL NPrinter::Duplicate(UINT flags) {
  if (!handle) throw NError(errNoBlock, kModule);
  SIZE_T size = GlobalSize(handle);
  HGLOBAL copy = GlobalAlloc(flags, size);
  if (!copy) throw NError(errAlloc, kModule);
  try {
    // Both locks end with this block, so the copy is unlocked before the handler frees it or the
    // caller receives it.
    NLockMemory<char> from(handle);
    NLockMemory<char> to(copy);
    std::memcpy(to.Get(), from.Get(), size);
  } catch (...) {
    GlobalFree(copy);
    throw;
  }
  return copy;
}

bool NPrinter::HasSettings() {
  if (!handle) return false;
  NLockMemory<DEVMODEA> dm(handle);
  return dm->dmDeviceName[0] != 0;
}

bool NPrinter::Setup(NWindow* owner) { return Setup(owner ? owner->GetHWND() : nullptr); }
bool NPrinter::Setup(HWND owner) { return Run(owner, PD_PRINTSETUP, true); }
// The system accepts a request for the default printer only when no settings are passed in, hence
// the false.
bool NPrinter::LoadDefault() { return Run(nullptr, PD_RETURNDEFAULT, false); }

bool NPrinter::Run(HWND owner, DWORD flags, bool withSettings) {
  PRINTDLGA pd;
  std::memset(&pd, 0, sizeof pd);
  pd.lStructSize = kPrintDlgSize;
  pd.hwndOwner = owner;
  // Settings that never came from a printer are not handed to the dialog.
  pd.hDevMode = withSettings && HasSettings() ? Duplicate(GMEM_MOVEABLE) : nullptr;
  pd.Flags = flags;
  pd.nFromPage = pd.nToPage = 1;
  pd.nCopies = 1;
  pd.hInstance = applicationProgram ? applicationProgram->GetInstance() : nullptr;
  BOOL ok = PrintDlgA(&pd);
  // The names block and device context are not kept, so they are released whatever the outcome.
  if (pd.hDevNames) GlobalFree(pd.hDevNames);
  if (pd.hDC) DeleteDC(pd.hDC);
  // With no settings block there is nothing to store or free.
  if (!pd.hDevMode) return false;
  bool stored = false;
  try {
    if (ok) {
      NLockMemory<char> from(pd.hDevMode);
      const DEVMODEA* dm = reinterpret_cast<const DEVMODEA*>(from.Get());
      SIZE_T held = GlobalSize(pd.hDevMode);
      if (held >= baseSize) {
        // Driver data follows the public part: dmSize 156 and dmDriverExtra 1000 give 1156 bytes
        // to copy, or 1100 if the block holds only 1100.
        SIZE_T size = static_cast<SIZE_T>(dm->dmSize) + dm->dmDriverExtra;
        // Never copy more than the returned block holds.
        if (size > held) size = held;
        // The block was checked to hold at least baseSize, so raising the size to that still reads
        // within it.
        if (size < baseSize) size = baseSize;
        // The own block only grows, and does so before it is locked, because reallocation may move
        // it.
        if (size > GlobalSize(handle)) ReAlloc(size, GMEM_MOVEABLE);
        NLockMemory<char> to(handle);
        std::memcpy(to.Get(), from.Get(), size);
        stored = true;
      }
    }
  } catch (...) {
    GlobalFree(pd.hDevMode);
    throw;
  }
  // Also reached after a cancelled dialog, where this is the copy made above.
  GlobalFree(pd.hDevMode);
  return stored;
}
