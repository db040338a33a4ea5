// The pad-set library project and the pad set taken from it.
#include "wpadset.h"

#include "userconfig.h"
#include "wfunctions.h"

namespace {
DProjectPic* padSetProject = nullptr;
}

DProjectPic* GetPadSetProject() { return padSetProject; }

void FreePadSetLibrary() {
  // Goes first, because it points into a board of the project deleted below.
  DPlatePic::altPadSource = nullptr;
  DProjectPic* p = padSetProject;
  padSetProject = nullptr;
  delete p;
}

DPlatePic* LoadPadSetLibrary(NWindow* owner) {
  if (padSetProject) FreePadSetLibrary();
  UserConfig* config = UserConfig::current;
  if (!config) return nullptr;
  padSetProject = LoadProjectFile(owner, config->shell.padSetFile.Text(), false);
  if (!padSetProject) return nullptr;
  auto* board = dynamic_cast<DPlatePic*>(padSetProject->FindObject(config->shell.padSetBoard.Text()));
  // The project stays loaded without the board: GetPadSetProject returns it while altPadSource
  // remains null.
  if (!board) return nullptr;
  DPlatePic::altPadSource = &board->padTable;
  return board;
}
