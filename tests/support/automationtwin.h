// A recording twin of the frame's DAutomation and ShowGuideHint, for the
// portable tests of modes: it keeps each call and answers as the test sets,
// and its test bar stands in for the property bar. Link the library
// kovtest_automation to use it.
#ifndef KOVREL_TEST_AUTOMATIONTWIN_H
#define KOVREL_TEST_AUTOMATIONTWIN_H

#include <functional>
#include <string>
#include <vector>

#include "dprop.h"

namespace kovtest {

// The property bar as a mode sees it: ShowPropBox and SetProps show a bundle,
// GetProps hands back what the user typed into it.
struct TestBar {
  int kind = 0;   // of the last ShowPropBox
  int shows = 0;  // ShowPropBox and SetProps calls
  DProp shown;    // the last bundle shown, copied
  // What ShowPropBox without a bundle shows (the user's defaults); may be null.
  DProp* defaults = nullptr;
  // What the user typed, written over the bundle GetProps asks to fill.
  std::function<void(DProp&)> typed;
};

struct AutomationCall {
  int code;
  int a;
  int b;
  void* p;
};

struct AutomationTwin {
  std::vector<AutomationCall> calls;
  std::vector<std::string> guides;  // "-" for a null page name
  int answer = 0;                   // what DAutomation returns
  // When set, each call is also appended here ("guide <page>",
  // "automation <code> <a> <b>"), so that it falls in order with the rest.
  std::vector<std::string>* log = nullptr;
  // When set, runs on each call after it is kept (to write an answer into p,
  // or to read p while it lives).
  std::function<void(const AutomationCall&)> onCall;
  TestBar bar;

  void Reset() {
    calls.clear();
    guides.clear();
    answer = 0;
    log = nullptr;
    onCall = nullptr;
    bar = TestBar();
  }
};

AutomationTwin& Twin();

}  // namespace kovtest

#endif
