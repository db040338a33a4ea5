// Stands in for the program's DAutomation and ShowGuideHint.
#include "automationtwin.h"

#include "dautomation.h"

namespace kovtest {

AutomationTwin& Twin() {
  static AutomationTwin twin;
  return twin;
}

}  // namespace kovtest

int DAutomation(int code, int a, int b, void* p) {
  kovtest::AutomationTwin& t = kovtest::Twin();
  t.calls.push_back({code, a, b, p});
  if (t.log)
    t.log->push_back("automation " + std::to_string(code) + " " + std::to_string(a) + " " + std::to_string(b));
  if (t.onCall) t.onCall(t.calls.back());
  return t.answer;
}

void ShowGuideHint(const char* page) {
  kovtest::AutomationTwin& t = kovtest::Twin();
  std::string name = page ? page : "-";
  t.guides.push_back(name);
  if (t.log) t.log->push_back("guide " + name);
}
