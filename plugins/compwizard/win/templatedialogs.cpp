/*
 * Runs the modal dialogs that collect a package template's dimensions and pins. RunTemplateDialog
 * picks a dialog procedure by template index, each procedure passes its own descriptor to Handle,
 * and Handle routes the messages: Apply resets the pin rows, Finish reads the fields and has
 * BuildPackage make the part. The command text travels as the dialog's init parameter and waits in
 * the window's user slot until Finish needs it. An exception raised inside is parked in failure
 * and thrown again once the dialog has closed, so that one slot serves one dialog at a time.
 */
#include "templatedialogs.h"

#include <exception>

#include "NProgram.h"
#include "packagecommands.h"
#include "packagetemplates.h"
#include "pinrows.h"
#include "pintable.h"
#include "wdselect.h"

const char badPinCount[] = "Число выводов должно быть от 1 до 1000";

namespace {

const char boxCaption[] = "Мастер создания корпусов";
const char badFirstPad[] = "Порядковый номер верхнего вывода должен быть меньше числа выводов";

// Where the pin count comes from: no field, the total field, or twice the sum of the across and
// down fields.
enum PinCount { fixedPins, totalPins, sidePins };

struct TemplateDialog {
  int index;
  const char* topic;
  PinCount pins;
};

// The first number must match the procedure's place in procs and the template's place in
// packageTemplates, as it selects the picture and the build.
const TemplateDialog rectTwoPin = {0, "dublrect", fixedPins}, roundTwoPin = {1, "dublrnd", fixedPins},
                     roundLeads = {2, "dublrnd2", fixedPins}, dualRow = {3, "dublside", totalPins},
                     singleRow = {4, "singside", totalPins}, quad = {5, "quadside", sidePins};

// What the dialog failed with, thrown again by RunTemplateDialog.
std::exception_ptr failure;

uint32_t Unsigned(HWND dialog, int id) { return GetDlgItemInt(dialog, id, nullptr, FALSE); }

void Warn(HWND dialog, const char* text) { MessageBoxA(dialog, text, boxCaption, MB_OK | MB_ICONWARNING); }

// "Применить": that many empty rows, shown by the pin table; another count is refused.
void Apply(HWND dialog, const TemplateDialog& t) {
  // Computed in 64 bits so that a huge entry cannot wrap into the permitted range: 2147483649
  // across and 0 down would double to 2 in 32 bits. The usual 11 and 11 give 2 * (11 + 11) = 44.
  const int64_t count = t.pins == sidePins ? 2 * (int64_t(Unsigned(dialog, acrossField)) + Unsigned(dialog, downField))
                                           : int64_t(Unsigned(dialog, totalField));
  if (count < 1 || count > maxTemplatePins) {
    Warn(dialog, badPinCount);
    return;
  }
  // The rows must be reset before the table gets its command, since that command makes it show
  // them again.
  ResetPinRows(static_cast<int>(count));
  SendDlgItemMessageA(dialog, pinTableId, WM_COMMAND, applyButton, 0);
}

void Finish(HWND dialog, const TemplateDialog& t) {
  TemplateFields f;
  f.a = ReadMillimetres(dialog, fieldA);
  f.b = ReadMillimetres(dialog, fieldB);
  f.c = ReadMillimetres(dialog, fieldC);
  f.d = ReadMillimetres(dialog, fieldD);
  if (t.pins == sidePins) {
    f.h = Unsigned(dialog, acrossField);
    f.v = Unsigned(dialog, downField);
    // Read as signed, so that -1 stays negative and fails the range test below instead of becoming
    // a huge number.
    f.k = static_cast<int>(GetDlgItemInt(dialog, firstPadField, nullptr, TRUE));
    if (!QuadFits(f)) {
      // A first pad inside the rows puts the blame on the count: with 44 rows, 6 gives the count
      // message, while 44 or -1 gives the first-pad message.
      Warn(dialog, pinRows.Count() && f.k >= 0 && f.k < pinRows.Count() ? badPinCount : badFirstPad);
      return;
    }
  }
  const char* command = reinterpret_cast<const char*>(GetWindowLongA(dialog, DWL_USER));
  // When the build answers false the dialog stays open with its fields as typed.
  if (BuildPackage(t.index, f, command)) EndDialog(dialog, 1);
}

INT_PTR Handle(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam, const TemplateDialog& t) {
  try {
    switch (msg) {
      case WM_INITDIALOG:
        SetWindowLongA(dialog, DWL_USER, static_cast<LONG>(lParam));
        ShowTemplatePicture(dialog, pictureControl, t.index);
        // The total field starts from the rows already held, so the number and the pin table agree
        // on opening.
        if (t.pins == totalPins) SetDlgItemInt(dialog, totalField, pinRows.Count(), FALSE);
        if (t.pins == sidePins) {
          SetDlgItemInt(dialog, acrossField, 11, FALSE);
          SetDlgItemInt(dialog, downField, 11, FALSE);
          SetDlgItemInt(dialog, firstPadField, 6, FALSE);
        }
        return TRUE;
      case WM_DESTROY: ShowTemplatePicture(dialog, pictureControl, -1); return FALSE;
      case WM_COMMAND:
        switch (LOWORD(wParam)) {
          case IDOK: Finish(dialog, t); return TRUE;
          case IDCANCEL: EndDialog(dialog, 0); return TRUE;
          case 9:
            if (currentProgram) currentProgram->ShowTopic(t.topic);
            return TRUE;
          case applyButton:
            if (t.pins == fixedPins) return FALSE;
            Apply(dialog, t);
            return TRUE;
          default: return FALSE;
        }
      default: return FALSE;
    }
  } catch (...) {
    // Nothing may unwind into the system's frames: the command shows it.
    if (!failure) failure = std::current_exception();
    EndDialog(dialog, 0);
    return TRUE;
  }
}

}  // namespace

