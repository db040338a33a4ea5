// DProgramMaster: a master that runs an outside program: its settings block
// holds the program's path and the folder of the last chosen file (520 raw
// bytes); a stored path that cannot be started is dropped and the program's
// name handed to the drive scan (fileFinder), once a run.
#ifndef KOVREL_PLUGIN_PROGRAMMASTER_H
#define KOVREL_PLUGIN_PROGRAMMASTER_H

#include <string>

#include "settingsblock.h"

struct ProgramSettings {
  char program[260];  // empty while not known
  char folder[260];   // the file dialogs' first folder
};
static_assert(sizeof(ProgramSettings) == 520, "stored settings block");

class DProgramMaster : public DSettingsMaster<ProgramSettings> {
 public:
  // finderIndex: the subclass's own index of programName in fileFinder, -1 until registered.
  DProgramMaster(const char* title, DBMasterItem* items, NProgram* module, const char* programName, int& finderIndex);
  void Validate(ProgramSettings& block) override;
  void LoadConfig(NCommon::NFile& file, int version) override;
  void DefaultConfig() override;

  // A set path of no existing file is dropped. True when no path is set and
  // the drive scan has found one: found is its first find.
  bool FoundPath(std::string& found);
  void TakePath(const std::string& path);
  void TakeFolder(const char* folder);
  // Registers the program's name with the finder, once.
  void Register();

 private:
  const char* programName;
  int& finderIndex;
};

#endif
