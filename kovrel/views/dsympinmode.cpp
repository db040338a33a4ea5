/*
 * Supplies the symbol-pin side of DPinPlaceMode: the prompts, cursors and property bars for each
 * state, the cross that marks the pin, and the finished DSymPinPic. The four tables are indexed by
 * the same row, so a new state needs an entry in each of them and a higher bound in Row.
 */
#include "dsympinmode.h"

#include "KovObj.h"
#include "dcursors.h"

namespace {

const char* const prompts[] = {"Укажите местрасположение вывода", "Укажите местрасположение имени вывода",
                               "Набирайте текст", "Укажите местрасположение номера вывода"};
const char* const guides[] = {"SymPinPoint", "SymPinName", "SymPinEnterName", "SymPinPlaceNumber"};
const int cursors[] = {crPinPoint, crPinName, crText, crPinNumber};
const int bars[] = {7, 9, 9, 10};

int Row(int state) { return state >= 0 && state < 4 ? state : 0; }

}  // namespace

// Static, so the offsets and the last name outlive one mode object and are shared by all
// instances.
DPinRun DSymPinMode::run;

DSymPinMode::DSymPinMode(DViewer* viewer, DOwnerPic* document) : DPinPlaceMode(viewer, document) {}

const char* DSymPinMode::GetPrompt() { return prompts[Row(state)]; }
const char* DSymPinMode::GetName() { return "MSymPin"; }
const char* DSymPinMode::GetGuideName() { return guides[Row(state)]; }
int DSymPinMode::GetCursor() { return cursors[Row(state)]; }
int DSymPinMode::GetCommand() { return 145; }
int DSymPinMode::Bar(int state) { return bars[Row(state)]; }

void DSymPinMode::DrawPin(DContext& context) { context.DrawCross(pinPoint, pinProp.layer); }

DGraphObjectPic* DSymPinMode::BuildPin() { return new DSymPinPic(pinPoint, pinProp, typed, nameProp, numberProp); }

void DSymPinMode::TypingClick(DPoint point, DContext&) {
  // The editor's result is dropped instead of going to Dispatch, so this click cannot reach
  // EndEdit.
  if (editor) editor->Click(point);
}

void DSymPinMode::TypingCancel(DPoint, DContext& context) {
  if (editor) Redrawing(context, [this] { editor->Revert(); });
}
