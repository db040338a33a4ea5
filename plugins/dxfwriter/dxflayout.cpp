// Section layout of a file for each document kind.
#include "dxflayout.h"

#include "KovObj.h"
#include "dxfgraph.h"
#include "dxfoutput.h"

namespace {

void Begin(const char* section) {
  DxfString(0, "SECTION");
  DxfString(2, section);
}

void EndSection() { DxfString(0, "ENDSEC"); }

// Finish must follow the last line: it writes out what is still buffered and lets go of the file,
// which the caller then closes.
void End() {
  DxfString(0, "EOF");
  dxfOut.Finish();
}

// A lone symbol or part is written as plain entities in its own coordinates, with no block or
// insert around it.
int Library(DVector<DGraphObjectPic>& graphics) {
  WriteDxfHeader();
  Begin("ENTITIES");
  DxfGraph entities;
  graphics.ForEach(entities);
  EndSection();
  End();
  return 2;
}

}  // namespace

int DxfExportSymbol(DSymbolPic& symbol) { return Library(symbol.graphics); }

int DxfExportPart(DPrtPic& part) { return Library(part.graphics); }

// Blocks come from the whole project, used on this sheet or not, and the inserts only from the
// sheet. Without a project the BLOCKS section is written empty.
int DxfExportSheet(DSheetPic& sheet) {
  WriteDxfHeader();
  // Every block name is requested here first, so that the inserts find them.
  Begin("BLOCKS");
  DProjectPic* project = sheet.GetProject();
  DxfSymbol blocks;
  if (project) project->symbols.ForEach(blocks);
  EndSection();
  Begin("ENTITIES");
  DxfGraph entities;
  sheet.graphics.ForEach(entities);
  DxfSymImp inserts;
  sheet.symbols.ForEach(inserts);
  EndSection();
  End();
  return 2;
}

// Follows the same order as a sheet, with part definitions for blocks and placed parts for
// inserts.
int DxfExportBoard(DPlatePic& board) {
  WriteDxfHeader();
  Begin("BLOCKS");
  DProjectPic* project = board.GetProject();
  DxfPart blocks;
  if (project) project->parts.ForEach(blocks);
  EndSection();
  Begin("ENTITIES");
  DxfGraph entities;
  board.graphics.ForEach(entities);
  DxfPrtImp inserts;
  board.parts.ForEach(inserts);
  EndSection();
  End();
  return 2;
}
