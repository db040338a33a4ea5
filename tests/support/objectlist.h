// The listing of a project: one line per document (its type and kind, name,
// origin and origin flag) followed by one line per object below it in tree order (type,
// points, properties, texts), nets indented with their children. Two projects
// hold the same drawing when their listings are equal, which is how tests
// compare a project read back from a saved file. Header only: the test
// support library does not link the model.
#ifndef KOVREL_TEST_OBJECTLIST_H
#define KOVREL_TEST_OBJECTLIST_H

#include <cstring>
#include <string>
#include <vector>

#include "KovObj.h"
#include "dbaseuseroperator.h"

namespace kovtest {

namespace objectlist {

inline std::string N(int v) { return std::to_string(v); }
inline std::string P(DPoint p) { return N(p.x) + "," + N(p.y); }
// A text in quotes; line breaks and tabs written as \r, \n, \t so that a line stays one line.
inline std::string Q(const char* text) {
  std::string r = "\"";
  for (const char* c = text ? text : ""; *c; ++c) {
    if (*c == '\r')
      r += "\\r";
    else if (*c == '\n')
      r += "\\n";
    else if (*c == '\t')
      r += "\\t";
    else
      r += *c;
  }
  return r + "\"";
}
inline std::string L(const DLineProp& p) { return "w" + N(p.width) + " s" + N(p.style) + " l" + N(p.layer); }
inline std::string R(const DRoadProp& p) { return "w" + N(p.width) + " l" + N(p.layer); }
inline std::string T(const DTextProp& t) {
  return "[" + P(t.position) + " h" + N(t.height) + " a" + N(t.angle.value) + " l" + N(t.layer) + " f" + N(t.font) +
         " al" + N(t.hAlign) + "/" + N(t.vAlign) + " m" + N(t.mirror) + " st" + N(t.bold) + "/" + N(t.italic) + "/" +
         N(t.underline) + "]";
}
inline std::string Points(const NCommon::NVector<DPoint>& v) {
  std::string s;
  for (int i = 0; i < v.Count(); ++i) s += (i ? " " : "") + P(v[i]);
  return s;
}

// One object's line, without indentation.
class LineOperator : public DBaseUserOperator {
 public:
  std::string line;

  bool OperBasePic(DBasePic* o) override { return Put(o, "object"); }
  bool OperLinePic(DLinePic* o) override { return Put(o, "line " + P(o->a) + " " + P(o->b) + " " + L(o->lineProp)); }
  bool OperRectPic(DRectPic* o) override { return Put(o, "rect " + P(o->p1) + " " + P(o->p2) + " " + L(o->lineProp)); }
  bool OperFillRectPic(DFillRectPic* o) override {
    return Put(o, "fillrect " + P(o->p1) + " " + P(o->p2) + " " + L(o->lineProp));
  }
  bool OperCirclePic(DCirclePic* o) override {
    return Put(o, "circle " + P(o->centre) + " r" + N(o->radius) + " " + L(o->lineProp));
  }
  bool OperArcPic(DArcPic* o) override {
    return Put(
        o, "arc " + P(o->centre) + " r" + N(o->radius) + " " + P(o->start) + " " + P(o->end) + " " + L(o->lineProp));
  }
  bool OperLineSizePic(DLineSizePic* o) override {
    return Put(o, "linesize " + P(o->p1) + " " + P(o->p2) + " " + P(o->pos) + " " + L(o->lineProp));
  }
  bool OperCircleSizePic(DCircleSizePic* o) override {
    return Put(o, "circlesize " + P(o->centre) + " r" + N(o->radius) + " " + P(o->pos) + " " + L(o->lineProp));
  }
  bool OperRegionPic(DRegionPic* o) override { return Put(o, "region " + Points(o->vertices) + " " + L(o->lineProp)); }
  bool OperTextPic(DTextPic* o) override { return Put(o, "text " + T(o->textProp) + " " + Q(o->text.Text())); }
  bool OperIdentPic(DIdentPic* o) override { return Put(o, "ident " + T(o->textProp) + " " + Q(o->prefix)); }
  bool OperSymPinPic(DSymPinPic* o) override {
    std::string numbers;
    for (int i = 0; i < o->numberCount; ++i) numbers += (i ? "," : "") + std::string(o->numbers[i]);
    return Put(o, "sympin " + P(o->point) + " l" + N(o->pinProp.layer) + " t" + N(o->pinProp.type) + " " + Q(o->name) +
                      " numbers " + Q(numbers.c_str()) + " " + T(o->numberProp) + " " + T(o->nameProp));
  }
  bool OperPrtPinPic(DPrtPinPic* o) override {
    return Put(o, "prtpin " + P(o->position) + " l" + N(o->padProp.layer) + " pad" + N(o->padProp.pad) + " f" +
                      N(o->padProp.flags) + " " + Q(o->number) + " " + T(o->numberProp) + " " + T(o->nameProp));
  }
  bool OperWirePic(DWirePic* o) override {
    return Put(
        o, "wire " + P(o->start) + " " + P(o->end) + " " + L(o->lineProp) + " dots" + N(o->dotStart) + N(o->dotEnd));
  }
  bool OperWireNamePic(DWireNamePic* o) override { return Put(o, "wirename " + T(o->textProp)); }
  bool OperSymImpPic(DSymImpPic* o) override {
    NCommon::NString ident;
    o->GetIdent(ident);
    std::string pins;
    for (int i = 0; i < o->pins.Count(); ++i) {
      const DSymImpPin& pin = o->pins[i];
      pins += " " + P(pin.point) + ":" + std::string(pin.net) + ":" + N(pin.connected);
    }
    return Put(o, "symimp " + P(o->position) + " a" + N(o->placement.angle.value) + " m" + N(o->placement.mirror) +
                      " " + Q(o->component) + " " + Q(ident.Text()) + " " + T(o->identProp) + " symbol " +
                      Q(o->symbol ? o->symbol->GetName() : "") + " part " + Q(o->package ? o->package->GetName() : "") +
                      " pins" + pins);
  }
  bool OperTrasePic(DTrasePic* o) override {
    return Put(o, "trase " + P(o->start) + " " + P(o->end) + " " + R(o->roadProp));
  }
  bool OperPolygonPic(DPolygonPic* o) override {
    return Put(o, "polygon " + Points(o->outline) + " " + R(o->roadProp) + " windows" + N(o->windows.Count()));
  }
  bool OperViaPic(DViaPic* o) override { return Put(o, "via " + P(o->point) + " type" + N(o->viaType)); }
  bool OperPrtImpPic(DPrtImpPic* o) override {
    NCommon::NString ident;
    o->GetIdent(ident);
    std::string pins;
    for (int i = 0; i < o->pins.Count(); ++i) {
      const DPrtImpPin& pin = o->pins[i];
      pins += " " + std::string(pin.number, strnlen(pin.number, sizeof pin.number)) + ":" +
              std::string(pin.net, strnlen(pin.net, sizeof pin.net)) + ":" + N(pin.connected);
    }
    return Put(o, "prtimp " + P(o->position) + " a" + N(o->placement.angle.value) + " m" + N(o->placement.mirror) +
                      " side" + N(o->placement.side) + " " + Q(o->component) + " " + Q(ident.Text()) + " " +
                      T(o->identProp) + " part " + Q(o->part ? o->part->GetName() : "") + " pins" + pins);
  }
  bool OperAreaPic(DAreaPic* o) override { return Put(o, "area " + Points(o->vertices) + " " + L(o->lineProp)); }
  bool OperNetListPic(DNetListPic* o) override {
    std::string rows;
    for (int i = 0; i < o->rows.Count(); ++i) {
      NCommon::NString ident, pin, net;
      o->rows[i].GetIdent(ident);
      o->rows[i].GetPin(pin);
      o->rows[i].GetNet(net);
      rows += " " + std::string(ident.Text()) + ":" + pin.Text() + ":" + net.Text();
    }
    return Put(o, "netlist " + T(o->textProp) + " " + Q(o->text.Text()) + " rows" + rows);
  }

