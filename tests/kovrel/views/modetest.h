// The editing modes' fixture: the default tables, a project with a journal, a
// fake viewer and a recording context; the twin of the frame's automation and
// the tables are reset at the end.
#ifndef KOVREL_TEST_MODETEST_H
#define KOVREL_TEST_MODETEST_H

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "automationtwin.h"
#include "fakeviewer.h"
#include "modeltest.h"
#include "recordingcontext.h"

class ModeTest : public modeltest::DefaultTables {
 protected:
  void SetUp() override {
    modeltest::DefaultTables::SetUp();
    project.reset(new DProjectPic("u", true));
    viewer.reset(new kovtest::FakeViewer);
  }
  void TearDown() override {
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
  void Type(DMode* m, const char* text) {
    for (const char* c = text; *c; ++c) m->KeyCommand(static_cast<unsigned char>(*c), context);
  }
  std::string ActionName() {
    NCommon::NString name;
    project->GetUndo()->GetActionName(name);
    return name.Text();
  }

  std::unique_ptr<DProjectPic> project;
  std::unique_ptr<kovtest::FakeViewer> viewer;
  kovtest::RecordingContext context;
};

#endif
