/*
 * Checks and builds path texts for command lines by their characters; only RunProgramUsable also
 * asks the disk.
 */
#include "runpath.h"

#include "NWFile.h"

bool RunPathSafe(const std::string& path) {
  // Where plain char is signed, bytes above 127 would be negative and fail the c < 32 test.
  for (unsigned char c : path)
    if (c < 32 || c == '"' || c == '%') return false;
  return true;
}

bool RunFolderSafe(const std::string& folder) {
  return RunPathSafe(folder) && folder.find_first_of("&|<>^;") == std::string::npos;
}

bool RunProgramUsable(const std::string& path) {
  // "C:\a.exe" and "\\server\a.exe" pass; the drive-relative "C:a.exe" does not.
  bool absolute =
      (path.size() > 2 && path[1] == ':' && (path[2] == '\\' || path[2] == '/')) || path.compare(0, 2, "\\\\") == 0;
  return absolute && RunPathSafe(path) && RunFolderSafe(RunFolderOf(path)) && FileExists(path.c_str());
}

std::string RunFolderOf(const std::string& path) {
  size_t slash = path.rfind('\\');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string RunQuoted(const std::string& s) { return "\"" + s + "\""; }
