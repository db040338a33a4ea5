// The editing modes' fixture: the default tables, a project with a journal, a
// fake viewer and a recording context; the twin of the frame's automation and
// the tables are reset at the end, and an answer left in the viewer's queue
// fails the test. Scripts of events go to the viewer's active mode as the
// window hands them on; each event gets a fresh recording context, the
// viewer's lines it caused and the journal's last action name after it, all
// kept in steps for the test.
#ifndef KOVREL_TEST_MODETEST_H
#define KOVREL_TEST_MODETEST_H

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "automationtwin.h"
#include "fakeviewer.h"
#include "modeltest.h"
#include "recordingcontext.h"
#include "undolastaction.h"

class ModeTest : public modeltest::DefaultTables {
 protected:
  void SetUp() override {
    modeltest::DefaultTables::SetUp();
    project.reset(new DProjectPic("u", true));
    viewer.reset(new kovtest::FakeViewer);
  }
  void TearDown() override {
    viewer->ExpectAnswersTaken();
    steps.clear();
    viewer.reset();
    project.reset();
    kovtest::Twin().Reset();
    modeltest::DefaultTables::TearDown();
  }

  // The document put into the project.
  template <class T>
  T* Add(T* document) {
    project->Insert(document);
    return document;
  }
  // A started mode on the document, held by the viewer.
  template <class M>
  M* Make(DGraphTopPic* document) {
    viewer->document = document;
    auto* m = new M(viewer.get(), document);
    viewer->SetMode(m);
    viewer->Take();
    return m;
  }
  // A temporary mode on the viewer's document, run over the current mode.
  template <class M, class... Args>
  M* Call(Args&&... args) {
    auto* m = new M(viewer.get(), viewer->document, std::forward<Args>(args)...);
    viewer->CallMode(m);
    return m;
  }
  void Type(DMode* m, const char* text) {
    for (const char* c = text; *c; ++c) m->KeyCommand(static_cast<unsigned char>(*c), context);
  }
  std::string ActionName() {
    NCommon::NString name;
    project->GetUndo()->GetActionName(name);
    return name.Text();
  }

  // One event of a script, as the window turns its messages into mode calls.
  struct Event {
    char op;
    DPoint p;
    int code;
  };
  using Script = std::vector<Event>;
  // A left click: the button goes down and up without a move.
  static Event C(int x, int y) { return {'c', DPoint(x, y), 0}; }
  // A move with no button held.
  static Event M(int x, int y) { return {'m', DPoint(x, y), 0}; }
  // The left button goes down (a click's point) and stays down.
  static Event Press(int x, int y) { return {'p', DPoint(x, y), 0}; }
  // A move with the button held: the first begins the drag at the pressed point.
  static Event DragTo(int x, int y) { return {'d', DPoint(x, y), 0}; }
  // The button goes up: a drag under way ends there.
  static Event Release(int x, int y) { return {'u', DPoint(x, y), 0}; }
  // A key, a character or an edit command (DModeKey).
  static Event K(int code) { return {'k', DPoint(), code}; }
  // The right button at a point.
  static Event RightAt(int x, int y) { return {'r', DPoint(x, y), 0}; }
  static inline const Event F{'f', DPoint(), 0};  // space bar or middle button
  static inline const Event R{'r', DPoint(), 0};  // right button
  static inline const Event Esc{'k', DPoint(), DK_ESCAPE};
  static inline const Event Undo{'z', DPoint(), 0};  // the window's undo command

  struct Step {
    kovtest::RecordingContext context;
    kovtest::ModeLog log;  // the viewer's lines the event caused
    std::string action;    // the journal's last action name after it
  };

  void Run(const Script& script) {
    for (const Event& e : script) Perform(e);
  }
  // The user types into the property bar (GetProps hands back what edit
  // writes), then the active mode's Refresh, as the window runs it then.
  void TypeIntoBar(std::function<void(DProp&)> edit) {
    kovtest::Twin().bar.typed = std::move(edit);
    Step& s = Begin();
    if (DMode* m = viewer->GetActiveMode()) m->Refresh(s.context);
    End(s);
  }
  // The journal's last action name after each step, in order.
  std::vector<std::string> ActionNames() const {
    std::vector<std::string> names;
    for (const Step& s : steps) names.push_back(s.action);
    return names;
  }

  // Show then Hide into one context in invert mode must draw the same
  // primitives in the same order, all inverting: the overlay then leaves the
  // screen as it found it.
  static void ExpectHideUndoesShow(DMode* mode) {
    kovtest::RecordingContext c;
    c.SetInvertMode();
    mode->Show(c);
    size_t shown = c.calls.size();
    mode->Hide(c);
    std::vector<std::string> show, hide;
    for (size_t i = 0; i < c.calls.size(); ++i) {
      const kovtest::DrawCall& call = c.calls[i];
      if (call.op.compare(0, 3, "Set") == 0) continue;
      if (call.mode != 1) ADD_FAILURE() << mode->GetName() << " draws " << call.op << " not inverting";
      (i < shown ? show : hide).push_back(Describe(call));
    }
    EXPECT_EQ(show, hide) << mode->GetName() << ": Hide does not undo Show";
  }
  static std::string Describe(const kovtest::DrawCall& c) {
    std::ostringstream out;
    out << c.op;
    for (const DPoint& p : c.points) out << " " << p.x << "," << p.y;
    out << " l" << c.layer << " w" << c.width << " s" << c.style;
    for (int v : c.values) out << " " << v;
    for (const DAngle& a : c.angles) out << " a" << a.value;
    if (!c.text.empty()) out << " \"" << c.text << "\"";
    if (c.flag) out << " flag";
    return out.str();
  }

  std::unique_ptr<DProjectPic> project;
  std::unique_ptr<kovtest::FakeViewer> viewer;
  kovtest::RecordingContext context;
  std::deque<Step> steps;

 private:
  Step& Begin() {
    steps.emplace_back();
    logged = viewer->log->size();
    return steps.back();
  }
  void End(Step& s) {
    const kovtest::ModeLog& log = *viewer->log;
    if (logged <= log.size()) s.log.assign(log.begin() + static_cast<long>(logged), log.end());
    s.action = ActionName();
  }
  void Perform(const Event& e) {
    Step& s = Begin();
    // The mode may end in the event: each call asks the holder again.
    auto mode = [this] { return viewer->GetActiveMode(); };
    DContext& c = s.context;
    switch (e.op) {
      case 'c':
        pressed = false;
        if (mode()) mode()->EnterPoint(e.p, c);
        break;
      case 'm':
        if (mode()) mode()->MovePoint(e.p, c);
        break;
      case 'p':
        pressed = true;
        down = e.p;
        if (mode()) mode()->EnterPoint(e.p, c);
        break;
      case 'd':
        EXPECT_TRUE(pressed) << "a drag without the button down";
        if (mode() && !dragging) {
          dragging = true;
          mode()->BeginDrag(down, c);
        }
        if (mode()) mode()->Drag(e.p, c);
        break;
      case 'u':
        pressed = false;
        if (dragging && mode()) mode()->EndDrag(e.p, c);
        dragging = false;
        break;
      case 'k':
        if (mode()) mode()->KeyCommand(e.code, c);
        break;
      case 'f':
        if (mode()) mode()->Finish(c);
        break;
      case 'r':
        if (mode()) mode()->CancelPoint(e.p, c);
        break;
      case 'z': UndoLastAction(viewer.get()); break;
      default: ADD_FAILURE() << "no such event " << e.op;
    }
    End(s);
  }

  size_t logged = 0;
  bool pressed = false;
  bool dragging = false;
  DPoint down;
};

#endif
