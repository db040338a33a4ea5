// WSpecDialogue: board preparation's texts on Windows: the progress window
// (made on the first line, destroyed with this object) and message boxes owned
// by the parent window or by the progress window.
#ifndef KOVREL_ROUTELINK_WSPECDIALOGUE_H
#define KOVREL_ROUTELINK_WSPECDIALOGUE_H

#include "NWindow.h"
#include "specdialogue.h"

class WDProcess;

class WSpecDialogue : public SpecDialogue {
 public:
  WSpecDialogue(NWindow* parent, NProgram* program) : parent(parent), program(program), process(nullptr) {}
  ~WSpecDialogue() override;
  WSpecDialogue(const WSpecDialogue&) = delete;
  WSpecDialogue& operator=(const WSpecDialogue&) = delete;

  void Log(const char* line) override;
  bool Ask(Owner owner, const char* text) override;
  void Error(Owner owner, const char* text) override;

  // Null until the first line.
  WDProcess* Process() const { return process; }

 private:
  WDProcess* Open();
  HWND OwnerOf(Owner owner);

  NWindow* parent;
  NProgram* program;
  WDProcess* process;
};

#endif
