// The symbol wizard's four commands over a selection result, with their dialogs
// passed in: the open symbol rebuilt in dialog 9, a new symbol from it, the open
// symbol's pin numbers taken from a fitter's pin file, and a new symbol from
// such a file with its signals distributed between the sides.
#ifndef KOVREL_PLUGIN_GLYPHCOMMANDS_H
#define KOVREL_PLUGIN_GLYPHCOMMANDS_H

#include <functional>
#include <string>
#include <vector>

#include "fitterpins.h"

class ViewLink;
class WizardBoxes;
struct DSelectResultEx;

extern const char editSymbolCommand[];
extern const char newSymbolCommand[];
extern const char correctAlteraCommand[];
extern const char newAlteraCommand[];

struct GlyphDialogs {
  // Dialog 9 over the wizard's symbol and view window; it always builds.
  std::function<void()> wizard;
  // The report file asked for and its pin file read: the error text, empty
  // when there is none (also when the question was cancelled: no pins).
  std::function<std::string(APinList&)> readPins;
  // Dialog 5: the signals put on the sides' rows; false when cancelled.
  std::function<bool(APinList&)> distribute;
  WizardBoxes* boxes;
};

// The open symbol emptied through its window, then dialog 9. Nothing to do
// without a current object; one that is not a symbol fails.
void CmEditSymbol(DSelectResultEx& result, ViewLink* view, const GlyphDialogs& dialogs);
// A new symbol, left unowned as the result's object. A result that already has
// an object is left alone.
void CmNewSymbol(DSelectResultEx& result, ViewLink* view, const GlyphDialogs& dialogs);
// Dialog 9 on the open symbol first, then the pin file's numbers.
void CmCorrectAltera(DSelectResultEx& result, ViewLink* view, const GlyphDialogs& dialogs);
// A new symbol from a pin file; a refused file or a cancelled distribution
// deletes it and leaves no object.
void CmNewAlteraSymbol(DSelectResultEx& result, ViewLink* view, const GlyphDialogs& dialogs);

// Dialog 5's OK: the names in order as normal input pins of each side.
void SetSideRows(int side, const std::vector<std::string>& names);

#endif
