// SpecDialogue: what board preparation says and asks. Windows shows message
// boxes and a progress list; tests script the answers and keep every text.
#ifndef KOVREL_ROUTELINK_SPECDIALOGUE_H
#define KOVREL_ROUTELINK_SPECDIALOGUE_H

class SpecDialogue {
 public:
  // Who owns a box: the command's parent window, or the progress window.
  enum Owner { parent = 0, progress = 1 };

  virtual ~SpecDialogue() = default;
  // One line at the end of the progress list.
  virtual void Log(const char* line) = 0;
  // "Внимание!", Yes and No: true for Yes.
  virtual bool Ask(Owner owner, const char* text) = 0;
  // "Ошибка!", OK.
  virtual void Error(Owner owner, const char* text) = 0;
};

#endif
