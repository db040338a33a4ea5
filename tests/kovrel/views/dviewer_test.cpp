// The mode holder's switching rules as sequences: after each step the current,
// previous and temporary mode (with the mode it runs over), and the Start,
// ActivateMode, ResumeMode calls and deletions it caused, in order.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "fakeviewer.h"

namespace {

using kovtest::FakeMode;
using kovtest::FakeTempMode;
using kovtest::FakeViewer;

// op: "select", "set", "call" (a mode of that name: the living one, else a new
// one; names starting with T are temporary modes; "null" passes null),
// "cancel", "destroy". state: "current previous temporary/underlying", "-" for
// none. log: the calls, or "throws <text>".
struct Step {
  const char* op;
  const char* mode;
  const char* state;
  // Compared as exact text: calls in order joined by "; ", so an empty string demands that the
  // step caused none of the four kinds of call. A step that throws and lists nothing more thereby
  // proves that nothing was deleted or started before the refusal.
  const char* log;
};

struct Sequence {
  // Goes into the failure trace, so it should tell which rule broke.
  const char* name;
  std::vector<Step> steps;
};

// Each row starts with an empty holder and its steps build on one another, so a state follows from
// the line above it. In the "tool B replaces tool A" row, P is parked as previous by the first
// cancel, A and then B run as current while P stays, and the last cancel parks B, which is when P
// is deleted: "S B -" with "delete P; activate S".
const Sequence sequences[] = {
    {"select mode made current without Start", {{"select", "S", "S - -", "activate S"}}},
    {"tool, cancel to select, cancel back to the tool as it was",
     {{"select", "S", "S - -", "activate S"},
      {"set", "A", "A - -", "start A; activate A"},
      {"cancel", "", "S A -", "activate S"},
      {"cancel", "", "A - -", "activate A"},
      {"cancel", "", "S A -", "activate S"}}},
    {"cancel in the select mode with no previous mode does nothing",
     {{"select", "S", "S - -", "activate S"}, {"cancel", "", "S - -", ""}}},
    {"tool B replaces tool A, the previous mode stays",
     {{"select", "S", "S - -", "activate S"},
      {"set", "P", "P - -", "start P; activate P"},
      {"cancel", "", "S P -", "activate S"},
      {"set", "A", "A P -", "start A; activate A"},
      {"set", "B", "B P -", "delete A; start B; activate B"},
      {"cancel", "", "S B -", "delete P; activate S"}}},
    {"the select mode given to SetMode keeps the tool as previous mode",
     {{"select", "S", "S - -", "activate S"},
      {"set", "A", "A - -", "start A; activate A"},
      {"set", "S", "S A -", "start S; activate S"},
      {"set", "S", "S A -", "start S; activate S"},
      {"cancel", "", "A - -", "activate A"}}},
    {"a tool before any select mode",
     {{"set", "A", "A - -", "start A; activate A"},
      {"cancel", "", "- A -", "activate -"},
      {"cancel", "", "A - -", "activate A"}}},
    {"temporary modes over a tool; a second call replaces the first",
     {{"select", "S", "S - -", "activate S"},
      {"set", "A", "A - -", "start A; activate A"},
      {"call", "T1", "A - T1/A", "start T1; activate T1"},
      {"call", "T2", "A - T2/A", "delete T1; start T2; activate T2"},
      {"cancel", "", "A - -", "delete T2; resume A"},
      {"cancel", "", "S A -", "activate S"}}},
    {"temporary mode over the select mode",
     {{"select", "S", "S - -", "activate S"},
      {"call", "T", "S - T/S", "start T; activate T"},
      {"cancel", "", "S - -", "delete T; resume S"}}},
    {"SetMode while a temporary mode runs deletes it first",
     {{"select", "S", "S - -", "activate S"},
      {"set", "A", "A - -", "start A; activate A"},
      {"call", "T", "A - T/A", "start T; activate T"},
      {"set", "B", "B - -", "delete T; delete A; start B; activate B"}}},
    {"the select mode given to SetMode over a temporary mode",
     {{"select", "S", "S - -", "activate S"},
      {"set", "A", "A - -", "start A; activate A"},
      {"call", "T", "A - T/A", "start T; activate T"},
      {"set", "S", "S A -", "delete T; start S; activate S"}}},
    {"a mode the holder owns is refused and nothing is deleted",
     {{"select", "S", "S - -", "activate S"},
      {"set", "A", "A - -", "start A; activate A"},
      {"set", "A", "A - -", "throws DViewer::SetMode"},
      {"cancel", "", "S A -", "activate S"},
      {"set", "A", "S A -", "throws DViewer::SetMode"},
      {"call", "T", "S A T/S", "start T; activate T"},
      {"call", "T", "S A T/S", "throws DViewer::CallMode"},
      {"set", "T", "S A T/S", "throws DViewer::SetMode"},
      {"select", "A", "S A T/S", "throws DViewer::SetSelectMode"},
      {"select", "S", "S A T/S", "throws DViewer::SetSelectMode"},
      {"cancel", "", "S A -", "delete T; resume S"}}},
    {"null arguments leave the holder unchanged",
     {{"select", "null", "- - -", "throws DViewer::SetSelectMode"},
      {"select", "S", "S - -", "activate S"},
      {"set", "A", "A - -", "start A; activate A"},
      {"call", "T", "A - T/A", "start T; activate T"},
      {"set", "null", "A - T/A", "throws DViewer::SetMode"},
      {"call", "null", "A - T/A", "throws DViewer::CallMode"},
      {"select", "null", "A - T/A", "throws DViewer::SetSelectMode"}}},
    {"a new select mode: the temporary mode goes, a current tool becomes previous",
     {{"select", "S", "S - -", "activate S"},
      {"set", "P", "P - -", "start P; activate P"},
      {"cancel", "", "S P -", "activate S"},
      {"set", "A", "A P -", "start A; activate A"},
      {"call", "T", "A P T/A", "start T; activate T"},
      {"select", "S2", "S2 A -", "delete T; delete P; delete S; activate S2"},
      {"cancel", "", "A - -", "activate A"},
      {"select", "S3", "S3 A -", "delete S2; activate S3"},
      {"destroy", "", "", "delete S3; delete A"}}},
    {"destruction: the tool, the select, the previous, then the temporary mode",
     {{"select", "S", "S - -", "activate S"},
      {"set", "P", "P - -", "start P; activate P"},
      {"cancel", "", "S P -", "activate S"},
      {"set", "A", "A P -", "start A; activate A"},
      {"call", "T", "A P T/A", "start T; activate T"},
      {"destroy", "", "", "delete A; delete S; delete P; delete T"}}},
    {"destruction with the select mode current",
     {{"select", "S", "S - -", "activate S"},
      {"set", "A", "A - -", "start A; activate A"},
      {"cancel", "", "S A -", "activate S"},
      {"call", "T", "S A T/S", "start T; activate T"},
      {"destroy", "", "", "delete S; delete A; delete T"}}},
};

// The calls of the holder, without the cursor, prompt and guide of Start.
std::string Calls(const kovtest::ModeLog& log) {
  std::string r;
  for (const std::string& line : log) {
    // rfind with position 0 yields 0 just when the line begins with that prefix and something
    // nonzero otherwise, so the condition is true, and the line dropped, when none of the four
    // prefixes fits.
    if (line.rfind("start ", 0) && line.rfind("activate ", 0) && line.rfind("resume ", 0) && line.rfind("delete ", 0))
      continue;
    // Forget splits at this same separator, so the two have to change together.
    r += (r.empty() ? "" : "; ") + line;
  }
  return r;
}

// Plays the steps of one sequence on one holder. The modes belong to the viewer once it accepts
// them; this class keeps plain pointers by name and learns of deletions from the log alone.
class Runner {
 public:
  // The viewer is declared before the log and so is built first, which the second initialiser
  // relies on.
  Runner() : viewer(new FakeViewer), log(viewer->log) {}

