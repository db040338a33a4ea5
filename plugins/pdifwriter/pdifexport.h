// The P-CAD export master's portable part: its title, items and settings block
// (where pdifin.exe lives, the folder of the last chosen file) and the
// conversion's lines (their paths checked and quoted as runpath.h says).
#ifndef KOVREL_PLUGINS_PDIFWRITER_PDIFEXPORT_H
#define KOVREL_PLUGINS_PDIFWRITER_PDIFEXPORT_H

#include <string>
#include <vector>

#include "runpath.h"
#include "programmaster.h"

using PdifExportSettings = ProgramSettings;

class PdifExport : public DProgramMaster {
 public:
  enum { errNoModule = 192, errSymbol = 96, errPart = 108, errSheet = 120, errBoard = 132 };
  static const char title[];
  static const char help[];
  static DBMasterItem items[];

  explicit PdifExport(NProgram* module = nullptr);

  // The finder's index of "pdifin.exe", -1 before it is registered.
  static int finderIndex;
};

// The kind texts of the messages, by item index.
const char* PdifKindText(int item);
// The P-CAD extension and the file dialog's filter, by item index.
const char* PdifTargetExtension(int item);
const char* PdifFilter(int item);

// pdifin's command line for a symbol, part or sheet.
std::string PdifCommandLine(const std::string& pdifin, const std::string& pdf, const std::string& target);
// The board's batch text: two runs with the pad stacks of intcmpdr\ that the
// folder lacks (copiedNew) copied in between and deleted after.
std::string PdifBatchText(const std::string& pdifin, const std::string& pdf, const std::string& target,
                          const std::vector<std::string>& copiedNew);

// The messages after an export.
std::string PdifUnknownText(const std::string& pdf, const char* kind);
std::string PdifDoneText(const std::string& target);
std::string PdifFailedText(const std::string& pdf, const char* kind);

#endif
