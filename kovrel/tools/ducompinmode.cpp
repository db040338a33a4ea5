/*
 * A click becomes a visit to every symbol of the sheet: EnterPoint wraps the point in an iterator,
 * which passes it to each symbol's UcomPin.
 */
#include "ducompinmode.h"

#include "KovObj.h"
#include "dviewer.h"

namespace {

const int crUcom = 93;

}  // namespace

void DUcomPinMode::EnterPoint(DPoint point, DContext&) {
  viewer->SetModified();
  if (auto* sheet = dynamic_cast<DSheetPic*>(document)) {
    DIUcomPin ucom(point);
    sheet->symbols.ForEach(ucom);
  }
  viewer->Redraw();
}

void DUcomPinMode::CancelPoint(DPoint, DContext&) { viewer->CancelMode(); }

const char* DUcomPinMode::GetPrompt() { return "Укажите ножку, от которой нужно отключить цепь."; }
const char* DUcomPinMode::GetName() { return "MUcom"; }
const char* DUcomPinMode::GetGuideName() { return "UcomPin"; }
int DUcomPinMode::GetCursor() { return crUcom; }
int DUcomPinMode::GetCommand() { return 150; }

bool DIUcomPin::operator()(DSymImpPic* symbol) {
  symbol->UcomPin(point);
  // Returning true keeps the walk going, so symbols that share the point are all reached.
  return true;
}
