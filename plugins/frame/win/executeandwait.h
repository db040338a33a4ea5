// Runs an outside program and blocks the calling thread until it ends.
#ifndef KOVREL_PLUGIN_EXECUTEANDWAIT_H
#define KOVREL_PLUGIN_EXECUTEANDWAIT_H

// False at once when the program cannot be started; the exit code is not read.
// A null folder leaves the child the caller's current folder. The command line
// is copied, never changed.
bool ExecuteAndWait(const char* commandLine, const char* folder);

#endif
