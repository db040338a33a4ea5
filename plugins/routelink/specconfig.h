// The autorouter master's portable part: its title, items and settings block
// (where the autorouter lives, the folder of the last chosen file), the
// finder's entry for "specctra.exe", the three express scripts and their run's
// command line, and the layer roles the writer and the reader take.
#ifndef KOVREL_ROUTELINK_SPECCONFIG_H
#define KOVREL_ROUTELINK_SPECCONFIG_H

#include <string>

#include "programmaster.h"
#include "specroleview.h"

class SpecPrepare;

using SpecSettings = ProgramSettings;

class SpecConfig : public DProgramMaster {
 public:
  enum { errNoModule = 26 };
  enum Command { cmExport, cmImport, cmExpressPlace, cmExpressRoute, cmPlaceAndRoute, commandCount };
  static const char title[];
  static const char help[];
  static DBMasterItem items[];
  // The command texts in item order: ShortEnter's own list.
  static const char* const commands[commandCount];

  explicit SpecConfig(NProgram* module = nullptr);

  // The position of the text in the command list, -1 when it is none.
  static int CommandOf(const char* text);
  // The finder's index of "specctra.exe", -1 before it is registered (once a run).
  static int finderIndex;
};

// The do-file of an express command (CR LF lines); "" for the other commands.
std::string SpecScript(int command);
// The express run's command line: the program quoted, then the fixed arguments.
std::string SpecCommandLine(const std::string& program);
// What the writer and the reader need of a preparation's tables.
SpecRoleView SpecRoles(const SpecPrepare& prepare);

#endif
