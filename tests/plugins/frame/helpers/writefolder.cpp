// Writes its current folder into the file its one argument names (relative
// names land in that folder): what ExecuteAndWait's tests start.
#include <windows.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  char folder[MAX_PATH] = "";
  GetCurrentDirectoryA(sizeof folder, folder);
  Sleep(200);  // the caller must still be waiting when the file appears
  FILE* f = std::fopen(argv[1], "wb");
  if (!f) return 1;
  std::fputs(folder, f);
  std::fclose(f);
  return 0;
}
