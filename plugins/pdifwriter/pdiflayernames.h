// The names the PDIF file gives kovrel's layers: proposed from a fixed table,
// edited in the layer grid, entry i for layer i of the layer table.
#ifndef KOVREL_PLUGINS_PDIFWRITER_PDIFLAYERNAMES_H
#define KOVREL_PLUGINS_PDIFWRITER_PDIFLAYERNAMES_H

#include "NString.h"
#include "NVector.h"

using PdifLayerNames = NCommon::NVector<NCommon::NConstString<16>>;

enum { pdifLayerNamesRoom = 100, pdifLayerNamesGrowth = 100 };
// Asked to store a cell before it has a table.
enum { pdifErrNoTable = 47 };

// The P-CAD name of a layer name of the table (compared exactly), else null.
const char* PdifDefaultLayerName(const char* layerName);
// Empties the table and proposes a name for every layer: the table's or "LAY" + index.
void FillPdifLayerNames(PdifLayerNames& table);

// The grid's cells: row 0 the header, row r the layer r - 1; column 0 the
// layer's name, column 1 its PDIF name (empty while there is no table).
const char* PdifLayerCellText(const PdifLayerNames* table, int column, int row);
// Column 1 below the header takes the text cut to 15 characters; other cells
// stay. Without a table: NError pdifErrNoTable.
void SetPdifLayerCellText(PdifLayerNames* table, int column, int row, const char* text);
// 3 (edited in place, edits stored) for column 1 below the header, else 0.
int PdifLayerCellFlags(int column, int row);

#endif
