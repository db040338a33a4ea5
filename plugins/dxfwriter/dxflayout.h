// The four document layouts: each writes one whole file on the output that
// dxfOut.Open started and finishes it. Each answers 2 (the export command's result).
#ifndef KOVREL_PLUGINS_DXFWRITER_DXFLAYOUT_H
#define KOVREL_PLUGINS_DXFWRITER_DXFLAYOUT_H

class DSymbolPic;
class DPrtPic;
class DSheetPic;
class DPlatePic;

int DxfExportSymbol(DSymbolPic& symbol);
int DxfExportPart(DPrtPic& part);
int DxfExportSheet(DSheetPic& sheet);
int DxfExportBoard(DPlatePic& board);

#endif
