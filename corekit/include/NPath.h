// Path text helpers used wherever the system builds file names. Portable: they
// work on zero-terminated texts and know both separators ('\\' and '/').
#ifndef KOVREL_NPATH_H
#define KOVREL_NPATH_H

namespace NCommon {
class NString;
}

// The last c in s, or null (also for a null s).
char* FindLastChar(char* s, char c);
const char* FindLastChar(const char* s, char c);

// Replaces the extension of the file name (the part behind the last separator):
// everything from its last '.' on is cut, then "." (unless ext begins with one)
// and ext are appended. A point in a folder name is no extension. The caller's
// buffer must hold the result.
void ReplaceExtension(char* path, const char* ext);
// The same on a string; a null ext appends only the point.
void ReplaceExtensionString(NCommon::NString& path, const char* ext);

// The position behind the last backslash (or path itself when there is none).
char* FindFileName(char* path);
const char* FindFileName(const char* path);
// The same, also stopping at a forward slash.
char* FindFileNameSlash(char* path);
const char* FindFileNameSlash(const char* path);

// Copies at most 259 characters of path into the 260-byte dst and cuts it behind
// its last backslash: dst is the folder with its final backslash, or empty.
// Returns the cut position inside dst.
char* ExtractFolder(const char* path, char* dst);

#endif
