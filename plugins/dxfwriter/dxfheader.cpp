// The HEADER and TABLES sections that open every file.
#include "dxfoutput.h"

#include "dlayermanager.h"

// Packs the top two bits of each of the four bytes into one number, the lowest byte in the lowest
// bits: 0x00FF8040 gives 1 + 8 + 48 = 57. Zero is raised to 1, as it is no layer colour in DXF and
// could not carry the minus sign that switches a layer off.
int DxfLayerColor(int32_t color, int state) {
  uint32_t v = static_cast<uint32_t>(color);
  int c = static_cast<int>(((v & 0xC0u) >> 6) | ((v & 0xC000u) >> 12) | ((v & 0xC00000u) >> 18) |
                           ((v & 0xC0000000u) >> 24));
  if (c == 0) c = 1;
  return state == DLayer::hidden ? -c : c;
}

namespace {

void Section(const char* name) {
  DxfString(0, "SECTION");
  DxfString(2, name);
}

// The caller closes the table with ENDTAB. The handle and the marker vanish by themselves in an
// R12 file.
void TableStart(const char* name, int count) {
  DxfString(0, "TABLE");
  DxfString(2, name);
  DxfHandle();
  DxfSubclass("AcDbSymbolTable");
  DxfInt(70, count);
}

void LineTypes() {
  static const char* const kinds[3] = {"SOLID", "DASH", "DOTTED"};
  // These must stay the decimal style numbers, because DxfEntityHeader refers to a line type by
  // its number.
  static const char* const names[3] = {"0", "1", "2"};
  TableStart("LTYPE", 3);
  for (int i = 0; i < 3; ++i) {
    DxfString(0, "LTYPE");
    DxfHandle();
    DxfSubclass("AcDbSymbolTableRecord");
    DxfSubclass("AcDbLinetypeTableRecord");
    DxfString(2, names[i]);
    DxfInt(70, 0);
    DxfString(3, kinds[i]);
    DxfInt(72, 65);
    DxfInt(73, 0);
    DxfReal(40, 0);
  }
  DxfString(0, "ENDTAB");
}

void Layers() {
  DLayerManager& man = DLayerManager::man;
  TableStart("LAYER", man.Count());
  for (int i = 0; i < man.Count(); ++i) {
    const DLayer& layer = man.layers[i];
    // The state nibble read as a signed four-bit number.
    int state = layer.state & 0x0f;
    // Nibble 15 becomes -1 and 7 stays 7, so the comparisons with the DLayer states below work on
    // signed values.
    if (state & 8) state -= 16;
    DxfString(0, "LAYER");
    DxfHandle();
    DxfSubclass("AcDbSymbolTableRecord");
    DxfSubclass("AcDbLayerTableRecord");
    // Flag 4 is DXF's locked layer, given to states not above shown.
    DxfInt(70, state > DLayer::shown ? 0 : 4);
    DxfGroup(2);
    // The same lookup as the entities use, so the table and its references agree.
    DxfLayerName(i);
    DxfInt(62, DxfLayerColor(layer.color, state));
    DxfString(6, "CONTINUOUS");
  }
  DxfString(0, "ENDTAB");
}

void AppIds() {
  TableStart("APPID", 1);
  DxfString(0, "APPID");
  DxfHandle();
  DxfSubclass("AcDbSymbolTableRecord");
  DxfSubclass("AcDbRegAppTableRecord");
  DxfString(2, "Kovrel");
  DxfString(0, "ENDTAB");
}

}  // namespace

// Has to come first in a file and after dxfOut.Open, which settles the version and the layer names
// used here.
void WriteDxfHeader() {
  Section("HEADER");
  DxfString(9, "$ACADVER");
  DxfString(1, dxfOut.IsR2000() ? "AC1015" : "AC1009");
  // Readers take the texts for 1252 without it.
  DxfString(9, "$DWGCODEPAGE");
  DxfString(3, "ANSI_1251");
  DxfString(9, "$ANGDIR");
  DxfInt(70, 1);
  DxfString(9, "$MEASUREMENT");
  DxfInt(70, 1);
  DxfString(0, "ENDSEC");
  Section("TABLES");
  LineTypes();
  Layers();
  if (dxfOut.IsR2000()) AppIds();
  DxfString(0, "ENDSEC");
}
