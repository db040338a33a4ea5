// SpecDesignWriter: a board as the autorouter's design file (CR LF lines,
// board units, "(resolution um 10)").
#ifndef KOVREL_SPECDESIGNWRITER_H
#define KOVREL_SPECDESIGNWRITER_H

#include <functional>
#include <string>

#include "specroleview.h"

class DPlatePic;

class SpecDesignWriter {
 public:
  // error: a message for the user ("Ошибка!"); log: a line of the progress list.
  using Say = std::function<void(const std::string&)>;
  SpecDesignWriter(const SpecRoleView& roles, Say error, Say log);

  // The whole design text; false (the message said) when the routing boundary
  // does not fit the board outline.
  bool Compose(DPlatePic& board, const std::string& fileName, std::string& text);
  // Composes, then writes the file whole: a refused or failed write leaves no
  // partial file and an old one as it was.
  bool WriteDesign(const std::string& path, DPlatePic& board);

  // "(PCB" takes one word: blanks, parentheses and double quotes become "_".
  static std::string PcbName(const std::string& path);
  // Whole degrees rounded up to a multiple of 90.
  static int Rotation(int thousandths);

 private:
  const SpecRoleView& roles;
  Say error;
  Say log;
};

#endif
