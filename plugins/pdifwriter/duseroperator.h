// DUserOperator: the PDIF 4.00 writer, a visitor over the document objects
// writing nested brace records. Settings records ([Ly], [Ls], [Wd], [Ts]...)
// appear only where a value changes; wire and trace segments that continue
// one another on one layer and width join into one polyline record.
#ifndef KOVREL_PLUGINS_PDIFWRITER_DUSEROPERATOR_H
#define KOVREL_PLUGINS_PDIFWRITER_DUSEROPERATOR_H

#include <cstdint>
#include <string>

#include "NString.h"
#include <utility>  // NVector.h uses std::move

#include "NVector.h"
#include "dbaseuseroperator.h"
#include "dgeometry.h"
#include "NStream.h"
#include "pdiflayernames.h"

struct DTextProp;
class DSymbolPic;
class DPrtPic;
class DSheetPic;
class DPlatePic;
class DSymImpPic;
class DPrtImpPic;

// A written component definition: the type name and the part name.
struct CompEqual {
  NCommon::NConstString<32> type;
  NCommon::NConstString<32> part;
};

class DUserOperator final : public DBaseUserOperator {
 public:
  // A polygon window of a kind the writer does not know.
  static const char* const errWindowKind;
  enum { pathSize = 260 };

  DUserOperator();
  DUserOperator(const DUserOperator&) = delete;
  DUserOperator& operator=(const DUserOperator&) = delete;
  ~DUserOperator();

  // The target: the chosen path (cut to 259 characters) with its extension
  // replaced by ext; the output is the same path with ".pdf".
  static std::string TargetPath(const char* chosen, const char* ext);
  static std::string OutputPath(const std::string& target);

  // Starts writing to an open file; Finish writes out what is buffered (the
  // file's errors come out of it) and lets the file go.
  void Open(NCommon::NFile& file);
  void Finish();
  // Lets the file go without writing what is buffered (a failed export).
  void Drop();

  // Value formats.
  void Put(const char* text);
  void Int(int32_t value);
  // A world coordinate or length: divided by 25, truncated toward zero.
  void Coord(int32_t value);
  void Point(DPoint p);
  void LineEnd();
  // A quoted text; a double quote inside is written as "'".
  void Quoted(const char* text);
  void CloseRecord();

  // Settings records.
  void WriteLayer(int index);
  void SetLayer(int index);
  void SetLineStyle(int width, int style);
  void SetTextStyle(int height, int angle, int hJust, int vJust, int mirror);
  // The layer and the text style of a text property.
  void SetText(const DTextProp& prop);

  // Header records.
  void WriteEnvironment(const char* typeRecord);
  void WriteUserView(const char* mode, const char* gridRecord);
  void WriteDisplay();

  bool OperSheetNetPic(DSheetNetPic* object) override;
  bool OperPlateNetPic(DPlateNetPic* object) override;
  bool OperLinearPic(DLinearPic* object) override;
  bool OperLinePic(DLinePic* object) override;
  bool OperRectPic(DRectPic* object) override;
  bool OperFillRectPic(DFillRectPic* object) override;
  bool OperCirclePic(DCirclePic* object) override;
  bool OperArcPic(DArcPic* object) override;
  bool OperTextPic(DTextPic* object) override;
  bool OperIdentPic(DIdentPic* object) override;
  bool OperSymPinPic(DSymPinPic* object) override;
  bool OperPrtPinPic(DPrtPinPic* object) override;
  bool OperWirePic(DWirePic* object) override;
  bool OperWireNamePic(DWireNamePic* object) override;
  bool OperTrasePic(DTrasePic* object) override;
  bool OperPolygonPic(DPolygonPic* object) override;
  bool OperViaPic(DViaPic* object) override;

  // Whole files, written on the open output; target names the COMPONENT.
  void SaveSymbol(DSymbolPic& symbol, const std::string& target);
  void SavePart(DPrtPic& part, const std::string& target);
  void SaveSheet(DSheetPic& sheet, const std::string& target);
  void SaveBoard(DPlatePic& board, const std::string& target);

  // Definitions and instances.
  bool OperSymbolPic(DSymbolPic* object) override;
  bool OperPrtPic(DPrtPic* object) override;
  bool OperSymImpPic(DSymImpPic* object) override;
  bool OperPrtImpPic(DPrtImpPic* object) override;
  void WriteSymbolDefinition(DSymImpPic* object);
  void WritePartDefinition(DPrtImpPic* object);
  // The registry index of the pair, -1 when not written yet.
  int FindDefinition(const char* type, const char* part) const;
  // "sym<i>.sym" (sheet) or "prt<i>.prt"; "ошибка" for a pair not written.
  const char* DefinitionName(const char* type, const char* part, bool sheet) const;
  // Section i's letters: A ... Z, AA ... AY, BA ...
  static std::string SectionName(int i);

  NCommon::NVector<CompEqual> definitions;

  // Pin records of the symbol and part definitions.
  void WritePinDef(DSymPinPic* pin);
  void WritePinNumberPlace(DSymPinPic* pin);
  void WriteSectionNumber(DSymPinPic* pin, int section);
  void WriteInstancePinNumber(DSymPinPic* pin, int section);
  void WriteWireDots(DWirePic* wire);
  // Closes an open polyline record.
  void ClosePolyline();

  // The quoted kind text of a pin's electrical kind.
  static const char* PinKindText(int kind);
  // The colour code of a layer's colour value.
  static int ColorCode(int32_t color);

  PdifLayerNames layerNames;
  int32_t currentLayer;
  int32_t polyLayer;
  int32_t polyWidth;
  int32_t lineStyle;
  int32_t lineWidth;
  int32_t textHeight;
  int32_t hJust;
  int32_t vJust;
  int32_t textAngle;
  int32_t textMirror;
  // Points of the open polyline record after its first segment; 0 = none open.
  uint32_t polyCount;
  // Subtracted from the points of a definition while it is written.
  DPoint origin;
  DPoint lastPoint;

 private:
  const char* LayerText(int index) const;
  void Segment(DPoint a, DPoint b, int layer, int width, int style);
  void Flush();
  // A point of a definition's drawing, less the origin offset.
  void Local(DPoint p) { Point(DPoint(p.x - origin.x, p.y - origin.y)); }

  NCommon::NFile* file;
  std::string buffer;
};

#endif
