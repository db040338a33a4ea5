// NWHandleFile, a memory file that loads from and saves to a global memory block,
// with clipboard get/set of one format; NClipboard holds the clipboard open.
//
// Clipboard data is outside input: a block may be larger than what its writer put
// there, so readers go by the lengths stored inside the data, never by the block
// size alone.
#ifndef KOVREL_NWHANDLEFILE_H
#define KOVREL_NWHANDLEFILE_H

#include <windows.h>

#include "NDef.h"
#include "NStream.h"

class NWindow;

class NWHandleFile : public NCommon::NMemoryFile {
 public:
  NWHandleFile(int initialSize, int step) : NCommon::NMemoryFile(initialSize, step) {}
  explicit NWHandleFile(HGLOBAL h);

  // Replaces the content by the block's bytes (null h: nothing); pos is kept.
  void LoadHandle(HGLOBAL h);
  // A new block holding the whole content; the caller owns it.
  HGLOBAL CreateHandle(UINT flags);
  // Nothing happens when the format is not offered or the clipboard is busy.
  void GetClipboard(HWND owner, UINT format);
  // Empties the clipboard and puts the content under format; false when the
  // clipboard cannot be opened. It is closed again on every path.
  bool SetClipboard(HWND owner, UINT format);
};

class NClipboard {
 public:
  explicit NClipboard(NWindow& owner);
  explicit NClipboard(HWND owner);
  NClipboard(const NClipboard&) = delete;
  NClipboard& operator=(const NClipboard&) = delete;
  ~NClipboard() { CloseClipboard(); }
};

#endif
