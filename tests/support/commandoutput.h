// The standard output of a shell command and its wait status (natively).
#ifndef KOVREL_TEST_COMMANDOUTPUT_H
#define KOVREL_TEST_COMMANDOUTPUT_H

#include <cstdio>
#include <string>

namespace kovtest {

inline std::string CommandOutput(const std::string& command, int* status) {
  std::string out;
  if (FILE* p = popen(command.c_str(), "r")) {
    char buf[512];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    *status = pclose(p);
  }
  return out;
}

}  // namespace kovtest

#endif
