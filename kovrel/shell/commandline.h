// The start project named on the command line.
#ifndef KOVREL_COMMANDLINE_H
#define KOVREL_COMMANDLINE_H

#include <cstddef>

// The path of the command line without the spaces around it and without one
// pair of surrounding quotes (how Windows passes a path with spaces), cut to
// size - 1 characters.
void CommandLinePath(const char* cmdLine, char* path, size_t size);

#endif
