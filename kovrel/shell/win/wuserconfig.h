// Reading and writing the user's profile file: program folder + user + ".kcfg",
// or the Windows folder's profile of that name when the program folder cannot
// take it. The frame calls them with its user name and keeps the path.
#ifndef KOVREL_SHELL_WIN_WUSERCONFIG_H
#define KOVREL_SHELL_WIN_WUSERCONFIG_H

#include "NString.h"
#include "NWindow.h"
#include "kovdef.h"
#include "userconfig.h"

// Reads the profile of the user into config (its program folder names where it
// lies), or sets the defaults when there is none; a damaged one is reported over
// owner and the defaults apply. profilePath receives the path read (for writing).
// Also makes user the current user name.
void ReadUserConfig(NWindow* owner, UserConfig& config, const char* user, NCommon::NString& profilePath);

// Writes config to profilePath; when that cannot be opened, to the Windows folder
// (profilePath follows). Failures are reported over owner; false then.
bool WriteUserConfig(NWindow* owner, UserConfig& config, const char* user, NCommon::NString& profilePath);

// The profile of user in the program folder, and in the Windows folder.
void ProgramProfilePath(const UserConfig& config, const char* user, NCommon::NString& path);
void WindowsProfilePath(const char* user, NCommon::NString& path);

// The user whose profile was read last: the creator of new projects.
const char* GetCurrentUserName();
void SetCurrentUserName(const char* user);

// The library folder of the program's profile ("" without one).
KOV_EXPORT const char* GetLibraryPath();

#endif
