/*
 * Asks for a bus's list of nets in a combo box and remembers the lists confirmed so far. AskNets
 * hands the mode's names to the dialog; CmOk overwrites them only after the text has parsed, then
 * files the text in the static history shared by later dialogs.
 */
#include "mwbus.h"

#include "NWindow.h"

const char* const WDBus::syntaxError = "Неверный синтаксис списка цепей.";
const char* const WinBusMode::badPoint = "В эту точку нельзя ввести цепь";
int WDBus::chosen = 0;

namespace {

const char* const errorCaption = "Ошибка!";

}  // namespace

// ---- WDBus

WDBus::WDBus(Names* names) : NDialog(resourceId), names(names), list(listId, this, nullptr) {}

NCommon::NVector<NCommon::NConstString<260>>& WDBus::History() {
  static NCommon::NVector<NCommon::NConstString<260>> history(0, 10);
  return history;
}

void WDBus::InitDialog() {
  NDialog::InitDialog();
  if (names) names->Flush();
  NCommon::NVector<NCommon::NConstString<260>>& history = History();
  // The history is stored oldest first and added backwards: of three lists, history[2] gets place
  // 0. That makes chosen a place in the box, not an index into the history.
  for (int i = history.Count() - 1; i >= 0; --i)
    list.Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(history[i].Text()));
  if (history.Count()) list.Send(CB_SETCURSEL, static_cast<WPARAM>(chosen));
}

void WDBus::CmOk() {
  char text[maxText + 1] = "";
  GetDlgItemTextA(GetHWND(), listId, text, sizeof text);
  // With empty text the dialog just stays open.
  if (!text[0]) return;
  Names parsed(maxNames, 0);
  if (!Parse(text, parsed)) {
    MessageBoxA(GetHWND(), syntaxError, errorCaption, MB_OK);
    return;
  }
  if (names) *names = parsed;
  // The search ignores case, so a list retyped in other case counts as known and is not added
  // again.
  LRESULT at = list.Send(CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text));
  if (at == CB_ERR) {
    History().Add(NCommon::NConstString<260>(text));
    // A new list goes to the end of the history, which is place 0 when the box is next filled.
    chosen = 0;
  } else {
    chosen = static_cast<int>(at);
  }
  End(IDOK);
}

// ---- WinBusMode

WinBusMode::WinBusMode(DViewer* viewer, DOwnerPic* sheet, NWindow* window) : DBusMode(viewer, sheet), window(window) {}

bool WinBusMode::AskNets() {
  WDBus dialog(&names);
  return TakeList(dialog.Execute(window, currentProgram) == IDOK);
}

void WinBusMode::ReportBadPoint() { MessageBoxA(window ? window->GetHWND() : nullptr, badPoint, errorCaption, MB_OK); }
