// The test programs' main under Wine: gtest's, ended the way kovrel.exe ends.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  int code = RUN_ALL_TESTS();
  // ExitProcess can hang for good in a system library's detach (seen under Wine): with
  // the results written, nothing is left to do.
  std::fflush(nullptr);
  TerminateProcess(GetCurrentProcess(), static_cast<UINT>(code));
  return code;
}
