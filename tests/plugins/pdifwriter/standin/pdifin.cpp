// A stand-in for the P-CAD importer in the export tests: it appends its
// arguments and current folder to pdifin.log beside itself, checks the PDIF
// file (there, begins "{COMPONENT ", braces balanced) and makes the target,
// for a board on the -NC run only, unless "nocreate" lies beside it.
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string Beside(const char* name) {
  char self[MAX_PATH];
  GetModuleFileNameA(nullptr, self, sizeof self);
  std::string path(self);
  return path.substr(0, path.rfind('\\') + 1) + name;
}

bool Balanced(const std::string& text) {
  long depth = 0;
  bool quoted = false;
  for (char c : text) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '{') ++depth;
    if (c == '}' && --depth < 0) return false;
  }
  return depth == 0 && !quoted;
}

}  // namespace

int main(int argc, char** argv) {
  std::ofstream log(Beside("pdifin.log"), std::ios::app | std::ios::binary);
  char cwd[MAX_PATH] = "";
  GetCurrentDirectoryA(sizeof cwd, cwd);
  log << "cwd " << cwd << "\r\n";
  for (int i = 1; i < argc; ++i) log << "arg " << argv[i] << "\r\n";
  if (argc < 3) return 2;
  std::ifstream in(argv[1], std::ios::binary);
  std::stringstream pdf;
  pdf << in.rdbuf();
  std::string text = pdf.str();
  if (!in || text.compare(0, 11, "{COMPONENT ") != 0 || !Balanced(text)) {
    log << "bad pdf\r\n";
    return 3;
  }
  bool firstBoardRun = argc > 4 && std::string(argv[4]) == "-C";
  if (firstBoardRun || GetFileAttributesA(Beside("nocreate").c_str()) != INVALID_FILE_ATTRIBUTES) return 0;
  std::ofstream(argv[2], std::ios::binary) << "converted\r\n";
  log << "made " << argv[2] << "\r\n";
  return 0;
}
