/*
 * Looks up each pin list entry among the symbol's pins by its exact name and writes the number
 * into the pin found, or the name into a report when there is none. The supply entries are
 * gathered by Numbers into one parameter string instead. All changes to the symbol are made inside
 * one CommandAction, and the report is shown after it.
 */
#include "pincorrection.h"

#include <cstring>
#include <string>

#include "KovObj.h"
#include "commandaction.h"
#include "dlibraryio.h"

namespace {

bool Named(const APinInfo& pin, const char* name) { return std::strcmp(pin.name, name) == 0; }

// The numbers of the entries named so, separated by ";".
std::string Numbers(const APinList& pins, const char* a, const char* b = nullptr) {
  // Entries GND 10 and GND 25 give "10;25"; no match gives an empty string.
  std::string s;
  for (const APinInfo& pin : pins)
    if (Named(pin, a) || (b && Named(pin, b))) s += (s.empty() ? "" : ";") + std::string(pin.number);
  return s;
}

}  // namespace

int ACorrSymPin(const APinList& pins, DSymbolPic* symbol, WizardBoxes& boxes, const char* command) {
  // The report's lines end in 10 13, as the wizard always wrote them.
  std::string report = "Выводы присутствующие в Altera и отсутствующие в символе:\n\r";
  if (!symbol) {
    boxes.Show("ACorrSymPin:System", "Ошибка!");
    return 0;
  }
  CommandAction(symbol, command, [&] {
    // Saved before SetNumSection, so that undo can bring the old section count back.
    DLibraryIO::SaveDocState(*symbol, symbol->sectionCount);
    if (symbol->sectionCount < 1) symbol->SetNumSection(1);
    for (const APinInfo& pin : pins) {
      // These entries are neither matched nor reported. "VCC" is not among them: it is looked up
      // like a signal, and its numbers also go into the +5V part below.
      if (!pin.name[0] || Named(pin, "RESERVE") || Named(pin, "GND") || Named(pin, "VCCINT")) continue;
      DSymPinPic* match = nullptr;
      // The search stops at the first pin of that name. Two entries of one name thus write to the
      // same pin, and the later number stays.
      for (int i = 0; i < symbol->pins.Count() && !match; ++i) {
        DSymPinPic* p = symbol->pins[symbol->CheckPinIndex(i)];
        if (std::strcmp(p->name, pin.name) == 0) match = p;
      }
      if (!match) {
        report += std::string(pin.name) + "\n\r";
        continue;
      }
      // The pin's state is saved before Resize and the write, for undo. Resize makes sure
      // numbers[0] exists; further numbers are left alone.
      match->SaveState();
      if (match->numberCount < 1) match->Resize(1);
      match->numbers[0] = pin.number.Text();
    }
    // An empty list gives "GND();+5V()".
    const std::string supplies = "GND(" + Numbers(pins, "GND") + ");+5V(" + Numbers(pins, "VCCINT", "VCC") + ")";
    symbol->param.SetString("ЦЕПИ", supplies.c_str());
  });
  boxes.Show(report.c_str(), "Внимание!");
  return 1;
}
