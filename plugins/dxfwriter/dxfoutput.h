// The DXF writer's output: the one file of an export, its form (R12 or R2000),
// the value lines and the names the file gives layers and blocks.
#ifndef KOVREL_PLUGINS_DXFWRITER_DXFOUTPUT_H
#define KOVREL_PLUGINS_DXFWRITER_DXFOUTPUT_H

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "NHash.h"
#include "NStream.h"

class DContainerPic;

enum DxfVersion { dxfR12 = 0, dxfR2000 = 1 };

// One export at a time. The handle and block-request counters go on from one
// export to the next while the library stays loaded; the block table and the
// names are those of the current file.
class DxfOutput {
 public:
  enum { blockTableSize = 113, blockTableGrowth = 71 };

  DxfOutput();
  DxfOutput(const DxfOutput&) = delete;
  DxfOutput& operator=(const DxfOutput&) = delete;

  // Starts a file on an open file: empties the block table and takes the names
  // of the layers as they are now.
  void Open(NCommon::NFile& file, int version);
  // Writes out what is buffered and lets the file go; its owner closes it (a
  // disk file replaces its target only then, after the whole file was written).
  void Finish();
  // Lets a failed file go without writing what is buffered.
  void Abandon();
  // The counters as when the library loads.
  void Restart();

  bool IsR2000() const { return version == dxfR2000; }
  // A line of text, ended by CR LF on both builds.
  void Line(const char* text);
  // The written name of a layer; a number without record is named as in R12.
  const char* LayerName(int index);
  // The written name of a definition's block (R2000; R12 counts requests).
  const char* BlockName(const DContainerPic* definition);

  int version;
  uint32_t handle;
  int32_t blockRequests;
  NCommon::NHash blocks;

 private:
  void Flush();
  // A name of a table as readers take it, distinct (ignoring case) from those in used.
  static std::string TableName(const char* name, std::unordered_set<std::string>& used);

  NCommon::NFile* file;
  std::vector<std::string> layerNames;
  std::unordered_map<const DContainerPic*, std::string> blockNames;
  std::unordered_set<std::string> usedBlockNames;
  char scratch[48];
  char buffer[1 << 14];
  int filled;
};

// The writer's one output (a static of the plug-in).
extern DxfOutput dxfOut;

// Value lines.
void DxfGroup(int code);
void DxfInt(int code, int value);
void DxfString(int code, const char* text);
void DxfReal(int code, double value);
// A real as written: printf's "%g".
void DxfRealText(char* dst, int size, double value);
// The value line of a coordinate or length: the world value x 0.025.
void DxfCoord(double world);
// code x, code + 10 y, code + 20 0, all coordinates.
void DxfPoint(int code, int x, int y);

// R2000: group 5 with the next handle. R12: nothing.
void DxfHandle();
// R2000: group 100 with the marker. R12: nothing.
void DxfSubclass(const char* marker);
// Value lines of names.
void DxfLayerName(int index);
void DxfBlockName(const DContainerPic* definition);
// The HEADER and TABLES sections.
void WriteDxfHeader();
// Colour number of a layer's colour value; negative when hidden.
int DxfLayerColor(int32_t color, int state);

#endif
