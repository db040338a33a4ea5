/*
 * Follows the placed symbol under the pointer and, on a click, hands its part to the board's
 * placement mode. The symbol is kept by serial and the placement mode by pointer and run number;
 * Symbol and Place resolve them anew, as either may vanish between events. EnterPoint ignores the
 * position of the click, so MovePoint must have found the symbol beforehand.
 */
#include "dbrowsesheetcomp.h"

#include "KovObj.h"
#include "dplacemode.h"
#include "dviewer.h"
#include "mselect.h"

namespace {

const char* const prompt = "Выберите элемент для расстановки";

// The last placed symbol whose rectangle holds the point.
class LastSymbolAt : public DownIterator {
 public:
  explicit LastSymbolAt(DPoint point) : point(point), found(nullptr) {}
  bool OnLeaf(DBasePic* object) override {
    auto* s = dynamic_cast<DSymImpPic*>(object);
    // A later hit overwrites found, so where symbols overlap the last one visited wins.
    if (s && s->GetOverRect().IsPointInside(point)) found = s;
    return true;
  }
  DPoint point;
  DSymImpPic* found;
};

}  // namespace

// The initializers run before the null check in the body, so reading the run number needs its own
// guard.
DBrowseSheetCompMode::DBrowseSheetCompMode(DViewer* viewer, DOwnerPic* sheet, DPlaceMode* place)
    : DMode(viewer, sheet), symbol(0), place(place), placeRun(place ? place->run : 0) {
  if (!place) throw NCommon::NError(39, "mbrowsesheetcomp");
}

DPlaceMode* DBrowseSheetCompMode::Place() const { return DPlaceMode::Live(place, placeRun); }

DSymImpPic* DBrowseSheetCompMode::Symbol() const {
  auto* s = dynamic_cast<DSymImpPic*>(DBasePic::FindBySerial(symbol));
  // Testing document as well keeps a symbol without a sheet from matching a null document.
  return s && s->GetSheet() == document && document ? s : nullptr;
}

bool DBrowseSheetCompMode::Orphaned() {
  if (Place()) return false;
  viewer->CancelMode();
  return true;
}

void DBrowseSheetCompMode::ShowBoard(DPlaceMode*) {}

void DBrowseSheetCompMode::MovePoint(DPoint point, DContext&) {
  if (Orphaned()) return;
  LastSymbolAt at(point);
  if (document) at(document);
  uint32_t was = symbol;
  symbol = at.found ? at.found->GetSerial() : 0;
  // The cursor depends only on whether there is a symbol, so moving straight from one symbol to
  // another leaves it alone.
  if ((was != 0) != (symbol != 0)) viewer->SetModeCursor(GetCursor());
  DEnvir* options = viewer->GetViewOptions();
  if (!options || !options->showIdents) return;
  NCommon::NString& text = InfoText();
  viewer->SetPrompt(GetInfo(point, text) ? text.Text() : prompt);
}

void DBrowseSheetCompMode::EnterPoint(DPoint, DContext&) {
  if (Orphaned()) return;
  DSymImpPic* s = Symbol();
  if (!s) return;
  DPlaceMode* p = Place();
  // This comes before the part is examined, so it also happens when the clicked symbol turns out
  // to have no part on that board.
  p->PlaceDone();
  // PlaceDone may not take the symbol away; ask again all the same.
  s = Symbol();
  DPrtImpPic* part = s ? s->placedPart : nullptr;
  if (!part || !part->GetPlate() || part->GetPlate() != p->document) return;
  p->TakePart(part);
  p->SetState(DPlaceMode::stPlace);
  // A tool the holder leaves stays its previous mode: this one lives on for ShowBoard.
  viewer->CancelMode();
  ShowBoard(p);
}

void DBrowseSheetCompMode::CancelPoint(DPoint, DContext&) {
  if (DPlaceMode* p = Place()) p->schematicPick = 0;
  viewer->CancelMode();
}

const char* DBrowseSheetCompMode::GetPrompt() { return prompt; }
const char* DBrowseSheetCompMode::GetName() { return "MBrowseSheetComp"; }
const char* DBrowseSheetCompMode::GetGuideName() { return "DBrowseSheetCompMode"; }
int DBrowseSheetCompMode::GetCursor() { return Symbol() ? onSymbol : elsewhere; }
int DBrowseSheetCompMode::GetCommand() { return 0; }
