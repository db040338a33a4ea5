// The test programs' main under Wine: gtest's, ended the way kovrel.exe ends.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  int code = RUN_ALL_TESTS();
  // The system libraries' detach at ExitProcess can wait forever on a lock a thread of
  // theirs held when it was ended (seen under Wine): with the results written, nothing is
  // left to do.
  std::fflush(nullptr);
  TerminateProcess(GetCurrentProcess(), static_cast<UINT>(code));
  return code;
}
