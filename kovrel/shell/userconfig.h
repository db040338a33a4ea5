// UserConfig: the user profile, every setting that survives a run, in one binary
// file per user: the recent projects, the environment block, the default
// properties of new objects, the shell's settings, the key table and the
// settings blocks of the masters.
#ifndef KOVREL_SHELL_USERCONFIG_H
#define KOVREL_SHELL_USERCONFIG_H

#include <cstdint>

#include <utility>  // NVector.h uses std::move

#include "ExpKovrel.h"
#include "NConfig.h"
#include "NString.h"
#include "NVector.h"
#include "denvir.h"
#include "dprop.h"

#pragma pack(push, 1)

// A typed character (a 1251 byte taken as signed) and the command it posts.
struct WKeyCommand {
  int32_t character;
  int32_t command;
};
static_assert(sizeof(WKeyCommand) == 8, "stored key");

// Where a master's block lies in the settings stream of the profile.
struct DMasterConfig {
  NCommon::NConstString<260> name;  // the master's title
  int32_t offset;
  int32_t version;
};
static_assert(sizeof(DMasterConfig) == 268, "stored master record");

// One of the last grids; a negative x step marks an empty entry.
struct UserGridStep {
  double x;
  double y;
};

// The shell's settings, stored as they lie.
struct UserShellConfig {
  enum { colorCount = 17, gridCount = 5 };
  enum { colorSmart = 5, colorBackground = 6, colorGrid = 16 };
  int32_t colors[colorCount];  // the pseudo-layer colours of the layer table
  uint8_t guideShown;
  int32_t guidePosition;  // per mille; -1 before the first close
  uint8_t projectShown;
  int32_t projectPosition;
  uint8_t projectAutoHide;
  int32_t projectHideSeconds;
  uint8_t showGrid;
  uint8_t snapToGrid;
  NCommon::NConstString<260> lastProject;
  NCommon::NConstString<260> workFolder;
  NCommon::NConstString<260> libraryFolder;
  NCommon::NConstString<260> templatesFolder;
  double lineWidthStep;
  double textHeightStep;
  uint8_t maximized;
  NCommon::NConstString<260> padSetFile;
  NCommon::NConstString<32> padSetBoard;
  uint8_t autoPads;
  uint8_t backupOnSave;
  UserGridStep grids[gridCount];
  double polygonClearance;  // millimetres
};
static_assert(sizeof(UserShellConfig) == 1524, "stored shell block");

#pragma pack(pop)

class UserConfig : public NConfig {
 public:
  enum { recentMax = 5, keyRoom = 30, masterStep = 10, settingsStep = 10000 };
  enum { signatureSize = 22 };
  static const char signature[signatureSize + 1];

  // Empty until SetDefaults: the folders come from programFolder (ending in "\").
  explicit UserConfig(const char* programFolder = "");
  ~UserConfig() override;
  UserConfig(const UserConfig&) = delete;
  UserConfig& operator=(const UserConfig&) = delete;

  // Every default but the working folder, the default properties and the
  // component choice of the environment; no master is asked.
  void SetDefaults();
  // The profile file, the masters' blocks included.
  void Save(NCommon::NFile& f) override;
  // Throws an NError on a damaged file; the caller then sets the defaults.
  void Load(NCommon::NFile& f) override;

  DEnvir envir;
  NCommon::NVector<WKeyCommand> keys;
  DProp defaultProp;
  // Aligned: the layer table reads the colours at its start as an int32 array.
  alignas(8) UserShellConfig shell;

  // The frame's master list (not owned); null: no master takes part.
  NCommon::NPointerVector<DBMaster>* masters;
  NCommon::NConstString<260> programFolder;

  // The program's profile (owned by the frame), null without one.
  static UserConfig* current;
};

#endif
