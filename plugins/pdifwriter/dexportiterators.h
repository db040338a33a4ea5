// The walks of the layouts: each visits every object of one owned list, hands
// it to one writer call and goes on (they never stop a walk).
#ifndef KOVREL_PLUGINS_PDIFWRITER_DEXPORTITERATORS_H
#define KOVREL_PLUGINS_PDIFWRITER_DEXPORTITERATORS_H

#include "KovObj.h"
#include "duseroperator.h"

// Adapts a plain function to DBaseIterator: the walk calls operator() with an object, which passes
// it on with the stored writer and section. The writer is held by reference and must outlive the
// iterator.
template <class T>
class DIUserCall : public DBaseIterator<T> {
 public:
  using Call = void (*)(DUserOperator&, T*, int);
  DIUserCall(DUserOperator& w, Call c, int s = 0) : writer(w), call(c), section(s) {}
  bool operator()(T* object) override {
    call(writer, object, section);
    return true;
  }

 private:
  DUserOperator& writer;
  Call call;
  int section;
};

// Defines an iterator struct whose body may use u, o and section. The lambda captures nothing,
// which is what lets it convert to the plain Call pointer; section is marked because most bodies
// ignore it.
#define KOV_PDIF_ITERATOR(Name, T, body)                                                   \
  struct Name : DIUserCall<T> {                                                            \
    explicit Name(DUserOperator& w, int s = 0)                                             \
        : DIUserCall<T>(                                                                   \
              w, [](DUserOperator& u, T* o, [[maybe_unused]] int section) { body; }, s) {} \
  }

KOV_PDIF_ITERATOR(DIExportGraph, DGraphObjectPic, u.Operation(o));
KOV_PDIF_ITERATOR(DIExport, DBasePic, u.Operation(o));
// The cast filters the walk: objects that are not wires write nothing.
KOV_PDIF_ITERATOR(DIWireDot, DBasePic, if (DWirePic* wire = DCast<DWirePic>(o)) u.WriteWireDots(wire));
KOV_PDIF_ITERATOR(DIPlateNet, DPlateNetPic, u.Operation(o));
KOV_PDIF_ITERATOR(DISheetNetPic, DSheetNetPic, u.OperSheetNetPic(o));
KOV_PDIF_ITERATOR(DIExportPrtPin, DPrtPinPic, u.OperPrtPinPic(o));
KOV_PDIF_ITERATOR(DISymPinDef, DSymPinPic, u.WritePinDef(o));
KOV_PDIF_ITERATOR(DISymPinPkg, DSymPinPic, u.WritePinNumberPlace(o));
// Here section matters: the caller makes one iterator for each section and walks the same pins
// again.
KOV_PDIF_ITERATOR(DISymPinNum, DSymPinPic, u.WriteSectionNumber(o, section));
KOV_PDIF_ITERATOR(DISymPinPic, DSymPinPic, u.OperSymPinPic(o));
KOV_PDIF_ITERATOR(DISymPinPak, DSymPinPic, u.WriteInstancePinNumber(o, section));
KOV_PDIF_ITERATOR(DISheetCompDef, DSymImpPic, u.WriteSymbolDefinition(o));
KOV_PDIF_ITERATOR(DISheetCompImp, DSymImpPic, u.OperSymImpPic(o));
KOV_PDIF_ITERATOR(DICompDef, DPrtImpPic, u.WritePartDefinition(o));
KOV_PDIF_ITERATOR(DICompInc, DPrtImpPic, u.OperPrtImpPic(o));

#undef KOV_PDIF_ITERATOR

#endif
