// The Windows answers of the form text buffer's platform services.
#ifndef KOVREL_REPORTS_WIN_RWINPLATFORM_H
#define KOVREL_REPORTS_WIN_RWINPLATFORM_H

#include <windows.h>

#include "rplatform.h"

// IsCharAlphaA under the process's ANSI code page.
class RWinLetters : public RLetterTest {
 public:
  bool IsLetter(unsigned char c) const override;
  static const RWinLetters instance;
};

// Message boxes owned by a window: caption "Ошибка!", OK.
class RMessageBoxOwner : public RMessageOwner {
 public:
  explicit RMessageBoxOwner(HWND owner) : window(owner) {}
  void ShowError(const char* text) override;

 private:
  HWND window;
};

#endif
