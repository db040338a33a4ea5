/*
 * Sends a document object to the handler for its type number and lets unhandled types climb to
 * more general handlers. Operation makes one virtual call after the cast; from there each default
 * makes the next virtual call until an override answers or OperBasePic returns true. An override
 * at a general level therefore also receives the more specific types whose own handlers were left
 * alone. Nothing is stored between calls, and the bool travels back to the caller unchanged.
 */
#include "dbaseuseroperator.h"

#include "KovObj.h"

// All the chains end here. The parameter is not used, so the answer is true whatever the object
// is.
bool DBaseUserOperator::OperBasePic(DBasePic*) { return true; }
// Passing the pointer on is an implicit conversion to the base class, which needs the full class
// definitions from KovObj.h.
bool DBaseUserOperator::OperOwnerPic(DOwnerPic* object) { return OperBasePic(object); }
bool DBaseUserOperator::OperSheetNetPic(DSheetNetPic* object) { return OperOwnerPic(object); }
bool DBaseUserOperator::OperPlateNetPic(DPlateNetPic* object) { return OperOwnerPic(object); }
bool DBaseUserOperator::OperProjectPic(DProjectPic* object) { return OperOwnerPic(object); }
bool DBaseUserOperator::OperContainerPic(DContainerPic* object) { return OperOwnerPic(object); }
// With no overrides an alias goes through OperContainerPic, OperOwnerPic and OperBasePic. An
// override of OperContainerPic that does not forward ends the climb there.
bool DBaseUserOperator::OperAliasPic(DAliasPic* object) { return OperContainerPic(object); }
bool DBaseUserOperator::OperTextDocPic(DTextDocPic* object) { return OperContainerPic(object); }
bool DBaseUserOperator::OperGraphTopPic(DGraphTopPic* object) { return OperContainerPic(object); }
// Symbols, sheets, packages of type DPrtPic and plates share OperGraphTopPic, one level below
// OperContainerPic, so overriding either of the two can catch all four.
bool DBaseUserOperator::OperSymbolPic(DSymbolPic* object) { return OperGraphTopPic(object); }
bool DBaseUserOperator::OperSheetPic(DSheetPic* object) { return OperGraphTopPic(object); }
bool DBaseUserOperator::OperPrtPic(DPrtPic* object) { return OperGraphTopPic(object); }
bool DBaseUserOperator::OperPlatePic(DPlatePic* object) { return OperGraphTopPic(object); }
// Selectors go straight to OperBasePic, so an override of OperOwnerPic does not see them.
bool DBaseUserOperator::OperSelectorPic(DSelectorPic* object) { return OperBasePic(object); }
bool DBaseUserOperator::OperGraphObjectPic(DGraphObjectPic* object) { return OperBasePic(object); }
bool DBaseUserOperator::OperLinearPic(DLinearPic* object) { return OperGraphObjectPic(object); }
bool DBaseUserOperator::OperLinePic(DLinePic* object) { return OperLinearPic(object); }
bool DBaseUserOperator::OperRectPic(DRectPic* object) { return OperLinearPic(object); }
bool DBaseUserOperator::OperFillRectPic(DFillRectPic* object) { return OperLinearPic(object); }
bool DBaseUserOperator::OperCirclePic(DCirclePic* object) { return OperLinearPic(object); }
bool DBaseUserOperator::OperArcPic(DArcPic* object) { return OperLinearPic(object); }
bool DBaseUserOperator::OperLineSizePic(DLineSizePic* object) { return OperLinearPic(object); }
bool DBaseUserOperator::OperCircleSizePic(DCircleSizePic* object) { return OperLinearPic(object); }
bool DBaseUserOperator::OperTextPic(DTextPic* object) { return OperGraphObjectPic(object); }
bool DBaseUserOperator::OperIdentPic(DIdentPic* object) { return OperGraphObjectPic(object); }
bool DBaseUserOperator::OperSymPinPic(DSymPinPic* object) { return OperGraphObjectPic(object); }
bool DBaseUserOperator::OperPrtPinPic(DPrtPinPic* object) { return OperGraphObjectPic(object); }
bool DBaseUserOperator::OperWiringPic(DWiringPic* object) { return OperGraphObjectPic(object); }
bool DBaseUserOperator::OperWirePic(DWirePic* object) { return OperWiringPic(object); }
// DSymImpPic shares OperWiringPic with wires, while DPrtImpPic goes directly to
// OperGraphObjectPic. An override of OperWiringPic thus gets the first and not the second.
bool DBaseUserOperator::OperSymImpPic(DSymImpPic* object) { return OperWiringPic(object); }
bool DBaseUserOperator::OperWireNamePic(DWireNamePic* object) { return OperGraphObjectPic(object); }
bool DBaseUserOperator::OperRoadPic(DRoadPic* object) { return OperGraphObjectPic(object); }
bool DBaseUserOperator::OperTrasePic(DTrasePic* object) { return OperRoadPic(object); }
bool DBaseUserOperator::OperPolygonPic(DPolygonPic* object) { return OperRoadPic(object); }
bool DBaseUserOperator::OperViaPic(DViaPic* object) { return OperRoadPic(object); }
bool DBaseUserOperator::OperPrtImpPic(DPrtImpPic* object) { return OperGraphObjectPic(object); }
bool DBaseUserOperator::OperAreaPic(DAreaPic* object) { return OperGraphObjectPic(object); }
bool DBaseUserOperator::OperNetListPic(DNetListPic* object) { return OperGraphObjectPic(object); }
bool DBaseUserOperator::OperRegionPic(DRegionPic* object) { return OperGraphObjectPic(object); }

