// Stands in for the program's DAutomation and ShowGuideHint.
#include "automationtwin.h"

#include "dautomation.h"

namespace kovtest {

// The function-local static is built on the first call and then shared, so state left in it
// carries over to later callers.
AutomationTwin& Twin() {
  static AutomationTwin twin;
  return twin;
}

}  // namespace kovtest

namespace {

void TestBarCall(kovtest::TestBar& bar, int code, int kind, DProp* p) {
  switch (code) {
    case ShowPropBox:
      bar.kind = kind;
      // With a null p the box shows bar.defaults; the fall-through then counts the show and copies
      // those values into bar.shown.
      if (!p) p = bar.defaults;
      [[fallthrough]];
    case SetProps:
      ++bar.shows;
      if (p) bar.shown = *p;
      break;
    case GetProps:
      if (p && bar.typed) bar.typed(*p);
      break;
    default: break;
  }
}

}  // namespace

int DAutomation(int code, int a, int b, void* p) {
  kovtest::AutomationTwin& t = kovtest::Twin();
  t.calls.push_back({code, a, b, p});
  if (t.log) t.log->push_back("automation " + std::to_string(code) + " " + std::to_string(a) + " " + std::to_string(b));
  // The cast is made for every code, but p is dereferenced only for the property codes, where it
  // must point to a DProp.
  TestBarCall(t.bar, code, a, static_cast<DProp*>(p));
  // Runs before answer is read, so the callback can still choose this call's result.
  if (t.onCall) t.onCall(t.calls.back());
  return t.answer;
}

void ShowGuideHint(const char* page) {
  kovtest::AutomationTwin& t = kovtest::Twin();
  std::string name = page ? page : "-";
  t.guides.push_back(name);
  if (t.log) t.log->push_back("guide " + name);
}
