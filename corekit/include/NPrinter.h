// The stored printer settings: a DEVMODE in a movable block, filled from the
// default printer or edited through the print set-up dialog. Usable with no
// printer at all: the block starts zeroed with a valid record size.
#ifndef KOVREL_NPRINTER_H
#define KOVREL_NPRINTER_H

#include <windows.h>

#include "NMemory.h"

class NWindow;

class NPrinter : public NMemory {
 public:
  enum { baseSize = 156 };  // the DEVMODE record without driver data

  NPrinter();

  // A new block (flags for GlobalAlloc) holding a copy of the stored settings.
  HGLOBAL Duplicate(UINT flags);
  // The print set-up dialog; false when cancelled or refused (settings kept).
  bool Setup(NWindow* owner);
  bool Setup(HWND owner);
  // The default printer's settings; false when there is none (settings kept).
  bool LoadDefault();
  // True once settings came from a printer (the device name is set).
  bool HasSettings();

 private:
  bool Run(HWND owner, DWORD flags, bool withSettings);
};

#endif
