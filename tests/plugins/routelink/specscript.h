// A scripted SpecDialogue: answers from a list, every text kept in order as
// "log ", "ask ", "error " (owner the parent) or "ask* ", "error* " (owner the
// progress window) followed by the text.
#ifndef KOVREL_TEST_SPECSCRIPT_H
#define KOVREL_TEST_SPECSCRIPT_H

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "specdialogue.h"

class SpecScript : public SpecDialogue {
 public:
  void Log(const char* line) override { texts.push_back(std::string("log ") + line); }
  bool Ask(Owner owner, const char* text) override {
    texts.push_back(std::string(owner == progress ? "ask* " : "ask ") + text);
    if (answers.empty()) {
      ADD_FAILURE() << "unscripted question";
      return false;
    }
    bool yes = answers.front();
    answers.pop_front();
    return yes;
  }
  void Error(Owner owner, const char* text) override {
    texts.push_back(std::string(owner == progress ? "error* " : "error ") + text);
  }
  // The texts that are not log lines.
  std::vector<std::string> Boxes() const {
    std::vector<std::string> out;
    for (const std::string& t : texts)
      if (t.compare(0, 4, "log ")) out.push_back(t);
    return out;
  }
  bool Logged(const std::string& line) const {
    for (const std::string& t : texts)
      if (t == "log " + line) return true;
    return false;
  }

  std::deque<bool> answers;
  std::vector<std::string> texts;
};

#endif
