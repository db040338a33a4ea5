// The test plug-ins of the host's scenarios: one source, built several times
// with a title of its own (TEST_TITLE); TEST_NO_ENTRY leaves the entry out,
// TEST_ENTRY_THROWS makes it throw, TEST_PATTERN registers that file name with
// the file finder when the master gets its default settings.
#include <windows.h>

#include <string>

#include "ExpKovrel.h"
#include "NStream.h"
#include "dfilefinder.h"
#include "pluginframe.h"

namespace {

std::string calls;  // the master's settings calls, one word each

class TestMaster : public DBMaster {
 public:
  TestMaster() : DBMaster(TEST_TITLE, 1, nullptr, currentProgram) {}
  // "log": the calls so far into the result's name.
  int ShortEnter(NWindow*, const char* command, DSelectResultEx* result) override {
    if (!result || !command || std::string(command) != "log") return 0;
    lstrcpynA(result->name, calls.c_str(), sizeof result->name);
    return 2;
  }
  void SaveConfig(NCommon::NFile& file) override {
    calls += "SaveConfig ";
    file.Write(TEST_TITLE, 4);
  }
  void LoadConfig(NCommon::NFile& file, int version) override {
    char mark[5] = "";
    file.Read(mark, 4);
    calls += "LoadConfig " + std::to_string(version) + " " + std::string(mark, 4) + " ";
  }
  void DefaultConfig() override {
    calls += "DefaultConfig ";
#ifdef TEST_PATTERN
    fileFinder.Add(TEST_PATTERN);
#endif
  }
};

}  // namespace

#ifndef TEST_NO_ENTRY
KOV_PLUGIN_ENTRY {
#ifdef TEST_ENTRY_THROWS
  throw NCommon::NError(__LINE__, "testplugin");
#endif
  static TestMaster master;
  masters.Add(&master);
}
#endif

extern "C" BOOL WINAPI DllMain(HINSTANCE h, DWORD reason, LPVOID) {
  kovtest::PluginAttach(h, reason);
  return TRUE;
}
