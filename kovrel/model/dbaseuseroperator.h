// DBaseUserOperator: a visitor with one handler per class of document object.
// Operation picks the handler by the object's type number; every default
// hands the object on to the handler of its base class (regions go to
// OperGraphObjectPic directly), and OperBasePic answers true.
#ifndef KOVREL_DBASEUSEROPERATOR_H
#define KOVREL_DBASEUSEROPERATOR_H

#include "kovdef.h"

// Forward declarations are enough here because the handlers take only pointers. Code that forwards
// a pointer to a base handler must include the full definitions, or the conversion does not
// compile.
class DBasePic;
class DOwnerPic;
class DSheetNetPic;
class DPlateNetPic;
class DProjectPic;
class DContainerPic;
class DAliasPic;
class DTextDocPic;
class DGraphTopPic;
class DSymbolPic;
class DSheetPic;
class DPrtPic;
class DPlatePic;
class DSelectorPic;
class DGraphObjectPic;
class DLinearPic;
class DLinePic;
class DRectPic;
class DFillRectPic;
class DCirclePic;
class DArcPic;
class DLineSizePic;
class DCircleSizePic;
class DTextPic;
class DIdentPic;
class DSymPinPic;
class DPrtPinPic;
class DWiringPic;
class DWirePic;
class DSymImpPic;
class DWireNamePic;
class DRoadPic;
class DTrasePic;
class DPolygonPic;
class DViaPic;
class DPrtImpPic;
class DAreaPic;
class DNetListPic;
class DRegionPic;

// Derive from it and override the handlers at the level of detail needed. An override that still
// wants the general treatment has to call the next handler itself, since overriding replaces the
// forwarding.
class KOV_EXPORT DBaseUserOperator {
 public:
  // Override this to change the answer for types that no other override has taken.
  virtual bool OperBasePic(DBasePic* object);
  virtual bool OperOwnerPic(DOwnerPic* object);
  virtual bool OperSheetNetPic(DSheetNetPic* object);
  virtual bool OperPlateNetPic(DPlateNetPic* object);
  // No case in Operation leads here; the handler runs when it is called directly.
  virtual bool OperProjectPic(DProjectPic* object);
  // Like the other handlers for intermediate classes, this one is reached by forwarding from a
  // more specific handler or by a direct call, not from the switch in Operation.
  virtual bool OperContainerPic(DContainerPic* object);
  virtual bool OperAliasPic(DAliasPic* object);
  virtual bool OperTextDocPic(DTextDocPic* object);
  virtual bool OperGraphTopPic(DGraphTopPic* object);
  virtual bool OperSymbolPic(DSymbolPic* object);
  virtual bool OperSheetPic(DSheetPic* object);
  virtual bool OperPrtPic(DPrtPic* object);
  virtual bool OperPlatePic(DPlatePic* object);
  virtual bool OperSelectorPic(DSelectorPic* object);
  // Receives lines, texts, pins, wiring, roads and the other graphic objects unless a closer
  // override keeps them.
  virtual bool OperGraphObjectPic(DGraphObjectPic* object);
  virtual bool OperLinearPic(DLinearPic* object);
  virtual bool OperLinePic(DLinePic* object);
  virtual bool OperRectPic(DRectPic* object);
  virtual bool OperFillRectPic(DFillRectPic* object);
  virtual bool OperCirclePic(DCirclePic* object);
  virtual bool OperArcPic(DArcPic* object);
  virtual bool OperLineSizePic(DLineSizePic* object);
  virtual bool OperCircleSizePic(DCircleSizePic* object);
  virtual bool OperTextPic(DTextPic* object);
  virtual bool OperIdentPic(DIdentPic* object);
  virtual bool OperSymPinPic(DSymPinPic* object);
  virtual bool OperPrtPinPic(DPrtPinPic* object);
  virtual bool OperWiringPic(DWiringPic* object);
  virtual bool OperWirePic(DWirePic* object);
  virtual bool OperSymImpPic(DSymImpPic* object);
  virtual bool OperWireNamePic(DWireNamePic* object);
  virtual bool OperRoadPic(DRoadPic* object);
  virtual bool OperTrasePic(DTrasePic* object);
  virtual bool OperPolygonPic(DPolygonPic* object);
  virtual bool OperViaPic(DViaPic* object);
  virtual bool OperPrtImpPic(DPrtImpPic* object);
  virtual bool OperAreaPic(DAreaPic* object);
  virtual bool OperNetListPic(DNetListPic* object);
  virtual bool OperRegionPic(DRegionPic* object);

  // Not virtual: derived classes change the handlers, not the choice between them. It throws
  // NError for a null object and for a type number without a case.
  bool Operation(DBasePic* object);

 protected:
  // Users are not deleted through this base.
  ~DBaseUserOperator() = default;
};

#endif
