/*
 * Runs each command as a fixed sequence of dialogs around the globals wizardSymbol, wizardView and
 * wizardCommand, which BuildSymbol reads and which therefore must be set before the wizard dialog
 * runs. ViewWhileEditing sets them for a symbol that is already open, NewSymbol for one made here,
 * and their destructors clean up on an early return or an exception too. The pin list belongs to
 * the command and passes from the reader through the distribution to ACorrSymPin.
 */
#include "glyphcommands.h"

#include "ExpKovrel.h"
#include "KovObj.h"
#include "NDef.h"
#include "pincorrection.h"
#include "symbolcreator.h"
#include "symbolrows.h"
#include "viewlink.h"

const char editSymbolCommand[] = "Создание символа";
const char newSymbolCommand[] = "Мастер символов V1";
const char correctAlteraCommand[] = "Коррекция номеров Altera";
const char newAlteraCommand[] = "Мастер символов Altera";

namespace {

// Null means there is no current object and the command has nothing to do. The type is checked
// before the cast, so the cast sees symbols only.
DSymbolPic* OpenSymbol(DSelectResultEx& result) {
  if (!result.object) return nullptr;
  if (result.object->GetObjType() != otSymbol) throw NCommon::NError(__LINE__, "glyphwizard");
  return static_cast<DSymbolPic*>(result.object);
}

// While dialog 9 runs on the open symbol it rebuilds it in its window.
struct ViewWhileEditing {
  ViewWhileEditing(ViewLink* view, DSymbolPic* symbol, const char* command) {
    wizardView = view;
    wizardSymbol = symbol;
    wizardCommand = command;
  }
  // The link belongs to the caller and need not outlive the command, so the global pointer to it
  // is dropped here.
  ~ViewWhileEditing() { wizardView = nullptr; }
};

// A new symbol as the result's object until the command gives it up.
class NewSymbol {
 public:
  NewSymbol(DSelectResultEx& result, const char* command) : result(result) {
    symbol = dynamic_cast<DSymbolPic*>(DBasePic::Build(otSymbol, nullptr));
    if (!symbol) throw NCommon::NError(__LINE__, "glyphwizard");
    wizardSymbol = symbol;
    // Without a view BuildSymbol sends no fitWindow; the command calls FitView itself once the
    // symbol is kept.
    wizardView = nullptr;
    wizardCommand = command;
    result.object = symbol;
    result.ownsObject = 0;
  }
  // Until Keep is called, leaving the scope takes the symbol back. Both outside pointers to it are
  // cleared before Dispose, so neither is left pointing to a deleted object.
  ~NewSymbol() {
    if (kept) return;
    result.object = nullptr;
    wizardSymbol = nullptr;
    DBasePic::Dispose(symbol);
  }
  void Keep() { kept = true; }
  DSymbolPic* symbol;

 private:
  DSelectResultEx& result;
  bool kept = false;
};

// True means no error, not that there are pins: after a cancelled file question the caller goes on
// with an empty list.
bool ReadPins(APinList& pins, const GlyphDialogs& dialogs) {
  const std::string error = dialogs.readPins(pins);
  if (error.empty()) return true;
  dialogs.boxes->Show(error.c_str(), "Ошибка!");
  return false;
}

}  // namespace

void CmEditSymbol(DSelectResultEx& result, ViewLink* view, const GlyphDialogs& dialogs) {
  DSymbolPic* symbol = OpenSymbol(result);
  if (!symbol) return;
  EmptyView(view);
  {
    ViewWhileEditing editing(view, symbol, editSymbolCommand);
    dialogs.wizard();
  }
  FitView(view);
}

void CmNewSymbol(DSelectResultEx& result, ViewLink* view, const GlyphDialogs& dialogs) {
  if (result.object) return;
  NewSymbol made(result, newSymbolCommand);
  dialogs.wizard();
  // Only now, since an exception from the dialog must still delete the symbol.
  made.Keep();
  FitView(view);
}

void CmCorrectAltera(DSelectResultEx& result, ViewLink* view, const GlyphDialogs& dialogs) {
  DSymbolPic* symbol = OpenSymbol(result);
  if (!symbol) return;
  {
    ViewWhileEditing editing(view, symbol, correctAlteraCommand);
    dialogs.wizard();
  }
  FitView(view);
  APinList pins(pinListRoom, pinListStep);
  if (ReadPins(pins, dialogs)) ACorrSymPin(pins, symbol, *dialogs.boxes, correctAlteraCommand);
}

void CmNewAlteraSymbol(DSelectResultEx& result, ViewLink* view, const GlyphDialogs& dialogs) {
  if (result.object) return;
  NewSymbol made(result, newAlteraCommand);
  APinList pins(pinListRoom, pinListStep);
  // The distribution fills symbolRows, from which the wizard then builds, so it has to come first.
  // A refused file skips the distribution, and either refusal returns without Keep.
  if (!ReadPins(pins, dialogs) || !dialogs.distribute(pins)) return;
  dialogs.wizard();
  // Numbers can go only to pins that exist, so this follows the dialog that builds them.
  ACorrSymPin(pins, made.symbol, *dialogs.boxes, newAlteraCommand);
  made.Keep();
  FitView(view);
}

// side indexes symbolRows, so it must be pinLeft or pinRight. The old rows are dropped first; an
// empty names leaves the side empty.
void SetSideRows(int side, const std::vector<std::string>& names) {
  NCommon::NVector<Pin>& rows = symbolRows[side];
  rows.Flush();
  for (const std::string& name : names) {
    Pin row{};
    row.rowKind = rowPin;
    row.name = name.c_str();
    row.kindIndex = 0;
    row.mark = markNormal;
    rows.Add(row);
  }
}
