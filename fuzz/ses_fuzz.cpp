// An autorouter session on arbitrary bytes, read against a small board: a
// damaged session is an NError and leaves the board as it was; one read to its
// end is applied, and the board's links still hold.
// Seeds: fuzz/corpus/ses_fuzz (the sessions of the reader's tests).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "KovObj.h"
#include "specsessionreader.h"

namespace {

struct Board {
  DProjectPic project{"u", true};
  DPlatePic* board;
  Board() {
    DLayerManager::man.SetDefaults();
    auto* package = new DPrtPic("SO8", "");
    package->originSet = 1;
    project.Insert(package);
    for (int k = 0; k < 2; ++k) {
      DPrtPinProp prop;
      prop.layer = 0;
      prop.pad = 3;
      prop.flags = 7;
      DTextProp text;
      package->Insert(new DPrtPinPic(DPoint(1000 * k, 0), prop, k ? "2" : "1", text, text));
    }
    board = new DPlatePic("board", "");
    project.Insert(board);
    DPrtImpProp placement;
    placement.side = 1;
    auto* part = new DPrtImpPic(DPoint(10000, 10000), placement, package, 0);
    board->Insert(part);
    part->prefix = "U";
    part->identNumber = 1;
    part->PinConnect(0, "A");
    part->PinConnect(1, "B");
    DRoadProp road(250, 0);
    board->GetNet("A")->Insert(new DTrasePic(DPoint(0, 0), DPoint(5000, 0), road));
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 16) return 0;
  Board b;
  SpecRoleView roles;
  roles.routing = {{0, "LTop", 0, 0}, {1, "LBot", 0, 1}};
  SpecSessionReader reader(
      roles, [](const std::string&) {}, [](const std::string&) {});
  SpecStaging staging;
  try {
    staging = reader.Read(reinterpret_cast<const char*>(data), size, *b.board, "f.ses");
  } catch (NCommon::NError& e) {
    if (!e.text || !*e.text) std::abort();
    return 0;
  }
  {
    DUndoAction action(b.project.GetUndo(), "Импорт");
    reader.Apply(staging, *b.board);
  }
  DConsistencyWalk walk(b.project);
  if (!walk.IsSound()) std::abort();
  b.project.GetUndo()->Undo();
  return 0;
}
