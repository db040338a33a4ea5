// The entities of the graphic objects, the blocks of symbol and part
// definitions and the inserts of placed symbols and parts.
#ifndef KOVREL_PLUGINS_DXFWRITER_DXFGRAPH_H
#define KOVREL_PLUGINS_DXFWRITER_DXFGRAPH_H

#include "dbasepic.h"
#include "dgeometry.h"
#include "dprop.h"

class DGraphObjectPic;
class DPrtPic;
class DSymbolPic;
class DPrtImpPic;
class DSymImpPic;

// The code of a cast that failed (with the text "KovObj").
enum { dxfErrCast = 362 };

// 100 AcDbEntity, the layer, the line type by its number and the width.
void DxfEntityHeader(const DLineProp& prop);
void DxfLine(DPoint a, DPoint b, const DLineProp& prop);
// A TEXT entity: the anchor, the look and the alignment of prop.
void DxfText(const DTextProp& prop, const char* text);
// The direction of a point seen from a centre, in degrees, not reduced to 0-360.
double DxfArcAngle(DPoint centre, DPoint point);

class DxfGraph : public DBaseIterator<DGraphObjectPic> {
 public:
  bool operator()(DGraphObjectPic* object) override;
};

class DxfPart : public DBaseIterator<DPrtPic> {
 public:
  bool operator()(DPrtPic* part) override;
};

class DxfSymbol : public DBaseIterator<DSymbolPic> {
 public:
  bool operator()(DSymbolPic* symbol) override;
};

class DxfPrtImp : public DBaseIterator<DPrtImpPic> {
 public:
  bool operator()(DPrtImpPic* placed) override;
};

class DxfSymImp : public DBaseIterator<DSymImpPic> {
 public:
  bool operator()(DSymImpPic* placed) override;
};

#endif
