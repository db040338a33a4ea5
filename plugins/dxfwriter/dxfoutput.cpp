// The output, the value lines and the names of layers and blocks.
#include "dxfoutput.h"

#include <cstdio>
#include <cstring>

#include "dcontainerpic.h"
#include "dlayermanager.h"

// The one output behind the Dxf functions. Open starts a file, then Finish or Abandon must end it
// before the file object dies, as only a pointer is kept.
DxfOutput dxfOut;

DxfOutput::DxfOutput()
    : version(dxfR12), handle(1), blockRequests(0), blocks(blockTableSize, blockTableGrowth), file(nullptr), filled(0) {
}

// Open does not reset these two counters, so without this call handles and PRT numbers run on from
// one file to the next.
void DxfOutput::Restart() {
  handle = 1;
  blockRequests = 0;
}

void DxfOutput::Open(NCommon::NFile& f, int v) {
  file = &f;
  filled = 0;
  // Any version other than R2000 is written as R12.
  version = v == dxfR2000 ? dxfR2000 : dxfR12;
  blocks.Reset();
  blockNames.clear();
  usedBlockNames.clear();
  layerNames.clear();
  if (!IsR2000()) return;
  std::unordered_set<std::string> used;
  DLayerManager& man = DLayerManager::man;
  for (int i = 0; i < man.Count(); ++i) {
    const DLayer& layer = man.layers[i];
    // The stored name may fill its field without a terminating zero, hence the bounded length.
    // Names are made in layer order, so the position in layerNames is the layer index.
    layerNames.push_back(TableName(std::string(layer.name, strnlen(layer.name, DLayer::nameSize)).c_str(), used));
  }
}

void DxfOutput::Flush() {
  if (filled > 0 && file) file->Write(buffer, filled);
  filled = 0;
}

void DxfOutput::Finish() {
  Flush();
  file = nullptr;
}

void DxfOutput::Abandon() {
  filled = 0;
  file = nullptr;
}

// Collects lines in the buffer, counting two extra bytes for the line end. A line too long even
// for an empty buffer is written directly, after the flush, so the order of lines holds.
void DxfOutput::Line(const char* text) {
  size_t n = std::strlen(text);
  if (filled + n + 2 > sizeof buffer) {
    Flush();
    if (n + 2 > sizeof buffer) {
      if (file) {
        file->Write(text, static_cast<int>(n));
        file->Write("\r\n", 2);
      }
      return;
    }
  }
  std::memcpy(buffer + filled, text, n);
  filled += static_cast<int>(n);
  buffer[filled++] = '\r';
  buffer[filled++] = '\n';
}

namespace {

// Bytes DXF refuses in the names of its tables.
bool Refused(unsigned char c) { return c < 32 || std::strchr("<>/\\\":;?*|=`", c) != nullptr; }

// Readers compare table names without case: Latin and 1251 Cyrillic letters folded.
std::string Folded(const std::string& s) {
  std::string f(s);
  for (char& ch : f) {
    unsigned char c = static_cast<unsigned char>(ch);
    // In code page 1251 the capitals 0xC0 to 0xDF lie 32 below their small letters, as in Latin,
    // but the pair 0xA8 and 0xB8 is only 16 apart and needs its own case.
    if (c >= 'A' && c <= 'Z')
      c = static_cast<unsigned char>(c + 32);
    else if (c >= 0xC0 && c <= 0xDF)
      c = static_cast<unsigned char>(c + 32);
    else if (c == 0xA8)
      c = 0xB8;
    ch = static_cast<char>(c);
  }
  return f;
}

}  // namespace

// Makes a name unique in used: after "Top", "TOP" becomes "TOP_2" and "top" becomes "top_3", since
// the folded forms are compared while the written name keeps its case. A null or empty name
// becomes "_".
std::string DxfOutput::TableName(const char* name, std::unordered_set<std::string>& used) {
  std::string base(name ? name : "");
  for (char& c : base)
    if (Refused(static_cast<unsigned char>(c))) c = '_';
  if (base.empty()) base = "_";
  std::string written = base;
  for (int k = 2; !used.insert(Folded(written)).second; ++k) written = base + "_" + std::to_string(k);
  return written;
}

const char* DxfOutput::LayerName(int index) {
  if (IsR2000() && index >= 0 && index < static_cast<int>(layerNames.size())) return layerNames[index].c_str();
  // The text lives in scratch, which BlockName shares, so it must be used before the next name is
  // asked for.
  std::snprintf(scratch, sizeof scratch, "layer%d", index);
  return scratch;
}

const char* DxfOutput::BlockName(const DContainerPic* definition) {
  if (IsR2000()) {
    // R2000 names go by the definition's address, so two definitions with the same name still get
    // different block names.
    auto found = blockNames.find(definition);
    if (found == blockNames.end())
      found = blockNames.emplace(definition, TableName(definition->GetName(), usedBlockNames)).first;
    return found->second.c_str();
  }
  // R12 numbers go by name and count requests, not blocks: asking for A, A, B gives PRT1, PRT1,
  // PRT3.
  ++blockRequests;
  int number = blockRequests;
  int slot = blocks.Find(definition->GetName());
  if (slot < 0)
    blocks.Insert(definition->GetName(), number);
  else
    number = blocks.Value(slot);
  std::snprintf(scratch, sizeof scratch, "PRT%d", number);
  return scratch;
}

namespace {

// Decimal digits without printf: every value line of a file has a group code.
void IntLine(int value) {
  char text[16];
  char* p = text + sizeof text;
  *--p = 0;
  // Negated as unsigned, because the smallest int has no positive counterpart. The loop below runs
  // at least once, so 0 gives "0".
  uint32_t v = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
  do {
    *--p = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v);
  if (value < 0) *--p = '-';
  dxfOut.Line(p);
}

}  // namespace

void DxfGroup(int code) { IntLine(code); }

void DxfInt(int code, int value) {
  DxfGroup(code);
  IntLine(value);
}

void DxfString(int code, const char* text) {
  DxfGroup(code);
  dxfOut.Line(text ? text : "");
}

void DxfRealText(char* dst, int size, double value) { std::snprintf(dst, static_cast<size_t>(size), "%g", value); }

void DxfReal(int code, double value) {
  DxfGroup(code);
  char text[32];
  DxfRealText(text, sizeof text, value);
  dxfOut.Line(text);
}

// Forty world units make one drawing unit: 1000 is written as 25. The group code has to be written
// before it.
void DxfCoord(double world) {
  char text[32];
  DxfRealText(text, sizeof text, world * 0.025);
  dxfOut.Line(text);
}

// DXF numbers y and z ten and twenty above x: code 11 gives groups 11, 21 and 31, with z at 0.
void DxfPoint(int code, int x, int y) {
  DxfGroup(code);
  DxfCoord(x);
  DxfGroup(code + 10);
  DxfCoord(y);
  DxfGroup(code + 20);
  DxfCoord(0);
}

// Handles are hexadecimal and rise by one, so none repeats within a file. Doing nothing for R12
// spares the callers a version test.
void DxfHandle() {
  if (!dxfOut.IsR2000()) return;
  char text[16];
  std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(dxfOut.handle));
  ++dxfOut.handle;
  DxfString(5, text);
}

void DxfSubclass(const char* marker) {
  if (dxfOut.IsR2000()) DxfString(100, marker);
}

void DxfLayerName(int index) { dxfOut.Line(dxfOut.LayerName(index)); }

void DxfBlockName(const DContainerPic* definition) { dxfOut.Line(dxfOut.BlockName(definition)); }
