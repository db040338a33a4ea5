/*
 * Builds repeatable test projects: nothing is random, so each position, net and angle follows from
 * a loop index and the same shape gives the same content. Generate makes one symbol and one
 * package first, because the placed symbols and parts point to them, then fills the boards and
 * then the sheets. Each new document is inserted into the project before its graphics, nets or
 * placed items are added, and that order is kept throughout.
 */
#include "projectgen.h"

#include <cstdio>
#include <string>

#include "KovObj.h"

namespace kovbench {

namespace {

int Scale(int n, double f) {
  // Zero stays zero, so a shape without sheets gains none; a positive count is truncated but never
  // drops out: 50 at 0.25 gives 12, 20 at 0.01 gives 1.
  if (n <= 0) return 0;
  int v = static_cast<int>(n * f);
  return v < 1 ? 1 : v;
}

void FillBoard(DPlatePic* board, DPrtPic* package, const ProjectShape& shape) {
  // At least one net, since the traces and vias below pick theirs with i % nets.
  int nets = shape.netsPerBoard > 0 ? shape.netsPerBoard : 1;
  NCommon::NPointerVector<DPlateNetPic> made(nets, 10, false);
  for (int n = 0; n < nets; ++n) {
    // Net names hold 7 characters.
    char name[16];
    // The modulus leaves at most six digits after the N; names would repeat from net 1000000 on.
    std::snprintf(name, sizeof name, "N%d", n % 1000000);
    auto* net = new DPlateNetPic(name);
    board->Insert(net);
    made.Add(net);
  }
  DRoadProp road(250, 11);
  // Rows of 200 at a pitch of 2500. A trace is 2000 long and rises 0, 500 or 1000, so neighbours
  // never meet: i = 205 runs from (12500, 2500) to (14500, 3000).
  for (int i = 0; i < shape.tracesPerBoard; ++i) {
    int x = (i % 200) * 2500, y = (i / 200) * 2500;
    made[i % nets]->Insert(new DTrasePic(DPoint(x, y), DPoint(x + 2000, y + (i % 3) * 500), road));
  }
  // The 1250 offset puts via centres between the trace rows, above the highest rise of 1000.
  for (int i = 0; i < shape.viasPerBoard; ++i) {
    int x = (i % 100) * 5000 + 1250, y = (i / 100) * 5000 + 1250;
    made[i % nets]->Insert(new DViaPic(DPoint(x, y), DIntProp<int>(3)));
  }
  for (int i = 0; i < shape.partsPerBoard; ++i) {
    DPrtImpProp prop;
    prop.angle = DAngle((i % 4) * 90000);
    prop.mirror = 0;
    prop.side = 1 + i % 2;
    board->Insert(new DPrtImpPic(DPoint((i % 50) * 10000, (i / 50) * 10000), prop, package, 0));
  }
}

}  // namespace

DSymbolPic* MakeSymbol(DProjectPic& project) {
  auto* s = new DSymbolPic("BENCHSYM", "");
  s->origin = DPoint(0, 0);
  s->originSet = 1;
  s->ident.prefix = "DD";
  s->ident.textProp.position = DPoint(0, 1000);
  s->ident.textProp.height = 100;
  project.Insert(s);
  s->SetNumSection(1);
  DLineProp line(0, 0, 0);
  s->Insert(new DLinePic(DPoint(-100, -100), DPoint(300, 900), line));
  for (int k = 0; k < 4; ++k) {
    DSymPinProp prop;
    prop.layer = 0;
    prop.type = 0;
    DTextProp text;
    text.height = 50;
    char name[2] = {static_cast<char>('A' + k), 0};
    auto* pin = new DSymPinPic(DPoint(0, 200 * k), prop, name, text, text);
    s->Insert(pin);
    // Index 0 belongs to the single section set above; for k = 2 the pin is named C and numbered
    // 3.
    pin->numbers[0] = std::to_string(k + 1).c_str();
  }
  return s;
}

DPrtPic* MakePackage(DProjectPic& project) {
  auto* p = new DPrtPic("BENCHPKG", "");
  p->origin = DPoint(0, 0);
  p->originSet = 1;
  p->ident.textProp.position = DPoint(0, 3000);
  p->ident.textProp.height = 1000;
  project.Insert(p);
  DLineProp line(0, 0, 0);
  p->Insert(new DLinePic(DPoint(-500, -500), DPoint(3500, 500), line));
  for (int k = 0; k < 4; ++k) {
    DPrtPinProp prop;
    prop.layer = 0;
    // The same 3 is used for the vias, and routebench adds a pad stack for that type, so change
    // them together.
    prop.pad = 3;
    prop.flags = 7;
    DTextProp text;
    text.height = 500;
    p->Insert(new DPrtPinPic(DPoint(1000 * k, 0), prop, std::to_string(k + 1).c_str(), text, text));
  }
  return p;
}

// Only the number of documents scales; each board and sheet keeps its full content, so the size of
// a single document does not change.
ProjectShape ProjectShape::Scaled(double f) const {
  ProjectShape s;
  s.boards = Scale(boards, f);
  s.tracesPerBoard = tracesPerBoard;
  s.viasPerBoard = viasPerBoard;
  s.partsPerBoard = partsPerBoard;
  s.netsPerBoard = netsPerBoard;
  s.sheets = Scale(sheets, f);
  s.symbolsPerSheet = symbolsPerSheet;
  return s;
}

void Generate(DProjectPic& project, const ProjectShape& shape) {
  DSymbolPic* symbol = MakeSymbol(project);
  DPrtPic* package = MakePackage(project);
  for (int b = 0; b < shape.boards; ++b) {
    char name[32];
    std::snprintf(name, sizeof name, "Плата %d", b + 1);
    auto* board = new DPlatePic(name, "");
    board->boardNumber = b + 1;
    project.Insert(board);
    FillBoard(board, package, shape);
  }
  for (int s = 0; s < shape.sheets; ++s) {
    char name[32];
    std::snprintf(name, sizeof name, "Лист %d", s + 1);
    auto* sheet = new DSheetPic(name, "");
    project.Insert(sheet);
    DTextProp text;
    text.height = 300;
    text.position = DPoint(0, -2000);
    sheet->Insert(new DTextPic(name, text));
    for (int i = 0; i < shape.symbolsPerSheet; ++i) {
      DSymImpProp prop;
      prop.angle = DAngle(0);
      prop.mirror = 0;
      // No package: the symbols stay on the sheet, the parts above are the boards' own.
      sheet->Insert(new DSymImpPic(DPoint((i % 25) * 2000, (i / 25) * 2000), prop, "BENCH", symbol, nullptr, ""));
    }
  }
}

}  // namespace kovbench