  // Performs the step and returns its text for comparison with Step::log: the calls, or "throws"
  // and the error's text followed by whatever was still logged. The catch takes NError alone;
  // another exception would leave the sequence.
  std::string Run(const Step& step) {
    std::string op = step.op;
    std::string thrown;
    try {
      if (op == "select") {
        viewer->SetSelectMode(Mode(step.mode));
      } else if (op == "set") {
        viewer->SetMode(Mode(step.mode));
      } else if (op == "call") {
        viewer->CallMode(Temp(step.mode));
      } else if (op == "cancel") {
        viewer->CancelMode();
      } else if (op == "destroy") {
        // The holder's destructor logs the deletions, which are read below through the runner's
        // own share of the log. After this the viewer pointer is null, so "destroy" has to be the
        // last step: a further select, set, call or cancel would go through null.
        viewer.reset();
      }
    } catch (const NCommon::NError& e) {
      // A refusal carries its reason in the text, and its code has to be 0.
      EXPECT_EQ(e.code, 0);
      thrown = std::string("throws ") + e.text;
    }
    // The log is emptied after reading so that the next step sees its own calls only, and deleted
    // names are dropped before a later step can look them up.
    std::string calls = Calls(*log);
    log->clear();
    Forget(calls);
    return thrown.empty() ? calls : thrown + (calls.empty() ? "" : "; " + calls);
  }

