/*
 * Starts a process, waits for it without a time limit and closes both of its handles.
 */
#include "executeandwait.h"

#include <windows.h>

#include <cstring>
#include <vector>

bool ExecuteAndWait(const char* commandLine, const char* folder) {
  if (!commandLine) return false;
  // CreateProcessA may write into its command line.
  size_t n = std::strlen(commandLine);
  // Zero-filled, so the n bytes copied below stay terminated.
  std::vector<char> line(n + 256, 0);
  std::memcpy(line.data(), commandLine, n);
  STARTUPINFOA start;
  std::memset(&start, 0, sizeof start);
  start.cb = sizeof start;
  PROCESS_INFORMATION info;
  std::memset(&info, 0, sizeof info);
  // With no application name given, Windows takes the program from the start of the line, so a
  // path with spaces needs quotes.
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, folder, &start, &info)) return false;
  WaitForSingleObject(info.hProcess, INFINITE);
  CloseHandle(info.hProcess);
  CloseHandle(info.hThread);
  return true;
}
