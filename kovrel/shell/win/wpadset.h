// The pad-set library: a project file whose board (named in the profile) gives
// the pads that boards of other projects lack (DPlatePic::altPadSource).
#ifndef KOVREL_SHELL_WIN_WPADSET_H
#define KOVREL_SHELL_WIN_WPADSET_H

#include "KovObj.h"
#include "NWindow.h"

// Loads the profile's pad-set file (UserConfig::current) silently; answers the
// board whose pad table became the pad set, or null (the pad set stays empty).
DPlatePic* LoadPadSetLibrary(NWindow* owner);
// Empties the pad set and deletes its project.
void FreePadSetLibrary();
// The loaded pad-set project, or null.
DProjectPic* GetPadSetProject();

#endif