 private:
  bool Put(DBasePic* o, const std::string& text) {
    line = N(o->GetObjType()) + " " + text;
    return true;
  }
};

class Walker : public DBaseIterator<DBasePic> {
 public:
  explicit Walker(std::vector<std::string>& lines) : lines(lines) {}
  bool operator()(DBasePic* object) override {
    std::string indent(depth * 2, ' ');
    if (auto* net = dynamic_cast<DSheetNetPic*>(object)) return Owner(indent + "10 sheetnet " + Q(net->name), net);
    if (auto* net = dynamic_cast<DPlateNetPic*>(object)) return Owner(indent + "12 platenet " + Q(net->name), net);
    LineOperator op;
    op.Operation(object);
    lines.push_back(indent + op.line);
    return true;
  }

  std::vector<std::string>& lines;
  int depth = 1;

 private:
  bool Owner(const std::string& line, DOwnerPic* owner) {
    lines.push_back(line);
    ++depth;
    owner->ForEach(*this);
    --depth;
    return true;
  }
};

inline void Document(std::vector<std::string>& lines, const char* kind, DGraphTopPic* doc) {
  lines.push_back(N(doc->GetObjType()) + " " + kind + " " + Q(doc->GetName()) + " origin " + P(doc->origin) + " set" +
                  N(doc->originSet));
  Walker walk(lines);
  doc->ForEach(walk);
}

}  // namespace objectlist

inline std::vector<std::string> ObjectList(DProjectPic& project) {
  using namespace objectlist;
  std::vector<std::string> lines;
  for (DSymbolPic* d : project.symbols) Document(lines, "symbol", d);
  for (DPrtPic* d : project.parts) Document(lines, "part", d);
  for (DAliasPic* d : project.aliases)
    lines.push_back("15 alias " + Q(d->GetName()) + " symbol " + Q(d->symbol ? d->symbol->GetName() : "") + " part " +
                    Q(d->prt ? d->prt->GetName() : ""));
  for (DSheetPic* d : project.sheets) Document(lines, "sheet", d);
  for (DPlatePic* d : project.boards) Document(lines, "board", d);
  for (DTextDocPic* d : project.textDocs)
    lines.push_back(N(d->GetObjType()) + (d->GetObjType() == otDataBase ? " database " : " textdoc ") +
                    Q(d->GetName()) + " bytes" + N(d->content.Length()));
  return lines;
}

// The listing as one text, a line each, for readable test failures.
inline std::string ObjectText(DProjectPic& project) {
  std::string text;
  for (const std::string& line : ObjectList(project)) text += line + "\n";
  return text;
}

}  // namespace kovtest

#endif
