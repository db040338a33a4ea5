// SpecPrepare: readies a board for the autorouter. It derives the layer roles
// from the layer names and checks, repairing with the user's consent, the
// designators, the board outline, the routing boundary, the net names and the
// pad stacks. The roles stay here for the design writer and the session reader.
#ifndef KOVREL_ROUTELINK_SPECPREPARE_H
#define KOVREL_ROUTELINK_SPECPREPARE_H

#include <utility>  // NVector.h uses std::move

#include "NVector.h"
#include "specdialogue.h"
#include "splayer.h"

class DBasePic;
class DPlatePic;
class DProjectPic;
class DPrtPic;

class SpecPrepare {
 public:
  explicit SpecPrepare(SpecDialogue& dialogue);
  SpecPrepare(const SpecPrepare&) = delete;
  SpecPrepare& operator=(const SpecPrepare&) = delete;

  // True when the document is a board that may be exchanged. A null document
  // throws; any other document is refused with a message.
  bool PrepareBoard(DBasePic* document);
  // One routing, pad or keepout role by the marker in the name, else a warning.
  void AssignLayerRoles(int layer, const char* name, const char* designName, int kind, int direction);

  bool CheckNumbering(DPlatePic& board);
  bool CheckBoardOutline(DPlatePic& board);
  bool CheckRoutingBoundary(DPlatePic& board);
  bool CheckNets(DPlatePic& board);
  bool CheckPads(DPlatePic& board);
  // The board's pad stack of the type, else a new default one in the project.
  DPrtPic* CreateAutoPad(DProjectPic& project, DPlatePic& board, int type);

  NCommon::NVector<SpLayer> padLayers;
  NCommon::NVector<SpLayer> routeLayers;
  NCommon::NVector<SpLayer> keepoutLayers;
  int outlineLayer;
  int boundaryLayer;
  int padsLayer;

 private:
  struct Contour;
  bool CheckContour(DPlatePic& board, const Contour& contour, int& index);
  // Designators and pin numbers the design file can carry raw, else a refusal.
  bool CheckNames(DPlatePic& board);
  void ClassifyLayers();
  // The layer of the default square pad.
  int DefaultPadLayer() const;
  void AddDefaultPad(DPrtPic& stack);

  SpecDialogue& dialogue;
};

#endif
