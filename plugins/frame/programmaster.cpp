/*
 * Keeps the path of an outside program and a folder in the settings block, and gets a missing path
 * from the drive scan. Loading without a usable path, or taking the defaults, registers the
 * program's name with fileFinder. FoundPath later offers the scan's first find, and TakePath
 * stores the path the caller settles on.
 */
#include "programmaster.h"

#include <cstring>

#include "NWFile.h"
#include "dfilefinder.h"
#include "runpath.h"

namespace {

const ProgramSettings empty = {"", ""};

template <size_t N>
void Copy(char (&field)[N], const char* text) {
  // strncpy adds no terminator when the text fills the count: a 300-character path keeps its first
  // 259 characters in a 260-byte field.
  std::strncpy(field, text, N - 1);
  field[N - 1] = 0;
}

}  // namespace

DProgramMaster::DProgramMaster(const char* title, DBMasterItem* items, NProgram* module, const char* programName,
                               int& finderIndex)
    : DSettingsMaster<ProgramSettings>(title, items, module, empty), programName(programName),
      finderIndex(finderIndex) {}

void DProgramMaster::Validate(ProgramSettings& block) {
  EndText(block.program);
  EndText(block.folder);
}

void DProgramMaster::Register() {
  if (finderIndex < 0) finderIndex = fileFinder.Add(programName);
}

void DProgramMaster::LoadConfig(NCommon::NFile& file, int v) {
  switch (ReadSettingsBlock(file, v, version, &settings, sizeof settings)) {
    case BlockRead::taken:
      // Must come first: the check below reads program as a terminated text.
      Validate(settings);
      // A stored path that cannot be started is looked for again.
      if (!RunProgramUsable(settings.program)) {
        settings.program[0] = 0;
        Register();
      }
      break;
    case BlockRead::absent: DefaultConfig(); break;
    case BlockRead::skipped: break;
  }
}

void DProgramMaster::DefaultConfig() {
  settings = empty;
  Register();
}

bool DProgramMaster::FoundPath(std::string& found) {
  // Clearing a vanished path first lets the same call go on to offer the scan's find.
  if (settings.program[0] && !FileExists(settings.program)) settings.program[0] = 0;
  if (settings.program[0] || finderIndex < 0 || finderIndex >= fileFinder.items.Count()) return false;
  auto paths = fileFinder.items[finderIndex]->Paths();
  if (paths.Count() == 0) return false;
  found = paths[0].Text();
  return true;
}

void DProgramMaster::TakePath(const std::string& path) { Copy(settings.program, path.c_str()); }

void DProgramMaster::TakeFolder(const char* folder) { Copy(settings.folder, folder); }