// A DLGPROC has no parameter for a descriptor, so each template needs a procedure of its own that
// binds one.
INT_PTR CALLBACK RectTwoPinDlgProc(HWND d, UINT m, WPARAM w, LPARAM l) { return Handle(d, m, w, l, rectTwoPin); }
INT_PTR CALLBACK RoundTwoPinDlgProc(HWND d, UINT m, WPARAM w, LPARAM l) { return Handle(d, m, w, l, roundTwoPin); }
INT_PTR CALLBACK RoundLeadsDlgProc(HWND d, UINT m, WPARAM w, LPARAM l) { return Handle(d, m, w, l, roundLeads); }
INT_PTR CALLBACK DualRowDlgProc(HWND d, UINT m, WPARAM w, LPARAM l) { return Handle(d, m, w, l, dualRow); }
INT_PTR CALLBACK SingleRowDlgProc(HWND d, UINT m, WPARAM w, LPARAM l) { return Handle(d, m, w, l, singleRow); }
INT_PTR CALLBACK QuadDlgProc(HWND d, UINT m, WPARAM w, LPARAM l) { return Handle(d, m, w, l, quad); }

// An index out of range or a missing program answers false without opening anything. Cancelling
// ends the dialog with 0 and a failed creation gives 0 or -1, so 1 can only come from Finish.
bool RunTemplateDialog(HWND parent, int index, const char* command) {
  static const DLGPROC procs[] = {RectTwoPinDlgProc, RoundTwoPinDlgProc, RoundLeadsDlgProc,
                                  DualRowDlgProc,    SingleRowDlgProc,   QuadDlgProc};
  if (index < 0 || index > quadTemplate || !currentProgram) return false;
  RegisterPinTable();
  failure = nullptr;
  const INT_PTR done = DialogBoxParamA(currentProgram->GetInstance(), MAKEINTRESOURCEA(packageTemplates[index].dialog),
                                       parent, procs[index], reinterpret_cast<LPARAM>(command));
  if (failure) {
    std::exception_ptr e = failure;
    // Cleared before the throw, so that the static does not keep the exception object alive after
    // it has been handled.
    failure = nullptr;
    std::rethrow_exception(e);
  }
  return done == 1;
}
