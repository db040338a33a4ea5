// A drawing context for tests: records every drawing operation with its
// arguments as given and as seen through the converter stack. Header only, so
// that the test support library needs no model; include it from model tests.
#ifndef KOVREL_TEST_RECORDINGCONTEXT_H
#define KOVREL_TEST_RECORDINGCONTEXT_H

#include <climits>
#include <string>
#include <vector>

#include "dcontext.h"

namespace kovtest {

struct DrawCall {
  std::string op;                 // "DrawLine", "DrawText", ...
  std::vector<DPoint> points;     // as given
  std::vector<DPoint> converted;  // through the converter stack
  int layer = INT_MIN;            // as given; INT_MIN when the operation has none
  int convertedLayer = INT_MIN;   // through the stack (ConvertBaseLayer)
  bool visible = true;            // IsLayerVisible of the layer given
  int width = 0;                  // line or road width
  int style = 0;                  // line style
  std::vector<int> values;        // radius, clearance, flags ... in argument order
  std::vector<DAngle> angles;     // as given
  std::vector<DAngle> convertedAngles;
  std::string text;
  DTextProp textProp;
  bool flag = false;  // raw, closed ...
  int mode = 0;       // the context's mode when it was drawn
};

class RecordingContext : public DContext {
 public:
  explicit RecordingContext(DPoint step = DPoint(0, 0),
                            DRect view = DRect(-2000000000, -2000000000, 2000000000, 2000000000))
      : DContext(step), view(view) {}

  void GetViewRect(DRect* rect) override {
    if (rect) *rect = view;
  }
  void SetCopyMode() override {
    mode = 0;
    Record("SetCopyMode");
  }
  void SetInvertMode() override {
    mode = 1;
    Record("SetInvertMode");
  }
  void SetXorMode() override {
    mode = 2;
    Record("SetXorMode");
  }
  bool IsXorMode() override { return mode != 0; }
  void DrawLine(DPoint a, DPoint b, const DLineProp& p) override { Line("DrawLine", {a, b}, p); }
  void DrawArc(DPoint a, DPoint b, int clearance, const DRoadProp& p) override {
    DrawCall& c = Road("DrawArc", {a, b}, p);
    c.values.push_back(clearance);
  }
  void DrawRect(DPoint a, DPoint b, const DLineProp& p) override { Line("DrawRect", {a, b}, p); }
  void DrawFillRect(DPoint a, DPoint b, const DLineProp& p) override { Line("DrawFillRect", {a, b}, p); }
  void DrawAngleArc(DPoint centre, int radius, DAngle start, DAngle end, const DLineProp& p) override {
    DrawCall& c = Line("DrawAngleArc", {centre}, p);
    c.values.push_back(radius);
    Angles(c, {start, end});
  }
  void DrawCircle(int radius, DPoint centre, const DLineProp& p) override {
    DrawCall& c = Line("DrawCircle", {centre}, p);
    c.values.push_back(radius);
  }
  void DrawText(const DTextProp& p, const char* text, bool raw) override { Text("DrawText", p, text, raw); }
  void DrawTextBox(const DTextProp& p, const char* text, bool flag) override { Text("DrawTextBox", p, text, flag); }
  void DrawPolyline(const NCommon::NVector<DPoint>& v, const DLineProp& p, bool closed) override {
    std::vector<DPoint> pts;
    for (int i = 0; i < v.Count(); ++i) pts.push_back(v[i]);
    Line("DrawPolyline", pts, p).flag = closed;
  }
  void DrawPolygon(const NCommon::NVector<DPoint>& v, const NCommon::NVector<DPolyWindow>&,
                   const DRoadProp& p) override {
    std::vector<DPoint> pts;
    for (int i = 0; i < v.Count(); ++i) pts.push_back(v[i]);
    Road("DrawPolygon", pts, p);  // the windows are not looked at: their type is the polygons'
  }
  void DrawCursor(DPoint p, int flags) override { Record("DrawCursor", {p}).values.push_back(flags); }
  void DrawDot(DPoint p, const DLineProp& prop) override { Line("DrawDot", {p}, prop); }
  void DrawCross(DPoint p, int layer) override { Layer(Record("DrawCross", {p}), layer); }
  void DrawPadPoint(DPoint p, int layer) override { Layer(Record("DrawPadPoint", {p}), layer); }
  void DrawArrow(DPoint tip, DAngle angle, const DLineProp& p) override {
    Angles(Line("DrawArrow", {tip}, p), {angle});
  }
  void DrawViaMark(DPoint p, const DRoadProp& prop) override { Road("DrawViaMark", {p}, prop); }

  // Calls of one operation, in order.
  std::vector<const DrawCall*> Of(const std::string& op) const {
    std::vector<const DrawCall*> r;
    for (const DrawCall& c : calls)
      if (c.op == op) r.push_back(&c);
    return r;
  }
  int Count(const std::string& op) const { return static_cast<int>(Of(op).size()); }

  std::vector<DrawCall> calls;
  DRect view;
  int mode = 0;  // 0 copy, 1 invert, 2 rubber band

 private:
  DrawCall& Record(const char* op, std::vector<DPoint> pts = {}) {
    DrawCall c;
    c.op = op;
    c.mode = mode;
    c.points = pts;
    for (const DPoint& p : pts) c.converted.push_back(ConvertPoint(p));
    calls.push_back(c);
    return calls.back();
  }
  void Layer(DrawCall& c, int layer) {
    c.layer = layer;
    c.convertedLayer = ConvertBaseLayer(layer);
    try {
      c.visible = IsLayerVisible(layer);
    } catch (const NCommon::NError&) {
      c.visible = false;  // a number outside the layer table
    }
  }
  void Angles(DrawCall& c, std::vector<DAngle> as) {
    for (DAngle a : as) {
      c.angles.push_back(a);
      c.convertedAngles.push_back(ConvertAngle(a));
    }
  }
  DrawCall& Line(const char* op, std::vector<DPoint> pts, const DLineProp& p) {
    DrawCall& c = Record(op, pts);
    Layer(c, p.layer);
    c.width = p.width;
    c.style = p.style;
    return c;
  }
  DrawCall& Road(const char* op, std::vector<DPoint> pts, const DRoadProp& p) {
    DrawCall& c = Record(op, pts);
    Layer(c, p.layer);
    c.width = p.width;
    return c;
  }
  void Text(const char* op, const DTextProp& p, const char* text, bool flag) {
    DrawCall& c = Record(op, {p.position});
    Layer(c, p.layer);
    Angles(c, {p.angle});
    c.textProp.Assign(p);
    c.text = text ? text : "";
    c.flag = flag;
  }
};

}  // namespace kovtest

#endif
