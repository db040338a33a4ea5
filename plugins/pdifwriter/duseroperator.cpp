// The writer's values, settings and header records.
#include "duseroperator.h"

#include <cstring>

#include "KovObj.h"
#include "dlayermanager.h"

const char* const DUserOperator::errWindowKind = "DUserOperator::FPolygonPic не определен тип окна";

// The -1 settings mean that no record has been written yet. Since real values are compared with
// these fields, the first use of a layer, width or text style writes its record.
DUserOperator::DUserOperator()
    : definitions(100, 100), layerNames(pdifLayerNamesRoom, pdifLayerNamesGrowth), currentLayer(-1), polyLayer(-1),
      polyWidth(-1), lineStyle(-1), lineWidth(-1), textHeight(-1), hJust(-1), vJust(-1), textAngle(-1), textMirror(-1),
      polyCount(0), origin(0, 0), lastPoint(0, 0), file(nullptr) {}

DUserOperator::~DUserOperator() = default;

std::string DUserOperator::TargetPath(const char* chosen, const char* ext) {
  std::string path(chosen ? chosen : "");
  if (path.size() > pathSize - 1) path.resize(pathSize - 1);
  // Only a dot of the file's own name starts its extension.
  size_t dot = path.find_last_of('.');
  size_t slash = path.find_last_of("\\/");
  // For "C:\a.b\board" the dot is at 4 and the last slash at 6, so nothing is cut and ".pdf" is
  // appended. For "C:\a\b.sch" the ".sch" goes first.
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) path.resize(dot);
  return path + (ext ? ext : "");
}

std::string DUserOperator::OutputPath(const std::string& target) { return TargetPath(target.c_str(), ".pdf"); }

// The file is borrowed, so it has to outlive the writing up to Finish or Drop. Text left in the
// buffer is discarded, but the remembered settings are not reset.
void DUserOperator::Open(NCommon::NFile& f) {
  file = &f;
  buffer.clear();
}

void DUserOperator::Flush() {
  if (file && !buffer.empty()) file->Write(buffer.data(), static_cast<int>(buffer.size()));
  buffer.clear();
}

void DUserOperator::Finish() {
  Flush();
  file = nullptr;
}

void DUserOperator::Drop() {
  buffer.clear();
  file = nullptr;
}

void DUserOperator::Put(const char* text) {
  if (text) buffer += text;
  // The size is tested after the append, so the buffer may pass 16384 bytes by the length of one
  // piece before it goes out.
  if (buffer.size() >= (1u << 14)) Flush();
}

void DUserOperator::Int(int32_t value) { Put(std::to_string(value).c_str()); }

// For example, 1260 gives 50 and -1260 gives -50, while everything from -24 to 24 gives 0.
void DUserOperator::Coord(int32_t value) { Int(value / 25); }

void DUserOperator::Point(DPoint p) {
  Coord(p.x);
  Put(" ");
  Coord(p.y);
}

// Written explicitly: the file is binary on both builds.
void DUserOperator::LineEnd() { Put("\r\n"); }

void DUserOperator::Quoted(const char* text) {
  std::string t("\"");
  for (const char* p = text ? text : ""; *p; ++p) t += *p == '"' ? '\'' : *p;
  t += '"';
  Put(t.c_str());
}

void DUserOperator::CloseRecord() { Put("}\r\n\r\n"); }

const char* DUserOperator::LayerText(int index) const {
  if (index < 0 || index >= layerNames.Count()) return "CMP";
  return layerNames[index].Text();
}

void DUserOperator::WriteLayer(int index) {
  Put("[Ly ");
  Quoted(LayerText(index));
  Put("]");
  LineEnd();
  currentLayer = index;
}

void DUserOperator::SetLayer(int index) {
  if (index != currentLayer) WriteLayer(index);
}

void DUserOperator::SetLineStyle(int width, int style) {
  static const char* const styles[3] = {"SOLID", "DOTTED", "DASHED"};
  // An unknown style becomes solid before the comparison, so lineStyle never remembers an
  // out-of-range value.
  if (style < 0 || style > 2) style = 0;
  if (style != lineStyle) {
    Put("[Ls ");
    Quoted(styles[style]);
    Put("]");
    LineEnd();
    lineStyle = style;
  }
  // An unchanged width still ends the line, so a call that changes nothing puts out a blank line.
  if (width == lineWidth) {
    LineEnd();
    return;
  }
  Put("[Wd ");
  Coord(width);
  Put("]");
  LineEnd();
  lineWidth = width;
}

