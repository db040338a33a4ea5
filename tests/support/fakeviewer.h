// A mode holder for tests of modes: settable grid, default properties and view
// options, and one log of what the modes asked of it (redraws, button
// refreshes, prompts, cursors, guide hints, modified marks, editors, mode
// activations and resumptions, questions), in call order. Its editors are plain
// DEditor objects with the window's growth step and capacity. It keeps the
// scripted answers to the questions of the modes' window sides (dialogs, Yes/No
// boxes), which a mode's test subclass takes with Ask. CountingMode adds to the same
// log each Start and its own deletion; the log outlives the viewer, so the
// deletions of its destructor stay readable. Header only; link
// kovtest_automation for the guide hints and DAutomation; a new viewer resets
// the twin, points its log at the viewer's and its test bar's defaults at the
// viewer's default properties.
#ifndef KOVREL_TEST_FAKEVIEWER_H
#define KOVREL_TEST_FAKEVIEWER_H

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "KovObj.h"
#include "automationtwin.h"
#include "deditor.h"
#include "dmode.h"
#include "dviewer.h"

namespace kovtest {

using ModeLog = std::vector<std::string>;

// What the user answers a question: the dialog's or box's result (IDOK, IDYES,
// ...) and what was typed into it.
struct Answer {
  int result = 0;
  std::string text;
};

class FakeViewer : public DViewer {
 public:
  FakeViewer() : log(std::make_shared<ModeLog>()) {
    Twin().Reset();
    Twin().log = log.get();
    Twin().bar.defaults = &defProp;
  }
  ~FakeViewer() override {
    if (Twin().log == log.get()) Twin().log = nullptr;
    if (Twin().bar.defaults == &defProp) Twin().bar.defaults = nullptr;
  }

  void ActivateMode(DMode* mode) override {
    Add("activate " + NameOf(mode));
    DViewer::ActivateMode(mode);
  }
  void ResumeMode(DMode* mode) override { Add("resume " + NameOf(mode)); }
  void Redraw() override { Add("redraw"); }
  void RefreshButtons() override { Add("buttons"); }
  void SetPrompt(const char* text) override { Add(std::string("prompt ") + (text ? text : "-")); }
  DProp* GetDefProp() override { return &defProp; }
  DEnvir* GetViewOptions() override { return &options; }
  void SetModeCursor(int resource) override { Add("cursor " + std::to_string(resource)); }
  DEditor* CreateEditor(const char* text, DTextProp* prop) override {
    Add(std::string("editor ") + (text ? text : "-"));
    return new DEditor(prop ? *prop : DTextProp(), 200, 250, text);
  }
  DPoint GetGrid() override { return grid; }
  void SetModified() override { Add("modified"); }

  // The lines logged since the last call.
  ModeLog Take() {
    ModeLog taken;
    taken.swap(*log);
    return taken;
  }
  void Add(const std::string& line) { log->push_back(line); }
  static std::string NameOf(DMode* mode) { return mode ? mode->GetName() : "-"; }

  // The next scripted answer, logged as "ask <question>"; none left fails the test.
  Answer Ask(const std::string& question) {
    Add("ask " + question);
    if (answers.empty()) {
      ADD_FAILURE() << "no answer left for \"" << question << "\"";
      return Answer();
    }
    Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  // Every answer must have been asked for: a leftover fails the test.
  void ExpectAnswersTaken() {
    for (const Answer& a : answers) ADD_FAILURE() << "answer left over: " << a.result << " \"" << a.text << "\"";
    answers.clear();
  }

  std::shared_ptr<ModeLog> log;
  DPoint grid;
  DProp defProp;
  DEnvir options;
  std::deque<Answer> answers;
};

// A mode (Base DMode or DTempMode) with settable answers that logs its Start
// calls and its deletion.
template <class Base>
class CountingMode : public Base {
 public:
  CountingMode(FakeViewer* viewer, DOwnerPic* document, std::string name)
      : Base(viewer, document), name(std::move(name)), log(viewer->log) {}
  ~CountingMode() override { log->push_back("delete " + name); }

  void Start() override {
    ++starts;
    log->push_back("start " + name);
    Base::Start();
  }
  const char* GetPrompt() override { return prompt; }
  const char* GetName() override { return name.c_str(); }
  const char* GetGuideName() override { return guide; }
  int GetCursor() override { return cursor; }
  int GetCommand() override { return command; }

  std::string name;
  const char* prompt = "prompt";
  const char* guide = "guide";
  int cursor = 1;
  int command = 0;
  int starts = 0;
  std::shared_ptr<ModeLog> log;
};

using FakeMode = CountingMode<DMode>;
using FakeTempMode = CountingMode<DTempMode>;

}  // namespace kovtest

#endif
