// Large projects for the benchmark, built through the model as an editor
// would build them: boards with nets of traces and vias and placed parts,
// sheets of placed symbols.
#ifndef KOVREL_BENCH_PROJECTGEN_H
#define KOVREL_BENCH_PROJECTGEN_H

class DProjectPic;
class DSymbolPic;
class DPrtPic;

namespace kovbench {

struct ProjectShape {
  int boards = 20;
  int tracesPerBoard = 5000;
  int viasPerBoard = 2000;
  int partsPerBoard = 500;
  int netsPerBoard = 100;
  int sheets = 50;
  int symbolsPerSheet = 500;

  // Every count times the factor (at least 1 where the full shape has any).
  ProjectShape Scaled(double factor) const;
};

// Fills an empty project (best without a journal).
void Generate(DProjectPic& project, const ProjectShape& shape);

// The library documents the generated documents use, inserted into the project:
// a symbol of four pins and a package of four pads.
DSymbolPic* MakeSymbol(DProjectPic& project);
DPrtPic* MakePackage(DProjectPic& project);

}  // namespace kovbench

#endif
