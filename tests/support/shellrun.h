// Running an outside program of the native build's tests through the shell.
#ifndef KOVREL_TEST_SHELLRUN_H
#define KOVREL_TEST_SHELLRUN_H

#ifndef _WIN32
#include <cstdio>
#include <string>

namespace kovtest {

// The command's standard output; its exit status in status.
inline std::string Shell(const std::string& cmd, int* status) {
  std::string out;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  *status = pclose(p);
  return out;
}

}  // namespace kovtest

#endif
#endif