void DUserOperator::SetTextStyle(int height, int angle, int h, int v, int mirror) {
  bool any = false;
  if (height != textHeight) {
    Put("[Ts ");
    // Heights up to 25 are written as 150 / 25 = 6. The height asked for is what is remembered, so
    // 10 followed by 20 writes [Ts 6] twice.
    Coord(height <= 25 ? 150 : height);
    Put("]");
    textHeight = height;
    any = true;
  }
  if (h < 0 || h > 2) h = 0;
  if (v < 0 || v > 2) v = 0;
  if (h != hJust || v != vJust) {
    // Each index picks one letter: h = 0 and v = 2 give "LB". The range checks above keep both
    // lookups inside their strings.
    const char just[3] = {"LCR"[h], "TCB"[v], 0};
    Put("[Tj ");
    Quoted(just);
    Put("]");
    hJust = h;
    vJust = v;
    any = true;
  }
  if (angle != textAngle) {
    Put("[Tr ");
    // Whole quarter turns: 90000 gives 1, 180000 gives 2, and 45000 truncates to 0.
    Int(angle / 90000);
    Put("]");
    textAngle = angle;
    any = true;
  }
  if (mirror != textMirror) {
    Put(mirror == 1 ? "[Tm \"Y\"]" : "[Tm \"N\"]");
    textMirror = mirror;
    any = true;
  }
  if (any) LineEnd();
}

void DUserOperator::SetText(const DTextProp& prop) {
  SetLayer(prop.layer);
  SetTextStyle(prop.height, prop.angle.value, prop.hAlign, prop.vAlign, prop.mirror);
}

int DUserOperator::ColorCode(int32_t color) {
  uint32_t c = static_cast<uint32_t>(color);
  // Each nonzero byte sets one bit whatever its strength, so 0x00FF8000 gives 2 + 4 = 6 and the
  // code stays within 0 to 15.
  return ((c & 0xFF) ? 1 : 0) + ((c & 0xFF00) ? 2 : 0) + ((c & 0xFF0000) ? 4 : 0) + ((c & 0xFF000000) ? 8 : 0);
}

void DUserOperator::WriteEnvironment(const char* typeRecord) {
  Put("{ENVIRONMENT\r\n{PDIFvrev 4.00}\r\n{Program \"Kovrel-PCAD chanal Version 10\"}\r\n");
  Put(typeRecord);
  Put("\r\n{DBunit \"MIL\"}\r\n{DBgrid 1}\r\n{Lyrstr\r\n");
  DLayerManager& man = DLayerManager::man;
  for (int i = 0; i < man.Count(); ++i) {
    Quoted(LayerText(i));
    Put(" ");
    Int(ColorCode(man.layers[i].color));
    LineEnd();
  }
  // This closes the Lyrstr list and opens Lyrphid. The two CloseRecord calls at the end close
  // Lyrphid and then ENVIRONMENT.
  Put("\"$$NULL\" 0}\r\n{Lyrphid ");
  for (int i = 0; i < man.Count(); ++i) {
    Int(i);
    Put(" ");
    int pair = man.layers[i].pair;
    // Layer 3 paired with 7 is written as "3 7 126", and without a pair as "3 3 3".
    if (pair >= 0) {
      Int(pair);
      Put(" 126");
    } else {
      Int(i);
      Put(" ");
      Int(i);
    }
    LineEnd();
  }
  CloseRecord();
  CloseRecord();
}

namespace {

// The low four bits of a state byte as a signed field.
int StateValue(uint8_t state) {
  // Values 0 to 7 stay and 8 to 15 become -8 to -1: 0x1F gives 15 - 16 = -1. The high four bits
  // are ignored.
  int v = state & 0x0f;
  return v >= 8 ? v - 16 : v;
}

}  // namespace

void DUserOperator::WriteUserView(const char* mode, const char* gridRecord) {
  Put("{USER\r\n{VIEW\r\n{Mode ");
  Put(mode);
  CloseRecord();
  DLayerManager& man = DLayerManager::man;
  int shown = -1, active = -1;
  // Walking down leaves the lowest index of each state in the two variables.
  for (int i = man.Count() - 1; i >= 0; --i) {
    int s = StateValue(man.layers[i].state);
    if (s == DLayer::active) active = i;
    if (s == DLayer::shown) shown = i;
  }
  // An active layer wins over a shown one, and layer 0 is the fallback. Only the field is set
  // here; the [Ly] record follows in WriteDisplay.
  currentLayer = active >= 0 ? active : shown >= 0 ? shown : 0;
  Put("{Lv ");
  Int(currentLayer + 1);
  Put(" ");
  for (int i = 0; i < man.Count(); ++i) {
    Int(StateValue(man.layers[i].state));
    LineEnd();
  }
  CloseRecord();
  Put(gridRecord);
  Put("\r\n{RCTL 0 20 1}\r\n");
  CloseRecord();
  CloseRecord();
}

void DUserOperator::WriteDisplay() {
  Put("{DISPLAY\r\n");
  // SetLayer would write nothing, as WriteUserView has already stored this index, so the record is
  // forced.
  WriteLayer(currentLayer);
  Put("[Ls \"SOLID\"][Wd 0]\r\n[Ts 15][Tj \"CC\"][Tr 0][Tm \"N\"]\r\n");
  CloseRecord();
  // These fields mirror the literal records above and must change with them, or later Set calls
  // would skip a record that is needed.
  lineStyle = 0;
  lineWidth = 0;
  textHeight = 15;
  hJust = 1;
  vJust = 1;
  textAngle = 0;
  textMirror = 0;
}