// The null test must come first, because the type number is asked of the object itself. The result
// is whatever the chosen handler returns.
bool DBaseUserOperator::Operation(DBasePic* object) {
  if (!object) throw NCommon::NError(0, "DBaseUserOperation::Operation: Тип объекта не поддерживается.");
  // The literal numbers must agree with what GetObjType returns in each class, since the number
  // alone selects the class that the pointer is cast to.
  switch (object->GetObjType()) {
    // For number 1 with no overrides the path is OperLinePic, OperLinearPic, OperGraphObjectPic,
    // OperBasePic, and the answer is true.
    case 1: return OperLinePic(NCHECKCAST(DLinePic, object));
    case 2: return OperRectPic(NCHECKCAST(DRectPic, object));
    case 3: return OperCirclePic(NCHECKCAST(DCirclePic, object));
    case 4: return OperArcPic(NCHECKCAST(DArcPic, object));
    case 5: return OperTextPic(NCHECKCAST(DTextPic, object));
    case 6: return OperSymPinPic(NCHECKCAST(DSymPinPic, object));
    case 7: return OperIdentPic(NCHECKCAST(DIdentPic, object));
    case 8: return OperWirePic(NCHECKCAST(DWirePic, object));
    case 9: return OperWireNamePic(NCHECKCAST(DWireNamePic, object));
    case 10: return OperSheetNetPic(NCHECKCAST(DSheetNetPic, object));
    case 11: return OperTrasePic(NCHECKCAST(DTrasePic, object));
    case 12: return OperPlateNetPic(NCHECKCAST(DPlateNetPic, object));
    case 13: return OperSymImpPic(NCHECKCAST(DSymImpPic, object));
    case 14: return OperSymbolPic(NCHECKCAST(DSymbolPic, object));
    case 15: return OperAliasPic(NCHECKCAST(DAliasPic, object));
    case 16: return OperPrtImpPic(NCHECKCAST(DPrtImpPic, object));
    case 17: return OperPrtPinPic(NCHECKCAST(DPrtPinPic, object));
    case 18: return OperPrtPic(NCHECKCAST(DPrtPic, object));
    case 19: return OperSheetPic(NCHECKCAST(DSheetPic, object));
    case 20: return OperPlatePic(NCHECKCAST(DPlatePic, object));
    // The numbering has gaps: 21, 23, 29, 31, 33, 35 and 36 have no case and end in the default
    // branch.
    case 22: return OperNetListPic(NCHECKCAST(DNetListPic, object));
    case 24: return OperFillRectPic(NCHECKCAST(DFillRectPic, object));
    case 25: return OperPolygonPic(NCHECKCAST(DPolygonPic, object));
    case 26: return OperViaPic(NCHECKCAST(DViaPic, object));
    case 27: return OperAreaPic(NCHECKCAST(DAreaPic, object));
    case 28: return OperLineSizePic(NCHECKCAST(DLineSizePic, object));
    case 30: return OperCircleSizePic(NCHECKCAST(DCircleSizePic, object));
    case 32: return OperTextDocPic(NCHECKCAST(DTextDocPic, object));
    case 34: return OperSelectorPic(NCHECKCAST(DSelectorPic, object));
    case 37: return OperRegionPic(NCHECKCAST(DRegionPic, object));
    // An unlisted number is an error and does not fall back to OperBasePic, so a new class needs a
    // case here as well as a handler.
    default: throw NCommon::NError(0, "DBaseUserOperation::Operation: Тип объекта не поддерживается.");
  }
}
