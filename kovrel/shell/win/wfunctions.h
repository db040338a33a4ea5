// Project files on disk: every place that reads or writes a project does it
// through these, with the wait cursor and the same messages.
#ifndef KOVREL_SHELL_WIN_WFUNCTIONS_H
#define KOVREL_SHELL_WIN_WFUNCTIONS_H

#include "KovObj.h"
#include "NWindow.h"

// Writes the project to path as version 11; errors pass on to the caller.
KOV_EXPORT bool SaveProjectFile(DProjectPic* project, const char* path);
// Reads the project from a stream the caller opened; reports a failure over
// owner (path only names the source) and answers false. The project may then
// hold part of the stream: the caller discards it.
KOV_EXPORT bool LoadProjectFile(NWindow* owner, DProjectPic* project, DStream& stream, const char* path);
// Opens the file and loads a new project from it (owned by the caller); null on
// failure, reported only when showErrors is set (a load error always is).
KOV_EXPORT DProjectPic* LoadProjectFile(NWindow* owner, const char* path, bool showErrors);
// The text of a file error the user sees: head, the file's path in quotes and
// the system's reason for the error code (nothing for 0), then tail when given.
// Kept until the next call (the one GUI thread shows it before that).
KOV_EXPORT const char* FileErrorText(const char* head, const char* path, unsigned long reason,
                                     const char* tail = nullptr);
// The file name (no folders) under which the project window lists the project;
// buffer (260 characters) unchanged for a null or unlisted project.
KOV_EXPORT void GetProjectFileName(char* buffer, DProjectPic* project);

#endif
