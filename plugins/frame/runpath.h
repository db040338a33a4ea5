// The paths a plug-in hands to an outside program's command line: each one
// quoted, none with a character the quotes or the interpreter would not hold.
#ifndef KOVREL_PLUGIN_RUNPATH_H
#define KOVREL_PLUGIN_RUNPATH_H

#include <string>

// No double quote, "%" or byte below 32.
bool RunPathSafe(const std::string& path);
// Also none of & | < > ^ ; (a bare path on a batch's line).
bool RunFolderSafe(const std::string& folder);
// A program that may be started: absolute, safe, its folder too, an existing file.
bool RunProgramUsable(const std::string& path);
// The folder of a path, with its last backslash; empty when it has none.
std::string RunFolderOf(const std::string& path);
std::string RunQuoted(const std::string& s);

#endif