  // Builds the text compared with Step::state, for instance "A P T/A" for tool A current, P
  // previous and T running over A. Without a temporary mode the cast gives null and no slash is
  // added, hence "S - -".
  std::string State() const {
    if (!viewer) return "";
    std::string s = NameOf(viewer->GetCurrentMode()) + " " + NameOf(viewer->GetPreviousMode()) + " " +
                    NameOf(viewer->GetTempMode());
    if (auto* t = dynamic_cast<DTempMode*>(viewer->GetTempMode())) s += "/" + NameOf(t->underlying);
    return s;
  }

  // Held by pointer so that a step can destroy it in the middle of the test and State can tell
  // that it is gone.
  std::unique_ptr<FakeViewer> viewer;
  std::shared_ptr<kovtest::ModeLog> log;

 private:
  static std::string NameOf(DMode* m) { return m ? m->GetName() : "-"; }

  // Gives the same pointer for a name as long as that mode lives. This is what makes a repeated
  // "set A" hand the holder a mode it already owns, and a "select S2" a new one.
  DMode* Mode(const std::string& name) {
    if (name == "null") return nullptr;
    auto it = alive.find(name);
    if (it != alive.end()) return it->second;
    // The cast gives both branches the common type DMode*, which the conditional operator needs.
    DMode* m = name[0] == 'T' ? static_cast<DMode*>(new FakeTempMode(viewer.get(), nullptr, name))
                              : new FakeMode(viewer.get(), nullptr, name);
    alive[name] = m;
    return m;
  }
  // A name without the leading T gives an ordinary mode, for which the cast yields null; the check
  // then fails with the name, so a slip in the table is not mistaken for a null argument.
  DTempMode* Temp(const std::string& name) {
    DMode* m = Mode(name);
    auto* t = dynamic_cast<DTempMode*>(m);
    EXPECT_TRUE(!m || t) << name;
    return t;
  }
  // Deleted modes are created anew when named again.
  void Forget(const std::string& calls) {
    // Takes the text made by Calls apart again: "delete T; delete A; start B; activate B" removes
    // T and A from the map. Without this the next use of either name would hand out a pointer to a
    // deleted mode.
    std::istringstream in(calls);
    std::string item;
    while (std::getline(in, item, ';')) {
      if (!item.empty() && item[0] == ' ') item.erase(0, 1);
      // 7 is the length of "delete " with its space; what follows is the mode's name.
      if (item.rfind("delete ", 0) == 0) alive.erase(item.substr(7));
    }
  }

  std::map<std::string, DMode*> alive;
};

// Run comes before State because the state is the one after the step. Both checks are non-fatal,
// so the rest of the sequence still runs after a mismatch, and later failures may just follow from
// the first one.
TEST(DViewer, SwitchingSequences) {
  for (const Sequence& seq : sequences) {
    SCOPED_TRACE(seq.name);
    Runner run;
    for (size_t i = 0; i < seq.steps.size(); ++i) {
      const Step& step = seq.steps[i];
      // A failure then names the step by its index from 0, as in "3 set A".
      SCOPED_TRACE(std::to_string(i) + " " + step.op + " " + step.mode);
      EXPECT_EQ(run.Run(step), step.log);
      EXPECT_EQ(run.State(), step.state);
    }
  }
}

// Start runs once per SetMode and CallMode; CancelMode never starts a mode
// again, so a tool comes back in the state it was left in.
TEST(DViewer, CancelKeepsTheStateOfTheModeItReturnsTo) {
  FakeViewer viewer;
  auto* select = new FakeMode(&viewer, nullptr, "S");
  auto* tool = new FakeMode(&viewer, nullptr, "A");
  viewer.SetSelectMode(select);
  viewer.SetMode(tool);
  // Both modes get a state of their own, so that a restart or a mix-up on the way back would show.
  tool->SetState(4);
  select->state = 2;
  // The first cancel goes from the tool to the select mode, the second back to the tool, which is
  // still the same object.
  viewer.CancelMode();
  viewer.CancelMode();
  EXPECT_EQ(viewer.GetCurrentMode(), tool);
  EXPECT_EQ(tool->state, 4);
  EXPECT_EQ(tool->starts, 1);
  EXPECT_EQ(select->state, 2);
  // SetSelectMode makes its mode current without Start, and coming back to it by cancel does not
  // start it either.
  EXPECT_EQ(select->starts, 0);
}

}  // namespace
