/*
 * Fills in the shared pin cycle for part pads: the number is the typed text and the name the
 * second one. Prompts, guides, cursors and bars come from tables indexed by the state, and the
 * built pad takes its properties from padProp and the two text groups.
 */
#include "dprtpinmode.h"

#include "KovObj.h"
#include "dcursors.h"

namespace {

const char* const prompts[] = {"Укажите местрасположение вывода", "Укажите местрасположение номера вывода",
                               "Набирайте текст", "Укажите местрасположение имени вывода"};
const char* const guides[] = {"PrtPinPlace", "PrtPinNumber", "PrtPinEnter", "PrtPinName"};
const int cursors[] = {crPinPoint, crPinNumber, crText, crPinName};
const int bars[] = {8, 10, 10, 9};

// An unknown state falls back to row 0, so the tables are not read out of bounds.
int Row(int state) { return state >= 0 && state < 4 ? state : 0; }

}  // namespace

DPinRun DPrtPinMode::run;

DPrtPinMode::DPrtPinMode(DViewer* viewer, DOwnerPic* document) : DPinPlaceMode(viewer, document) {
  padProp.flags = 7;  // as every new pad
}

const char* DPrtPinMode::GetPrompt() { return prompts[Row(state)]; }
const char* DPrtPinMode::GetName() { return "MPrtPin"; }
const char* DPrtPinMode::GetGuideName() { return guides[Row(state)]; }
int DPrtPinMode::GetCursor() { return cursors[Row(state)]; }
int DPrtPinMode::GetCommand() { return 169; }
int DPrtPinMode::Bar(int state) { return bars[Row(state)]; }

void DPrtPinMode::DrawPin(DContext& context) { context.DrawPadPoint(pinPoint, padProp.layer); }

DGraphObjectPic* DPrtPinMode::BuildPin() { return new DPrtPinPic(pinPoint, padProp, typed, numberProp, nameProp); }

// The qualified call is needed: DPinPlaceMode::EnterPoint calls TypingClick in stType, so a
// virtual call would come straight back here.
void DPrtPinMode::TypingClick(DPoint point, DContext& context) { DTextualMode::EnterPoint(point, context); }

void DPrtPinMode::TypingCancel(DPoint point, DContext& context) { DTextualMode::CancelPoint(point, context); }
