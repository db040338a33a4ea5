// The six template dialogs (41 to 46): the dimensions in millimetres, the pin
// table and, for the multi-pin templates, the number of pins. "Готово" builds
// the template into the creator's part.
#ifndef KOVREL_PLUGIN_TEMPLATEDIALOGS_H
#define KOVREL_PLUGIN_TEMPLATEDIALOGS_H

#include <windows.h>

enum {
  fieldA = 105,
  fieldB = 106,
  fieldC = 107,
  fieldD = 109,
  acrossField = 111,
  downField = 112,
  firstPadField = 113,
  totalField = 114,
  applyButton = 115,
  pinTableId = 116,
  pictureControl = 102
};

extern const char badPinCount[];

INT_PTR CALLBACK RectTwoPinDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK RoundTwoPinDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK RoundLeadsDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK DualRowDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK SingleRowDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK QuadDlgProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam);

// The dialog of template index (0 to 5) owned by parent, its build one undo
// action named by command; true when it built. What failed inside the dialog
// is thrown again here, after it closed.
bool RunTemplateDialog(HWND parent, int index, const char* command);

#endif
