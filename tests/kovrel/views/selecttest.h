// Helpers of the select mode tests: a project with a journal, a symbol "SYM"
// (pins "A" at (0, 0) and "B" at (0, 500)), its package "PKG", a sheet, and a
// select mode whose window slots log their calls and copy through a plain
// copy iterator.
#ifndef KOVREL_TEST_SELECTTEST_H
#define KOVREL_TEST_SELECTTEST_H

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "automationtwin.h"
#include "fakeviewer.h"
#include "modeltest.h"
#include "mselect.h"
#include "recordingcontext.h"

namespace selecttest {

using kovtest::FakeViewer;

// Copies each object into the destination (or beside the original), moved and selected.
class CopyIterator : public DCopyIterator {
 public:
  CopyIterator(DSelectorPic& target, DPoint offset, DOwnerPic* destination)
      : target(&target), offset(offset), destination(destination) {}
  bool operator()(DGraphObjectPic* object) override {
    auto* copy = dynamic_cast<DGraphObjectPic*>(object->Copy());
    if (!copy) throw NCommon::NError(0, "CopyIterator");
    copy->Select(*target);
    copy->Move(offset);
    (destination ? destination : object->owner)->Insert(copy);
    return true;
  }

  DSelectorPic* target;
  DPoint offset;
  DOwnerPic* destination;
};

// The window's slots, for tests: logged; copies through CopyIterator when
// copying is on; the clipboard is a project holding one line (0,0)-(100,0)
// with the reference point (0,0).
class TestSelectMode : public DSelectMode {
 public:
  TestSelectMode(FakeViewer* viewer, DOwnerPic* document) : DSelectMode(viewer, document), log(viewer->log) {}

  DCopyIterator* CreateCopyIterator(DSelectorPic& target, int dx, int dy) override {
    log->push_back("copy iterator " + std::to_string(dx) + "," + std::to_string(dy));
    if (!copies) return nullptr;
    return new CopyIterator(target, DPoint(dx, dy), pasteProject ? document : nullptr);
  }
  void CopyClipboard() override {
    DPoint r = GetReference();
    log->push_back("clipboard " + std::to_string(r.x) + "," + std::to_string(r.y));
  }
  bool PasteClipboard() override {
    log->push_back("paste clipboard");
    if (!clipboard) return false;
    pasteProject = new DProjectPic("clip", false);
    auto* sheet = new DSheetPic("C", "");
    pasteProject->Insert(sheet);
    DLineProp line(10, 0, 0);
    auto* copied = new DLinePic(DPoint(0, 0), DPoint(100, 0), line);
    sheet->Insert(copied);
    copySource = new DSelectorPic(false);
    copied->Select(*copySource);
    return true;
  }
  void PopupMenu() override {
    ++popups;
    log->push_back("popup");
  }
  void Duplicate() override { log->push_back("duplicate"); }
  void EditParameters() override { log->push_back("parameters"); }
  void Numerate() override { log->push_back("numerate"); }

  std::shared_ptr<kovtest::ModeLog> log;
  bool copies = true;
  bool clipboard = true;
  int popups = 0;
};

class SelectTest : public modeltest::DefaultTables {
 protected:
  void SetUp() override {
    modeltest::DefaultTables::SetUp();
    DEnvir::envir->SetDefaults();
    project.reset(new DProjectPic("u", true));
    symbol = MakeSymbol();
    package = MakePackage();
    sheet = new DSheetPic("S1", "");
    project->Insert(sheet);
    viewer.reset(new FakeViewer);
    viewer->document = sheet;
    mode = new TestSelectMode(viewer.get(), sheet);
    viewer->SetSelectMode(mode);
    viewer->Take();
  }
  void TearDown() override {
    viewer.reset();
    project.reset();
    EXPECT_EQ(DDestroyGuard::Pending(), 0);
    kovtest::Twin().Reset();
    DEnvir::envir->SetDefaults();
    modeltest::DefaultTables::TearDown();
  }

  DSymbolPic* MakeSymbol() { return modeltest::AddSymbol(*project, "SYM"); }
  DPrtPic* MakePackage() {
    auto* p = new DPrtPic("PKG", "");
    p->originSet = 1;
    p->pinned = 1;
    project->Insert(p);
    modeltest::AddPads(*p, 2);
    return p;
  }

  // Objects built outside any action, so that the journal starts empty.
  DLinePic* Line(const char* name, DPoint a, DPoint b) {
    DLineProp prop(10, 0, 0);
    return Named(name, new DLinePic(a, b, prop), sheet);
  }
  DRectPic* Rect(const char* name, DPoint a, DPoint b) {
    DLineProp prop(10, 0, 0);
    return Named(name, new DRectPic(a, b, prop), sheet);
  }
  DSymImpPic* Place(const char* name, DPoint at) {
    DSymImpProp prop;
    prop.angle = DAngle(0);
    prop.mirror = 0;
    return Named(name, new DSymImpPic(at, prop, "COMP", symbol, package, ""), sheet);
  }
  DWirePic* Wire(const char* name, const char* net, DPoint a, DPoint b) {
    DLineProp prop(10, 0, 0);
    return Named(name, new DWirePic(a, b, prop), sheet->CreateNet(net));
  }
  template <class T>
  T* Named(const char* name, T* object, DOwnerPic* owner) {
    owner->Insert(object);
    names[object] = name;
    return object;
  }

  // The selected objects' names, sorted ("?" for one without a name).
  std::string Selected() {
    std::vector<std::string> found;
    for (int i = 0; i < mode->selection.Count(); ++i) {
      auto it = names.find(mode->selection.At(i));
      found.push_back(it == names.end() ? "?" : it->second);
    }
    std::sort(found.begin(), found.end());
    std::string r;
    for (const std::string& s : found) r += (r.empty() ? "" : " ") + s;
    return r;
  }
  std::string LastPrompt() {
    std::string last = "-";
    for (const std::string& line : viewer->Take())
      if (line.rfind("prompt ", 0) == 0) last = line.substr(7);
    return last;
  }
  std::string ActionName() {
    NCommon::NString name;
    project->GetUndo()->GetActionName(name);
    return name.Text();
  }

  // Gestures as the window sends them.
  void Click(DPoint p, bool withShift = false) {
    if (withShift) mode->KeyCommand(DK_SHIFT, context);
    mode->EnterPoint(p, context);
    if (withShift) mode->KeyUp(DK_SHIFT, context);
  }
  // Button down at a, moved through the middle, released at b.
  void DragFromTo(DPoint a, DPoint b, bool withShift = false, bool withCtrl = false) {
    if (withShift) mode->KeyCommand(DK_SHIFT, context);
    if (withCtrl) mode->KeyCommand(DK_CONTROL, context);
    mode->EnterPoint(a, context);
    mode->BeginDrag(a, context);
    mode->Drag(DPoint((a.x + b.x) / 2, (a.y + b.y) / 2), context);
    mode->EndDrag(b, context);
    if (withShift) mode->KeyUp(DK_SHIFT, context);
    if (withCtrl) mode->KeyUp(DK_CONTROL, context);
  }

  std::unique_ptr<DProjectPic> project;
  DSymbolPic* symbol = nullptr;
  DPrtPic* package = nullptr;
  DSheetPic* sheet = nullptr;
  std::unique_ptr<FakeViewer> viewer;
  TestSelectMode* mode = nullptr;  // owned by the viewer
  kovtest::RecordingContext context;
  std::map<const DBasePic*, std::string> names;
};

}  // namespace selecttest

#endif
